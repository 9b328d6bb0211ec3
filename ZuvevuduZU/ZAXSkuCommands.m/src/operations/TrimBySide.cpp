#include "operations/TrimBySide.h"

#include <optional>
#include <span>

#include "host/geometry.h"
#include "operations/Picks.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

struct SideChange {
  ZAXMathPoint2D position;
  bool enters = false;  // the side that stays
};

struct Course {
  bool startsInside = false;
  std::vector<SideChange> changes;  // entering and leaving by turns
};

bool IsOnLeft(ZAXMathPoint2D position, const IDMCurve2D_var& limit) {
  const ZAXCurveProjection foot = limit->Project(position);
  return Cross(limit->EvalDerivative(foot.parameter), position - foot.point) > 0;
}

// Where the curve meets the limit's support, by rising parameter: on the curve, and, for a curve that runs on along an
// open support, the nearest meetings ahead of its start and past its end, to which it may be prolonged. Which way round
// an arc would go to a meeting is not for a trim to guess.
struct Meetings {
  std::vector<double> on;
  std::optional<double> ahead;
  std::optional<double> past;
};

Meetings FindMeetings(const ZAXI2DCurve_var& curve, const IDMCurve2D_var& limit) {
  const auto [start, end] = curve->GetRange();
  const bool mayGrow = !curve->IsClosed() && !curve->GetPeriod();
  Meetings meetings;
  for (const ZAXCurveIntersection& at : curve->GetSketch()->Intersect(curve, limit, ZAXCurveExtent::Support)) {
    if (curve->Project(at.point, ZAXCurveExtent::Limits).distance <= kResolution) {
      // An open curve that only ends on the limit changes no side there.
      if (curve->IsClosed() || !EndAt(curve, at.point)) meetings.on.push_back(curve->GetParameter(at.point));
    } else if (mayGrow && at.onFirst < start) {
      meetings.ahead = std::max(at.onFirst, meetings.ahead.value_or(at.onFirst));
    } else if (mayGrow && at.onFirst > end) {
      meetings.past = std::min(at.onFirst, meetings.past.value_or(at.onFirst));
    }
  }
  std::ranges::sort(meetings.on);
  return meetings;
}

Course FindSideChanges(const ZAXI2DCurve_var& curve, const IDMCurve2D_var& limit, ZAXMathPoint2D location) {
  const auto isInside = [&, side = IsOnLeft(location, limit)](double parameter) {
    return IsOnLeft(curve->EvalPoint(parameter), limit) == side;
  };
  const auto step = [&](double parameter) {
    return kResolution / std::max(curve->EvalDerivative(parameter).Norm(), 1.0);
  };
  const auto isCrossing = [&](double parameter) {
    return isInside(parameter - step(parameter)) != isInside(parameter + step(parameter));
  };
  const Meetings meetings = FindMeetings(curve, limit);

  const double start = curve->GetRange().start;
  const double first = meetings.on.empty() ? start + step(start) : meetings.on.front() - step(meetings.on.front());
  Course course{.startsInside = isInside(first)};
  bool inside = course.startsInside;
  for (const double parameter : meetings.on) {
    if (isInside(parameter + step(parameter)) == inside) continue;
    inside = !inside;
    course.changes.push_back({curve->EvalPoint(parameter), inside});
  }
  // An end that stops short of the limit on the side that stays is prolonged to it.
  if (course.startsInside && meetings.ahead && isCrossing(*meetings.ahead)) {
    course.startsInside = false;
    course.changes.insert(course.changes.begin(), {curve->EvalPoint(*meetings.ahead), true});
  }
  if (inside && meetings.past && isCrossing(*meetings.past))
    course.changes.push_back({curve->EvalPoint(*meetings.past)});
  return course;
}

}  // namespace

void TrimCurveBySide(const ZAXI2DCurve_var& selected, const IDMCurve2D_var& limit, ZAXMathPoint2D location,
                     bool constrain) {
  if (!IsRelimitable(selected) || limit.IsNull() || selected == limit) return;
  auto [startsInside, changes] = FindSideChanges(selected, limit, location);
  if (changes.empty()) {
    if (!startsInside) ZAXSkmRestrictedServices::Delete(MakeRelimitable(selected));
    return;
  }
  if (selected->IsClosed()) {
    // It stays in one piece across its seam; one cut does not open it.
    if (startsInside) std::ranges::rotate(changes, changes.begin() + 1);
    if (changes.size() % 2 != 0) return;
  }

  auto curve = MakeRelimitable(selected);
  const auto pointAt = [&](const SideChange& change) {
    const auto point = curve->GetSketch()->CreatePoint(change.position);
    if (constrain) HoldOn(point, limit.As<ZAXI2DWFGeometry>());
    return point;
  };
  std::span gaps(changes);
  if (gaps.front().enters) {
    curve->SetStartPoint(pointAt(gaps.front()));
    gaps = gaps.subspan(1);
  }
  if (!gaps.empty() && !gaps.back().enters) {
    curve->SetEndPoint(pointAt(gaps.back()));
    gaps = gaps.first(gaps.size() - 1);
  }
  for (const SideChange& change : gaps) {
    if (change.enters) {
      curve->SetStartPoint(pointAt(change));
    } else if (const auto rest = ZAXSkmRelimitation::Break(curve, pointAt(change))) {
      curve = rest;
    }
  }
}
