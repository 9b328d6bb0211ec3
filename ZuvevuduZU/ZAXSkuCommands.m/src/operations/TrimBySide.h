#pragma once

#include "host/sketch.h"

// Keeps the portions of the curve that lie on the same side of the limit as the location, and deletes a curve that has
// none. The limit reaches as far as its support, the unlimited line or the full circle, and an end of an open curve
// that stops short of it on that side is prolonged to it. `constrain` holds the new ends on the limit.
void TrimCurveBySide(const ZAXI2DCurve_var& curve, const IDMCurve2D_var& limit, ZAXMathPoint2D location,
                     bool constrain);
