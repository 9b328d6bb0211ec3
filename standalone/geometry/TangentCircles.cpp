// Circles through points and tangent to curves, corners among them.
#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/geometry/Roots.h"

namespace geometry {
namespace {

constexpr std::array kSides{1, -1};

// Samples of a support that crowd round the feet of the points, where circles through them change fastest.
std::vector<double> SamplesNear(const Curve& support, std::initializer_list<Point> points) {
  constexpr double kGrowth = 1.25;
  const Interval limits = support.Limits();
  std::vector<double> samples = support.Samples();
  for (const Point p : points) {
    const Projection foot = support.Project(p);
    const double speed = std::max(support.Evaluate(foot.parameter).d1.Norm(), kTouch);
    samples.push_back(foot.parameter);
    for (double step = std::max(foot.distance, kTouch) / (4 * speed); step < limits.Span(); step *= kGrowth) {
      for (const int side : kSides) samples.push_back(limits.Clamp(support.Unwrap(foot.parameter + side * step)));
    }
  }
  std::ranges::sort(samples);
  samples.erase(std::ranges::unique(samples).begin(), samples.end());
  return samples;
}

// The circle that touches a curve at `jet` and passes through `p`.
std::optional<Circle> CircleTouching(const Jet& jet, Point p) { return CircleFromTangent(jet.point, jet.Tangent(), p); }

// An offset that is smaller than a circle's radius inside it touches from within; a greater one holds the circle.
std::optional<Curve> Centers(const Curve& support, double offset) {
  const auto* circle = support.As<Circle>();
  if (!circle) return support.Offset(offset);
  const double radius = std::abs(circle->radius - circle->sense * offset);
  return radius > kTouch ? std::optional(Curve(Circle{circle->center, radius})) : std::nullopt;
}

// Where the circle of that centre touches the support; `t` is its parameter on `Centers`.
Point Tangency(const Curve& support, double offset, Point center, double t) {
  const auto* circle = support.As<Circle>();
  if (!circle) return support.PointAt(t);
  const double way = circle->radius > circle->sense * offset ? 1 : -1;
  return circle->center + Unit(center - circle->center) * (way * circle->radius);
}

// Keeps what has the least cost.
template <class T>
struct Best {
  std::optional<T> value;
  double cost = ZAXMathInfinite;

  void Offer(const T& candidate, double candidateCost) {
    if (candidateCost >= cost) return;
    value = candidate;
    cost = candidateCost;
  }
};

// The shorter arc. Of two half turns, the one that bulges toward `bulge`.
std::optional<Curve> CornerArc(Point center, Point start, Point end, Vector bulge) {
  if (Distance(start, end) <= kResolution) return std::nullopt;
  const Vector radial = start - center;
  const bool isHalfTurn = Distance(Midpoint(start, end), center) <= kTouch;
  const int sense = Cross(radial, isHalfTurn ? bulge : end - center) < 0 ? -1 : 1;
  return Curve(Circle{center, radial.Norm(), sense}).Between(start, end);
}

// How badly a corner suits the limited curves: it should touch them, and have their greater parts behind it.
double Misfit(const Curve& arc, const Curve& first, const Curve& second) {
  const auto misfit = [](const Curve& curve, Point at, Vector behind) {
    constexpr double kWeightOfFacingAway = 4;
    const double ahead = curve.IsClosed() || !curve.IsBounded() ? 0 : -Dot(curve.Middle() - at, behind);
    const double gap = curve.Project(at).distance;
    return gap + kWeightOfFacingAway * std::max(0.0, ahead);
  };
  const Interval limits = arc.Limits();
  return misfit(first, arc.Start(), -arc.TangentAt(limits.first)) +
         misfit(second, arc.End(), arc.TangentAt(limits.last));
}

// Positive on the left of the support.
double SignedDistance(const Curve& curve, const Projection& foot, Point p) {
  return Cross(curve.TangentAt(foot.parameter), p - foot.point);
}
double SignedDistance(const Curve& curve, Point p) { return SignedDistance(curve, curve.ProjectOnSupport(p), p); }

// For projecting many points on one support: of a long free form, each looks only at the spans that can be nearest.
class Projector {
 public:
  explicit Projector(const Curve& support) {
    const std::vector<double> breaks = support.Breaks();
    for (std::size_t i = 1; support.GetFreeForm() && i < breaks.size(); ++i) {
      const Curve span = support.Trimmed(breaks[i - 1], breaks[i]);
      _spans.push_back({span, span.Box()});
    }
    if (_spans.empty()) _spans.push_back({support, ZAXMathBox2D::Around(ZAXMathO2D, ZAXMathInfinite)});
  }

