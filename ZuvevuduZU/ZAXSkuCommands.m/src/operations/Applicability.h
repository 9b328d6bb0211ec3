// What the operations can work on. The contextual menu asks too.
#pragma once

#include "host/sketch.h"

// An arc of a circle or an ellipse, or a spline that no longer ends at its own control points.
bool IsCutFromWhole(const ZAXI2DCurve_var& curve);
