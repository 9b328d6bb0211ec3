// What Open CASCADE computes for the kernel. Each span must be smooth. No exception gets out.
#pragma once

#include "standalone/geometry/Intersection.h"

namespace geometry {

double SpanLength(const Curve& curve, Interval span);

// Where two spans cross or come within `tolerance`, to that precision only.
std::vector<Crossing> RoughCrossings(const Curve& first, Interval firstSpan, const Curve& second, Interval secondSpan,
                                     double tolerance);

}  // namespace geometry
