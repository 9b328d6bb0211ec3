// Three ways to find where curves meet: formulas for lines and circles, the zeros of a conic's equation along the
// other curve, and for two free forms the zeros of the distance between their nearly straight pieces.
#include "standalone/geometry/Meetings.h"

#include <array>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "standalone/geometry/Overloaded.h"
#include "standalone/geometry/Roots.h"

namespace geometry {
namespace {

// How far from a curve a point that was computed on it may be found.
constexpr double kOnCurve = 2 * kTouch;

std::vector<Point> CommonPoints(const Line& a, const Line& b) {
  constexpr double kParallelSine = 1e-12;
  const double sine = Cross(a.direction, b.direction);
  if (std::abs(sine) <= kParallelSine) return {};
  return {a.origin + a.direction * (Cross(b.origin - a.origin, b.direction) / sine)};
}

std::vector<Point> CommonPoints(const Line& line, const Circle& circle) {
  const Point foot = line.origin + line.direction * Dot(circle.center - line.origin, line.direction);
  const double height = Distance(foot, circle.center);
  if (height > circle.radius + kTouch) return {};
  if (height >= circle.radius - kTouch) return {foot};
  const Vector halfChord = line.direction * std::sqrt((circle.radius - height) * (circle.radius + height));
  return {foot - halfChord, foot + halfChord};
}

std::vector<Point> CommonPoints(const Circle& a, const Circle& b) {
  const double gap = Distance(a.center, b.center);
  const double apart = gap - (a.radius + b.radius);
  const double nested = std::abs(a.radius - b.radius) - gap;
  if (gap <= kTouch || apart > kTouch || nested > kTouch) return {};
  const Vector axis = (b.center - a.center) / gap;
  const double along = (gap + (a.radius - b.radius) * (a.radius + b.radius) / gap) / 2;
  if (apart >= -kTouch || nested >= -kTouch) return {a.center + axis * std::copysign(a.radius, along)};
  const Vector halfChord = Perpendicular(axis) * std::sqrt(std::max(0.0, (a.radius - along) * (a.radius + along)));
  return {a.center + axis * along - halfChord, a.center + axis * along + halfChord};
}

// The equation of an analytic support at a point: zero on the support, of one sign on each side.
struct Level {
  double value = 0;
  Vector gradient;
};

Level LevelAt(const Curve& analytic, Point p) {
  // `equation` works in the frame of the conic; either sense will do, as each is symmetric about its axis.
  const auto inFrame = [p](Point origin, Vector axis, const auto& equation) {
    const Level level = equation(Dot(p - origin, axis), Cross(axis, p - origin));
    return Level{level.value, axis * level.gradient.x + Perpendicular(axis) * level.gradient.y};
  };
  const Overloaded equations{
      [&](const Line& line) {
        return Level{Cross(line.direction, p - line.origin), Perpendicular(line.direction)};
      },
      [&](const Circle& circle) {
        return Level{p.SquareDistanceTo(circle.center) - circle.radius * circle.radius, 2 * (p - circle.center)};
      },
      [&](const Ellipse& e) {
        return inFrame(e.center, e.axis, [a2 = e.major * e.major, b2 = e.minor * e.minor](double x, double y) {
          return Level{x * x * b2 + y * y * a2 - a2 * b2, {2 * x * b2, 2 * y * a2}};
        });
      },
      [&](const Parabola& parabola) {
        return inFrame(parabola.apex, parabola.axis, [f = parabola.focal](double x, double y) {
          return Level{y * y - 4 * f * x, {-4 * f, 2 * y}};
        });
      },
      [&](const Hyperbola& h) {
        return inFrame(h.center, h.axis, [&](double x, double y) {
          const double root = std::hypot(h.minor, y);
          return Level{h.minor * x - h.major * root, {h.minor, root > 0 ? -h.major * y / root : 0}};
        });
      },
      [](const std::shared_ptr<const FreeForm>&) { return Level{}; }};
  return std::visit(equations, analytic.GetShape());
}

// The parameters at which `sampled` meets the support of `analytic`. The samples come with their jets, so the functions
// are not evaluated there again.
std::vector<double> ZerosAlong(const SampledCurve& sampled, const Curve& analytic) {
  Curve curve = sampled.GetCurve();
  const auto value = [&](double t) { return LevelAt(analytic, curve.PointAt(t)).value; };
  const auto slopeAt = [&](const Jet& jet) { return Dot(LevelAt(analytic, jet.point).gradient, jet.d1); };
  const auto slope = [&](double t) { return slopeAt(curve.Evaluate(t)); };
  const SampledCurve::Samples* samples = &sampled.GetSamples();
  SampledCurve::Samples fromSeam;
  if (curve.IsClosed()) {
    // Nothing must happen at the seam.
    std::vector<double> values;
    for (const Jet& jet : samples->jets) values.push_back(std::abs(LevelAt(analytic, jet.point).value));
    const auto farthest =
        std::ranges::max(std::views::iota(std::size_t{0}, values.size()), {}, [&](std::size_t i) { return values[i]; });
    const double far = samples->parameters[farthest];
    curve = curve.Trimmed(far, far);
    fromSeam = SampledCurve::SamplesOf(curve);
    samples = &fromSeam;
  }
  std::vector<double> slopes;
  std::ranges::transform(samples->jets, std::back_inserter(slopes), slopeAt);
  // The value is monotonic between its extrema, and one that reaches zero is a touch.
  std::vector<double> stops = Roots(slope, samples->parameters, slopes);
  std::vector<double> touches;
  std::ranges::copy_if(stops, std::back_inserter(touches), [&](double t) {
    const Level level = LevelAt(analytic, curve.PointAt(t));
    return std::abs(level.value) <= kTouch * level.gradient.Norm();
  });
  stops.insert(stops.begin(), curve.Limits().first);
  stops.push_back(curve.Limits().last);
  return Roots([&](double t) { return std::ranges::binary_search(touches, t) ? 0 : value(t); }, stops);
}

// The stretch of a curve between two of its samples: it hardly turns.
struct Piece {
  // Whether the other piece lies wholly to one side of the band round this one's chord.
  bool Clears(const Piece& other) const {
    const Vector direction = Unit(end.point - start.point);
    const double first = Cross(direction, other.start.point - start.point);
    const double last = Cross(direction, other.end.point - start.point);
    return first * last > 0 && std::min(std::abs(first), std::abs(last)) > sag + other.sag;
  }
  bool MayMeet(const Piece& other) const {
    return box.IsIntersecting(other.box) && !Clears(other) && !other.Clears(*this);
  }

