// The curvature comb of some curves.
#pragma once

#include "standalone/geometry/Curve.h"

namespace geometry {

struct CombStyle {
  int density = 24;      // teeth for each span: a quarter of a circle, a spline from one point to the next
  double amplitude = 1;  // at 1 the longest tooth is a fifth of the diagonal of the box around the bent curves
};

struct Comb {
  using Polyline = std::vector<Point>;

  std::vector<Polyline> teeth;      // foot and tip, evenly spaced along each curve
  std::vector<Polyline> envelopes;  // the line of the tips, one for each bent curve
  double largestCurvature = 0;
};

// All curves share one scale, so a step between two envelopes is a step in curvature. Straight curves have no comb.
Comb CombOf(std::span<const Curve> curves, const CombStyle& style);

}  // namespace geometry
