/*
 * Helpers that decide which geometry can be picked or published, and that colour and highlight it.
 * They depend on the sketch that is active at the time of the call.
 */
#include "use3d/Publishing.h"

namespace publishing {

bool IsOwnGeometry(const ZAXBaseUnknown_var& element) {
  return element.Is<ZAXI2DWFGeometry>() &&
         ZAXSketchDataToolbox::IsInsideSketch(element, ZAXSktEditorToolbox::GetActiveSketch());
}

void SetElementType(ZAXPathElementAgent& agent, ZAXPublishedAs form) {
  // There is no default case, so a new form needs a case of its own here.
  switch (form) {
    case ZAXPublishedAs::Element:
      return agent.SetElementType<ZAXI2DWFGeometry>();
    case ZAXPublishedAs::Axis:
      return agent.SetElementType<ZAXI2DPoint>();
    case ZAXPublishedAs::Plane:
      return agent.SetElementType<ZAXI2DLine>();
  }
}

Geometries Fitting(const ZAXListValZAXBaseUnknown_var& elements, ZAXProfileMode mode) {
  // Any mode other than Points yields curves.
  Geometries fitting = mode == ZAXProfileMode::Points ? Geometries(elements.OfType<ZAXI2DPoint>())
                                                      : Geometries(elements.OfType<ZAXI2DCurve>());
  std::erase_if(fitting, std::not_fn(IsOwnGeometry));
  return fitting;
}

void SetProfileColor(const ZAXI2DProfileDefinition_var& profile, ZAXColor color) {
  profile->SetColor(color);
  for (const auto& element : profile->GetOutputGeometry()) element->SetColor(color);
}

// The set is emptied first, or earlier selections would remain.
void HighlightOnly(const Geometries& elements) {
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(elements, ZAXElementSet::Highlight);
}

}  // namespace publishing
