// Conic arcs from their ends and three more conditions.
#include "standalone/geometry/Constructions.h"

namespace geometry {
namespace {

// In the frame that puts the ends at (-1, 0) and (1, 0), the conics through them are x² - 1 + y (αx + βy + γ) = 0.
// A point or a tangent is one linear condition on (α, β, γ).
class ConicFit {
 public:
  ConicFit(Point start, Point end) : _start(start), _end(end) {
    const Vector half = (end - start) / 2;
    _fromFrame = {half, Perpendicular(half), Midpoint(start, end) - ZAXMathO2D};
    if (half.Norm() > kTouch) _toFrame = _fromFrame.Inverse();
  }

  ConicFit& Through(Point point) {
    const auto [x, y] = InFrame(point);
    _passing.push_back(point);
    return Require({x * y, y * y, y}, 1 - x * x);
  }

  ConicFit& TangentAt(Point point, Vector tangent) {
    const auto [x, y] = InFrame(point);
    const auto [dx, dy] = Unit(InFrame(tangent));
    return Require({y * dx + x * dy, 2 * y * dy, dy}, -2 * x * dx);
  }

  // The arc on the side of the passing points, when they all lie on it.
  std::optional<ConicArc> Solve() const {
    constexpr double kSingular = 1e-12;
    const auto& [a, b, c] = _rows;
    const double determinant = Dot(a, Cross(b, c));
    if (!_toFrame || std::abs(determinant) <= kSingular * a.Norm() * b.Norm() * c.Norm()) return std::nullopt;
    const auto [alpha, beta, gamma] =
        (Cross(b, c) * _values[0] + Cross(c, a) * _values[1] + Cross(a, b) * _values[2]) / determinant;

    // The shoulder is where the tangent is along x, on x = -αy/2.
    const double side = InFrame(_passing.front()).y < 0 ? -1 : 1;
    const double discriminant = gamma * gamma + 4 * beta - alpha * alpha;
    if (discriminant <= kSingular * (1 + gamma * gamma)) return std::nullopt;
    const double root = side * std::sqrt(discriminant);
    const double weight = gamma / root;
    if (weight <= -1 + kSingular) return std::nullopt;
    const double y = 2 / (gamma + root);
    const ConicArc arc{_start, _fromFrame * Point{-alpha * y / 2, y}, _end, weight};

    constexpr double kOnArc = 1e-9;  // of the shoulder's height
    const auto isOnArc = [&](Point p) { return Interval{0, 1}.Contains(InFrame(p).y / y, kOnArc); };
    return std::ranges::all_of(_passing, isOnArc) ? std::optional(arc) : std::nullopt;
  }

 private:
  template <class T>
  T InFrame(T value) const {
    return _toFrame ? *_toFrame * value : value;
  }

  ConicFit& Require(const ZAXMathVector& row, double value) {
    _rows[_count] = row;
    _values[_count++] = value;
    return *this;
  }

  Point _start;
  Point _end;
  ZAXMathTransformation2D _fromFrame;
  std::optional<ZAXMathTransformation2D> _toFrame;  // none when the ends coincide
  std::vector<Point> _passing;
  std::array<ZAXMathVector, 3> _rows;
  std::array<double, 3> _values{};
  std::size_t _count = 0;
};

}  // namespace

std::optional<ConicArc> ConicFromRho(Point start, Point end, Point apex, double rho) {
  if (!(rho > 0 && rho < 1) || (start - apex).IsParallel(end - apex, kStraightSine)) return std::nullopt;
  return ConicArc{start, Lerp(Midpoint(start, end), apex, rho), end, rho / (1 - rho)};
}

std::optional<ConicArc> ConicFromTangents(Point start, Vector startTangent, Point end, Vector endTangent,
                                          Point through) {
  return ConicFit(start, end).TangentAt(start, startTangent).TangentAt(end, endTangent).Through(through).Solve();
}

std::optional<ConicArc> ConicThrough(const std::array<Point, 4>& points, Vector tangent, int tangentAt) {
  return ConicFit(points[0], points[3])
      .Through(points[1])
      .Through(points[2])
      .TangentAt(points.at(tangentAt), tangent)
      .Solve();
}

std::optional<ConicArc> ConicThrough(const std::array<Point, 5>& points) {
  return ConicFit(points[0], points[4]).Through(points[1]).Through(points[2]).Through(points[3]).Solve();
}

}  // namespace geometry
