// What the commands that add a curve to existing ones have in common. All of it takes null harmlessly.
#pragma once

#include "host/sketch.h"

// Whether both curves are there, and no shorter than the resolution.
bool CheckCurvesLength(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second);

// The curve joins the fix-together set of `source`, or the one that holds both `first` and `second`.
void AddToFixTogether(const ZAXI2DCurve_var& source, const ZAXI2DCurve_var& curve);
void AddToCommonFixTogether(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second, const ZAXI2DCurve_var& curve);

// Gives a circle or an ellipse its centre point, if the user wants those.
void ApplyCircleGrip(const ZAXI2DCurve_var& curve);
