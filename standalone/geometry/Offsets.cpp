#include "standalone/geometry/Offsets.h"

#include <numeric>

#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/geometry/Roots.h"

namespace geometry {
namespace {

// How far a curve that is no line or circle is followed beyond its end to close a corner, in gaps.
constexpr double kFreeReach = 4;

// How far a crossing may move between two offsets built the same way, in shares of the span of its curve; and how
// close Newton's method must bring the two branches there.
constexpr double kMostDrift = 0.01;
constexpr double kCloseEnough = 1e-10;

bool IsLineOrCircle(const Curve& curve) { return curve.As<Line>() || curve.As<Circle>(); }

}  // namespace

struct OffsetLayout {
  enum class Kind { Parallel, Cut, Chain };
  // How the end of a strand meets the start of the next.
  enum class Join { None, Crossing, Tangents, Round };
  struct Strand {
    std::size_t source;
    std::shared_ptr<const OffsetLayout> own;
    Interval kept;
    Join join;
  };

  // Where a closed curve was opened: a share of one of the spans between its breaks, as its samples are.
  struct Opening {
    std::size_t span;
    double share;
  };

  Kind kind = Kind::Parallel;
  // Of a smooth curve whose loops were cut out: where a closed one was opened, and the crossings on its parallel.
  std::optional<Opening> opening;
  std::vector<Crossing> knots;
  // Of a curve with corners: how many smooth parts it has, and the strands that were kept.
  std::size_t parts = 0;
  std::vector<Strand> strands;
};

namespace {

using Join = OffsetLayout::Join;

// Newton's way to where two curves cross, from two parameters near there; the same curve twice for where one crosses
// itself.
std::optional<Crossing> CrossingNear(const Curve& a, double first, Interval ofFirst, const Curve& b, double second,
                                     Interval ofSecond, double tolerance = kTouch) {
  constexpr int kMostSteps = 20;
  constexpr double kNegligible = 1e-13;
  for (int step = 0; step < kMostSteps; ++step) {
    const Jet one = a.Evaluate(first), other = b.Evaluate(second);
    const Vector gap = other.point - one.point;
    const double area = Cross(one.d1, other.d1);
    if (area == 0 || gap.Norm() <= kNegligible * (1 + Distance(one.point, ZAXMathO2D))) break;
    first = std::clamp(first + Cross(gap, other.d1) / area, ofFirst.first, ofFirst.last);
    second = std::clamp(second + Cross(gap, one.d1) / area, ofSecond.first, ofSecond.last);
  }
  const Point at = a.PointAt(first);
  const bool isMet = Distance(at, b.PointAt(second)) <= tolerance;
  return isMet ? std::optional(Crossing{at, first, second}) : std::nullopt;
}

// The same crossing after the curves have moved a little: near where it was, and found with the precision that
// differences by those moves need.
std::optional<Crossing> CrossingLike(const Curve& a, const Curve& b, const Crossing& known) {
  const auto around = [](const Curve& curve, double t) {
    const double reach = kMostDrift * curve.Limits().Span();
    return Interval{t - reach, t + reach};
  };
  const double tolerance = kCloseEnough * (1 + Distance(known.point, ZAXMathO2D));
  return CrossingNear(a, known.first, around(a, known.first), b, known.second, around(b, known.second), tolerance);
}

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
  std::shared_ptr<const OffsetLayout> layout = nullptr;
  Interval kept = whole.Limits();
  // From its end to the start of the next strand.
  std::vector<Curve> bridge = {};
  Join join = Join::None;
  bool reachesNext = true;
};

class ChainOffset {
 public:
  ChainOffset(const Chain& chain, double distance, Corners corners)
      : _chain(chain), _distance(distance), _corners(corners) {}

  std::optional<std::vector<OffsetPiece>> Compute() {
    _strands.reserve(_chain.curves.size());
    for (std::size_t i = 0; i < _chain.curves.size(); ++i) {
      auto [whole, layout] = LaidOffsetOf(_chain.curves[i], _distance, _corners);
      if (whole) _strands.push_back({i, *std::move(whole), std::move(layout)});
    }
    for (std::size_t i = 0; i < _strands.size(); ++i) JoinAfter(i);
    while (const auto lost = FindLost()) {
      _strands.erase(_strands.begin() + *lost);
      if (_strands.empty()) break;
      if (*lost > 0 || _chain.closed) JoinAfter((*lost + _strands.size() - 1) % _strands.size());
    }
    if (_strands.size() < (_chain.closed ? 2 : 1)) return std::nullopt;
    std::vector<OffsetPiece> pieces = Pieces();
    return IsSound(pieces) ? std::optional(std::move(pieces)) : std::nullopt;
  }

