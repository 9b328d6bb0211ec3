// The free forms that are polynomial span by span: splines and blends.
#include <array>

#include "standalone/geometry/FreeForms.h"

namespace geometry {
namespace {

// A number with its derivative by one input, to follow how a spline moves with one number of its points.
struct Dual {
  Dual(double value = 0, double slope = 0) : value(value), slope(slope) {}

  double value;
  double slope;
};

Dual operator+(Dual a, Dual b) { return {a.value + b.value, a.slope + b.slope}; }
Dual operator-(Dual a, Dual b) { return {a.value - b.value, a.slope - b.slope}; }
Dual operator-(Dual a) { return {-a.value, -a.slope}; }
Dual operator*(Dual a, Dual b) { return {a.value * b.value, a.slope * b.value + a.value * b.slope}; }
Dual operator/(Dual a, Dual b) {
  return {a.value / b.value, (a.slope * b.value - a.value * b.slope) / (b.value * b.value)};
}
Dual Sqrt(Dual a) {
  const double root = std::sqrt(a.value);
  return {root, root > 0 ? a.slope / (2 * root) : 0};
}
bool operator<=(Dual a, double b) { return a.value <= b; }
bool operator>(Dual a, double b) { return a.value > b; }
double ValueOf(double a) { return a; }
double ValueOf(Dual a) { return a.value; }

// Stands for both points and vectors.
struct DualVector {
  Dual x, y;

  Dual SquareNorm() const { return x * x + y * y; }
  Dual Norm() const { return Sqrt(SquareNorm()); }
};

DualVector operator+(const DualVector& u, const DualVector& v) { return {u.x + v.x, u.y + v.y}; }
DualVector operator-(const DualVector& u, const DualVector& v) { return {u.x - v.x, u.y - v.y}; }
DualVector operator*(const DualVector& v, Dual k) { return {v.x * k, v.y * k}; }
DualVector operator*(Dual k, const DualVector& v) { return v * k; }
DualVector operator/(const DualVector& v, Dual k) { return {v.x / k, v.y / k}; }
DualVector& operator+=(DualVector& u, const DualVector& v) { return u = u + v; }
Dual Cross(const DualVector& u, const DualVector& v) { return u.x * v.y - u.y * v.x; }
DualVector Perpendicular(const DualVector& v) { return {-v.y, v.x}; }
DualVector Unit(const DualVector& v) {
  const Dual norm = v.Norm();
  return norm > 0 ? v / norm : v;
}
Dual Distance(const DualVector& p, const DualVector& q) { return (q - p).Norm(); }

struct DualJet {
  DualVector point;
  DualVector d1;
  DualVector d2;

  DualVector Normal() const { return Perpendicular(Unit(d1.SquareNorm() > 0 ? d1 : d2)); }
  Dual Curvature() const {
    const Dual speed = d1.Norm();
    return speed > 0 ? Cross(d1, d2) / (speed * speed * speed) : Dual();
  }
};

struct DualSplinePoint {
  DualVector point;
  std::optional<DualVector> tangent;
  std::optional<double> curvature;
};

// The types that the spline's arithmetic runs on: plain numbers, or numbers with their derivatives.
template <class Number>
struct Plane {
  using Point = geometry::Point;
  using Vector = geometry::Vector;
  using Jet = geometry::Jet;
  using Given = SplinePoint;
};
template <>
struct Plane<Dual> {
  using Point = DualVector;
  using Vector = DualVector;
  using Jet = DualJet;
  using Given = DualSplinePoint;
};

// A polynomial of degree 5 at most, on [0, 1].
template <class Number>
class BasicQuintic {
  using Point = typename Plane<Number>::Point;
  using Vector = typename Plane<Number>::Vector;
  using Jet = typename Plane<Number>::Jet;

 public:
  // With the given values and derivatives at its two ends.
  BasicQuintic(const Jet& a, const Jet& b) : _origin(a.point) {
    const Vector gap = b.point - a.point - a.d1 - a.d2 / 2;
    const Vector slope = b.d1 - a.d1 - a.d2;
    const Vector bend = (b.d2 - a.d2) / 2;
    _terms = {a.d1, a.d2 / 2, 10 * gap - 4 * slope + bend, -15 * gap + 7 * slope - 2 * bend,
              6 * gap - 3 * slope + bend};
  }

