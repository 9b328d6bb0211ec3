#include "standalone/geometry/Offsets.h"

#include <numeric>

#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/geometry/Roots.h"

namespace geometry {
namespace {

// How far a curve that is no line or circle is followed beyond its end to close a corner, in gaps.
constexpr double kFreeReach = 4;

bool IsLineOrCircle(const Curve& curve) { return curve.As<Line>() || curve.As<Circle>(); }

std::vector<Crossing> CrossingsOf(const Curve& a, const Curve& b) {
  const Line* first = a.As<Line>();
  const Line* second = b.As<Line>();
  if (!first || !second) return Intersect(a, b, kTouch).points;
  const ZAXMathLine2D one(first->origin, first->direction), other(second->origin, second->direction);
  const auto at = one.Intersect(other);
  if (!at || Distance(*at, a.Middle()) > kFar) return {};
  return {{*at, one.ParameterOf(*at), other.ParameterOf(*at)}};
}

// Whether two curves that are no neighbours meet.
bool CrossesItself(const std::vector<Curve>& curves, bool closed) {
  std::vector<ZAXMathBox2D> boxes;
  for (const Curve& curve : curves) boxes.push_back(curve.Box());
  std::vector<std::size_t> order(curves.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) { return boxes[i].low.x; });
  for (auto a = order.begin(); a != order.end(); ++a) {
    for (auto b = a + 1; b != order.end() && boxes[*b].low.x <= boxes[*a].high.x + kTouch; ++b) {
      const std::size_t apart = std::max(*a, *b) - std::min(*a, *b);
      if (apart == 1 || (closed && apart + 1 == curves.size())) continue;
      if (boxes[*a].IsIntersecting(boxes[*b], kTouch) && !Intersect(curves[*a], curves[*b], kTouch).IsEmpty())
        return true;
    }
  }
  return false;
}

// The parallel of one curve of a chain, while its corners are worked out.
struct Strand {
  Jet Arrival() const { return whole.Evaluate(whole.Limits().last); }
  Jet Departure() const { return whole.Evaluate(whole.Limits().first); }
  // Not above zero once its corners have used it up.
  double ShareLeft() const {
    const double share = kept.Span() / whole.Limits().Span();
    return kept.Span() * whole.Evaluate(kept.Middle()).d1.Norm() > kResolution ? share : std::min(share, 0.0);
  }

  std::size_t source;
  Curve whole;
  Interval kept = whole.Limits();
  // From its end to the start of the next strand.
  std::vector<Curve> bridge = {};
  bool reachesNext = true;
};

class ChainOffset {
 public:
  ChainOffset(const Chain& chain, double distance, Corners corners)
      : _chain(chain), _distance(distance), _corners(corners) {}

  std::optional<std::vector<OffsetPiece>> Compute() {
    for (std::size_t i = 0; i < _chain.curves.size(); ++i) {
      if (const auto whole = OffsetOf(_chain.curves[i], _distance, _corners)) _strands.push_back({i, *whole});
    }
    for (std::size_t i = 0; i < _strands.size(); ++i) JoinAfter(i);
    while (const auto lost = FindLost()) {
      _strands.erase(_strands.begin() + *lost);
      if (_strands.empty()) break;
      if (*lost > 0 || _chain.closed) JoinAfter((*lost + _strands.size() - 1) % _strands.size());
    }
    if (_strands.size() < (_chain.closed ? 2 : 1)) return std::nullopt;

    std::vector<OffsetPiece> pieces;
    for (const Strand& strand : _strands) {
      const bool isWhole = !HasEnds(strand.whole);
      pieces.push_back(
          {isWhole ? strand.whole : strand.whole.Trimmed(strand.kept.first, strand.kept.last), strand.source});
      for (const Curve& curve : strand.bridge) pieces.push_back({curve, std::nullopt});
    }
    return IsSound(pieces) ? std::optional(std::move(pieces)) : std::nullopt;
  }

 private:
  // Which way a corner moves the ends of its two strands.
  enum class Move { Back, On, Either };

  // The strand that is used up the most, or else the shorter of two that miss each other.
  std::optional<std::size_t> FindLost() const {
    if (_strands.empty()) return std::nullopt;
    const auto least = std::ranges::min_element(_strands, {}, &Strand::ShareLeft);
    if (least->ShareLeft() <= 0) return least - _strands.begin();
    for (std::size_t i = 0; i < _strands.size(); ++i) {
      if (_strands[i].reachesNext) continue;
      const std::size_t next = (i + 1) % _strands.size();
      return _strands[i].whole.Length() < _strands[next].whole.Length() ? i : next;
    }
    return std::nullopt;
  }

