// Where a new curve takes hold of one that is there.
#pragma once

#include "host/sketch.h"

// The oldest curve that is connected at the point, other than those that it is the centre of. Null without one.
ZAXI2DCurve_var CurveThroughPoint(const ZAXI2DPoint_var& point);

// False for a curve that runs on for ever.
bool CanJoin(const ZAXI2DCurve_var& curve);

// Where the point that a pick on a curve that can be joined stands for lies.
ZAXMathPoint2D JointPosition(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick);

// The point that a pick on the curve stands for: the nearer end or, on a closed curve, a new point held there. Null
// when there is none.
ZAXI2DPoint_var JointOnCurve(const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick);