  // The strands that were kept, and how they meet.
  std::vector<OffsetLayout::Strand> Layout() const {
    std::vector<OffsetLayout::Strand> strands;
    for (const Strand& strand : _strands) strands.push_back({strand.source, strand.layout, strand.kept, strand.join});
    return strands;
  }

  // The same strands as those noted, each offset as it was and meeting the next as it did.
  std::optional<std::vector<OffsetPiece>> ComputeLike(std::span<const OffsetLayout::Strand> noted) {
    for (const OffsetLayout::Strand& strand : noted) {
      if (strand.source >= _chain.curves.size() || !strand.own) return std::nullopt;
      auto whole = OffsetLike(_chain.curves[strand.source], _distance, _corners, *strand.own);
      if (!whole) return std::nullopt;
      _strands.push_back({strand.source, *std::move(whole), strand.own});
    }
    for (std::size_t i = 0; i < _strands.size(); ++i) {
      if (!JoinLike(i, noted[i], noted[(i + 1) % noted.size()])) return std::nullopt;
    }
    return Pieces();
  }

 private:
  // Which way a corner moves the ends of its two strands.
  enum class Move { Back, On, Either };

  std::vector<OffsetPiece> Pieces() const {
    std::vector<OffsetPiece> pieces;
    pieces.reserve(_strands.size());
    for (const Strand& strand : _strands) {
      const bool isWhole = !HasEnds(strand.whole);
      pieces.push_back(
          {isWhole ? strand.whole : strand.whole.Trimmed(strand.kept.first, strand.kept.last), strand.source});
      for (const Curve& curve : strand.bridge) pieces.push_back({curve, std::nullopt});
    }
    return pieces;
  }

  // Whether the strand has no next one to meet.
  bool IsLast(std::size_t i) const { return _strands.size() == 1 || (i + 1 == _strands.size() && !_chain.closed); }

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

  // Undoes what a join did. False where there is no next strand.
  bool Unjoin(std::size_t i) {
    Strand& a = _strands[i];
    a.bridge.clear();
    a.join = Join::None;
    a.reachesNext = true;
    if (IsLast(i)) return false;
    Strand& b = _strands[(i + 1) % _strands.size()];
    a.kept.last = a.whole.Limits().last;
    b.kept.first = b.whole.Limits().first;
    return true;
  }

  void JoinAfter(std::size_t i) {
    if (!Unjoin(i)) return;
    Strand& a = _strands[i];
    Strand& b = _strands[(i + 1) % _strands.size()];
    if (Distance(a.Arrival().point, b.Departure().point) <= kResolution) return;

    const auto meet = [&](Move move) {
      const bool met = Meet(a, b, move);
      if (met) a.join = Join::Crossing;
      return met;
    };
    if (b.source != (a.source + 1) % _chain.curves.size()) {
      a.reachesNext = meet(Move::Either);
      return;
    }
    const double turn = Cross(a.Arrival().Tangent(), b.Departure().Tangent());
    if (std::abs(turn) <= ZAXMathAngularEpsilon) {
      // The chain turns back on itself.
      if (!meet(Move::Back)) RoundOff(a, b);
    } else if (turn * _distance > 0) {
      a.reachesNext = meet(Move::Back);
    } else if (_corners == Corners::Round) {
      RoundOff(a, b);
    } else if (!meet(Move::On)) {
      if (MeetAlongTangents(a, b)) {
        a.join = Join::Tangents;
      } else {
        RoundOff(a, b);
      }
    }
  }

