/*
 * Lets a test edit the current part's sketch through the host interface and look at the same
 * sketch through its implementation, with points that print and compare readably.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/sketch.h"
#include "standalone/part/Part.h"

using At = ZAXMathPoint2D;

inline void PrintTo(const ZAXMathPoint2D& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline auto IsAt(double x, double y) {
  /* The distance is measured, not each coordinate, and must stay below 1e-6. */
  return testing::ResultOf([=](At point) { return Distance(point, {x, y}); }, testing::Lt(1e-6));
}

class SketchFixture : public testing::Test {
 protected:
  template <class T>
  int Count() const {
    const auto isOwn = [&](const auto& child) { return ZAXSketchDataToolbox::IsInsideSketch(child, _sketch); };
    return std::ranges::count_if(_sketch->GetChildren<T>(), isOwn);
  }

  ZAXI2DSplineCurve_var SplineThrough(std::initializer_list<At> positions) const {
    ZAXList<ZAXI2DCstPoint_var> points;
    for (const At position : positions) points.push_back(_sketch->CreateControlPoint(position));
    return _sketch->CreateSpline(points);
  }

  static bool Delete(const ZAXBaseUnknown_var& element) { return ZAXSkmRestrictedServices::Delete(element); }
  static double Gap(const ZAXI2DCurve_var& curve, At position) {
    return curve->Project(position, ZAXCurveExtent::Limits).distance;
  }

  model::Sketch& _model = model::Part::Current().GetSketch();
  /* Members are initialised in the order they are declared, so this must stay below `_model`,
     whose address it takes. */
  const ZAXISketch_var _sketch = &_model;
  Journal& _journal = Journal::Get();
};
