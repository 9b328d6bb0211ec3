#pragma once

#include "standalone/geometry/Intersection.h"

namespace geometry {

// Where two curves cross or touch within their limits, in any order and perhaps more than once. What ends on the other
// curve may be missed, and curves that overlap give arbitrary points of the overlap.
std::vector<Crossing> Meetings(const Curve& first, const Curve& second);

// The spans between a curve's breaks.
struct BoxedSpan {
  Interval span;
  ZAXMathBox2D box;
};
std::vector<BoxedSpan> BoxedSpans(const Curve& curve);

}  // namespace geometry
