// The one curve abstraction of the host: an immutable value made of a support and two limits on it.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "host/math.h"

namespace geometry {

using Point = ZAXMathPoint2D;
using Vector = ZAXMathVector2D;

// Equal to the last bit, so that a result computed from either is the same.
inline bool IsSameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Points nearer than this are one point to the user.
inline constexpr double kResolution = 1e-3;
// Curves that come this near without crossing touch.
inline constexpr double kTouch = 1e-6;
// How far an endless support reaches.
inline constexpr double kFar = 1e6;
// Directions nearer parallel than this sine make no corner: three points so placed lie in a line.
inline constexpr double kStraightSine = 1e-9;

struct Interval {
  double first = 0;
  double last = 0;

  double Span() const { return last - first; }
  double At(double ratio) const { return first + ratio * Span(); }
  double Middle() const { return At(0.5); }
  double Clamp(double t) const { return std::clamp(t, first, last); }
  bool Contains(double t, double margin = 0) const { return first - margin <= t && t <= last + margin; }
};

// A point of a curve with the first two derivatives there.
struct Jet {
  Point point;
  Vector d1;
  Vector d2;

  // Of unit length; null only where the curve is a mere point.
  Vector Tangent() const { return Unit(d1.SquareNorm() > 0 ? d1 : d2); }
  // To the left of the tangent.
  Vector Normal() const { return Perpendicular(Tangent()); }
  // Positive where the curve turns left.
  double Curvature() const;
};

// The analytic supports. Directions are of unit length. `sense` is 1 or -1: the second axis of the shape lies to the
// left or to the right of its first, so a circle of sense -1 runs clockwise and its parameter is minus the angle.

// origin + t direction
struct Line {
  Point origin;
  Vector direction = ZAXMathI2D;
};
// center + radius (cos t, sense sin t)
struct Circle {
  Point center;
  double radius = 0;
  int sense = 1;
};
// center + (major cos t, minor sin t) along the two axes
struct Ellipse {
  Point center;
  Vector axis = ZAXMathI2D;
  double major = 0;
  double minor = 0;
  int sense = 1;
};
// apex + (t² / (4 focal), t) along the two axes; the focus is at apex + focal axis
struct Parabola {
  Point apex;
  Vector axis = ZAXMathI2D;
  double focal = 0;
  int sense = 1;
};
// One branch: center + (major cosh t, minor sinh t) along the two axes
struct Hyperbola {
  Point center;
  Vector axis = ZAXMathI2D;
  double major = 0;
  double minor = 0;
  int sense = 1;
};

// Any other support (see FreeForms.h).
class FreeForm;

// A point of a curve that was sought from another point.
struct Projection {
  double parameter = 0;
  Point point;
  double distance = 0;
};

// The parameter always rises from the start to the end. Copies are cheap, and analytic curves allocate nothing.
class Curve {
 public:
  using Shape = std::variant<Line, Circle, Ellipse, Parabola, Hyperbola, std::shared_ptr<const FreeForm>>;

  // The whole support.
  explicit Curve(Shape shape);
  // The parameter is the distance from `start`.
  static Curve Segment(Point start, Point end);

  // The support when it is of that analytic kind, else null.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&_shape);
  }
  const Shape& GetShape() const { return _shape; }
  // Null for an analytic support.
  const FreeForm* GetFreeForm() const {
    const auto* form = As<std::shared_ptr<const FreeForm>>();
    return form ? form->get() : nullptr;
  }

  // Defined for any parameter: past the end of its support a free form goes on along its tangent.
  Jet Evaluate(double t) const;
  // Where the support can tell it, as every analytic one can.
  std::optional<Vector> ThirdDerivativeAt(double t) const;
  Point PointAt(double t) const { return Evaluate(t).point; }
  // As that of Evaluate.
  Vector TangentAt(double t) const;
  // The first derivative, as Evaluate gives it.
  Vector Velocity(double t) const;
  Point Start() const { return PointAt(_limits.first); }
  Point End() const { return PointAt(_limits.last); }
  Point Middle() const { return PointAt(_limits.Middle()); }

  Interval Limits() const { return _limits; }
  // Of the support; 0 unless that is closed.
  double Period() const;
  bool IsPeriodic() const { return Period() > 0; }
  // The limits cover a whole period.
  bool IsClosed() const;
  // Neither limit is the far end of an endless support.
  bool IsBounded() const;
  // On a closed support, the parameter of the same point that lies within the limits, or else nearest to them.
  double Unwrap(double t) const;

  // The curve without its limits. Parameters stay the same.
  Curve Support() const;
  // The part between two parameters. On a closed support it runs forward from `first` to `last`, a whole turn when
  // they name one point; on an open one they may come in either order.
  Curve Trimmed(double first, double last) const;
  // The part of the support that runs from the foot of `start` to the foot of `end`. An open support on which they
  // come in the other order is reversed.
  Curve Between(Point start, Point end) const;
  // The same points from the end to the start; parameter t becomes -t.
  Curve Reversed() const;
  // The image by a similarity, mirroring or not. The start stays the start; parameters may change.
  Curve Transformed(const ZAXMathTransformation2D& similarity) const;
  // The parallel at `distance` to the left, with the same parameters. Lines and circles stay what they are; none when
  // a circle would collapse.
  std::optional<Curve> Offset(double distance) const;