  Jet Evaluate(const Number& u) const {
    const auto& [a, b, c, d, e] = _terms;
    return {_origin + u * (a + u * (b + u * (c + u * (d + u * e)))),
            a + u * (2 * b + u * (3 * c + u * (4 * d + u * 5 * e))), 2 * b + u * (6 * c + u * (12 * d + u * 20 * e))};
  }
  Vector Third(double u) const {
    const auto& [a, b, c, d, e] = _terms;
    return 6 * c + u * (24 * d + u * 60 * e);
  }
  bool IsSame(const BasicQuintic& other) const {
    const auto isSame = [](Vector a, Vector b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y); };
    return isSame(_origin - ZAXMathO2D, other._origin - ZAXMathO2D) && std::ranges::equal(_terms, other._terms, isSame);
  }

 private:
  Point _origin;
  std::array<Vector, 5> _terms;  // of u, u², and so on
};
using Quintic = BasicQuintic<double>;

// The same place with a parameter that runs `factor` times as slowly.
template <class Jet, class Number>
Jet Stretched(const Jet& jet, const Number& factor) {
  return {jet.point, jet.d1 * factor, jet.d2 * (factor * factor)};
}

// Joins jets given at rising knots.
class HermiteForm final : public FreeForm {
 public:
  HermiteForm(std::vector<double> knots, std::span<const Jet> jets, bool closed)
      : _knots(std::move(knots)), _closed(closed) {
    _spans.reserve(_knots.size());
    for (std::size_t i = 1; i < _knots.size(); ++i) {
      const double width = _knots[i] - _knots[i - 1];
      _spans.emplace_back(Stretched(jets[i - 1], width), Stretched(jets[i % jets.size()], width));
    }
  }

  Interval Domain() const override { return {_knots.front(), _knots.back()}; }
  bool IsPeriodic() const override { return _closed; }
  std::vector<double> Breaks() const override { return _knots; }
  Jet Evaluate(double t) const override {
    const auto next = std::upper_bound(_knots.begin() + 1, _knots.end() - 1, t);
    const double width = *next - next[-1];
    return Stretched(_spans[next - _knots.begin() - 1].Evaluate((t - next[-1]) / width), 1 / width);
  }
  std::optional<Vector> ThirdDerivative(double t) const override {
    const auto next = std::upper_bound(_knots.begin() + 1, _knots.end() - 1, t);
    const double width = *next - next[-1];
    return _spans[next - _knots.begin() - 1].Third((t - next[-1]) / width) / (width * width * width);
  }
  bool IsSame(const FreeForm& other) const override {
    const auto* spline = dynamic_cast<const HermiteForm*>(&other);
    return spline == this ||
           (spline && _closed == spline->_closed && std::ranges::equal(_knots, spline->_knots, IsSameBits) &&
            std::ranges::equal(_spans, spline->_spans, [](const Quintic& a, const Quintic& b) { return a.IsSame(b); }));
  }

 private:
  std::vector<double> _knots;
  std::vector<Quintic> _spans;
  bool _closed;
};

// A point of a spline with the chords on its two sides; an open end has a null chord of weight 0.
template <class Number>
struct Node {
  using Given = typename Plane<Number>::Given;
  using Vector = typename Plane<Number>::Vector;

  Given given;
  Number knot = 0;
  Vector chordBefore;  // of unit length
  Vector chordAfter;
  Number weightBefore = 0;  // 1 / length
  Number weightAfter = 0;

  void Absorb(const Given& twin) {
    if (!given.tangent) given.tangent = twin.tangent;
    if (!given.curvature) given.curvature = twin.curvature;
  }
  bool HasTangent() const { return given.tangent && given.tangent->SquareNorm() > 0; }
};

template <class Number>
std::vector<Number> Parameters(std::span<const typename Plane<Number>::Given> points) {
  std::vector<Number> knots(points.size());
  for (std::size_t i = 1; i < points.size(); ++i)
    knots[i] = knots[i - 1] + Distance(points[i - 1].point, points[i].point);
  return knots;
}

template <class Number>
std::vector<Node<Number>> DistinctNodes(std::span<const typename Plane<Number>::Given> points, bool closed) {
  const std::vector<Number> knots = Parameters<Number>(points);
  std::vector<Node<Number>> nodes;
  nodes.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0 && Distance(nodes.back().given.point, points[i].point) <= kTouch) {
      nodes.back().Absorb(points[i]);
    } else {
      nodes.push_back({points[i], knots[i]});
    }
  }
  if (closed && nodes.size() > 1 && Distance(nodes.back().given.point, nodes.front().given.point) <= kTouch) {
    nodes.front().Absorb(nodes.back().given);
    nodes.pop_back();
  }
  return nodes;
}