  void JoinAfter(std::size_t i) {
    Strand& a = _strands[i];
    a.bridge.clear();
    a.reachesNext = true;
    if (_strands.size() == 1 || (i + 1 == _strands.size() && !_chain.closed)) return;
    Strand& b = _strands[(i + 1) % _strands.size()];
    a.kept.last = a.whole.Limits().last;
    b.kept.first = b.whole.Limits().first;
    if (Distance(a.Arrival().point, b.Departure().point) <= kResolution) return;

    if (b.source != (a.source + 1) % _chain.curves.size()) {
      a.reachesNext = Meet(a, b, Move::Either);
      return;
    }
    const double turn = Cross(a.Arrival().Tangent(), b.Departure().Tangent());
    if (std::abs(turn) <= ZAXMathAngularEpsilon) {
      // The chain turns back on itself.
      if (!Meet(a, b, Move::Back)) RoundOff(a, b);
    } else if (turn * _distance > 0) {
      a.reachesNext = Meet(a, b, Move::Back);
    } else if (_corners == Corners::Round || !(Meet(a, b, Move::On) || MeetAlongTangents(a, b))) {
      RoundOff(a, b);
    }
  }

  // The parameter of the same point that lies on the wanted side of an end, which is the last (1) or the first (-1).
  static std::optional<double> Beside(const Curve& curve, double t, int end, Move move) {
    constexpr double kMargin = 1e-7;
    const double limit = end > 0 ? curve.Limits().last : curve.Limits().first;
    const double period = curve.Period();
    double beyond = (t - limit) * end;
    if (period > 0)
      beyond = Wrap(beyond, move == Move::On ? -kMargin : move == Move::Back ? kMargin - period : -period / 2, period);
    if ((move == Move::On && beyond < -kMargin) || (move == Move::Back && beyond > kMargin)) return std::nullopt;
    if (period > 0 && curve.Limits().Span() + beyond >= period) return std::nullopt;
    return limit + beyond * end;
  }

  // Ends both where their supports cross.
  static bool Meet(Strand& a, Strand& b, Move move) {
    const Point from = a.Arrival().point, to = b.Departure().point;
    const double turn = Cross(a.Arrival().Tangent(), b.Departure().Tangent());
    const bool isBound = move == Move::On && !(IsLineOrCircle(a.whole) && IsLineOrCircle(b.whole));
    double nearest = isBound ? kFreeReach * Distance(from, to) : ZAXMathInfinite;
    bool met = false;
    for (const Crossing& crossing : CrossingsOf(a.whole.Support(), b.whole.Support())) {
      const auto last = Beside(a.whole, crossing.first, 1, move);
      const auto first = Beside(b.whole, crossing.second, -1, move);
      const double distance = Distance(crossing.point, Midpoint(from, to));
      if (!last || !first || distance >= nearest) continue;
      // Two curves that cross twice turn the other way at the other crossing.
      const bool isCorner = move != Move::Either && std::abs(turn) > ZAXMathAngularEpsilon;
      if (isCorner && Cross(a.whole.TangentAt(*last), b.whole.TangentAt(*first)) * turn < 0) continue;
      nearest = distance;
      a.kept.last = *last;
      b.kept.first = *first;
      met = true;
    }
    return met;
  }

  // A line or a circle prolongs itself; any other curve gets a piece of its tangent.
  static bool MeetAlongTangents(Strand& a, Strand& b) {
    const auto prolonged = [](const Strand& strand, const Jet& end, double sense) {
      if (IsLineOrCircle(strand.whole)) return strand;
      const Curve tangent(Line{end.point, end.Tangent()});
      return Strand{strand.source, tangent.Trimmed(0, -sense)};
    };
    Strand first = prolonged(a, a.Arrival(), 1), second = prolonged(b, b.Departure(), -1);
    if (!Meet(first, second, Move::On)) return false;

    const Point apex = first.whole.PointAt(first.kept.last);
    const auto span = [&](Point from, Point to) {
      if (Distance(from, to) > kResolution) a.bridge.push_back(Curve::Segment(from, to));
    };
    if (IsLineOrCircle(a.whole)) a.kept.last = first.kept.last;
    if (IsLineOrCircle(b.whole)) b.kept.first = second.kept.first;
    span(a.whole.PointAt(a.kept.last), apex);
    span(apex, b.whole.PointAt(b.kept.first));
    return true;
  }

  void RoundOff(Strand& a, const Strand& b) const {
    const Circle about{_chain.curves[a.source].End(), std::abs(_distance), _distance > 0 ? -1 : 1};
    a.bridge = {Curve(about).Between(a.Arrival().point, b.Departure().point)};
  }

  bool IsSound(const std::vector<OffsetPiece>& pieces) const {
    if (_chain.curves.size() == 1) return true;
    std::vector<Curve> curves;
    for (const OffsetPiece& piece : pieces) curves.push_back(piece.curve);
    const bool isComplete = _strands.size() == _chain.curves.size();
    if ((isComplete || KeepsClear(curves)) && !CrossesItself(curves, _chain.closed)) return true;
    // No offset of such a chain could be asked to.
    return isComplete && CrossesItself(_chain.curves, _chain.closed);
  }

