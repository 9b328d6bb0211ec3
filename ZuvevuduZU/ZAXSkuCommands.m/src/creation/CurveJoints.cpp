#include "creation/CurveJoints.h"

#include "host/constraint.h"

ZAXI2DCurve_var CurveThroughPoint(const ZAXI2DPoint_var& point) {
  if (point.IsNull()) return nullptr;
  const auto curves = point->GetSketch()->GetCurvesAt(point, ZAXIncidence::Connected);
  if (curves.empty()) return nullptr;
  const auto centered = curves.front().As<ZAXI2DCenteredCurve>();
  return centered && centered->GetCenterPoint() == point ? nullptr : curves.front();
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
