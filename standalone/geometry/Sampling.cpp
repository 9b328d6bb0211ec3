// Cutting a curve into pieces, and what is measured piece by piece.
#include "standalone/geometry/Curve.h"
#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Roots.h"
#include "standalone/geometry/SpanLength.h"

namespace geometry {
namespace {

constexpr int kSamplesPerSpan = 8;
constexpr double kMaxTurnBetweenSamples = 0.25;
constexpr int kMaxSampleHalvings = 8;
constexpr int kMaxTessellationHalvings = 12;
constexpr int kMaxCircleChords = 1 << 14;

// 0 and, on both sides, `step` doubled until it passes `bound`.
std::vector<double> Doublings(double step, double bound) {
  std::vector<double> values{0};
  for (double t = std::max(step, kTouch); t < bound; t *= 2) values.insert(values.end(), {-t, t});
  std::ranges::sort(values);
  return values;
}

// Those of one period where the support is closed; `own` keeps them where they are not always the same.
std::span<const double> BreaksOfSupport(const Curve& curve, std::vector<double>& own) {
  static const std::vector<double> kQuarters{0, ZAXPIBY2, ZAXPI, 3 * ZAXPIBY2};
  static const std::vector<double> kIntegers = [] {
    constexpr int kLastOfHyperbola = 30;
    std::vector<double> integers;
    for (int t = -kLastOfHyperbola; t <= kLastOfHyperbola; ++t) integers.push_back(t);
    return integers;
  }();
  const double bound = std::max(-curve.Limits().first, curve.Limits().last);
  if (const FreeForm* form = curve.GetFreeForm()) return own = form->Breaks();
  if (const auto* parabola = curve.As<Parabola>()) return own = Doublings(std::abs(parabola->focal), bound);
  if (curve.As<Line>()) return {};
  return curve.IsPeriodic() ? kQuarters : kIntegers;
}

struct Sample {
  double t;
  Jet jet;
  Vector tangent;
  double curvature;
};

Sample SampleAt(const Curve& curve, double t) {
  const Jet jet = curve.Evaluate(t);
  return {t, jet, jet.Tangent(), jet.Curvature()};
}

using SampleTest = std::function<bool(double, const Jet&)>;

// Tests the samples after `a`, up to and with `b`, until one fails.
bool TestSamples(const Curve& curve, const Sample& a, const Sample& b, int halvings, const SampleTest& test) {
  constexpr double kLeastCosine = 1 - kMaxTurnBetweenSamples * kMaxTurnBetweenSamples / 2;
  const bool turns = Dot(a.tangent, b.tangent) < kLeastCosine && a.tangent != b.tangent;
  // Across an inflection the tangent may turn and come back.
  const bool inflects = a.curvature * b.curvature < -1 / (kFar * kFar) && halvings > kMaxSampleHalvings / 2;
  if (halvings == 0 || !(turns || inflects)) return test(b.t, b.jet);
  const Sample middle = SampleAt(curve, (a.t + b.t) / 2);
  return TestSamples(curve, a, middle, halvings - 1, test) && TestSamples(curve, middle, b, halvings - 1, test);
}

// Adds the vertices after the last one, which is at the start of `span`, up to and with `end`.
void AddChords(const Curve& curve, Interval span, Point end, double tolerance, int halvings,
               std::vector<Point>& vertices) {
  const Curve chord = Curve::Segment(vertices.back(), end);
  // The curve may stray a little more between the points that are looked at.
  const auto strays = [&](double ratio) { return !chord.Contains(curve.PointAt(span.At(ratio)), 0.8 * tolerance); };
  if (halvings == 0 || !(strays(0.5) || strays(0.2) || strays(0.8))) {
    vertices.push_back(end);
    return;
  }
  AddChords(curve, {span.first, span.Middle()}, curve.PointAt(span.Middle()), tolerance, halvings - 1, vertices);
  AddChords(curve, {span.Middle(), span.last}, end, tolerance, halvings - 1, vertices);
}

// The constant norm of the derivative, for the kinds that have one.
std::optional<double> UniformSpeed(const Curve& curve) {
  if (curve.As<Line>()) return 1;
  if (const auto* circle = curve.As<Circle>()) return circle->radius;
  return std::nullopt;
}

}  // namespace

std::vector<double> Curve::Breaks() const {
  // A piece of a long chain asks it only for the breaks near its limits, which costs nothing like the whole chain.
  const FreeForm* const chain = GetFreeForm() && GetFreeForm()->IsChain() ? GetFreeForm() : nullptr;
  std::vector<double> own;
  const std::span<const double> ofSupport = chain ? std::span<const double>() : BreaksOfSupport(*this, own);
  const double period = Period();
  const double margin = 1e-9 * std::min(1.0, _limits.Span());
  std::vector<double> nearLimits;
  const auto breaksNear = [&](double shift) -> std::span<const double> {
    if (!chain) return ofSupport;
    const double slack = margin + 1e-9 * (1 + std::abs(_limits.first) + std::abs(_limits.last) + std::abs(shift));
    nearLimits = chain->BreaksWithin({_limits.first - shift - slack, _limits.last - shift + slack});
    return nearLimits;
  };
  const double first = chain ? chain->Domain().first : period > 0 ? ofSupport.front() : 0;
  std::vector<double> breaks{_limits.first};
  double shift = period > 0 ? period * std::floor((_limits.first - first) / period) : 0;
  do {
    for (const double t : breaksNear(shift)) {
      if (t + shift > breaks.back() + margin && t + shift < _limits.last - margin) breaks.push_back(t + shift);
    }
    shift += period;
  } while (period > 0 && first + shift < _limits.last);
  breaks.push_back(_limits.last);
  return breaks;
}

std::vector<double> Curve::Samples() const { return SampledCurve::SamplesOf(*this).parameters; }

SampledCurve::Samples SampledCurve::SamplesOf(const Curve& curve) {
  Samples samples;
  curve.AllSamples([&](double t, const Jet& jet) {
    samples.Add(t, jet);
    return true;
  });
  return samples;
}

bool Curve::AllSamples(const std::function<bool(double t, const Jet& jet)>& test) const {
  const std::vector<double> breaks = Breaks();
  if (As<Line>()) return std::ranges::all_of(breaks, [&](double t) { return test(t, Evaluate(t)); });
  // At a corner the derivative is that of the next span, so this one needs a sample just before its end.
  const bool hasCorners = GetFreeForm() && GetFreeForm()->IsChain();
  constexpr double kJustInside = 1e-9;
  if (!test(breaks.front(), Evaluate(breaks.front()))) return false;
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const Interval span{breaks[i - 1], hasCorners ? std::lerp(breaks[i], breaks[i - 1], kJustInside) : breaks[i]};
    Sample before = SampleAt(*this, span.first);
    for (int k = 1; k <= kSamplesPerSpan; ++k) {
      const Sample next = SampleAt(*this, std::lerp(span.first, span.last, double(k) / kSamplesPerSpan));
      if (!TestSamples(*this, before, next, kMaxSampleHalvings, test)) return false;
      before = next;
    }
    if (hasCorners && !test(breaks[i], Evaluate(breaks[i]))) return false;
  }
  return true;
}

