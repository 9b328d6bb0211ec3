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

// The comb of one bent curve before it shares a scale with others: what costs the most, and does not depend on them.
struct CurveComb {
  struct Station {
    Point foot;
    Vector outward;  // away from the centre of curvature, as long as the curvature
    bool hasTooth;   // else only the envelope passes there
  };

  std::vector<Station> stations;  // in the order of the curve
  double largestCurvature = 0;
  ZAXMathBox2D box;
};

// None for a curve that has no comb: straight, endless or nowhere bent.
std::optional<CurveComb> CurveCombOf(const Curve& curve, int density);

// All curves share one scale, so a step between two envelopes is a step in curvature.
Comb CombOf(std::span<const CurveComb* const> curves, double amplitude);
Comb CombOf(std::span<const Curve> curves, const CombStyle& style);

}  // namespace geometry