template <class Number>
void Link(Node<Number>& from, Node<Number>& to) {
  const auto chord = to.given.point - from.given.point;
  from.weightAfter = to.weightBefore = 1 / chord.Norm();
  from.chordAfter = to.chordBefore = chord * from.weightAfter;
}

// Solves a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = r[i] by elimination, where a[0] and c[n-1] do not count. The matrix
// must be diagonally dominant, so that no pivot is needed.
template <class Value, class Number>
std::vector<Value> SolveTridiagonal(std::span<const Number> a, std::span<const Number> b, std::vector<Number> c,
                                    std::vector<Value> r) {
  const std::size_t n = b.size();
  Number pivot = b[0];
  c[0] = c[0] / pivot;
  r[0] = r[0] / pivot;
  for (std::size_t i = 1; i < n; ++i) {
    pivot = b[i] - a[i] * c[i - 1];
    c[i] = c[i] / pivot;
    r[i] = (r[i] - r[i - 1] * a[i]) / pivot;
  }
  for (std::size_t i = n - 1; i-- > 0;) r[i] = r[i] - r[i + 1] * c[i];
  return r;
}

// The equations of the slopes: row i ties the slope at node i to those at the nodes before and after it, which wrap
// round on a closed spline.
template <class Number>
struct SlopeEquations {
  using Vector = typename Plane<Number>::Vector;

  // The row of a node, with the neighbours' slopes' factors and the right-hand side.
  struct Row {
    Number before = 0, diagonal = 1, after = 0;
    Vector given;
  };
  static Row RowOf(const Node<Number>& node) {
    if (node.HasTangent()) return {0, 1, 0, Unit(*node.given.tangent)};
    return {node.weightBefore, 2 * (node.weightBefore + node.weightAfter), node.weightAfter,
            3 * (node.chordBefore * node.weightBefore + node.chordAfter * node.weightAfter)};
  }

  explicit SlopeEquations(std::span<const Node<Number>> nodes) {
    const std::size_t count = nodes.size();
    before.resize(count), diagonal.resize(count), after.resize(count);
    given.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Row row = RowOf(nodes[i]);
      before[i] = row.before, diagonal[i] = row.diagonal, after[i] = row.after;
      given[i] = row.given;
    }
  }

  // Their equations weigh each unknown twice as much as both its neighbours, so elimination needs no pivoting, open or
  // closed.
  template <class Value>
  std::vector<Value> Solve(std::vector<Value> right) const {
    const std::size_t count = diagonal.size();
    if (count == 2) {
      // The node before is the node after.
      const Number b0 = diagonal[0], c0 = before[0] + after[0], a1 = before[1] + after[1], b1 = diagonal[1];
      const Number determinant = b0 * b1 - c0 * a1;
      return {(right[0] * b1 - right[1] * c0) / determinant, (right[1] * b0 - right[0] * a1) / determinant};
    }
    if (ValueOf(before[0]) == 0 && ValueOf(after[count - 1]) == 0) {
      return SolveTridiagonal<Value, Number>(before, diagonal, after, std::move(right));
    }
    // The two corners make the matrix cyclic. It is a tridiagonal one changed by a product of two vectors, whose effect
    // a second solve takes out again.
    const Number gamma = -diagonal[0];
    const Number corner = after[count - 1];  // of the first slope, in the last row
    const Number other = before[0];          // of the last slope, in the first row
    std::vector<Number> changed = diagonal;
    changed[0] = changed[0] - gamma;
    changed[count - 1] = changed[count - 1] - corner * other / gamma;
    std::vector<Value> result = SolveTridiagonal<Value, Number>(before, changed, after, std::move(right));
    std::vector<Number> unit(count);
    unit[0] = gamma;
    unit[count - 1] = corner;
    const std::vector<Number> z = SolveTridiagonal<Number, Number>(before, changed, after, std::move(unit));
    const Number ratio = other / gamma;
    const Value share = (result[0] + result[count - 1] * ratio) / (1 + z[0] + z[count - 1] * ratio);
    for (std::size_t i = 0; i < count; ++i) result[i] = result[i] - share * z[i];
    return result;
  }

  std::vector<Number> before, diagonal, after;
  std::vector<Vector> given;
};

