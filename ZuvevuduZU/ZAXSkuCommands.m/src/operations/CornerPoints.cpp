/*
 * Works out which two curves form a corner at a point, and where possible a position just inside
 * that corner. The curves at a point are searched for in widening steps, exactly two make a pair,
 * and selected points are kept only if their pair meets at an angle. For two curves picked
 * separately, the picks take the place of the common point and tell which side is meant.
 */
#include "operations/CornerPoints.h"

#include <unordered_set>

#include "host/geometry.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// The way in which the curve leaves the position; backwards from its end.
ZAXMathVector2D Departure(const ZAXI2DCurve_var& curve, ZAXMathPoint2D from) {
  // The tangent at the end leads out of the curve, so it is negated there. A line from (0, 0) to
  // (4, 0) leaves (4, 0) towards negative x. A closed curve has no end to test.
  const bool isAtEnd = !curve->IsClosed() && Distance(curve->GetEndPosition(), from) <= kResolution;
  return isAtEnd ? -curve->EvalTangent(curve->GetRange().end) : curve->EvalTangent(curve->GetParameter(from));
}

bool MeetAtAnAngle(const CurvePair& pair, ZAXMathPoint2D at) {
  const auto meetings = pair.first->GetSketch()->Intersect(pair.first, pair.second, ZAXCurveExtent::Support);
  // Curves that overlap on their supports have no single corner.
  if (!meetings.empty() && meetings.front().kind == ZAXIntersectionKind::OverlapStart) return false;
  const ZAXMathVector2D first = Departure(pair.first, at);
  const ZAXMathVector2D second = Departure(pair.second, at);
  // Parallel departures in opposite ways, such as (1, 0) and (-1, 0), are a smooth passage and no
  // corner. In the same way, with a positive product, they form a cusp, which counts.
  return !first.IsParallel(second, ZAXZuvevuduZUTolerance::GetAngle()) || Dot(first, second) > 0;
}

}  // namespace

ZAXList<ZAXI2DCurve_var> GetCurvesAtPoint(const ZAXI2DPoint_var& point) {
  const ZAXISketch_var sketch = point->GetSketch();
  auto curves = sketch->GetCurvesAt(point, ZAXIncidence::Ending);
  // At the origin only curves that end there are considered; elsewhere the search may widen.
  if (point != sketch->GetAxisSystem()->GetOrigin()) {
    for (const auto incidence : {ZAXIncidence::EndingOrCentered, ZAXIncidence::Passing}) {
      // Each wider search replaces the former result, and runs only while fewer than two curves
      // are known.
      if (curves.size() < 2) curves = sketch->GetCurvesAt(point, incidence);
    }
  }
  // Construction curves give way only in a crowd: two others and one construction curve leave a
  // pair, while a pair that includes a construction curve stays whole.
  if (curves.size() > 2) {
    std::erase_if(curves, [](const auto& curve) { return curve->GetEltType() == EltType::Construction; });
  }
  return curves;
}

std::optional<CurvePair> GetPairAtPoint(const ZAXI2DPoint_var& point) {
  const auto curves = GetCurvesAtPoint(point);
  if (curves.size() != 2) return std::nullopt;
  CurvePair pair{curves[0], curves[1]};
  const ZAXMathPoint2D at = point->GetPosition();
  // The inside is set only where both curves end, since a curve that passes through goes on to
  // both sides.
  if (EndAt(pair.first, at) && EndAt(pair.second, at)) {
    const ZAXMathVector2D first = Departure(pair.first, at);
    const ZAXMathVector2D second = Departure(pair.second, at);
    // Steps ten resolutions from the point, between the two departures: (1, 0) and (0, 1) lead
    // along (1, 1). Parallel ones are left out because opposite vectors would add up to zero.
    if (!first.IsParallel(second, kResolution)) pair.inside = at + Unit(first + second) * (10 * kResolution);
  }
  return pair;
}

