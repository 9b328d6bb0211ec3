#pragma once

#include "host/sketch/Elements.h"

namespace topology {

// Whether the user has turned round the domain that the curve was in. It needs no analysis.
bool WasInverted(const ZAXI2DCurve_var& curve);

}  // namespace topology
