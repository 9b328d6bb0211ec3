#include "operations/HeldByFix.h"

#include "host/constraint.h"

// A point takes along the curves that are built on it, and an element what is fixed together with it.
bool IsHeldByFix(const ZAXISketch_var& sketch, const ZAXI2DWFGeometry_var& element) {
  const auto analysis = sketch.As<ZAXI2DConstraintAnalysis>();
  if (!analysis || !element) return false;
  const auto isFixed = [&](const ZAXBaseUnknown_var& geometry) {
    return analysis->GetExistingTypes({geometry}).Contains(Cst::Fix);
  };
  if (isFixed(element)) return true;
  if (const auto point = element.As<ZAXI2DPoint>()) {
    for (const auto& curve : sketch->GetCurvesAt(point, ZAXIncidence::Connected)) {
      if (isFixed(curve) && curve->GetPoints().Contains(point)) return true;
    }
  }
  const auto set = ZAXSkmRestrictedServices::GetFixTogetherFromGeom(element);
  return set && !set.As<ZAXIMechanicalProperties>()->IsInactive() && std::ranges::any_of(set->GetGeometries(), isFixed);
}
