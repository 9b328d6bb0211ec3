#include "creation/CurveJoints.h"

#include "host/constraint.h"

ZAXI2DCurve_var CurveThroughPoint(const ZAXI2DPoint_var& point) {
  if (point.IsNull()) return nullptr;
  // A centre is no point of its curve, but a line may still end there.
  const auto isCentreOf = [&](const ZAXI2DCurve_var& curve) {
    const auto centered = curve.As<ZAXI2DCenteredCurve>();
    return centered && centered->GetCenterPoint() == point;
  };
  for (const auto& curve : point->GetSketch()->GetCurvesAt(point, ZAXIncidence::Connected)) {
    if (!isCentreOf(curve)) return curve;
  }
  return nullptr;
}

bool CanJoin(const ZAXI2DCurve_var& curve) {
  return curve->IsClosed() || (curve->GetStartPoint() && curve->GetEndPoint());
}

ZAXI2DPoint_var JointOnCurve(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick) {
  if (!CanJoin(curve)) return nullptr;
  if (curve->IsClosed()) {
    const auto point = curve->GetSketch()->CreatePoint(curve->Project(pick).point);
    return ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, point, curve) ? point : nullptr;
  }
  const auto start = curve->GetStartPoint();
  const auto end = curve->GetEndPoint();
  return Distance(pick, start->GetPosition()) < Distance(pick, end->GetPosition()) ? start : end;
}
