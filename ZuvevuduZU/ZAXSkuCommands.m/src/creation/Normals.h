// What the commands that draw normals to curves share.
#pragma once

#include "host/constraint.h"
#include "host/sketch.h"

// At the place of the curve's support that is nearest to the position, which is its origin. It points to the right.
ZAXMathLine2D NormalNear(const IDMCurve2D_var& curve, ZAXMathPoint2D position);
// The same if it passes through the position, as it does not from beyond the end of a spline.
std::optional<ZAXMathLine2D> NormalThrough(const IDMCurve2D_var& curve, ZAXMathPoint2D position);

// Whether a perpendicularity can bear on the curve itself.
bool TakesNormalConstraint(const ZAXI2DCurve_var& curve);

// For a curve that does not: makes the line perpendicular to a hidden tangent at its foot. The tangent goes when any of
// the constraints does, among them `incidence`, which holds the foot on the curve and may be null.
void ConstrainThroughHiddenTangent(const ZAXI2DLine_var& line, const ZAXI2DCurve_var& curve,
                                   const ZAXI2DPoint_var& foot, const ZAXI2DConstraint_var& incidence);
