#pragma once

#include "standalone/geometry/Curve.h"

namespace geometry {

// Of a span on which the curve is smooth, integrated by Open CASCADE.
double SpanLength(const Curve& curve, Interval span);

}  // namespace geometry
