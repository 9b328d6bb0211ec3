/*
 * Reads and replaces the point objects at a curve's ends, and ties points or curve pieces to their
 * support by coincidence constraints. Replacing an end and constraining a point to a curve share
 * one lookup of existing coincidences, so a point is not bound to the same curve twice.
 */
#include "standalone/topology/Ends.h"

#include "host/constraint/Creation.h"
#include "host/sketch/Services.h"
#include "standalone/sketch/Curve.h"

ZAXI2DPoint_var GetCurveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end) {
  if (curve.IsNull() || end == ZAXCurveEnd::None) return nullptr;
  return end == ZAXCurveEnd::Start ? curve->GetStartPoint() : curve->GetEndPoint();
}

bool SetCurveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point,
                 ZAXReplacedPoint replaced) {
  if (curve.IsNull() || end == ZAXCurveEnd::None) return false;
  return end == ZAXCurveEnd::Start ? curve->SetStartPoint(point, replaced) : curve->SetEndPoint(point, replaced);
}

namespace {

// Dependants of the point come first, then those that are not coincidences or do not involve the
// holder are dropped.
ZAXList<ZAXI2DConstraint_var> Coincidences(const ZAXI2DPoint_var& point, const ZAXI2DWFGeometry_var& holder) {
  auto constraints = point->GetDependants().OfType<ZAXI2DConstraint>();
  std::erase_if(constraints, [&](const ZAXI2DConstraint_var& constraint) {
    return constraint->GetCreationCode() != Cst::Coincident || !constraint->GetElements().Contains(holder);
  });
  return constraints;
}

}  // namespace

// Start is tried first, so it wins when both ends lie within the resolution. An end without a
// point object is skipped, even if the curve ends there.
ZAXI2DPoint_var EndAt(const ZAXI2DCurve_var& curve, ZAXMathPoint2D position) {
  for (const ZAXCurveEnd end : {ZAXCurveEnd::Start, ZAXCurveEnd::End}) {
    const auto point = GetCurveEnd(curve, end);
    if (point && Distance(point->GetPosition(), position) <= geometry::kResolution) return point;
  }
  return nullptr;
}

ZAXI2DPoint_var MoveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point) {
  // Must be read before the end is replaced, as the curve then gives the new point.
  const auto former = GetCurveEnd(curve, end);
  SetCurveEnd(curve, end, point);
  // As an end of the curve, the point needs no constraint to lie on it.
  ZAXSkmRestrictedServices::DeleteAll(Coincidences(point, curve));
  // Handed back only if the curve has stopped using it, so a caller never takes a point still in
  // use for a leftover.
  return former.IsNull() || curve->GetPoints().Contains(former) ? nullptr : former;
}

void HoldOn(const ZAXI2DPoint_var& point, const ZAXI2DWFGeometry_var& holder) {
  if (point.IsNull() || holder.IsNull() || point == holder || holder->GetPoints().Contains(point)) return;
  if (Coincidences(point, holder).empty()) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, point, holder);
}

void HoldOnOneSupport(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& piece) {
  // The pieces of a free form are built on the same points.
  const auto shape = model::ShapeOf(piece);
  if (shape && !shape->GetFreeForm()) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, curve, piece);
}

ZAXI2DCurve_var topology::CopyBetween(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& start,
                                      const ZAXI2DPoint_var& end) {
  const auto copy = curve->Duplicate().As<ZAXI2DCurve>();
  if (start) copy->SetStartPoint(start, ZAXReplacedPoint::Keep);
  if (end) copy->SetEndPoint(end, ZAXReplacedPoint::Keep);
  return copy;
}
