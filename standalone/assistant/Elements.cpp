/*
 * Answers what a sketching element offers while the pointer moves: the constraint possible on it,
 * chosen by the kind of access, and for a line the geometry and guide from its start to the
 * cursor.
 */
#include "host/assistant/Elements.h"

#include "standalone/assistant/Shape.h"

std::optional<ZAXSktConstraint> ZAXSktSketchingElementBase::GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type,
                                                                           ZAXMathPoint2D cursor,
                                                                           const ZAXBaseUnknown_var& other) {
  switch (access) {
    case ZAXSktAccess::Point:
      return ZAXSketchingElementToolbox::GetCstOnPtAccess(*this, type, cursor, other);
    case ZAXSktAccess::Line:
      return ZAXSketchingElementToolbox::GetCstOnLineAccess(*this, type, other);
    case ZAXSktAccess::Circle:
      return ZAXSketchingElementToolbox::GetCstOnCircleAccess(*this, type, cursor, other);
  }
  // Reached only by an access value outside the three cases above.
  return std::nullopt;
}

std::optional<ZAXMathLine2D> ZAXSktLine::GetLineData(ZAXMathPoint2D cursor) const {
  return _start ? std::optional(ZAXMathLine2D(*_start, cursor)) : std::nullopt;
}

ZAXRep_var ZAXSktLine::BuildAssistantRep(ZAXMathPoint2D cursor) {
  // Until a start is set there is nothing to draw from, and a null representation says so.
  if (!_start) return nullptr;
  ShapeDraft draft;
  draft.AddGuide(*_start, cursor);
  return draft.BuildRep();
}