  ZAXMathBox2D Box() const;
  double Length() const { return Length(_limits.first, _limits.last); }
  // Negative when `to` is before `from`.
  double Length(double from, double to) const;
  // The parameter at a signed length from `from`, limits or not.
  double ParameterAtLength(double from, double length) const;

  // The nearest point within the limits.
  Projection Project(Point p) const;
  // The nearest point of the support; its parameter is unwrapped.
  Projection ProjectOnSupport(Point p) const;
  // The foot on the support that is reached by going downhill from `start`: it follows a moving point continuously.
  Projection ProjectFrom(Point p, double start) const;
  // Every point within the limits whose normal goes through `p`, by rising parameter.
  std::vector<Projection> NormalFeet(Point p) const;
  bool Contains(Point p, double tolerance = kResolution) const { return Project(p).distance <= tolerance; }

  // A polyline from the start to the end that stays within `tolerance` of the curve.
  std::vector<Point> Tessellate(double tolerance) const;
  // The limits and, between them, the parameters that cut the curve into simple smooth spans.
  std::vector<double> Breaks() const;
  // Parameters from limit to limit, so close that the curve does nothing surprising between two of them.
  std::vector<double> Samples() const;
  // Whether every one of those samples passes a test; none is taken after the first that fails.
  bool AllSamples(const std::function<bool(double t, const Jet& jet)>& test) const;
  // The same support and limits, to the last bit.
  bool IsSame(const Curve& other) const;
  // A line, circle or ellipse of the same kind and sense whose every number differs by at most `tolerance`, as copies
  // that went round by transformations are, so that its points at each parameter lie within a few `tolerance` of the
  // other's; any other curve only when the same.
  bool IsNear(const Curve& other, double tolerance) const;

 private:
  Curve(Shape shape, Interval limits) : _shape(std::move(shape)), _limits(limits) {}

  Shape _shape;
  Interval _limits;
};

// A curve with its samples and its jets at them, so that each further projection on it costs little more than its
// roots.
class SampledCurve {
 public:
  struct Samples {
    void Add(double t, const Jet& jet) {
      parameters.push_back(t);
      jets.push_back(jet);
    }

    std::vector<double> parameters;
    std::vector<Jet> jets;
  };
  static Samples SamplesOf(const Curve& curve);

  explicit SampledCurve(Curve curve);

  const Curve& GetCurve() const { return _curve; }
  // None for a line or a circle, which are projected on by formula.
  const Samples& GetSamples() const { return _samples; }
  // As the curve's own.
  Projection Project(Point p) const;
  // The same, where it is no farther than `tolerance`: only the places that may come so near are looked at.
  std::optional<Projection> ProjectWithin(Point p, double tolerance) const;
  bool Contains(Point p, double tolerance = kResolution) const { return ProjectWithin(p, tolerance).has_value(); }

 private:
  // Among the extrema of the distance on the spans between samples that `spans` marks, or on all without it; none
  // when that is farther than `within`.
  std::optional<Projection> Nearest(Point p, const std::vector<bool>* spans, std::optional<double> within) const;

  Curve _curve;
  Samples _samples;
  // The last points projected, with their feet: the same ends are projected on one support again and again.
  mutable std::vector<std::pair<Point, Projection>> _feet;
};

// Remembers the supports that it last projected on. A solver projects the same ends again and again on supports that
// its trials rebuild the same, and each of those is sampled only once.
class SampledSupports {
 public:
  explicit SampledSupports(std::size_t capacity = 1) : _capacity(capacity) {}

  // As the curve's own.
  Projection Project(const Curve& curve, Point p);
  Projection ProjectOnSupport(const Curve& curve, Point p);
  Curve Between(const Curve& curve, Point start, Point end);

  struct Cut {
    Curve curve;
    Point start;
    Point end;
  };
  // As Between, for a curve and ends that differ by a little from those of a cut made before: each end is followed
  // from where it was, which costs far less than a projection on a curve sampled anew.
  Curve BetweenLike(const Curve& curve, Point start, Point end, const Cut& near);
  // Valid until the next call.
  const SampledCurve& Sampled(const Curve& curve);

 private:
  // Of the ends on the whole support; `near` gives where they were.
  Interval EndParameters(const Curve& curve, Point start, Point end, const Interval* near = nullptr);

  // The parameters of the ends of a cut made before. The differences that a solver takes cut the same curve between
  // the same ends again and again, each time from a curve that differs by a little.
  struct KnownCut {
    Curve curve;
    Point start;
    Point end;
    Interval parameters;
  };

  std::size_t _capacity;
  // The most recent first.
  std::vector<SampledCurve> _recent;
  std::vector<KnownCut> _cuts;
};

}  // namespace geometry
