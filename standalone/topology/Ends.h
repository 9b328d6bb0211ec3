// What the operators that move the ends of curves have in common.
#pragma once

#include "host/geometry/Relimitation.h"

namespace topology {

// Another part of the curve's support. A null point leaves that end as the curve has it.
ZAXI2DCurve_var CopyBetween(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end);

}  // namespace topology
