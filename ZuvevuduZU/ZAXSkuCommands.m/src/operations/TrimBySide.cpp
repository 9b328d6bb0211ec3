#include "operations/TrimBySide.h"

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

Course FindSideChanges(const ZAXI2DCurve_var& curve, const IDMCurve2D_var& limit, ZAXMathPoint2D location) {
  const auto isInside = [&, side = IsOnLeft(location, limit)](double parameter) {
    return IsOnLeft(curve->EvalPoint(parameter), limit) == side;
  };
  const auto step = [&](double parameter) {
    return kResolution / std::max(curve->EvalDerivative(parameter).Norm(), 1.0);
  };
  auto crossings = curve->GetSketch()->Intersect(curve, limit, ZAXCurveExtent::Limits);
  // An open curve that only ends on the limit changes no side there.
  if (!curve->IsClosed()) std::erase_if(crossings, [&](const auto& at) { return bool(EndAt(curve, at.point)); });

  const double start = curve->GetRange().start;
  const double first =
      crossings.empty() ? start + step(start) : crossings.front().onFirst - step(crossings.front().onFirst);
  Course course{.startsInside = isInside(first)};
  bool inside = course.startsInside;
  for (const ZAXCurveIntersection& at : crossings) {
    if (isInside(at.onFirst + step(at.onFirst)) == inside) continue;
    inside = !inside;
    course.changes.push_back({curve->EvalPoint(at.onFirst), inside});
  }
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
