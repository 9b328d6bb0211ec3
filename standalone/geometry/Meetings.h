#pragma once

#include "standalone/geometry/Intersection.h"

namespace geometry {

// Where two curves cross or touch within their limits, in any order and perhaps more than once. What ends on the other
// curve may be missed, and curves that overlap give arbitrary points of the overlap. Each is sampled once, for all.
std::vector<Crossing> Meetings(const SampledCurve& first, const SampledCurve& second);

}  // namespace geometry