  bool KeepsClear(const std::vector<Curve>& curves) const {
    const double clearance = std::abs(_distance) - 2 * kResolution;
    std::vector<Point> probes;
    for (const Curve& curve : curves) probes.insert(probes.end(), {curve.Start(), curve.Middle(), curve.End()});
    return std::ranges::none_of(_chain.curves, [&](const Curve& base) {
      return std::ranges::any_of(probes, [&, reach = base.Box().Inflated(clearance)](Point probe) {
        return reach.IsContaining(probe) && base.Contains(probe, clearance);
      });
    });
  }

  const Chain& _chain;
  const double _distance;
  const Corners _corners;
  std::vector<Strand> _strands;
};

// The parameters of one branch of a loop, in order: the samples, and more of them at the scale of the loop's width.
std::vector<double> StopsFromCusp(double cusp, double end, double width, std::span<const double> samples) {
  std::vector<double> stops{cusp, end};
  std::ranges::copy(samples, std::back_inserter(stops));
  for (const double share : {0.1, 0.2, 0.3, 0.45, 0.7, 1.0, 2.0}) {
    stops.push_back(cusp + std::copysign(share * width, end - cusp));
  }
  std::erase_if(stops, [&](double t) { return (t - cusp) * (t - end) > 0; });
  std::ranges::sort(stops);
  return stops;
}

// Newton's way to where the curve crosses itself, from two parameters near there.
std::optional<Crossing> KnotNear(const Curve& curve, double first, Interval ofFirst, double second, Interval ofSecond) {
  constexpr int kMostSteps = 20;
  constexpr double kNegligible = 1e-13;
  for (int step = 0; step < kMostSteps; ++step) {
    const Jet a = curve.Evaluate(first), b = curve.Evaluate(second);
    const Vector gap = b.point - a.point;
    const double area = Cross(a.d1, b.d1);
    if (area == 0 || gap.Norm() <= kNegligible * (1 + Distance(a.point, ZAXMathO2D))) break;
    first = std::clamp(first + Cross(gap, b.d1) / area, ofFirst.first, ofFirst.last);
    second = std::clamp(second + Cross(gap, a.d1) / area, ofSecond.first, ofSecond.last);
  }
  const Point at = curve.PointAt(first);
  return Distance(at, curve.PointAt(second)) <= kTouch ? std::optional(Crossing{at, first, second}) : std::nullopt;
}

// Where two branches of a curve cross, found from their chords. The solver asks for this at every trial, and the
// general intersection, which also tells touches and overlaps, is far too slow for that.
std::vector<Crossing> KnotsBetween(const Curve& curve, std::span<const double> first, std::span<const double> second) {
  // The curves may cross a little beyond the ends of two chords.
  const auto isNear = [](double ratio) { return std::abs(ratio - 0.5) <= 0.75; };
  std::vector<Point> ofSecond;
  for (const double t : second) ofSecond.push_back(curve.PointAt(t));
  std::vector<Crossing> knots;
  for (std::size_t i = 1; i < first.size(); ++i) {
    const Point start = curve.PointAt(first[i - 1]);
    const Vector chord = curve.PointAt(first[i]) - start;
    for (std::size_t k = 1; k < second.size(); ++k) {
      const Vector other = ofSecond[k] - ofSecond[k - 1], gap = ofSecond[k - 1] - start;
      const double area = Cross(chord, other);
      if (area == 0) continue;
      const double along = Cross(gap, other) / area, alongOther = Cross(gap, chord) / area;
      if (!isNear(along) || !isNear(alongOther)) continue;
      const auto knot = KnotNear(
          curve, std::lerp(first[i - 1], first[i], std::clamp(along, 0.0, 1.0)), {first.front(), first.back()},
          std::lerp(second[k - 1], second[k], std::clamp(alongOther, 0.0, 1.0)), {second.front(), second.back()});
      if (knot) knots.push_back(*knot);
    }
  }
  return knots;
}

// Where a bend is tighter than the distance, the parallel runs backwards and makes a loop.
std::optional<Curve> WithoutLoops(const Curve& base, double distance) {
  const auto tightness = [&](double t) { return distance * base.Evaluate(t).Curvature(); };
  const auto isFolded = [&](double t) { return tightness(t) >= 1; };
  const auto cuspBetween = [&](double a, double b) {
    const auto excess = [&](double t) { return tightness(t) - 1; };
    return RootBetween(excess, a, excess(a), b, excess(b));
  };
  // The jets of the samples tell as much, and a solver asks this at every trial.
  SampledCurve::Samples sampled = SampledCurve::SamplesOf(base);
  const auto isJetFolded = [&](const Jet& jet) { return distance * jet.Curvature() >= 1; };
  if (std::ranges::none_of(sampled.jets, isJetFolded)) return base.Offset(distance);
  std::vector<double> samples = std::move(sampled.parameters);

  Curve smooth = base;
  if (base.IsClosed()) {
    const double widest = std::ranges::min(samples, {}, tightness);
    smooth = base.Trimmed(widest, widest);
    samples = smooth.Samples();
  }
  const Curve parallel = *smooth.Offset(distance);
  auto [from, to] = parallel.Limits();
  std::vector<Curve> kept;
  for (auto fold = std::ranges::find_if(samples, isFolded); fold != samples.end();) {
    const auto unfolded = std::find_if_not(fold, samples.end(), isFolded);
    if (isFolded(from) || unfolded == samples.end()) return std::nullopt;
    const Interval cusps{cuspBetween(std::max(from, fold[-1]), *fold), cuspBetween(unfolded[-1], *unfolded)};
    auto knots = KnotsBetween(parallel, StopsFromCusp(cusps.first, from, cusps.Span(), samples),
                              StopsFromCusp(cusps.last, to, cusps.Span(), samples));
    std::erase_if(knots, [&](const Crossing& knot) {
      return isFolded(knot.first) || isFolded(knot.second) ||
             Distance(knot.point, parallel.PointAt(from)) <= kResolution;
    });
    if (knots.empty()) return std::nullopt;
    const Crossing knot = std::ranges::min(knots, {}, [](const Crossing& one) { return one.second - one.first; });
    kept.push_back(parallel.Trimmed(from, knot.first));
    from = knot.second;
    fold = std::find_if(std::ranges::upper_bound(samples, std::max(from, *fold)), samples.end(), isFolded);
  }
  if (from < to) kept.push_back(parallel.Trimmed(from, to));
  return Composite(std::move(kept));
}

// From the line or the circle that carries the curve, or else from its tangent at the foot.
double SideDistance(const Curve& curve, Point point, double foot) {
  if (const auto* circle = curve.As<Circle>())
    return (circle->radius - Distance(point, circle->center)) * circle->sense;
  const Jet jet = curve.Evaluate(foot);
  return Dot(point - jet.point, jet.Normal());
}

}  // namespace

