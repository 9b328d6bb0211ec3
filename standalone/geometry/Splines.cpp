// The free forms that are polynomial span by span: splines and blends.
#include <array>

#include "standalone/geometry/FreeForms.h"

namespace geometry {
namespace {

// A polynomial of degree 5 at most, on [0, 1].
class Quintic {
 public:
  // With the given values and derivatives at its two ends.
  Quintic(const Jet& a, const Jet& b) : _origin(a.point) {
    const Vector gap = b.point - a.point - a.d1 - a.d2 / 2;
    const Vector slope = b.d1 - a.d1 - a.d2;
    const Vector bend = (b.d2 - a.d2) / 2;
    _terms = {a.d1, a.d2 / 2, 10 * gap - 4 * slope + bend, -15 * gap + 7 * slope - 2 * bend,
              6 * gap - 3 * slope + bend};
  }

  Jet Evaluate(double u) const {
    const auto& [a, b, c, d, e] = _terms;
    return {_origin + u * (a + u * (b + u * (c + u * (d + u * e)))),
            a + u * (2 * b + u * (3 * c + u * (4 * d + u * 5 * e))), 2 * b + u * (6 * c + u * (12 * d + u * 20 * e))};
  }
  Vector Third(double u) const {
    const auto& [a, b, c, d, e] = _terms;
    return 6 * c + u * (24 * d + u * 60 * e);
  }
  bool IsSame(const Quintic& other) const {
    const auto isSame = [](Vector a, Vector b) { return IsSameBits(a.x, b.x) && IsSameBits(a.y, b.y); };
    return isSame(_origin - ZAXMathO2D, other._origin - ZAXMathO2D) && std::ranges::equal(_terms, other._terms, isSame);
  }

 private:
  Point _origin;
  std::array<Vector, 5> _terms;  // of u, u², and so on
};

// The same place with a parameter that runs `factor` times as slowly.
Jet Stretched(const Jet& jet, double factor) { return {jet.point, jet.d1 * factor, jet.d2 * (factor * factor)}; }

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
struct Node {
  SplinePoint given;
  double knot = 0;
  Vector chordBefore;  // of unit length
  Vector chordAfter;
  double weightBefore = 0;  // 1 / length
  double weightAfter = 0;

