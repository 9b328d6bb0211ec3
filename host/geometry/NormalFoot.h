#pragma once

#include "host/sketch/Geometry.h"

// Of the places where a normal of the curve's support passes through `from`, the one nearest to `near`.
std::optional<ZAXMathPoint2D> QOV_FindNormalFoot(const IDMCurve2D_var& curve, ZAXMathPoint2D from, ZAXMathPoint2D near);
