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
Dual operator/(Dual a, Dual b) { return {a.value / b.value, (a.slope * b.value - a.value * b.slope) / (b.value * b.value)}; }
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

// The first derivatives of the cubic spline with free ends. Its equations weigh each unknown twice as much as both its
// neighbours, so elimination needs no pivoting, open or closed.
template <class Number>
std::vector<typename Plane<Number>::Jet> CubicSlopes(std::span<const Node<Number>> nodes) {
  using Vector = typename Plane<Number>::Vector;
  const std::size_t count = nodes.size();
  // Row i ties the slope at node i to those at the nodes before and after it, which wrap round on a closed spline.
  std::vector<Number> before(count), diagonal(count), after(count);
  std::vector<Vector> given(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Node<Number>& node = nodes[i];
    if (node.HasTangent()) {
      diagonal[i] = 1;
      given[i] = Unit(*node.given.tangent);
      continue;
    }
    before[i] = node.weightBefore;
    after[i] = node.weightAfter;
    diagonal[i] = 2 * (node.weightBefore + node.weightAfter);
    given[i] = 3 * (node.chordBefore * node.weightBefore + node.chordAfter * node.weightAfter);
  }

  std::vector<Vector> slopes;
  if (count == 2) {
    // The node before is the node after.
    const Number b0 = diagonal[0], c0 = before[0] + after[0], a1 = before[1] + after[1], b1 = diagonal[1];
    const Number determinant = b0 * b1 - c0 * a1;
    slopes = {(given[0] * b1 - given[1] * c0) / determinant, (given[1] * b0 - given[0] * a1) / determinant};
  } else if (ValueOf(before[0]) == 0 && ValueOf(after[count - 1]) == 0) {
    slopes = SolveTridiagonal<Vector, Number>(before, diagonal, after, std::move(given));
  } else {
    // The two corners make the matrix cyclic. It is a tridiagonal one changed by a product of two vectors, whose effect
    // a second solve takes out again.
    const Number gamma = -diagonal[0];
    const Number corner = after[count - 1];  // of the first slope, in the last row
    const Number other = before[0];          // of the last slope, in the first row
    std::vector<Number> changed = diagonal;
    changed[0] = changed[0] - gamma;
    changed[count - 1] = changed[count - 1] - corner * other / gamma;
    slopes = SolveTridiagonal<Vector, Number>(before, changed, after, std::move(given));
    std::vector<Number> unit(count);
    unit[0] = gamma;
    unit[count - 1] = corner;
    const std::vector<Number> z = SolveTridiagonal<Number, Number>(before, changed, after, std::move(unit));
    const Number ratio = other / gamma;
    const Vector share = (slopes[0] + slopes[count - 1] * ratio) / (1 + z[0] + z[count - 1] * ratio);
    for (std::size_t i = 0; i < count; ++i) slopes[i] = slopes[i] - share * z[i];
  }

  std::vector<typename Plane<Number>::Jet> jets;
  jets.reserve(count);
  for (std::size_t i = 0; i < count; ++i) jets.push_back({nodes[i].given.point, slopes[i]});
  return jets;
}

// The cubics on the two sides of an imposed tangent bend differently; their mean makes the curvature continuous.
template <class Number>
void SetSecondDerivatives(std::span<const Node<Number>> nodes, std::span<typename Plane<Number>::Jet> jets) {
  const std::size_t count = nodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Node<Number>& node = nodes[i];
    auto& jet = jets[i];
    const auto before = (2 * jets[(i + count - 1) % count].d1 + 4 * jet.d1 - 6 * node.chordBefore) * node.weightBefore;
    const auto after = (6 * node.chordAfter - 4 * jet.d1 - 2 * jets[(i + 1) % count].d1) * node.weightAfter;
    jet.d2 = (before + after) / (node.weightBefore > 0 && node.weightAfter > 0 ? 2 : 1);
    if (node.given.curvature)
      jet.d2 += jet.Normal() * ((*node.given.curvature - jet.Curvature()) * jet.d1.SquareNorm());
  }
}

// The knots and the jets at them of the spline through at least two distinct points, with the knot that closes it.
template <class Number>
std::pair<std::vector<Number>, std::vector<typename Plane<Number>::Jet>> SplineJets(
    std::vector<Node<Number>>& nodes, bool closed) {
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

std::function<Jet(double share)> SplineMotion(std::span<const SplinePoint> points, bool closed, std::size_t point,
                                              SplineInput input) {
  const auto dual = [](Vector v, Vector slope = {}) { return DualVector{{v.x, slope.x}, {v.y, slope.y}}; };
  std::vector<DualSplinePoint> given;
  given.reserve(points.size());
  for (const SplinePoint& each : points) {
    given.push_back({dual(each.point - ZAXMathO2D), std::nullopt, each.curvature});
    if (each.tangent) given.back().tangent = dual(*each.tangent);
  }
  DualSplinePoint& moving = given[point];
  if (input == SplineInput::X) moving.point.x.slope = 1;
  if (input == SplineInput::Y) moving.point.y.slope = 1;
  if (input == SplineInput::TangentAngle) {
    if (!moving.tangent) return {};
    moving.tangent = dual(*points[point].tangent, Perpendicular(*points[point].tangent));
  }
  std::vector<Node<Dual>> nodes = DistinctNodes<Dual>(given, closed);
  if (nodes.size() < 2) return {};
  auto [knots, jets] = SplineJets(nodes, closed);

  const auto slopeOf = [](const DualVector& v) { return Vector{v.x.slope, v.y.slope}; };
  return [knots = std::move(knots), jets = std::move(jets), closed, slopeOf](double share) {
    const Dual span = knots.back() - knots.front();
    if (closed && (share < 0 || share > 1)) share -= std::floor(share);
    const Dual t = knots.front() + share * span;
    // Past an open end the curve goes straight on.
    const Dual at = t.value < knots.front().value ? knots.front() : t.value > knots.back().value ? knots.back() : t;
    const auto next = std::upper_bound(knots.begin() + 1, knots.end() - 1, at.value,
                                       [](double value, const Dual& knot) { return value < knot.value; });
    const std::size_t index = next - knots.begin() - 1;
    const Dual width = *next - next[-1];
    const BasicQuintic<Dual> quintic(Stretched(jets[index], width), Stretched(jets[(index + 1) % jets.size()], width));
    DualJet jet = Stretched(quintic.Evaluate((at - next[-1]) / width), 1 / width);
    if (at.value != t.value) jet = {jet.point + jet.d1 * (t - at), jet.d1, {}};
    return Jet{ZAXMathO2D + slopeOf(jet.point), slopeOf(jet.d1 * span), slopeOf(jet.d2 * (span * span))};
  };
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