  Interval span;
  Jet start;
  Jet middle;
  Jet end;
  double sag;  // more than it strays from its chord
  ZAXMathBox2D box;
};

Piece PieceOf(Interval span, const Jet& start, const Jet& middle, const Jet& end) {
  // As shares of the chord.
  constexpr double kLeastSag = 0.002;
  constexpr double kGreatestSag = 0.15;
  const Vector chord = end.point - start.point;
  double sag = kLeastSag * chord.Norm();
  for (const Vector tangent : {start.Tangent(), middle.Tangent(), end.Tangent()}) {
    sag += std::abs(Cross(chord, tangent)) / 2;
  }
  const ZAXMathBox2D box = ZAXMathBox2D::Of(start.point, end.point).Inflated(kGreatestSag * chord.Norm() + kTouch);
  return {span, start, middle, end, sag + kTouch, box};
}

std::vector<Piece> Pieces(const SampledCurve& sampled) {
  const Curve& curve = sampled.GetCurve();
  const SampledCurve::Samples& samples = sampled.GetSamples();
  std::vector<Piece> pieces;
  for (std::size_t i = 1; i < samples.parameters.size(); ++i) {
    const Interval span{samples.parameters[i - 1], samples.parameters[i]};
    pieces.push_back(PieceOf(span, samples.jets[i - 1], curve.Evaluate(span.Middle()), samples.jets[i]));
  }
  return pieces;
}

// A piece's band is wider than the piece strays by about the turn of its tangent times its chord. The halves of a
// piece turn about half as much over half the chord: their bands are some four times narrower, and tell apart curves
// that run side by side not far apart, whose pieces all lie within each other's bands. Where a long piece passes near
// many short ones, as where a curve that sweeps far comes back among small turns, only the long one is halved further,
// until its band is no wider than some times theirs.
class HalvedPieces {
 public:
  HalvedPieces(const Curve& curve, std::span<const Piece> pieces)
      : _curve(curve), _pieces(pieces), _parts(pieces.size()) {}

