/*
 * Finds the normal of a curve near a position and ties a drawn line to that direction. The
 * geometric half works from a single projection onto the curve. The constraining half first needs
 * TakesNormalConstraint to tell whether the curve can bear the perpendicularity itself, and
 * otherwise goes through a hidden tangent.
 */
#include "creation/Normals.h"

#include "ZAXCom2DLineNormalToCrvAdapter.h"
#include "ZAXSkuCom2DServices.h"
#include "host/settings.h"

ZAXMathLine2D NormalNear(const IDMCurve2D_var& curve, ZAXMathPoint2D position) {
  const ZAXCurveProjection foot = curve->Project(position);
  return {foot.point, -Perpendicular(curve->EvalTangent(foot.parameter))};
}

std::optional<ZAXMathLine2D> NormalThrough(const IDMCurve2D_var& curve, ZAXMathPoint2D position) {
  const ZAXMathLine2D normal = NormalNear(curve, position);
  // The foot is clamped to a spline's end, so from beyond it the normal there can miss the
  // position.
  if (normal.DistanceTo(position) > ZAXZuvevuduZUTolerance::GetResolution()) return std::nullopt;
  return normal;
}

bool TakesNormalConstraint(const ZAXI2DCurve_var& curve) {
  return curve.Is<IDMLine2D>() ||
         (ZAXSkuFLAGS::QOV_CONSTRAINT_NORMAL && !ZAXSkuCom2DServices::IsDraftingView(curve->GetSketch()));
}

void ConstrainThroughHiddenTangent(const ZAXI2DLine_var& line, const ZAXI2DCurve_var& curve,
                                   const ZAXI2DPoint_var& foot, const ZAXI2DConstraint_var& incidence) {
  const auto sketch = line->GetSketch();
  const ZAXMathPoint2D at = foot->GetPosition();
  // The tip lies as far from the foot as the line is long: for a line from (0,0) to (0,3) the
  // helper is 3 long too.
  const auto tip = sketch->CreatePoint(at + Perpendicular(line->GetEndPosition() - line->GetStartPosition()));
  const auto tangent = sketch->CreateLineBetween(foot, tip);
  tangent->SetEltType(EltType::Construction);

  const auto tangency = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, {curve, at}, {tangent, at});
  const auto perpendicularity = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Perpendicular, line, tangent);
  for (const auto& helper : ZAXListValZAXBaseUnknown_var{tangent, tip, tangency}) {
    ZAXCom2DLineNormalToCrvAdapter::SetShowMode(helper, false);
  }
  ZAXSkmRestrictedServices::SetComplexCstProperty({tangent});
  ZAXSkmRestrictedServices::SetComplexCstProperty({incidence, tangency, perpendicularity}, {tangent});
}
