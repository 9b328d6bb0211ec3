/*
 * Checks and finishing touches for a curve that has just been built on others. The helpers test
 * for null before they use a curve, and a case that does not apply ends without any change or
 * message.
 */
#include "foundation/Joining.h"

#include "host/constraint.h"
#include "host/settings.h"

namespace {

// A length equal to the resolution still counts.
bool HasLength(const ZAXI2DCurve_var& curve) {
  return !curve.IsNull() && curve->GetLength() >= ZAXZuvevuduZUTolerance::GetResolution();
}

bool MayJoinFixTogether(const ZAXISketch_var& sketch) {
  return ZAXSkuFLAGS::QOV14_EVALUATE_FIXTOGETHER || sketch->IsAKindOf("PRTSketch") || sketch->IsAKindOf("View4VK");
}

}  // namespace

bool CheckCurvesLength(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second) {
  return HasLength(first) && HasLength(second);
}

void AddToFixTogether(const ZAXI2DCurve_var& source, const ZAXI2DCurve_var& curve) {
  if (curve.IsNull() || !MayJoinFixTogether(curve->GetSketch())) return;
  if (const auto set = ZAXSkmRestrictedServices::GetFixTogetherFromGeom(source)) set->AddGeometries({curve});
}

void AddToCommonFixTogether(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second, const ZAXI2DCurve_var& curve) {
  const auto setOf = ZAXSkmRestrictedServices::GetFixTogetherFromGeom;
  // Two curves without a set compare equal as well; AddToFixTogether then finds no set and adds
  // nothing.
  if (setOf(first) == setOf(second)) AddToFixTogether(first, curve);
}

void ApplyCircleGrip(const ZAXI2DCurve_var& curve) {
  // Null for a curve that has no centre, which is then left alone.
  const auto centered = curve.As<ZAXI2DCenteredCurve>();
  if (!centered.IsNull() && ZAXSketcherSettings::GetSketcherSettings()->GetCircleGrip()) {
    centered->GetOrCreateCenterPoint();
  }
}