// The first derivatives of the cubic spline with free ends.
template <class Number>
std::vector<typename Plane<Number>::Jet> CubicSlopes(std::span<const Node<Number>> nodes) {
  const SlopeEquations<Number> equations(nodes);
  const auto slopes = equations.Solve(equations.given);
  std::vector<typename Plane<Number>::Jet> jets;
  jets.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) jets.push_back({nodes[i].given.point, slopes[i]});
  return jets;
}

// The cubics on the two sides of an imposed tangent bend differently; their mean makes the curvature continuous.
template <class Number, class Jet, class Vector>
void SetSecondDerivative(const Node<Number>& node, const Vector& slopeBefore, Jet& jet, const Vector& slopeAfter) {
  const auto before = (2 * slopeBefore + 4 * jet.d1 - 6 * node.chordBefore) * node.weightBefore;
  const auto after = (6 * node.chordAfter - 4 * jet.d1 - 2 * slopeAfter) * node.weightAfter;
  jet.d2 = (before + after) / (node.weightBefore > 0 && node.weightAfter > 0 ? 2 : 1);
  if (node.given.curvature) jet.d2 += jet.Normal() * ((*node.given.curvature - jet.Curvature()) * jet.d1.SquareNorm());
}

template <class Number>
void SetSecondDerivatives(std::span<const Node<Number>> nodes, std::span<typename Plane<Number>::Jet> jets) {
  const std::size_t count = nodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    SetSecondDerivative(nodes[i], jets[(i + count - 1) % count].d1, jets[i], jets[(i + 1) % count].d1);
  }
}

// The knots and the jets at them of the spline through at least two distinct points, with the knot that closes it.
template <class Number>
std::pair<std::vector<Number>, std::vector<typename Plane<Number>::Jet>> SplineJets(std::vector<Node<Number>>& nodes,
                                                                                    bool closed) {
  for (std::size_t i = 1; i < nodes.size(); ++i) Link(nodes[i - 1], nodes[i]);
  if (closed) Link(nodes.back(), nodes.front());
  auto jets = CubicSlopes<Number>(nodes);
  SetSecondDerivatives<Number>(nodes, jets);

  std::vector<Number> knots;
  knots.reserve(nodes.size() + 1);
  for (const Node<Number>& node : nodes) knots.push_back(node.knot);
  if (closed) knots.push_back(knots.back() + 1 / nodes.back().weightAfter);
  return {std::move(knots), std::move(jets)};
}

// The control points that an end of a blend of the given degree fixes, from that end inward.
std::vector<Point> ControlPoints(const BlendEnd& end, double chord, int degree) {
  const double speed = end.tension * chord;
  const Vector direction = Unit(end.direction);
  std::vector<Point> points{end.point};
  if (end.continuity >= Continuity::Tangent) points.push_back(end.point + direction * (speed / degree));
  if (end.continuity >= Continuity::Curvature) {
    const Vector bend = Perpendicular(direction) * (end.curvature * speed * speed / (degree * (degree - 1)));
    points.push_back(points[1] + (points[1] - points[0]) + bend);
  }
  return points;
}

// Of a Bézier curve, at its first control point.
Jet StartJet(std::span<const Point> control) {
  const double degree = double(control.size() - 1);
  const Vector first = control[1] - control[0];
  const Vector second = degree > 1 ? control[2] - control[1] - first : Vector{};
  return {control[0], first * degree, second * (degree * (degree - 1))};
}

DualVector DualOf(Vector v, Vector slope = {}) { return {{v.x, slope.x}, {v.y, slope.y}}; }
Vector SlopeOf(const DualVector& v) { return {v.x.slope, v.y.slope}; }

