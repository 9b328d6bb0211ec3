// Curves found from what they must pass through or touch. Each gives none when there is no such curve.
#pragma once

#include <array>

#include "standalone/geometry/Curve.h"
#include "standalone/geometry/FreeForms.h"

namespace geometry {

// Its sense is that of the travel through the three points.
std::optional<Circle> CircleThrough(Point a, Point b, Point c);
// Leaves `start` along `tangent`, which gives its sense, and passes through `other`.
std::optional<Circle> CircleFromTangent(Point start, Vector tangent, Point other);

struct TangentCircle {
  Point center;
  double radius = 0;
  Point tangency;
};

// These two touch the support of the curve. Of several, the one that touches nearest `reference`.
std::optional<TangentCircle> TangentCircleThrough(const Curve& curve, Point a, Point b, Point reference);
std::optional<TangentCircle> TangentCircleOfRadius(const Curve& curve, double radius, Point through, Point reference);

// A corner is an arc of at most half a turn, from where it touches the first support to where it touches the second.
std::optional<Curve> CornerThrough(const Curve& first, const Curve& second, Point through);
// In the wedge of `near` and nearest to it; without a point, where the limited curves lie.
std::optional<Curve> CornerOfRadius(const Curve& first, const Curve& second, double radius, std::optional<Point> near);

// `apex` is where the end tangents meet; 0 < rho < 1.
std::optional<ConicArc> ConicFromRho(Point start, Point end, Point apex, double rho);
// Tangents are lines here and below: their sign does not count.
std::optional<ConicArc> ConicFromTangents(Point start, Vector startTangent, Point end, Vector endTangent,
                                          Point through);
// Points from the start to the end; the tangent is that at `points[tangentAt]`.
std::optional<ConicArc> ConicThrough(const std::array<Point, 4>& points, Vector tangent, int tangentAt);
std::optional<ConicArc> ConicThrough(const std::array<Point, 5>& points);

}  // namespace geometry