  // Whether some part of piece `i` at the last halving lies within the band of the part of `other`'s piece `j` that it
  // faces, and that part within its own.
  bool PartsMayMeet(std::size_t i, const HalvedPieces& other, std::size_t j) const {
    return MayMeet(i, 0, other, j, 0);
  }

 private:
  // Both pieces are halved this many times; the wider of two parts, up to the most.
  static constexpr std::size_t kHalvings = 3;
  static constexpr std::size_t kMostHalvings = 7;
  static constexpr double kWiderBand = 4;
  static constexpr std::size_t PartsAt(std::size_t halvings) { return (std::size_t{2} << halvings) - 1; }
  // The piece, then its halves, then theirs: the halves of the part at `k` at 2 k + 1 and 2 k + 2. Each is found when
  // first asked for; those past the common halvings are rarely asked for, and stored only then.
  using Parts = std::vector<std::optional<Piece>>;

  // The halves of the part at `k`, or that part alone.
  struct Halves {
    std::array<std::size_t, 2> at;
    std::size_t count;
    std::span<const std::size_t> Places() const { return {at.data(), count}; }
  };
  static Halves HalvesOf(std::size_t k, bool halve, bool further) {
    if (halve && 2 * k + 1 < PartsAt(further ? kMostHalvings : kHalvings)) return {{2 * k + 1, 2 * k + 2}, 2};
    return {{k, k}, 1};
  }

  bool MayMeet(std::size_t i, std::size_t k, const HalvedPieces& other, std::size_t j, std::size_t l) const {
    const Piece& part = PartOf(i, k);
    const Piece& otherPart = other.PartOf(j, l);
    if (!part.box.IsIntersecting(otherPart.box) || part.Clears(otherPart) || otherPart.Clears(part)) return false;
    // A part much wider than the other is halved alone, and further; parts alike are halved together.
    const bool wider = part.sag > kWiderBand * otherPart.sag;
    const bool narrower = otherPart.sag > kWiderBand * part.sag;
    const Halves ofThis = HalvesOf(k, !narrower, wider);
    const Halves ofOther = HalvesOf(l, !wider, narrower);
    if (ofThis.count == 1 && ofOther.count == 1) return true;
    for (const std::size_t half : ofThis.Places()) {
      for (const std::size_t otherHalf : ofOther.Places()) {
        if (MayMeet(i, half, other, j, otherHalf)) return true;
      }
    }
    return false;
  }

  const Piece& PartOf(std::size_t i, std::size_t k) const {
    Parts& parts = _parts[i];
    if (parts.size() <= k) parts.resize(k < PartsAt(kHalvings) ? PartsAt(kHalvings) : PartsAt(kMostHalvings));
    if (parts[k]) return *parts[k];
    if (k == 0) return parts[k].emplace(_pieces[i]);
    // Its parent has a lower place, which the storage already holds.
    const Piece& whole = PartOf(i, (k - 1) / 2);
    const Interval span =
        k % 2 ? Interval{whole.span.first, whole.span.Middle()} : Interval{whole.span.Middle(), whole.span.last};
    const Jet& start = k % 2 ? whole.start : whole.middle;
    const Jet& end = k % 2 ? whole.middle : whole.end;
    return parts[k].emplace(PieceOf(span, start, _curve.Evaluate(span.Middle()), end));
  }