// The derivative of a spline's jet at a share of its parameter's range, from its knots and jets with their derivatives.
// `knots` are the knots' values.
template <class KnotAt, class JetAt>
Jet MotionAt(std::span<const double> knots, bool closed, double share, KnotAt knotAt, JetAt jetAt) {
  const std::size_t last = knots.size() - 1;
  const Dual span = knotAt(last) - knotAt(0);
  if (closed && (share < 0 || share > 1)) share -= std::floor(share);
  const Dual t = knotAt(0) + share * span;
  // Past an open end the curve goes straight on.
  const Dual at = t.value < knots.front() ? knotAt(0) : t.value > knots.back() ? knotAt(last) : t;
  const std::size_t index = std::upper_bound(knots.begin() + 1, knots.end() - 1, at.value) - knots.begin() - 1;
  const Dual start = knotAt(index), width = knotAt(index + 1) - start;
  const BasicQuintic<Dual> quintic(Stretched(jetAt(index), width), Stretched(jetAt(index + 1), width));
  DualJet jet = Stretched(quintic.Evaluate((at - start) / width), 1 / width);
  if (at.value != t.value) jet = {jet.point + jet.d1 * (t - at), jet.d1, {}};
  return {ZAXMathO2D + SlopeOf(jet.point), SlopeOf(jet.d1 * span), SlopeOf(jet.d2 * (span * span))};
}

}  // namespace

std::vector<double> SplineParameters(std::span<const SplinePoint> points) { return Parameters<double>(points); }

Curve Spline(std::span<const SplinePoint> points, bool closed) {
  std::vector<Node<double>> nodes = DistinctNodes<double>(points, closed);
  if (nodes.size() < 2) {
    const Point only = nodes.empty() ? Point{} : nodes.front().given.point;
    return Curve::Segment(only, only);
  }
  auto [knots, jets] = SplineJets(nodes, closed);
  return Curve(std::make_shared<HermiteForm>(std::move(knots), jets, closed));
}

struct SplineMotions::Base {
  Base(std::vector<SplinePoint> given, bool closed)
      : points(std::move(given)), closed(closed), nodes(DistinctNodes<double>(points, closed)) {
    if (nodes.size() < 2) return;
    std::tie(knots, jets) = SplineJets(nodes, closed);
    if (nodes.size() > 2 && nodes.size() == points.size()) equations.emplace(nodes);
  }

  // The point's place, moving with the input if it is the one that moves.
  DualVector Seeded(std::size_t point, std::size_t moving, SplineInput input) const {
    DualVector place = DualOf(nodes[point].given.point - ZAXMathO2D);
    if (point == moving && input == SplineInput::X) place.x.slope = 1;
    if (point == moving && input == SplineInput::Y) place.y.slope = 1;
    return place;
  }
  // Linked to its neighbours, of which only the moving one moves.
  Node<Dual> DualNode(std::size_t point, std::size_t moving, SplineInput input) const {
    const Node<double>& base = nodes[point];
    Node<Dual> node{{Seeded(point, moving, input), std::nullopt, base.given.curvature}};
    if (base.given.tangent) {
      const bool turns = point == moving && input == SplineInput::TangentAngle;
      node.given.tangent = DualOf(*base.given.tangent, turns ? Perpendicular(*base.given.tangent) : Vector{});
    }
    const std::size_t count = nodes.size();
    if (closed || point > 0) {
      Node<Dual> before{{Seeded((point + count - 1) % count, moving, input)}};
      Link(before, node);
    }
    if (closed || point + 1 < count) {
      Node<Dual> after{{Seeded((point + 1) % count, moving, input)}};
      Link(node, after);
    }
    return node;
  }

