/*
 * Finds positions on the things that can hold the pointer: a point, a line, a circle or a sketch
 * curve. Projection and crossing work on a common curve form made by CurveOf, with points handled
 * beforehand because they have none.
 */
#include "standalone/assistant/Locus.h"

#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Curve.h"

namespace {

// Of a locus that is no point.
geometry::Curve CurveOf(const ZAXSktLocus& locus) {
  if (const auto* line = std::get_if<ZAXMathLine2D>(&locus)) {
    return geometry::Curve(geometry::Line{line->origin, line->direction});
  }
  if (const auto* circle = std::get_if<ZAXSktCircleData>(&locus)) {
    return geometry::Curve(geometry::Circle{circle->center, circle->radius});
  }
  // A point must not get here, as std::get would throw on it. A curve without a shape raises an
  // error instead of yielding a position.
  auto shape = model::ShapeOf(std::get<IDMCurve2D_var>(locus));
  if (!shape) throw ZAXError("the pointer is held on a curve that was deleted");
  return std::move(*shape);
}

}  // namespace

ZAXMathPoint2D Project(const ZAXSktLocus& locus, ZAXMathPoint2D position) {
  if (const auto* point = std::get_if<ZAXMathPoint2D>(&locus)) return *point;
  if (const auto* line = std::get_if<ZAXMathLine2D>(&locus)) return line->Project(position);
  return CurveOf(locus).Project(position).point;
}

bool Contains(const ZAXSktLocus& locus, ZAXMathPoint2D position) {
  return DistanceTo(locus, position) <= geometry::kResolution;
}

std::optional<ZAXMathPoint2D> NearestCrossing(const ZAXSktLocus& a, const ZAXSktLocus& b, ZAXMathPoint2D near) {
  // A point can cross only at itself, so `near` has no influence and the other locus merely has to
  // contain it.
  if (IsPoint(a)) return Contains(b, Project(a, near)) ? std::optional(Project(a, near)) : std::nullopt;
  // Swapping the arguments puts the point first, so the recursion ends at the line above.
  if (IsPoint(b)) return NearestCrossing(b, a, near);

  const auto crossings = geometry::Intersect(CurveOf(a), CurveOf(b)).points;
  if (crossings.empty()) return std::nullopt;
  // The minimum of an empty range is undefined, hence the test before it.
  return std::ranges::min(crossings, {}, [&](const auto& crossing) { return Distance(crossing.point, near); }).point;
}