  const Curve& _curve;
  std::span<const Piece> _pieces;
  mutable std::vector<Parts> _parts;  // by piece, once asked about
};

// Successive pieces, which one look at their common box can rule out.
struct Run {
  std::size_t first = 0;
  std::size_t last = 0;  // past the end
  ZAXMathBox2D box;
};

std::vector<Run> Runs(const std::vector<Piece>& pieces) {
  const auto length = static_cast<std::size_t>(std::sqrt(pieces.size()));
  std::vector<Run> runs;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (runs.empty() || runs.back().last - runs.back().first == length) runs.push_back({i, i});
    ++runs.back().last;
    runs.back().box.Add(pieces[i].box.low).Add(pieces[i].box.high);
  }
  return runs;
}

// The meetings of two free forms, by how exactly they stand for a contact that is found more than once.
struct RankedMeetings {
  std::vector<Crossing> touches;
  std::vector<Crossing> crossings;
  std::vector<Crossing> atSamples;
};

// The foot on a piece of each point, found once: the functions of the search are looked at again at the same places,
// and the meetings kept where they were found. The slope of the distance at the ends of the piece tells first whether
// the foot is one of them.
class FeetOnPiece {
 public:
  FeetOnPiece(const Curve& curve, Interval piece)
      : _curve(curve), _piece(piece), _first(curve.Evaluate(piece.first)), _last(curve.Evaluate(piece.last)) {}

  double Of(Point p) {
    const auto isP = [p](const auto& known) {
      return IsSameBits(known.first.x, p.x) && IsSameBits(known.first.y, p.y);
    };
    if (const auto known = std::ranges::find_if(_feet, isP); known != _feet.end()) return known->second;
    return _feet.emplace_back(p, Foot(p)).second;
  }

 private:
  static double Slope(const Jet& jet, Point p) { return Dot(jet.point - p, jet.d1); }

  double Foot(Point p) const {
    const double atFirst = Slope(_first, p);
    if (atFirst >= 0) return _piece.first;
    const double atLast = Slope(_last, p);
    if (atLast <= 0) return _piece.last;
    return RootBetween([&](double t) { return Slope(_curve.Evaluate(t), p); }, _piece.first, atFirst, _piece.last,
                       atLast);
  }

