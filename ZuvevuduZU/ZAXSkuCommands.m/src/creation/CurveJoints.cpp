/*
 * Finds the curve at a point, and the point of a curve that a new one can start from or end in.
 * Open curves offer their ends, closed ones the projection of the pick. CanJoin has to hold before
 * JointPosition is called, because the end points are read without a test; JointOnCurve checks it
 * itself.
 */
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

namespace {

ZAXI2DPoint_var NearerEnd(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick) {
  const auto start = curve->GetStartPoint();
  const auto end = curve->GetEndPoint();
  // At equal distances the end wins: a pick at (5, 0) on a line from (0, 0) to (10, 0) gives (10,
  // 0).
  return Distance(pick, start->GetPosition()) < Distance(pick, end->GetPosition()) ? start : end;
}

}  // namespace

ZAXMathPoint2D JointPosition(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick) {
  return curve->IsClosed() ? curve->Project(pick).point : NearerEnd(curve, pick)->GetPosition();
}

ZAXI2DPoint_var JointOnCurve(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick) {
  if (!CanJoin(curve)) return nullptr;
  if (curve->IsClosed()) {
    // Uses JointPosition, so the new point lies where that function has told a caller it would.
    const auto point = curve->GetSketch()->CreatePoint(JointPosition(curve, pick));
    return ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, point, curve) ? point : nullptr;
  }
  return NearerEnd(curve, pick);
}
