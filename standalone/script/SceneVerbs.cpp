// The lines that make geometry directly in the model.

#include "host/sketch.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

// Makes points and curves directly in the sketch, without running a command. Each verb reads and
// checks its numbers and returns a making that does the work later. Lines, circles, arcs, ellipses
// and polylines go through Finish, which joins open ends to those of curves the script made
// before. Splines go through MakeSpline, because their ends must be control points. Positions no
// further apart than the resolution count as the same throughout.
bool Coincide(const ZAXMathPoint2D& a, const ZAXMathPoint2D& b) {
  return Distance(a, b) <= ZAXZuvevuduZUTolerance::GetResolution();
}

void RequireDistinctNeighbours(const std::vector<ZAXMathPoint2D>& positions) {
  // Only neighbours are compared, so a closed outline such as (0, 0), (4, 0), (4, 3), (0, 0)
  // passes.
  const auto repeated = std::ranges::adjacent_find(positions, Coincide);
  if (repeated != positions.end()) throw Refusal("the position " + Format(*repeated) + " follows itself");
}

// The end of an earlier scene curve that lies there.
ZAXI2DPoint_var FindSceneEnd(Script& script, const ZAXMathPoint2D& position) {
  // The box only narrows down the candidates. Its corners reach further than the tolerance, so
  // each end is still measured below.
  const auto around = ZAXMathBox2D::Around(position, ZAXZuvevuduZUTolerance::GetResolution());
  for (const auto& curve : script.App().GetSketch()->GetCurvesIn(around)) {
    // Curves that the script has not made are passed over, so a new curve is not tied to them.
    if (!script.HasMade(curve)) continue;
    for (const auto& end : {curve->GetStartPoint(), curve->GetEndPoint()}) {
      // A curve may lack an end point, so null is tested before the position is read.
      if (end && Coincide(end->GetPosition(), position)) return end;
    }
  }
  return nullptr;
}

ZAXBaseUnknown_var Finish(Script& script, const ZAXI2DCurve_var& curve) {
  if (!curve) throw Refusal("these values define no curve");
  // Called for its effect: the curve has a centre point from here on. It stands before the return
  // for closed curves, so that a full circle gets one too.
  if (const auto centered = curve.As<ZAXI2DCenteredCurve>()) centered->GetOrCreateCenterPoint();
  if (curve->IsClosed()) return curve;
  // After a line from (0, 0) to (4, 0), one from (4, 0) to (4, 3) takes over the first line's end
  // point, and the two share it. When nothing is found, the curve keeps the end it was created
  // with.
  if (const auto start = FindSceneEnd(script, curve->GetStartPosition())) curve->SetStartPoint(start);
  if (const auto end = FindSceneEnd(script, curve->GetEndPosition())) curve->SetEndPoint(end);
  return curve;
}

// A spline can end only on a control point, so that takes the place of the plain point which earlier curves end on.
ZAXI2DCstPoint_var MakeSplineEnd(Script& script, const ZAXMathPoint2D& position) {
  const auto& sketch = script.App().GetSketch();
  const auto earlier = FindSceneEnd(script, position);
  // An end that is already a control point is shared as it is, so nothing needs replacing.
  if (const auto shared = earlier.As<ZAXI2DCstPoint>()) return shared;
  const auto point = sketch->CreateControlPoint(position);
  if (!earlier) return point;
  for (const auto& curve : sketch->GetCurvesAt(earlier, ZAXIncidence::Ending)) {
    // Two separate tests, since a curve may start and end on the same point and both ends must
    // then move to the new one.
    if (curve->GetStartPoint() == earlier) curve->SetStartPoint(point);
    if (curve->GetEndPoint() == earlier) curve->SetEndPoint(point);
  }
  return point;
}