  const Curve& _curve;
  Interval _piece;
  Jet _first;
  Jet _last;
  std::vector<std::pair<Point, double>> _feet;
};

// The signed distance to the other piece is monotonic between the places where the two run parallel.
void AddMeetings(const Curve& a, Interval ofA, const Curve& b, Interval ofB, RankedMeetings& meetings) {
  FeetOnPiece feet(b, ofB);
  const auto facing = [&](Point p) { return b.Evaluate(feet.Of(p)); };
  const auto sine = [&](double t) {
    const Jet jet = a.Evaluate(t);
    return Cross(jet.Tangent(), facing(jet.point).Tangent());
  };
  const auto excessOfCurvature = [&](double t) {
    const Jet jet = a.Evaluate(t);
    const Jet foot = facing(jet.point);
    return jet.Curvature() - (Dot(jet.d1, foot.d1) < 0 ? -foot.Curvature() : foot.Curvature());
  };
  const auto distance = [&](double t) {
    const Point p = a.PointAt(t);
    const Jet foot = facing(p);
    return Dot(p - foot.point, foot.Normal());
  };
  const auto keepTrue = [&](std::span<const double> candidates, std::vector<Crossing>& found) {
    for (const double t : candidates) {
      const Point p = a.PointAt(t);
      const double onB = feet.Of(p);
      if (Distance(p, b.PointAt(onB)) <= kTouch) found.push_back({p, t, onB});
    }
  };
  // Past the ends of the other piece its tangent stops turning, which changes the course of both functions.
  FeetOnPiece onA(a, ofA);
  std::vector samples{ofA.first, ofA.Middle(), ofA.last, onA.Of(b.PointAt(ofB.first)), onA.Of(b.PointAt(ofB.last))};
  std::ranges::sort(samples);
  // Between two places where they run parallel, their curvatures are equal.
  constexpr double kFrankSine = 0.5;
  if (std::abs(sine(ofA.Middle())) < kFrankSine) {
    std::ranges::copy(Roots(excessOfCurvature, samples), std::back_inserter(samples));
    std::ranges::sort(samples);
  }
  const std::vector<double> parallel = Roots(sine, samples);
  std::vector<double> stops;
  std::ranges::merge(samples, parallel, std::back_inserter(stops));
  keepTrue(parallel, meetings.touches);
  keepTrue(Roots(distance, stops), meetings.crossings);
  keepTrue(samples, meetings.atSamples);
}

std::vector<Crossing> FreeFormMeetings(const SampledCurve& sampledA, const SampledCurve& sampledB) {
  const Curve& a = sampledA.GetCurve();
  const Curve& b = sampledB.GetCurve();
  RankedMeetings ranked;
  const std::vector<Piece> piecesOfA = Pieces(sampledA);
  const std::vector<Piece> piecesOfB = Pieces(sampledB);
  const HalvedPieces halvedA(a, piecesOfA);
  const HalvedPieces halvedB(b, piecesOfB);
  const std::vector<Run> runsOfB = Runs(piecesOfB);
  for (std::size_t i = 0; i < piecesOfA.size(); ++i) {
    const Piece& ofA = piecesOfA[i];
    for (const Run& run : runsOfB) {
      if (!ofA.box.IsIntersecting(run.box)) continue;
      for (std::size_t j = run.first; j < run.last; ++j) {
        const Piece& ofB = piecesOfB[j];
        if (ofA.MayMeet(ofB) && halvedA.PartsMayMeet(i, halvedB, j)) AddMeetings(a, ofA.span, b, ofB.span, ranked);
      }
    }
  }
  std::vector<Crossing> meetings = std::move(ranked.touches);
  std::ranges::copy(ranked.crossings, std::back_inserter(meetings));
  std::ranges::copy(ranked.atSamples, std::back_inserter(meetings));
  return meetings;
}

// `simple` is of the earlier kind in `Curve::Shape`.
std::vector<Crossing> OrderedMeetings(const SampledCurve& sampledSimple, const SampledCurve& sampledOther) {
  const Curve& simple = sampledSimple.GetCurve();
  const Curve& other = sampledOther.GetCurve();
  if (simple.GetFreeForm()) return FreeFormMeetings(sampledSimple, sampledOther);
  std::vector<Crossing> meetings;
  const auto add = [&](const Projection& onOther) {
    const Projection onSimple = sampledSimple.Project(onOther.point);
    if (onOther.distance <= kOnCurve && onSimple.distance <= kOnCurve) {
      meetings.push_back({onSimple.point, onSimple.parameter, onOther.parameter});
    }
  };
  const auto* line = simple.As<Line>();
  if (const auto* otherLine = other.As<Line>()) {
    for (const Point p : CommonPoints(*line, *otherLine)) add(other.Project(p));
  } else if (const auto* circle = other.As<Circle>()) {
    for (const Point p : line ? CommonPoints(*line, *circle) : CommonPoints(*simple.As<Circle>(), *circle)) {
      add(other.Project(p));
    }
  } else {
    for (const double t : ZerosAlong(sampledOther, simple)) add({other.Unwrap(t), other.PointAt(t)});
  }
  return meetings;
}

}  // namespace

std::vector<Crossing> Meetings(const SampledCurve& first, const SampledCurve& second) {
  if (first.GetCurve().GetShape().index() <= second.GetCurve().GetShape().index()) {
    return OrderedMeetings(first, second);
  }
  std::vector<Crossing> meetings = OrderedMeetings(second, first);
  for (Crossing& meeting : meetings) std::swap(meeting.first, meeting.second);
  return meetings;
}

}  // namespace geometry