  bool JoinLike(std::size_t i, const OffsetLayout::Strand& noted, const OffsetLayout::Strand& next) {
    if (!Unjoin(i)) return noted.join == Join::None;
    Strand& a = _strands[i];
    Strand& b = _strands[(i + 1) % _strands.size()];
    switch (noted.join) {
      case Join::None:
        return Distance(a.Arrival().point, b.Departure().point) <= kResolution;
      case Join::Crossing: {
        const auto crossing =
            CrossingLike(a.whole, b.whole, {a.whole.PointAt(noted.kept.last), noted.kept.last, next.kept.first});
        if (!crossing) return false;
        a.kept.last = crossing->first;
        b.kept.first = crossing->second;
        a.join = Join::Crossing;
        return true;
      }
      case Join::Tangents:
        a.join = Join::Tangents;
        return MeetAlongTangents(a, b);
      case Join::Round:
        RoundOff(a, b);
        return true;
    }
    return false;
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
    a.join = Join::Round;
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

// The points of a parallel at the samples of its base, each found once: the branches of every loop run over most of
// them.
class SampledPoints {
 public:
  SampledPoints(const Curve& curve, std::span<const double> samples)
      : _curve(curve), _samples(samples), _points(samples.size()) {}

  const Curve& GetCurve() const { return _curve; }
  double Sample(std::size_t i) const { return _samples[i]; }
  std::size_t Count() const { return _samples.size(); }
  Point At(std::size_t i) const {
    if (!_points[i]) _points[i] = _curve.PointAt(_samples[i]);
    return *_points[i];
  }

 private:
  const Curve& _curve;
  std::span<const double> _samples;
  mutable std::vector<std::optional<Point>> _points;
};

// A parameter at which a branch is looked at, and the sample that it is, if any.
struct Stop {
  double t;
  std::optional<std::size_t> sample = std::nullopt;
};

// Of one branch of a loop, in order: the samples, and more stops at the scale of the loop's width.
std::vector<Stop> StopsFromCusp(double cusp, double end, double width, const SampledPoints& samples) {
  std::vector<Stop> stops{{cusp}, {end}};
  for (std::size_t i = 0; i < samples.Count(); ++i) stops.push_back({samples.Sample(i), i});
  for (const double share : {0.1, 0.2, 0.3, 0.45, 0.7, 1.0, 2.0}) {
    stops.push_back({cusp + std::copysign(share * width, end - cusp)});
  }
  std::erase_if(stops, [&](const Stop& stop) { return (stop.t - cusp) * (stop.t - end) > 0; });
  std::ranges::sort(stops, {}, &Stop::t);
  return stops;
}

// The chords between the points of a branch at some parameters, with the boxes of runs of them, halved and halved
// again, so that two branches are compared only where their boxes meet. A box holds the chords prolonged by a share of
// their length at both ends.
class Chords {
 public:
  Chords(const SampledPoints& samples, std::span<const Stop> stops, double reach) : _reach(reach) {
    for (const Stop& stop : stops) {
      _points.push_back(stop.sample ? samples.At(*stop.sample) : samples.GetCurve().PointAt(stop.t));
    }
    if (_points.size() > 1) Build(1, _points.size());
  }

  Point Start(std::size_t chord) const { return _points[chord - 1]; }
  Vector Along(std::size_t chord) const { return _points[chord] - _points[chord - 1]; }

  // The pairs of chords, each numbered by the stop it ends at, whose boxes meet; in order.
  std::vector<std::pair<std::size_t, std::size_t>> Meeting(const Chords& other) const {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (!_nodes.empty() && !other._nodes.empty()) Meet(0, other, 0, pairs);
    std::ranges::sort(pairs);
    return pairs;
  }

 private:
  static constexpr std::size_t kLeaf = 8;

  struct Node {
    ZAXMathBox2D box;
    std::size_t begin;
    std::size_t end;
    std::size_t halves[2] = {0, 0};  // none for a leaf
  };

  std::size_t Build(std::size_t begin, std::size_t end) {
    const std::size_t index = _nodes.size();
    _nodes.push_back({ZAXMathBox2D::Of(_points[begin - 1], _points[begin]), begin, end});
    if (end - begin <= kLeaf) {
      for (std::size_t chord = begin; chord < end; ++chord) {
        const ZAXMathBox2D box = ZAXMathBox2D::Of(Start(chord), _points[chord]).Inflated(_reach * Along(chord).Norm());
        _nodes[index].box.Add(box);
      }
      return index;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    const std::size_t low = Build(begin, middle), high = Build(middle, end);
    _nodes[index].halves[0] = low;
    _nodes[index].halves[1] = high;
    _nodes[index].box = _nodes[low].box;
    _nodes[index].box.Add(_nodes[high].box);
    return index;
  }

  bool IsLeaf(std::size_t node) const { return _nodes[node].halves[0] == 0; }
  std::size_t Size(std::size_t node) const { return _nodes[node].end - _nodes[node].begin; }

  void Meet(std::size_t node, const Chords& other, std::size_t otherNode,
            std::vector<std::pair<std::size_t, std::size_t>>& pairs) const {
    const Node& mine = _nodes[node];
    const Node& theirs = other._nodes[otherNode];
    if (!mine.box.IsIntersecting(theirs.box)) return;
    if (IsLeaf(node) && other.IsLeaf(otherNode)) {
      for (std::size_t i = mine.begin; i < mine.end; ++i) {
        for (std::size_t k = theirs.begin; k < theirs.end; ++k) pairs.emplace_back(i, k);
      }
    } else if (other.IsLeaf(otherNode) || (!IsLeaf(node) && Size(node) >= other.Size(otherNode))) {
      for (const std::size_t half : mine.halves) Meet(half, other, otherNode, pairs);
    } else {
      for (const std::size_t half : theirs.halves) Meet(node, other, half, pairs);
    }
  }

  double _reach;
  std::vector<Point> _points;
  std::vector<Node> _nodes;
};

// Where two branches of a curve cross, found from their chords. The solver asks for this at every trial, and the
// general intersection, which also tells touches and overlaps, is far too slow for that.
std::vector<Crossing> KnotsBetween(const SampledPoints& samples, std::span<const Stop> first,
                                   std::span<const Stop> second) {
  // The curves may cross a little beyond the ends of two chords; the boxes hold a little more.
  constexpr double kBeyond = 0.25;
  const auto isNear = [](double ratio) { return std::abs(ratio - 0.5) <= 0.5 + kBeyond; };
  const Chords ofFirst(samples, first, 1.25 * kBeyond), ofSecond(samples, second, 1.25 * kBeyond);
  const Curve& curve = samples.GetCurve();
  std::vector<Crossing> knots;
  for (const auto& [i, k] : ofFirst.Meeting(ofSecond)) {
    const Vector chord = ofFirst.Along(i), other = ofSecond.Along(k);
    const Vector gap = ofSecond.Start(k) - ofFirst.Start(i);
    const double area = Cross(chord, other);
    if (area == 0) continue;
    const double along = Cross(gap, other) / area, alongOther = Cross(gap, chord) / area;
    if (!isNear(along) || !isNear(alongOther)) continue;
    const auto knot = CrossingNear(curve, std::lerp(first[i - 1].t, first[i].t, std::clamp(along, 0.0, 1.0)),
                                   {first.front().t, first.back().t}, curve,
                                   std::lerp(second[k - 1].t, second[k].t, std::clamp(alongOther, 0.0, 1.0)),
                                   {second.front().t, second.back().t});
    if (knot) knots.push_back(*knot);
  }
  return knots;
}

// Where a bend is tighter than the distance, the parallel runs backwards and makes a loop.
std::optional<Curve> WithoutLoops(const Curve& base, double distance, OffsetLayout& layout) {
  const auto tightness = [&](double t) { return distance * base.Evaluate(t).Curvature(); };
  const auto isFolded = [&](double t) { return tightness(t) >= 1; };
  const auto cuspBetween = [&](double a, double b) {
    const auto excess = [&](double t) { return tightness(t) - 1; };
    return RootBetween(excess, a, excess(a), b, excess(b));
  };
  // The jets of the samples tell as much, and a solver asks this at every trial.
  SampledCurve::Samples sampled = SampledCurve::SamplesOf(base);
  const auto jetTightness = [&](const Jet& jet) { return distance * jet.Curvature(); };
  if (std::ranges::none_of(sampled.jets, [&](const Jet& jet) { return jetTightness(jet) >= 1; })) {
    return base.Offset(distance);
  }

  layout.kind = OffsetLayout::Kind::Cut;
  Curve smooth = base;
  if (base.IsClosed()) {
    const auto widest = std::ranges::min_element(sampled.jets, {}, jetTightness) - sampled.jets.begin();
    const double opening = sampled.parameters[widest];
    smooth = base.Trimmed(opening, opening);
    const std::vector<double> breaks = base.Breaks();
    const std::size_t span =
        std::clamp<std::size_t>(std::ranges::upper_bound(breaks, opening) - breaks.begin(), 1, breaks.size() - 1) - 1;
    layout.opening = {span, (opening - breaks[span]) / (breaks[span + 1] - breaks[span])};
    sampled = SampledCurve::SamplesOf(smooth);
  }
  const std::vector<double>& samples = sampled.parameters;
  std::vector<bool> folded;
  for (const Jet& jet : sampled.jets) folded.push_back(jetTightness(jet) >= 1);
  const auto foldAfter = [&](std::size_t i) {
    return std::find(folded.begin() + i, folded.end(), true) - folded.begin();
  };

  const Curve parallel = *smooth.Offset(distance);
  const SampledPoints points(parallel, samples);
  auto [from, to] = parallel.Limits();
  std::vector<Curve> kept;
  for (std::size_t fold = foldAfter(0); fold != samples.size();) {
    const std::size_t unfolded = std::find(folded.begin() + fold, folded.end(), false) - folded.begin();
    if (isFolded(from) || unfolded == samples.size()) return std::nullopt;
    const Interval cusps{cuspBetween(std::max(from, samples[fold - 1]), samples[fold]),
                         cuspBetween(samples[unfolded - 1], samples[unfolded])};
    auto knots = KnotsBetween(points, StopsFromCusp(cusps.first, from, cusps.Span(), points),
                              StopsFromCusp(cusps.last, to, cusps.Span(), points));
    std::erase_if(knots, [&](const Crossing& knot) {
      return isFolded(knot.first) || isFolded(knot.second) ||
             Distance(knot.point, parallel.PointAt(from)) <= kResolution;
    });
    if (knots.empty()) return std::nullopt;
    const Crossing knot = std::ranges::min(knots, {}, [](const Crossing& one) { return one.second - one.first; });
    kept.push_back(parallel.Trimmed(from, knot.first));
    layout.knots.push_back(knot);
    from = knot.second;
    fold = foldAfter(std::ranges::upper_bound(samples, std::max(from, samples[fold])) - samples.begin());
  }
  if (from < to) kept.push_back(parallel.Trimmed(from, to));
  return Composite(std::move(kept));
}

// The same loops cut out of the parallel of a curve that has moved a little.
std::optional<Curve> WithoutLoopsLike(const Curve& base, double distance, const OffsetLayout& layout) {
  if (layout.opening.has_value() != base.IsClosed()) return std::nullopt;
  Curve smooth = base;
  if (layout.opening) {
    const std::vector<double> breaks = base.Breaks();
    const auto [span, share] = *layout.opening;
    if (span + 1 >= breaks.size()) return std::nullopt;
    const double opening = std::lerp(breaks[span], breaks[span + 1], share);
    smooth = base.Trimmed(opening, opening);
  }
  const auto parallel = smooth.Offset(distance);
  if (!parallel) return std::nullopt;
  auto [from, to] = parallel->Limits();
  std::vector<Curve> kept;
  for (const Crossing& known : layout.knots) {
    const auto knot = CrossingLike(*parallel, *parallel, known);
    if (!knot || knot->first <= from || knot->second <= knot->first) return std::nullopt;
    kept.push_back(parallel->Trimmed(from, knot->first));
    from = knot->second;
  }
  if (from < to) kept.push_back(parallel->Trimmed(from, to));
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

namespace {

Curve CompositeOf(const std::vector<OffsetPiece>& pieces) {
  std::vector<Curve> curves;
  for (const OffsetPiece& piece : pieces) curves.push_back(piece.curve);
  return Composite(std::move(curves));
}

}  // namespace

LaidOffset LaidOffsetOf(const Curve& curve, double distance, Corners corners) {
  // Most curves of a chain are lines and arcs, which share this one.
  static const auto kParallel = std::make_shared<const OffsetLayout>();
  if (IsLineOrCircle(curve) || distance == 0) {
    auto offset = curve.Offset(distance);
    return offset ? LaidOffset{std::move(offset), kParallel} : LaidOffset{};
  }
  auto layout = std::make_shared<OffsetLayout>();
  const auto laid = [&](std::optional<Curve> offset) {
    return offset ? LaidOffset{std::move(offset), std::move(layout)} : LaidOffset{};
  };
  const Chain parts{.curves = SplitAtCorners(curve), .closed = curve.IsClosed()};
  if (parts.curves.empty()) return laid(WithoutLoops(curve, distance, *layout));

  ChainOffset offset(parts, distance, corners);
  const auto pieces = offset.Compute();
  if (!pieces) return {};
  layout->kind = OffsetLayout::Kind::Chain;
  layout->parts = parts.curves.size();
  layout->strands = offset.Layout();
  return laid(CompositeOf(*pieces));
}

std::optional<Curve> OffsetOf(const Curve& curve, double distance, Corners corners) {
  return LaidOffsetOf(curve, distance, corners).curve;
}

std::optional<Curve> OffsetLike(const Curve& curve, double distance, Corners corners, const OffsetLayout& layout) {
  switch (layout.kind) {
    case OffsetLayout::Kind::Parallel:
      if (!IsLineOrCircle(curve) && distance != 0 && !SplitAtCorners(curve).empty()) return std::nullopt;
      return curve.Offset(distance);
    case OffsetLayout::Kind::Cut:
      if (IsLineOrCircle(curve) || !SplitAtCorners(curve).empty()) return std::nullopt;
      return WithoutLoopsLike(curve, distance, layout);
    case OffsetLayout::Kind::Chain: {
      const Chain parts{.curves = SplitAtCorners(curve), .closed = curve.IsClosed()};
      if (parts.curves.size() != layout.parts) return std::nullopt;
      const auto pieces = ChainOffset(parts, distance, corners).ComputeLike(layout.strands);
      return pieces ? std::optional(CompositeOf(*pieces)) : std::nullopt;
    }
  }
  return std::nullopt;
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
