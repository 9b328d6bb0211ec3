#pragma once

#include "standalone/geometry/Intersection.h"

namespace geometry {

// Where two curves cross or touch within their limits, in any order and perhaps more than once. What ends on the other
// curve may be missed, and curves that overlap give arbitrary points of the overlap.
std::vector<Crossing> Meetings(const Curve& first, const Curve& second);

}  // namespace geometry
