// Which points stand for a pair of curves that a corner or a chamfer can join.
#pragma once

#include "host/sketch.h"

struct CurvePair {
  ZAXI2DCurve_var first;
  ZAXI2DCurve_var second;
  // Two curves may have several wedges. This lies in the one that was picked, where the pick tells.
  std::optional<ZAXMathPoint2D> inside = {};
};

struct CornerPoint {
  ZAXI2DPoint_var point;
  CurvePair curves;
};

// Those that end there or, failing two of them, are centred there or pass through. Of more than two, construction
// curves are left out.
ZAXList<ZAXI2DCurve_var> GetCurvesAtPoint(const ZAXI2DPoint_var& point);
// None unless there are exactly two.
std::optional<CurvePair> GetPairAtPoint(const ZAXI2DPoint_var& point);
// Two lines that cross mean the wedge between the arms that were picked.
CurvePair GetPickedPair(const ZAXI2DCurve_var& first, ZAXMathPoint2D onFirst, const ZAXI2DCurve_var& second,
                        ZAXMathPoint2D onSecond);

// The points at which two curves meet at an angle, one for each place.
std::vector<CornerPoint> FindCornerPoints(const ZAXList<ZAXI2DPoint_var>& points);
// Whether a curve runs from one of them to another.
bool HasSharedCurve(const std::vector<CornerPoint>& corners);