  Projection operator()(Point p) const {
    const auto squareGap = [p](const Span& span) {
      const auto [low, high] = span.box;
      return p.SquareDistanceTo({std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y)});
    };
    const Span& likeliest = *std::ranges::min_element(_spans, {}, squareGap);
    Projection nearest = likeliest.curve.Project(p);
    for (const Span& span : _spans) {
      if (&span == &likeliest || squareGap(span) >= nearest.distance * nearest.distance) continue;
      if (const Projection foot = span.curve.Project(p); foot.distance < nearest.distance) nearest = foot;
    }
    return nearest;
  }

 private:
  struct Span {
    Curve curve;
    ZAXMathBox2D box;
  };

  std::vector<Span> _spans;
};

// A point that lies on the curve has no side of it, so it is moved just off it, toward the other curve.
Point OffCurve(Point p, const Curve& curve, const Curve& other) {
  const Projection foot = curve.ProjectOnSupport(p);
  if (foot.distance > kTouch) return p;
  const Vector normal = curve.Evaluate(foot.parameter).Normal();
  return foot.point + normal * std::copysign(2 * kTouch, Dot(other.Middle() - p, normal));
}

// The centres from which a circle touches both supports, at the given offsets.
std::vector<Crossing> CornerCenters(const Curve& a, double offsetA, const Curve& b, double offsetB, Point near) {
  const auto centersA = Centers(a, offsetA);
  const auto centersB = Centers(b, offsetB);
  if (!centersA || !centersB) return {};
  Intersection found = Intersect(*centersA, *centersB, kTouch);
  if (!found.overlaps.empty()) {
    // Parallel curves one diameter apart are touched all along.
    const Projection foot = centersA->Project(near);
    found.points.push_back({foot.point, foot.parameter, centersB->Project(foot.point).parameter});
  }
  return found.points;
}

}  // namespace

std::optional<Circle> CircleThrough(Point a, Point b, Point c) {
  const Vector u = b - a;
  const Vector v = c - a;
  if (u.IsParallel(v, kStraightSine)) return std::nullopt;
  const Vector radial = Perpendicular(u * v.SquareNorm() - v * u.SquareNorm()) / (2 * Cross(u, v));
  return Circle{a + radial, radial.Norm(), Cross(u, v) < 0 ? -1 : 1};
}

std::optional<Circle> CircleFromTangent(Point start, Vector tangent, Point other) {
  const Vector chord = other - start;
  if (chord.IsParallel(tangent, kStraightSine)) return std::nullopt;
  const Vector normal = Perpendicular(Unit(tangent));
  const double toCenter = chord.SquareNorm() / (2 * Dot(chord, normal));
  return Circle{start + normal * toCenter, std::abs(toCenter), toCenter < 0 ? -1 : 1};
}