  void Absorb(const SplinePoint& twin) {
    if (!given.tangent) given.tangent = twin.tangent;
    if (!given.curvature) given.curvature = twin.curvature;
  }
  bool HasTangent() const { return given.tangent && given.tangent->SquareNorm() > 0; }
};

std::vector<Node> DistinctNodes(std::span<const SplinePoint> points, bool closed) {
  const std::vector<double> knots = SplineParameters(points);
  std::vector<Node> nodes;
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

void Link(Node& from, Node& to) {
  const Vector chord = to.given.point - from.given.point;
  from.weightAfter = to.weightBefore = 1 / chord.Norm();
  from.chordAfter = to.chordBefore = chord * from.weightAfter;
}

// Solves a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = r[i] by elimination, where a[0] and c[n-1] do not count. The matrix
// must be diagonally dominant, so that no pivot is needed.
template <class Value>
std::vector<Value> SolveTridiagonal(std::span<const double> a, std::span<const double> b, std::vector<double> c,
                                    std::vector<Value> r) {
  const std::size_t n = b.size();
  double pivot = b[0];
  c[0] /= pivot;
  r[0] = r[0] / pivot;
  for (std::size_t i = 1; i < n; ++i) {
    pivot = b[i] - a[i] * c[i - 1];
    c[i] /= pivot;
    r[i] = (r[i] - r[i - 1] * a[i]) / pivot;
  }
  for (std::size_t i = n - 1; i-- > 0;) r[i] -= r[i + 1] * c[i];
  return r;
}

// The first derivatives of the cubic spline with free ends. Its equations weigh each unknown twice as much as both its
// neighbours, so elimination needs no pivoting, open or closed.
std::vector<Jet> CubicSlopes(std::span<const Node> nodes) {
  const std::size_t count = nodes.size();
  // Row i ties the slope at node i to those at the nodes before and after it, which wrap round on a closed spline.
  std::vector<double> before(count), diagonal(count), after(count);
  std::vector<Vector> given(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Node& node = nodes[i];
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
    const double b0 = diagonal[0], c0 = before[0] + after[0], a1 = before[1] + after[1], b1 = diagonal[1];
    const double determinant = b0 * b1 - c0 * a1;
    slopes = {(given[0] * b1 - given[1] * c0) / determinant, (given[1] * b0 - given[0] * a1) / determinant};
  } else if (before[0] == 0 && after[count - 1] == 0) {
    slopes = SolveTridiagonal<Vector>(before, diagonal, after, std::move(given));
  } else {
    // The two corners make the matrix cyclic. It is a tridiagonal one changed by a product of two vectors, whose effect
    // a second solve takes out again.
    const double gamma = -diagonal[0];
    const double corner = after[count - 1];  // of the first slope, in the last row
    const double other = before[0];          // of the last slope, in the first row
    std::vector<double> changed = diagonal;
    changed[0] -= gamma;
    changed[count - 1] -= corner * other / gamma;
    slopes = SolveTridiagonal<Vector>(before, changed, after, std::move(given));
    std::vector<double> unit(count);
    unit[0] = gamma;
    unit[count - 1] = corner;
    const std::vector<double> z = SolveTridiagonal<double>(before, changed, after, std::move(unit));
    const double ratio = other / gamma;
    const Vector share = (slopes[0] + slopes[count - 1] * ratio) / (1 + z[0] + z[count - 1] * ratio);
    for (std::size_t i = 0; i < count; ++i) slopes[i] -= share * z[i];
  }

  std::vector<Jet> jets;
  jets.reserve(count);
  for (std::size_t i = 0; i < count; ++i) jets.push_back({nodes[i].given.point, slopes[i]});
  return jets;
}

// The cubics on the two sides of an imposed tangent bend differently; their mean makes the curvature continuous.
void SetSecondDerivatives(std::span<const Node> nodes, std::span<Jet> jets) {
  const std::size_t count = nodes.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Node& node = nodes[i];
    Jet& jet = jets[i];
    const Vector before =
        (2 * jets[(i + count - 1) % count].d1 + 4 * jet.d1 - 6 * node.chordBefore) * node.weightBefore;
    const Vector after = (6 * node.chordAfter - 4 * jet.d1 - 2 * jets[(i + 1) % count].d1) * node.weightAfter;
    jet.d2 = (before + after) / (node.weightBefore > 0 && node.weightAfter > 0 ? 2 : 1);
    if (node.given.curvature)
      jet.d2 += jet.Normal() * ((*node.given.curvature - jet.Curvature()) * jet.d1.SquareNorm());
  }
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

std::vector<double> SplineParameters(std::span<const SplinePoint> points) {
  std::vector<double> knots(points.size());
  for (std::size_t i = 1; i < points.size(); ++i)
    knots[i] = knots[i - 1] + Distance(points[i - 1].point, points[i].point);
  return knots;
}

Curve Spline(std::span<const SplinePoint> points, bool closed) {
  std::vector<Node> nodes = DistinctNodes(points, closed);
  if (nodes.size() < 2) {
    const Point only = nodes.empty() ? Point{} : nodes.front().given.point;
    return Curve::Segment(only, only);
  }
  for (std::size_t i = 1; i < nodes.size(); ++i) Link(nodes[i - 1], nodes[i]);
  if (closed) Link(nodes.back(), nodes.front());
  std::vector<Jet> jets = CubicSlopes(nodes);
  SetSecondDerivatives(nodes, jets);

  std::vector<double> knots;
  knots.reserve(nodes.size() + 1);
  for (const Node& node : nodes) knots.push_back(node.knot);
  if (closed) knots.push_back(knots.back() + 1 / nodes.back().weightAfter);
  return Curve(std::make_shared<HermiteForm>(std::move(knots), jets, closed));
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