std::optional<std::vector<OffsetPiece>> OffsetOf(const Chain& chain, double distance, Corners corners) {
  return ChainOffset(chain, distance, corners).Compute();
}

std::optional<Curve> OffsetOf(const Curve& curve, double distance, Corners corners) {
  if (IsLineOrCircle(curve) || distance == 0) return curve.Offset(distance);
  const Chain parts{.curves = SplitAtCorners(curve), .closed = curve.IsClosed()};
  if (parts.curves.empty()) return WithoutLoops(curve, distance);

  const auto pieces = OffsetOf(parts, distance, corners);
  if (!pieces) return std::nullopt;
  std::vector<Curve> curves;
  for (const OffsetPiece& piece : *pieces) curves.push_back(piece.curve);
  return Composite(std::move(curves));
}

OffsetGauge::OffsetGauge(const Chain& chain) : _closed(chain.closed || chain.curves.front().IsClosed()) {
  for (const Curve& curve : chain.curves) {
    const std::vector<Curve> parts = SplitAtCorners(curve);
    if (parts.empty()) _parts.push_back(curve);
    _parts.insert(_parts.end(), parts.begin(), parts.end());
  }
}

OffsetGauge::Reading OffsetGauge::At(Point point) const {
  std::size_t nearest = 0;
  Projection foot{.distance = ZAXMathInfinite};
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    if (const Projection candidate = _parts[i].Project(point); candidate.distance < foot.distance) {
      nearest = i;
      foot = candidate;
    }
  }

  const std::size_t count = _parts.size();
  const bool isAtEnd = Distance(foot.point, _parts[nearest].End()) <= kTouch && (_closed || nearest + 1 < count);
  const bool isAtStart = Distance(foot.point, _parts[nearest].Start()) <= kTouch && (_closed || nearest > 0);
  if (count == 1 || !(isAtEnd || isAtStart))
    return {SideDistance(_parts[nearest], point, foot.parameter), foot.distance};

  // Outside a corner, the side that has to go further decides.
  const Curve& before = _parts[isAtEnd ? nearest : (nearest + count - 1) % count];
  const Curve& after = _parts[isAtEnd ? (nearest + 1) % count : nearest];
  const double first = SideDistance(before, point, before.Limits().last);
  const double second = SideDistance(after, point, after.Limits().first);
  const bool turnsLeft = Cross(before.TangentAt(before.Limits().last), after.TangentAt(after.Limits().first)) > 0;
  return {turnsLeft ? std::min(first, second) : std::max(first, second), foot.distance};
}

}  // namespace geometry