ZAXBaseUnknown_var MakeSpline(Script& script, const std::vector<ZAXMathPoint2D>& positions) {
  const auto& sketch = script.App().GetSketch();
  // A spline closes only with at least three control points left after the repeated position is
  // dropped. Three positions that return to the start therefore make an open spline.
  const bool closed = positions.size() > 3 && Coincide(positions.front(), positions.back());
  ZAXList<ZAXI2DCstPoint_var> points;
  // The flag counts as 1 when closed, which drops the repeated last position: five positions give
  // four control points.
  for (std::size_t i = 0; i < positions.size() - closed; ++i) {
    // Only the two ends of an open spline look for an earlier curve to join; other positions get
    // new control points.
    const bool isEnd = !closed && (i == 0 || i + 1 == positions.size());
    points.push_back(isEnd ? MakeSplineEnd(script, positions[i]) : sketch->CreateControlPoint(positions[i]));
  }
  const auto spline = sketch->CreateSpline(points);
  if (!spline) throw Refusal("these positions define no spline");
  if (closed) spline->SetPeriodic(true);
  return spline;
}

const SceneVerb kPoint("point", [](Script& script, Arguments& arguments) -> Making {
  const auto position = arguments.Point();
  // The position is copied, as the making runs after this function has returned. The script is
  // held by reference and must outlive the making.
  return [=, &script] {
    const auto point = script.App().GetSketch()->CreatePoint(position);
    point->SetEltType(EltType::Standard);
    return point;
  };
});

const SceneVerb kLine("line", [](Script& script, Arguments& arguments) -> Making {
  const auto start = arguments.Point();
  const auto end = arguments.Point();
  if (Coincide(start, end)) throw Refusal("the line has no length");
  return [=, &script] { return Finish(script, script.App().GetSketch()->CreateLine(start, end)); };
});

const SceneVerb kCircle("circle", [](Script& script, Arguments& arguments) -> Making {
  const auto center = arguments.Point();
  const double radius = arguments.PositiveNumber("R");
  return [=, &script] { return Finish(script, script.App().GetSketch()->CreateCircle(center, radius)); };
});

const SceneVerb kArc("arc", [](Script& script, Arguments& arguments) -> Making {
  const auto center = arguments.Point();
  const double radius = arguments.PositiveNumber("R");
  const double from = NormalizeAngle(arguments.Number("FROM") * ZAXDegreeToRadian);
  const double to = NormalizeAngle(arguments.Number("TO") * ZAXDegreeToRadian, from);
  // The ends are compared as positions and not as angles. That refuses a full turn, such as 0 to
  // 360, and also an arc too small for its ends to be told apart.
  if (Coincide(center + Polar(radius, from), center + Polar(radius, to))) throw Refusal("the arc's two ends coincide");
  return [=, &script] { return Finish(script, script.App().GetSketch()->CreateArc(center, radius, from, to)); };
});

const SceneVerb kEllipse("ellipse", [](Script& script, Arguments& arguments) -> Making {
  const auto center = arguments.Point();
  const double major = arguments.PositiveNumber("MAJOR");
  const double minor = arguments.PositiveNumber("MINOR");
  const double angle = arguments.Number("ANGLE") * ZAXDegreeToRadian;
  // Equal values are allowed and give a ratio of 1.
  if (minor > major) throw Refusal("MINOR must not exceed MAJOR");
  // The ellipse is described by its centre, its major axis as a vector, and the ratio of the axes.
  // MAJOR 4, MINOR 2 and ANGLE 90 give the vector (0, 4) and the ratio 0.5.
  const ZAXEllipseData data{center, Polar(major, angle), minor / major};
  return [=, &script] { return Finish(script, script.App().GetSketch()->CreateEllipse(data)); };
});

const SceneVerb kSpline("spline", [](Script& script, Arguments& arguments) -> Making {
  const auto positions = arguments.Points(2);
  // Checked while the line is read, so a bad line is refused before any control point exists.
  RequireDistinctNeighbours(positions);
  return [=, &script] { return MakeSpline(script, positions); };
});

const SceneVerb kPolyline("polyline", [](Script& script, Arguments& arguments) -> Making {
  const auto vertices = arguments.Points(2);
  RequireDistinctNeighbours(vertices);
  return [=, &script] { return Finish(script, script.App().GetSketch()->CreatePolyline(vertices)); };
});

}  // namespace
}  // namespace script
