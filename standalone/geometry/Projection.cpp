#include <algorithm>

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

// Only those on the spans between samples that `spans` marks, when it is given.
std::vector<double> DistanceExtrema(const Curve& curve, Point p, const SampledCurve::Samples& samples,
                                    const std::vector<bool>* spans) {
  std::vector<double> values;
  values.reserve(samples.jets.size());
  for (const Jet& jet : samples.jets) values.push_back(DistanceSlope(jet, p));
  // Those found at a sample lie on the spans on either side of it.
  const auto isLookedAt = [spans](std::size_t i) {
    return !spans || (i > 0 && (*spans)[i - 1]) || (i < spans->size() && (*spans)[i]);
  };
  return Roots([&](double t) { return DistanceSlope(curve.Evaluate(t), p); }, samples.parameters, values, isLookedAt);
}

// Between two samples a curve turns by a quarter of a radian at most, so it strays from their chord by some hundredths
// of the chord, as the meetings of free forms take it.
bool MayComeWithin(const Jet& from, const Jet& to, Point p, double distance) {
  constexpr double kGreatestSag = 0.15;
  const Point a = from.point, b = to.point;
  const double reach = distance + kGreatestSag * Distance(a, b);
  return !(p.x < std::min(a.x, b.x) - reach || p.x > std::max(a.x, b.x) + reach || p.y < std::min(a.y, b.y) - reach ||
           p.y > std::max(a.y, b.y) + reach);
}

bool HasClosedFormFoot(const Curve& curve) { return curve.As<Line>() || curve.As<Circle>(); }

}  // namespace

SampledCurve::SampledCurve(Curve curve)
    : _curve(std::move(curve)), _samples(HasClosedFormFoot(_curve) ? Samples{} : SamplesOf(_curve)) {}

Projection SampledCurve::Project(Point p) const { return *Nearest(p, nullptr, std::nullopt); }

std::optional<Projection> SampledCurve::ProjectWithin(Point p, double tolerance) const {
  // The distance to the support, which is no farther than the curve; the projection rounds it by far less than this.
  constexpr double kMargin = kTouch;
  const auto within = [&](const Projection& foot) {
    return foot.distance <= tolerance ? std::optional(foot) : std::nullopt;
  };
  if (const auto* line = _curve.As<Line>()) {
    if (std::abs(Cross(line->direction, p - line->origin)) > tolerance + kMargin) return std::nullopt;
    return within(Project(p));
  }
  if (const auto* circle = _curve.As<Circle>()) {
    if (std::abs(Distance(p, circle->center) - circle->radius) > tolerance + kMargin) return std::nullopt;
    return within(Project(p));
  }
  const std::vector<Jet>& jets = _samples.jets;
  if (jets.size() < 2) return within(Project(p));
  // A point as near lies on a span that may come that near.
  std::vector<bool> spans(jets.size() - 1);
  for (std::size_t i = 0; i < spans.size(); ++i) spans[i] = MayComeWithin(jets[i], jets[i + 1], p, tolerance + kMargin);
  if (std::ranges::none_of(spans, std::identity())) return std::nullopt;
  const auto found = Nearest(p, &spans, tolerance);
  return found ? within(*found) : std::nullopt;
}

std::optional<Projection> SampledCurve::Nearest(Point p, const std::vector<bool>* spans,
                                                std::optional<double> within) const {
  constexpr std::size_t kRemembered = 4;
  const Interval limits = _curve.Limits();
  if (const auto t = ClosedFormFoot(_curve, p)) return FootAt(_curve, limits.Clamp(*t), p);
  const auto isP = [p](const auto& known) { return IsSameBits(known.first.x, p.x) && IsSameBits(known.first.y, p.y); };
  if (const auto known = std::ranges::find_if(_feet, isP); known != _feet.end()) return known->second;

  std::vector<double> candidates = DistanceExtrema(_curve, p, _samples, spans);
  candidates.push_back(limits.last);
  Projection nearest = FootAt(_curve, limits.first, p);
  for (const double t : candidates) {
    if (const Projection foot = FootAt(_curve, t, p); foot.distance < nearest.distance) nearest = foot;
  }
  // Among the extrema on some spans, the nearest is the nearest of all only where it is near enough.
  if (within && nearest.distance > *within) return std::nullopt;
  if (_feet.size() == kRemembered) _feet.pop_back();
  _feet.insert(_feet.begin(), {p, nearest});
  return nearest;
}

Projection Curve::Project(Point p) const {
  if (const auto t = ClosedFormFoot(*this, p)) return FootAt(*this, _limits.Clamp(*t), p);
  return SampledCurve(*this).Project(p);
}

Projection Curve::ProjectOnSupport(Point p) const { return SampledSupports().ProjectOnSupport(*this, p); }

Projection SampledSupports::Project(const Curve& curve, Point p) {
  return HasClosedFormFoot(curve) ? curve.Project(p) : Sampled(curve).Project(p);
}

Projection SampledSupports::ProjectOnSupport(const Curve& curve, Point p) {
  if (const auto t = ClosedFormFoot(curve, p)) return FootAt(curve, *t, p);
  Projection foot = Sampled(curve.Support()).Project(p);
  foot.parameter = curve.Unwrap(foot.parameter);
  return foot;
}

const SampledCurve& SampledSupports::Sampled(const Curve& curve) {
  const auto found =
      std::ranges::find_if(_recent, [&](const SampledCurve& one) { return one.GetCurve().IsSame(curve); });
  if (found != _recent.end()) {
    std::rotate(_recent.begin(), found, found + 1);
  } else {
    if (_recent.size() >= _capacity) _recent.pop_back();
    _recent.insert(_recent.begin(), SampledCurve(curve));
  }
  return _recent.front();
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
    const double rounding = 1e-12 * (1 + foot.distance);
    Projection next = FootAt(*this, range.Clamp(foot.parameter + step), p);
    bool isCut = false;
    while (next.distance > foot.distance + rounding && std::abs(step) > negligible) {
      step /= 2;
      next = FootAt(*this, range.Clamp(foot.parameter + step), p);
      isCut = true;
    }
    // A step cut short that gains no more than rounding has reached a foot where the slope jumps, as where two pieces
    // meet at an angle: from there it would only creep to and fro.
    const bool settled = std::abs(next.parameter - foot.parameter) <= 100 * negligible ||
                         (isCut && next.distance >= foot.distance - rounding);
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
