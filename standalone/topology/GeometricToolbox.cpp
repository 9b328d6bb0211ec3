/*
 * Answers geometric questions put in the toolbox's own data types by building the geometry
 * kernel's curves, letting the kernel solve, and converting the result back. Curves that come as
 * interfaces are first reduced to their shape; without one, the circle constructions give no
 * result, while the point test falls back on projection. Tests for coincidence here share one
 * resolution.
 */
#include "host/geometry/Toolbox.h"
#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Curve.h"

namespace {

using geometry::kResolution;

geometry::Curve CurveOf(const ZAXMathLine2D& line) {
  return geometry::Curve(geometry::Line{line.origin, line.direction});
}

// An empty optional passes through, so callers need no check of their own when the kernel finds no
// circle.
std::optional<ZAXCircleData> DataOf(const std::optional<geometry::Circle>& circle) {
  if (!circle) return std::nullopt;
  return ZAXCircleData{circle->center, circle->radius};
}

std::optional<ZAXTangentCircle> DataOf(const std::optional<geometry::TangentCircle>& circle) {
  if (!circle) return std::nullopt;
  return ZAXTangentCircle{{circle->center, circle->radius}, circle->tangency};
}

// Gives 1 to leave along the curve's direction and -1 to leave against it. The orientation already
// in the definition stands if the shape or either point is missing.
int OrientationAway(const ZAXConnectEnd& end, const ZAXConnectEnd& other) {
  const auto shape = model::ShapeOf(end.curve);
  if (!shape || !end.point || !other.point) return end.orientation;
  const ZAXMathPoint2D at = end.point->GetPosition();
  // At a limit of an open curve the only way off it is outward, wherever the other point lies. A
  // closed curve has no such limit and goes on to the tangent.
  if (!shape->IsClosed() && Distance(at, shape->End()) <= kResolution) return 1;
  if (!shape->IsClosed() && Distance(at, shape->Start()) <= kResolution) return -1;
  // Elsewhere the side facing the other point decides. With tangent (1, 0) at (4, 0) and the other
  // point at (0, 5), the offset is (-4, 5) and the product -4, which gives -1. A product of zero
  // gives 1.
  return Dot(shape->TangentAt(shape->ProjectOnSupport(at).parameter), other.point->GetPosition() - at) < 0 ? -1 : 1;
}

}  // namespace

ZAXLineIntersection ZAXSktGeometricToolbox::IntersectLnLn(const ZAXMathLine2D& first, const ZAXMathLine2D& second) {
  using Kind = ZAXLineIntersection::Kind;
  // Parallel lines must be ruled out before intersecting, as they have no single crossing.
  if (!first.direction.IsParallel(second.direction)) return {Kind::Crossing, first.Intersect(second)};
  // One distance is enough, since parallel lines are equally far apart everywhere: y = 0 and y = 3
  // are 3 apart, hence Parallel.
  return {first.DistanceTo(second.origin) <= kResolution ? Kind::Coincident : Kind::Parallel};
}

std::vector<ZAXMathPoint2D> ZAXSktGeometricToolbox::IntersectLnCir(const ZAXMathLine2D& line,
                                                                   const ZAXCircleData& circle) {
  const auto found =
      geometry::Intersect(CurveOf(line), geometry::Curve(geometry::Circle{circle.center, circle.radius}));
  // Only the positions are kept from the crossings, in the order found; no crossing leaves the
  // list empty.
  std::vector<ZAXMathPoint2D> points;
  std::ranges::transform(found.points, std::back_inserter(points), &geometry::Crossing::point);
  return points;
}

bool ZAXSktGeometricToolbox::IsPointOnCurve(const IDMCurve2D_var& curve, ZAXMathPoint2D point) {
  // Projection stays within the curve's limits, so a point on the support but beyond an end does
  // not count. A null curve holds no point.
  return !curve.IsNull() && curve->Project(point, ZAXCurveExtent::Limits).distance <= kResolution;
}

std::vector<bool> ZAXSktGeometricToolbox::ArePointsOnCurve(const IDMCurve2D_var& curve,
                                                           std::span<const ZAXMathPoint2D> points) {
  const auto shape = curve.IsNull() ? std::nullopt : model::ShapeOf(curve);
  // Sampled once for all the points instead of projecting each on the curve. It stays empty
  // without a shape, and each point is then tested singly, which for a null curve gives false.
  const std::optional<geometry::SampledCurve> sampled =
      shape ? std::optional<geometry::SampledCurve>(*shape) : std::nullopt;
  std::vector<bool> on;
  for (const ZAXMathPoint2D point : points) {
    // One answer for each point, in the order given.
    on.push_back(sampled ? sampled->Contains(point, kResolution) : IsPointOnCurve(curve, point));
  }
  return on;
}

std::optional<ZAXCircleData> ZAXSktGeometricToolbox::CircleFrom3Pts(ZAXMathPoint2D a, ZAXMathPoint2D b,
                                                                    ZAXMathPoint2D c) {
  return DataOf(geometry::CircleThrough(a, b, c));
}

std::optional<ZAXCircleData> ZAXSktGeometricToolbox::CircleFrom2PtsAndTgt(ZAXMathPoint2D start, ZAXMathVector2D tangent,
                                                                          ZAXMathPoint2D end) {
  return DataOf(geometry::CircleFromTangent(start, tangent, end));
}

std::optional<ZAXTangentCircle> ZAXSktGeometricToolbox::CircleFromLnAnd2Pts(const ZAXMathLine2D& line, ZAXMathPoint2D a,
                                                                            ZAXMathPoint2D b,
                                                                            ZAXMathPoint2D reference) {
  return DataOf(geometry::TangentCircleThrough(CurveOf(line), a, b, reference));
}

std::optional<ZAXTangentCircle> ZAXSktGeometricToolbox::CircleFromTgtCurveAnd2Pts(const IDMCurve2D_var& curve,
                                                                                  ZAXMathPoint2D a, ZAXMathPoint2D b,
                                                                                  ZAXMathPoint2D reference) {
  const auto shape = model::ShapeOf(curve);
  // The shape is dereferenced only once known to exist; a curve without one gives no circle.
  return shape ? DataOf(geometry::TangentCircleThrough(*shape, a, b, reference)) : std::nullopt;
}

std::optional<ZAXTangentCircle> ZAXSktGeometricToolbox::CircleFromRadiusPointAndTgtCurve(const IDMCurve2D_var& curve,
                                                                                         double radius,
                                                                                         ZAXMathPoint2D through,
                                                                                         ZAXMathPoint2D reference) {
  const auto shape = model::ShapeOf(curve);
  return shape ? DataOf(geometry::TangentCircleOfRadius(*shape, radius, through, reference)) : std::nullopt;
}

std::array<int, 2> ZAXSktGeometricToolbox::EvalOrientConnect(const ZAXConnectDefinition& definition) {
  // Each end is judged against the other, and the results keep the order of the definition.
  return {OrientationAway(definition[0], definition[1]), OrientationAway(definition[1], definition[0])};
}
