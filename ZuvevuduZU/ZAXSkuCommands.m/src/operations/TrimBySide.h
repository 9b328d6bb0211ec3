#pragma once

#include "host/sketch.h"

// Keeps the portions of the curve that lie on the same side of the limit as the location, and deletes a curve that has
// none. `constrain` holds the new ends on the limit.
void TrimCurveBySide(const ZAXI2DCurve_var& curve, const IDMCurve2D_var& limit, ZAXMathPoint2D location,
                     bool constrain);
