#include "standalone/geometry/Curve.h"
#include "standalone/geometry/Roots.h"

namespace geometry {
namespace {

Projection FootAt(const Curve& curve, double t, Point p) {
  const Point foot = curve.PointAt(t);
  return {t, foot, Distance(foot, p)};
}

// The parameter of the nearest point of the support, for the kinds that have a formula for it.
std::optional<double> ClosedFormFoot(const Curve& curve, Point p) {
  if (const auto* line = curve.As<Line>()) return Dot(p - line->origin, line->direction);
  if (const auto* circle = curve.As<Circle>()) return curve.Unwrap(circle->sense * (p - circle->center).Angle());
  return std::nullopt;
}

// Zero where the distance to `p` is least or greatest.
double DistanceSlope(const Jet& jet, Point p) { return Dot(jet.point - p, jet.d1); }

std::vector<double> DistanceExtrema(const Curve& curve, Point p) {
  return Roots([&](double t) { return DistanceSlope(curve.Evaluate(t), p); }, curve.Samples());
}

}  // namespace

Projection Curve::Project(Point p) const {
  if (const auto t = ClosedFormFoot(*this, p)) return FootAt(*this, _limits.Clamp(*t), p);
  std::vector<double> candidates = DistanceExtrema(*this, p);
  candidates.push_back(_limits.last);
  Projection nearest = FootAt(*this, _limits.first, p);
  for (const double t : candidates) {
    if (const Projection foot = FootAt(*this, t, p); foot.distance < nearest.distance) nearest = foot;
  }
  return nearest;
}

Projection Curve::ProjectOnSupport(Point p) const {
  if (const auto t = ClosedFormFoot(*this, p)) return FootAt(*this, *t, p);
  Projection foot = Support().Project(p);
  foot.parameter = Unwrap(foot.parameter);
  return foot;
}

Projection Curve::ProjectFrom(Point p, double start) const {
  const double period = Period();
  if (const auto t = ClosedFormFoot(*this, p)) {
    return FootAt(*this, period > 0 ? Wrap(*t, start - period / 2, period) : *t, p);
  }
  constexpr int kMaxSteps = 100;
  constexpr double kMaxTurnPerStep = 0.3;
  const Interval range = period > 0 ? Interval{start - period, start + period} : Support()._limits;
  Projection foot = FootAt(*this, range.Clamp(start), p);
  for (int i = 0; i < kMaxSteps; ++i) {
    // Newton's step, kept downhill where the distance is not convex, and short enough to stay in its valley.
    const Jet jet = Evaluate(foot.parameter);
    const double squareSpeed = jet.d1.SquareNorm();
    if (squareSpeed == 0) break;
    const double longest = kMaxTurnPerStep * std::sqrt(squareSpeed / jet.d2.SquareNorm());
    const double convexity = std::max(squareSpeed + Dot(jet.point - p, jet.d2), 1e-3 * squareSpeed);
    double step = std::clamp(-DistanceSlope(jet, p) / convexity, -longest, longest);
    const double negligible = 1e-14 * (1 + std::abs(foot.parameter));
    Projection next = FootAt(*this, range.Clamp(foot.parameter + step), p);
    while (next.distance > foot.distance + 1e-12 * (1 + foot.distance) && std::abs(step) > negligible) {
      step /= 2;
      next = FootAt(*this, range.Clamp(foot.parameter + step), p);
    }
    const bool settled = std::abs(next.parameter - foot.parameter) <= 100 * negligible;
    foot = next;
    if (settled) break;
  }
  return foot;
}

std::vector<Projection> Curve::NormalFeet(Point p) const {
  std::vector<double> candidates = As<Line>() ? std::vector{*ClosedFormFoot(*this, p)} : DistanceExtrema(*this, p);
  candidates.insert(candidates.end(), {_limits.first, _limits.last});
  std::ranges::sort(candidates);
  std::vector<Projection> feet;
  for (const double t : candidates) {
    const Jet jet = Evaluate(t);
    const auto isSame = [&](const Projection& foot) { return Distance(foot.point, jet.point) <= kResolution; };
    if (_limits.Contains(t) && std::abs(Dot(jet.point - p, jet.Tangent())) <= kTouch &&
        std::ranges::none_of(feet, isSame)) {
      feet.push_back(FootAt(*this, t, p));
    }
  }
  return feet;
}

}  // namespace geometry