  // Only the equations of the point and of its neighbours change, so the change of the slopes takes one solve of the
  // equations as they stand.
  std::function<Jet(double)> Following(std::shared_ptr<const Base> self, std::size_t point, SplineInput input) const {
    const std::size_t count = nodes.size();
    std::vector<Vector> right(count);
    for (const std::size_t near : {point + count - 1, point, point + 1}) {
      const std::size_t row = near % count;
      if (!closed && (near == point + count - 1 ? point == 0 : near >= count)) continue;
      const auto [before, diagonal, after, given] = SlopeEquations<Dual>::RowOf(DualNode(row, point, input));
      const DualVector residual = before * DualOf(jets[(row + count - 1) % count].d1) +
                                  diagonal * DualOf(jets[row].d1) + after * DualOf(jets[(row + 1) % count].d1) - given;
      right[row] = -SlopeOf(residual);
    }
    std::vector<Vector> slopes = equations->Solve(std::move(right));
    // Only the chords on the two sides of the point change length, and with them the knots after them.
    std::array<std::pair<std::size_t, double>, 2> chords{};
    for (const std::size_t chord : {point + count - 1, point}) {
      if (!closed && (chord == point + count - 1 ? point == 0 : chord + 1 >= count)) continue;
      const std::size_t from = chord % count;
      chords[chord == point] = {from + 1,
                                Distance(Seeded(from, point, input), Seeded((from + 1) % count, point, input)).slope};
    }
    // The jets last asked for, as the samples of a length along the curve come span by span.
    std::array<std::pair<std::size_t, DualJet>, 4> known;
    known.fill({SIZE_MAX, {}});
    return [self = std::move(self), slopes = std::move(slopes), known, chords, point, input](double share) mutable {
      const std::size_t count = self->nodes.size();
      const auto knotAt = [&](std::size_t knot) {
        double slope = 0;
        for (const auto& [after, change] : chords) slope += knot >= after && after > 0 ? change : 0;
        return Dual(self->knots[knot], slope);
      };
      const auto jetAt = [&](std::size_t index) {
        const std::size_t node = index % count;
        auto& [at, jet] = known[node % known.size()];
        if (at == node) return jet;
        const auto slopeAt = [&](std::size_t node) { return DualOf(self->jets[node].d1, slopes[node]); };
        at = node;
        jet = {self->Seeded(node, point, input), slopeAt(node)};
        SetSecondDerivative(self->DualNode(node, point, input), slopeAt((node + count - 1) % count), jet,
                            slopeAt((node + 1) % count));
        return jet;
      };
      return MotionAt(self->knots, self->closed, share, knotAt, jetAt);
    };
  }

  // Where points coincide, or there are only two, the whole spline follows the input.
  std::function<Jet(double)> Rebuilt(std::size_t point, SplineInput input) const {
    std::vector<DualSplinePoint> given;
    given.reserve(points.size());
    for (const SplinePoint& each : points) {
      given.push_back({DualOf(each.point - ZAXMathO2D), std::nullopt, each.curvature});
      if (each.tangent) given.back().tangent = DualOf(*each.tangent);
    }
    DualSplinePoint& moving = given[point];
    if (input == SplineInput::X) moving.point.x.slope = 1;
    if (input == SplineInput::Y) moving.point.y.slope = 1;
    if (input == SplineInput::TangentAngle)
      moving.tangent = DualOf(*points[point].tangent, Perpendicular(*points[point].tangent));
    std::vector<Node<Dual>> moved = DistinctNodes<Dual>(given, closed);
    auto [dualKnots, dualJets] = SplineJets(moved, closed);
    return [knots = knots, dualKnots = std::move(dualKnots), dualJets = std::move(dualJets),
            closed = closed](double share) {
      return MotionAt(
          knots, closed, share, [&](std::size_t knot) { return dualKnots[knot]; },
          [&](std::size_t index) { return dualJets[index % dualJets.size()]; });
    };
  }

  std::vector<SplinePoint> points;
  bool closed;
  std::vector<Node<double>> nodes;
  std::vector<double> knots;
  std::vector<Jet> jets;
  std::optional<SlopeEquations<double>> equations;
};

SplineMotions::SplineMotions(std::vector<SplinePoint> points, bool closed)
    : _base(std::make_shared<const Base>(std::move(points), closed)) {}

std::function<Jet(double share)> SplineMotions::By(std::size_t point, SplineInput input) const {
  if (_base->nodes.size() < 2 || (input == SplineInput::TangentAngle && !_base->points[point].tangent)) return {};
  return _base->equations ? _base->Following(_base, point, input) : _base->Rebuilt(point, input);
}

Curve Blend(const BlendEnd& start, const BlendEnd& end) {
  const int degree = int(start.continuity) + int(end.continuity) + 1;
  const double chord = Distance(start.point, end.point);
  std::vector<Point> control = ControlPoints(start, chord, degree);
  const std::vector<Point> ofEnd = ControlPoints(end, chord, degree);
  control.insert(control.end(), ofEnd.rbegin(), ofEnd.rend());

  const Jet first = StartJet(control);
  std::ranges::reverse(control);
  const std::array jets{first, Stretched(StartJet(control), -1)};
  return Curve(std::make_shared<HermiteForm>(std::vector{0.0, 1.0}, jets, false));
}

}  // namespace geometry