std::optional<TangentCircle> TangentCircleThrough(const Curve& curve, Point a, Point b, Point reference) {
  if (Distance(a, b) <= kTouch) return std::nullopt;
  const Curve support = curve.Support();
  // Zero where the circles that touch there and pass through either point have the same curvature.
  std::vector<double> candidates = Roots(
      [&](double t) {
        const Jet jet = support.Evaluate(t);
        return jet.point.SquareDistanceTo(a) * Cross(jet.d1, b - jet.point) -
               jet.point.SquareDistanceTo(b) * Cross(jet.d1, a - jet.point);
      },
      SamplesNear(support, {a, b}));
  for (const Point p : {a, b}) {
    if (const Projection foot = support.Project(p); foot.distance <= kTouch) candidates.push_back(foot.parameter);
  }

  Best<TangentCircle> best;
  for (const double t : candidates) {
    const Jet jet = support.Evaluate(t);
    const auto circle = CircleTouching(jet, Distance(jet.point, a) > Distance(jet.point, b) ? a : b);
    const auto passes = [&](Point p) { return std::abs(Distance(circle->center, p) - circle->radius) <= kResolution; };
    if (circle && circle->radius < kFar && passes(a) && passes(b)) {
      best.Offer({circle->center, circle->radius, jet.point}, Distance(jet.point, reference));
    }
  }
  return best.value;
}

std::optional<TangentCircle> TangentCircleOfRadius(const Curve& curve, double radius, Point through, Point reference) {
  if (radius <= kTouch) return std::nullopt;
  const Curve support = curve.Support();
  Best<TangentCircle> best;
  for (const int side : kSides) {
    const auto centers = Centers(support, side * radius);
    if (!centers) continue;
    for (const Crossing& center : Intersect(*centers, Curve(Circle{through, radius}), kTouch).points) {
      const Point tangency = Tangency(support, side * radius, center.point, center.first);
      best.Offer({center.point, radius, tangency}, Distance(tangency, reference));
    }
  }
  return best.value;
}

std::optional<Curve> CornerThrough(const Curve& first, const Curve& second, Point through) {
  const Curve a = first.Support();
  const Curve b = second.Support();
  const Point p = OffCurve(OffCurve(through, first, second), second, first);
  // By how much the circle that touches the first curve at `t` and passes through the point stays clear of the second.
  const double side = SignedDistance(b, p) < 0 ? -1 : 1;
  const Projector footOnB(b);
  const auto clearance = [&](double t) {
    const auto circle = CircleTouching(a.Evaluate(t), p);
    return circle ? side * SignedDistance(b, footOnB(circle->center), circle->center) - circle->radius : -kFar;
  };

  Best<Curve> best;
  for (const double t : Roots(clearance, SamplesNear(a, {p}))) {
    const auto circle = CircleTouching(a.Evaluate(t), p);
    if (!circle || circle->radius > kFar) continue;
    const Projection end = footOnB(circle->center);
    const Vector radial = end.point - circle->center;
    if (std::abs(end.distance - circle->radius) > kTouch || !radial.IsOrthogonal(b.TangentAt(end.parameter))) continue;
    const auto arc = CornerArc(circle->center, a.PointAt(t), end.point, p - circle->center);
    if (arc && arc->Contains(p)) best.Offer(*arc, Misfit(*arc, first, second) + arc->Length());
  }
  return best.value;
}

std::optional<Curve> CornerOfRadius(const Curve& first, const Curve& second, double radius, std::optional<Point> near) {
  if (!(radius > kTouch)) return std::nullopt;
  const Curve a = first.Support();
  const Curve b = second.Support();
  const Point amid = Midpoint(first.Middle(), second.Middle());
  if (near) near = OffCurve(OffCurve(*near, first, second), second, first);
  // A corner in another wedge than that of the point is a last resort.
  const auto wrongSide = [&](const Curve& curve, int side) {
    return side * SignedDistance(curve, *near) < 0 ? kFar : 0;
  };

  Best<Curve> best;
  for (const int sideA : kSides) {
    for (const int sideB : kSides) {
      const double offsetA = sideA * radius;
      const double offsetB = sideB * radius;
      for (const Crossing& center : CornerCenters(a, offsetA, b, offsetB, near.value_or(first.End()))) {
        const auto arc = CornerArc(center.point, Tangency(a, offsetA, center.point, center.first),
                                   Tangency(b, offsetB, center.point, center.second), center.point - amid);
        if (!arc) continue;
        best.Offer(*arc, near ? arc->Project(*near).distance + wrongSide(a, sideA) + wrongSide(b, sideB)
                              : Misfit(*arc, first, second));
      }
    }
  }
  return best.value;
}

}  // namespace geometry
