/*
 * Finds the place on a curve's unbounded support where the normal passes through a given point,
 * taking the foot nearest to a second point when there are several.
 */
#include "host/geometry/NormalFoot.h"

#include "standalone/sketch/Curve.h"

std::optional<ZAXMathPoint2D> QOV_FindNormalFoot(const IDMCurve2D_var& curve, ZAXMathPoint2D from,
                                                 ZAXMathPoint2D near) {
  const auto shape = model::ShapeOf(curve);
  if (!shape) return std::nullopt;
  // From the centre of a circle every place is a foot.
  const geometry::Projection start = shape->ProjectOnSupport(near);
  // Tried first, since NormalFeet cannot list endlessly many feet.
  if (std::abs(Dot(from - start.point, shape->TangentAt(start.parameter))) <= geometry::kTouch) return start.point;

  const auto feet = shape->Support().NormalFeet(from);
  if (feet.empty()) return std::nullopt;
  return std::ranges::min(feet, {}, [&](const auto& foot) { return Distance(foot.point, near); }).point;
}