std::vector<Point> Curve::Tessellate(double tolerance) const {
  if (As<Line>()) return {Start(), End()};
  std::vector<Point> vertices{Start()};
  if (const auto* circle = As<Circle>()) {
    const double step = std::min(ZAXPI / 4, std::sqrt(8 * tolerance / std::max(circle->radius, kTouch)));
    const int chords = int(std::clamp<double>(std::ceil(_limits.Span() / step), 1, kMaxCircleChords));
    for (int i = 1; i <= chords; ++i) vertices.push_back(PointAt(_limits.At(double(i) / chords)));
    return vertices;
  }
  const std::vector<double> breaks = Breaks();
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    AddChords(*this, {breaks[i - 1], breaks[i]}, PointAt(breaks[i]), tolerance, kMaxTessellationHalvings, vertices);
  }
  return vertices;
}

ZAXMathBox2D Curve::Box() const {
  ZAXMathBox2D box = ZAXMathBox2D::Of(Start(), End());
  if (As<Line>()) return box;
  if (As<Circle>()) {
    for (const double t : {0.0, ZAXPIBY2, ZAXPI, 3 * ZAXPIBY2}) {
      if (_limits.Contains(Unwrap(t))) box.Add(PointAt(t));
    }
    return box;
  }
  const auto extremes = [&] {
    const std::vector<double> samples = Samples();
    std::vector<double> found;
    for (const Vector axis : {ZAXMathI2D, ZAXMathJ2D}) {
      std::ranges::copy(Roots([&](double at) { return Dot(Evaluate(at).d1, axis); }, samples),
                        std::back_inserter(found));
    }
    return found;
  };
  Extremes* const shared = GetFreeForm() ? GetFreeForm()->SharedExtremes() : nullptr;
  for (const double t : shared ? shared->Of(_limits, extremes) : extremes()) box.Add(PointAt(t));
  return box;
}

double Curve::Length(double from, double to) const {
  if (const auto speed = UniformSpeed(*this)) return (to - from) * *speed;
  if (to < from) return -Length(to, from);
  const std::vector<double> breaks = Curve(_shape, {from, to}).Breaks();
  double length = 0;
  for (std::size_t i = 1; i < breaks.size(); ++i) length += SpanLength(*this, {breaks[i - 1], breaks[i]});
  return length;
}

double Curve::ParameterAtLength(double from, double length) const {
  if (const auto speed = UniformSpeed(*this)) return *speed > 0 ? from + length / *speed : from;
  constexpr int kMaxDoublings = 40;
  // Strides grow until one passes the length; the root lies within that one.
  double stride = std::clamp(length / std::max(Evaluate(from).d1.Norm(), kTouch), -1.0, 1.0);
  for (int i = 0; i < kMaxDoublings && length != 0; ++i, stride *= 2) {
    const auto excess = [&](double t) { return Length(from, t) - length; };
    const double beyond = excess(from + stride);
    const auto speed = [&](double t) { return Evaluate(t).d1.Norm(); };
    if (beyond * length > 0) return NewtonBetween(excess, speed, from, -length, from + stride, beyond);
    from += stride;
    length = -beyond;
  }
  return from;
}

}  // namespace geometry
