// What the operators that move the ends of curves have in common.
#pragma once

#include "host/geometry/Relimitation.h"

namespace topology {

constexpr ZAXCurveEnd Opposite(ZAXCurveEnd end) { return static_cast<ZAXCurveEnd>(-static_cast<int>(end)); }

// The curve's own start or end point when that is at the position, else null.
ZAXI2DPoint_var EndAt(const ZAXI2DCurve_var& curve, ZAXMathPoint2D position);

// Makes the point an end of the curve, which voids a constraint that held it there. Answers the former end if that
// lives on apart from the curve.
ZAXI2DPoint_var MoveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point);

// Another part of the curve's support. A null point leaves that end as the curve has it.
ZAXI2DCurve_var CopyBetween(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end);

// These add a coincidence unless it is there already, or goes without saying. Null and deleted elements get none.
void HoldOn(const ZAXI2DPoint_var& point, const ZAXI2DWFGeometry_var& holder);
void HoldOnOneSupport(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& piece);

}  // namespace topology
