#pragma once

#include "standalone/geometry/Curve.h"

namespace geometry {

// A point common to two curves, with its parameter within the limits of each.
struct Crossing {
  Point point;
  double first = 0;
  double second = 0;
};

// A stretch common to two curves, from `start` to `end` along the first.
struct Overlap {
  Crossing start;
  Crossing end;
};

// Both lists follow the first curve. No point lies on an overlap, its ends included.
struct Intersection {
  std::vector<Crossing> points;
  std::vector<Overlap> overlaps;

  bool IsEmpty() const { return points.empty() && overlaps.empty(); }
};

// Within the limits; pass `Support()` to look beyond them. A tangential touch is one point, and so is an end that lies
// within `tolerance` of the other curve.
Intersection Intersect(const Curve& first, const Curve& second, double tolerance = kResolution);
// The same, for curves sampled once for many intersections.
Intersection Intersect(const SampledCurve& first, const SampledCurve& second, double tolerance = kResolution);

// Where a curve crosses itself, `first` before `second`.
std::vector<Crossing> SelfIntersections(const Curve& curve);
// Whether there is any such place; stops at the first.
bool CrossesItself(const Curve& curve);

}  // namespace geometry