CurvePair GetPickedPair(const ZAXI2DCurve_var& first, ZAXMathPoint2D onFirst, const ZAXI2DCurve_var& second,
                        ZAXMathPoint2D onSecond) {
  CurvePair pair{first, second};
  const ZAXMathPoint2D a = first->Project(onFirst, ZAXCurveExtent::Limits).point;
  const ZAXMathPoint2D b = second->Project(onSecond, ZAXCurveExtent::Limits).point;
  if (first.Is<ZAXI2DLine>() && second.Is<ZAXI2DLine>()) {
    const auto crossing = first.As<ZAXI2DLine>()->GetLineData().Intersect(second.As<ZAXI2DLine>()->GetLineData());
    // A pick on the crossing itself tells no side, so `inside` stays unset. With the crossing at
    // (0, 0), picks at (4, 0) and (0, 2) give (2, 1).
    if (crossing && std::min(Distance(a, *crossing), Distance(b, *crossing)) > kResolution)
      pair.inside = Midpoint(a, b);
    return pair;
  }
  // Curves may meet more than once: the picks tell at which meeting, and on which side of it each one goes on.
  const auto meetings = first->GetSketch()->Intersect(first, second, ZAXCurveExtent::Support);
  if (meetings.empty() || meetings.front().kind == ZAXIntersectionKind::OverlapStart) return pair;
  const ZAXMathPoint2D corner = std::ranges::min(meetings, {}, [&](const ZAXCurveIntersection& at) {
                                  return Distance(at.point, a) + Distance(at.point, b);
                                }).point;
  const auto towardPick = [&](const ZAXI2DCurve_var& curve, ZAXMathPoint2D pick) -> std::optional<ZAXMathVector2D> {
    const double from = curve->GetParameter(corner);
    double ahead = curve->GetParameter(pick) - from;
    if (const auto period = curve->IsClosed() ? curve->GetPeriod() : std::nullopt) {
      // Takes the shorter way round a closed curve. With a period of 10, a corner at 1 and a pick
      // at 9, the difference of 8 becomes -2, so the curve goes on backwards.
      ahead = std::remainder(ahead, *period);
    }
    if (Distance(pick, corner) <= kResolution || ahead == 0) return std::nullopt;
    return curve->EvalTangent(from) * (ahead < 0 ? -1.0 : 1.0);
  };
  const auto toFirst = towardPick(first, a);
  const auto toSecond = towardPick(second, b);
  if (toFirst && toSecond && !toFirst->IsParallel(*toSecond, kResolution)) {
    pair.inside = corner + Unit(*toFirst + *toSecond) * (10 * kResolution);
  }
  return pair;
}

std::vector<CornerPoint> FindCornerPoints(const ZAXList<ZAXI2DPoint_var>& points) {
  std::vector<CornerPoint> corners;
  ZAXList<ZAXI2DPoint_var> loose;  // Unshared ends: several may mark one corner.
  const auto analyse = [&](const ZAXI2DPoint_var& point) {
    const auto pair = GetPairAtPoint(point);
    if (pair && MeetAtAnAngle(*pair, point->GetPosition())) corners.push_back({point, *pair});
  };
  for (const auto& point : points) {
    if (!ZAXSktEditorToolbox::IsInActiveSketch(point)) continue;
    // Points where two or more curves end are analysed first, so they take precedence over loose
    // ends at the same place.
    point->GetSketch()->GetCurvesAt(point, ZAXIncidence::Ending).size() < 2 ? loose.push_back(point) : analyse(point);
  }
  for (const auto& point : loose) {
    const auto isThere = [&](const CornerPoint& found) {
      return Distance(found.point->GetPosition(), point->GetPosition()) < kResolution;
    };
    // `corners` grows during this loop, so of two loose ends at one position the second is skipped
    // once the first has made a corner.
    if (std::ranges::none_of(corners, isThere)) analyse(point);
  }
  return corners;
}

bool HasSharedCurve(const std::vector<CornerPoint>& corners) {
  std::unordered_set<ZAXI2DPoint_var> points;
  for (const CornerPoint& corner : corners) points.insert(corner.point);
  const auto isShared = [&](const ZAXI2DCurve_var& curve) {
    // Shared means that both ends of the curve are corner points, like the side between two chosen
    // corners of a rectangle. A curve without end points never qualifies, as the set holds no null
    // point.
    return points.contains(curve->GetStartPoint()) && points.contains(curve->GetEndPoint());
  };
  return std::ranges::any_of(corners, [&](const CornerPoint& corner) {
    return isShared(corner.curves.first) || isShared(corner.curves.second);
  });
}
