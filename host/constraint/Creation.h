#pragma once

#include "host/constraint/Groups.h"

// An element to constrain, as any handle, and perhaps a position that tells which part of it is meant.
struct ZAXCstElement {
  ZAXCstElement() = default;
  template <class T>
  ZAXCstElement(const Handle<T>& element, std::optional<ZAXMathPoint2D> position = {})
      : element(element), position(position) {}

  ZAXBaseUnknown_var element;
  std::optional<ZAXMathPoint2D> position;
};

class ZAXSketchFactoryToolbox {
 public:
  // Constrains elements of one sketch, without solving; a dimension takes the value it measures. Null when an element
  // is missing or the type does not suit them. `direction` is the line along which two points' distance is measured.
  //   CreateConstraint(Cst::Tangent, line, {circle, pick});
  static ZAXI2DConstraint_var CreateConstraint(Cst type, const ZAXCstElement& first, const ZAXCstElement& second = {},
                                               const ZAXCstElement& third = {},
                                               const ZAXBaseUnknown_var& direction = {});
};

// Answered by a sketch: makes what bears on lists of elements.
ZAX_HANDLE(ZAXI2DConstraintFactory)
class ZAXI2DConstraintFactory : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DConstraintFactory)

  virtual ZAXI2DFixTogether_var CreateFixTogether(const ZAXList<ZAXI2DWFGeometry_var>& geometries,
                                                  ZAXDependentPoints points = ZAXDependentPoints::With) = 0;
  // Pairs the two lists and takes the distance it measures; null unless they are of one length.
  virtual ZAXI2DProfileOffset_var CreateProfileOffset(const ZAXList<ZAXI2DWFGeometry_var>& bases,
                                                      const ZAXList<ZAXI2DWFGeometry_var>& offsets) = 0;
};

// How a radius is shown; by default as a radius.
enum class ZAXAutoDimMode { Default = 0, Radius = 1, Diameter = 2 };

// Whether a solve or a diagnosis that still holds found that nothing places a part of what the constraint is solved
// with; it solves nothing. Geometry with one more constraint cannot be placed either.
bool IsOnUnsolved(const ZAXBaseUnknown_var& constraint);

bool QOV_IsAutoDimCstPossibleOnActiveSketch();
// Makes the dimension unless the elements have it already or it would over-define them; null then.
ZAXI2DConstraint_var QOV_CreateAutoDimCstOnElts(const ZAXBaseUnknown_var& first, const ZAXBaseUnknown_var& second,
                                                Cst type, ZAXAutoDimMode mode = ZAXAutoDimMode::Default,
                                                std::optional<ZAXMathPoint2D> labelPosition = {});
// The same for the angle that an arc sweeps.
ZAXI2DConstraint_var QOV_CreateAutoSectorCstOnArcElts(const ZAXBaseUnknown_var& arc);
// Puts the label of a radius beside the middle of its curve. False for any other constraint.
bool QOV_ChangeDefaultRadiusCstPosition(const ZAXBaseUnknown_var& constraint);

// After a curve was cut, moves each of its tangencies to the piece that now touches the other curve. Pieces may be
// null.
void QOV_RerouteExtremityTangencyCst(const ZAXBaseUnknown_var& curve, const ZAXBaseUnknown_var& firstPiece,
                                     const ZAXBaseUnknown_var& secondPiece);
