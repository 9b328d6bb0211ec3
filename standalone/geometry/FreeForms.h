// The curves that are not analytic. Each function gives the whole curve, and is cheap enough for a solver's inner loop.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "standalone/geometry/Curve.h"

namespace geometry {

struct SplinePoint {
  Point point;
  std::optional<Vector> tangent;    // along the travel; only its direction counts
  std::optional<double> curvature;  // positive to the left of the travel
};

// The curvature-continuous spline through at least one point. Neighbours may coincide.
Curve Spline(std::span<const SplinePoint> points, bool closed = false);
// The parameter of each point on that spline: the length of the chords up to it.
std::vector<double> SplineParameters(std::span<const SplinePoint> points);

// A number of a spline point that shapes the spline: a coordinate, or the angle of an imposed tangent, which turns
// it to the left.
enum class SplineInput { X, Y, TangentAngle };

// How the spline through some points moves with each input of each of them.
class SplineMotions {
 public:
  SplineMotions(std::vector<SplinePoint> points, bool closed);

  // The derivative by one input of one point of the spline's position and first two derivatives, at a share of its
  // parameter's range, with the parameter itself running from 0 to 1. Null where the spline is a mere point, or the
  // point has no tangent to turn.
  std::function<Jet(double share)> By(std::size_t point, SplineInput input) const;

 private:
  struct Base;
  std::shared_ptr<const Base> _base;
};

enum class Continuity { Point = 0, Tangent = 1, Curvature = 2 };

// One end of a blend, seen from the curve that it continues.
struct BlendEnd {
  Point point;
  Vector direction;      // out of that curve and into the blend
  double curvature = 0;  // positive to the left of `direction`
  Continuity continuity = Continuity::Tangent;
  double tension = 1;

  // `orientation` is 1 to go on the way the curve runs, -1 to go against it.
  static BlendEnd On(const Jet& jet, int orientation, Continuity continuity, double tension) {
    return {jet.point, jet.Tangent() * orientation, jet.Curvature() * orientation, continuity, tension};
  }
};

// The polynomial of least degree that joins two ends, on [0, 1].
Curve Blend(const BlendEnd& start, const BlendEnd& end);

// An arc of any conic, as a rational quadratic on [0, 1]. Constructions.h makes them.
struct ConicArc {
  Point start;
  Point shoulder;  // where the tangent is parallel to the chord, at parameter 1/2
  Point end;
  double weight = 1;  // above -1; below 1 an ellipse (half of it at 0), 1 a parabola, above 1 a hyperbola

  // How far the shoulder is on the way from the middle of the chord to where the end tangents meet.
  double Rho() const { return weight / (1 + weight); }
};

Curve Conic(const ConicArc& arc);

// Through at least two points; the parameter is the length. Closed when the last point is the first.
Curve Polyline(std::span<const Point> points);
// At least one piece, each starting where the one before ends. The parameter starts at 0 and runs through theirs.
// Closed when the last piece ends where the first starts.
Curve Composite(std::vector<Curve> pieces);

// The same curve but for rounding, which tells no curve from another: of the same kinds of supports where the pieces
// of a chain are, with numbers that differ by no more than rounding makes of them, the limits of parameters of up to
// `reach`. The parameters of two such chains may differ as much as they like.
bool IsAlike(const Curve& a, const Curve& b, double reach = 0);

// The parameters at which a curve's derivative is level or upright, by the curve's limits: where its box is reached.
// They depend on nothing but the derivatives, so forms whose derivatives are the same to the last bit, as the images of
// one form by maps that differ by a translation alone, can share them.
class Extremes {
 public:
  // Of these limits; `find` gives them the first time.
  template <class Find>
  const std::vector<double>& Of(Interval limits, const Find& find) {
    const auto known = std::ranges::find_if(_known, [&](const auto& entry) {
      return IsSameBits(entry.first.first, limits.first) && IsSameBits(entry.first.last, limits.last);
    });
    if (known != _known.end()) return known->second;
    std::vector<double> found = find();
    constexpr std::size_t kKept = 4;
    if (_known.size() == kKept) _known.pop_back();
    return _known.emplace(_known.begin(), limits, std::move(found))->second;
  }

 private:
  std::vector<std::pair<Interval, std::vector<double>>> _known;  // the latest first
};

// What a support that is not analytic has to tell.
class FreeForm {
 public:
  virtual ~FreeForm() = default;

  virtual Interval Domain() const = 0;
  virtual bool IsPeriodic() const { return false; }
  // The domain ends only because it has to, like that of a line.
  virtual bool IsEndless() const { return false; }
  // Made of other curves, so it may have corners and share some spans with another curve.
  virtual bool IsChain() const { return false; }
  // Within the domain.
  virtual Jet Evaluate(double t) const = 0;
  // Within the domain: the first derivative alone, as Evaluate gives it, where that costs less.
  virtual Vector Velocity(double t) const { return Evaluate(t).d1; }
  // Within the domain, where the form can tell it.
  virtual std::optional<Vector> ThirdDerivative(double) const { return std::nullopt; }
  // The ends of the domain and, between them, the parameters that cut it into simple smooth spans.
  virtual std::vector<double> Breaks() const = 0;
  // Those of them within `window`, for a piece of a long chain.
  virtual std::vector<double> BreaksWithin(Interval window) const {
    std::vector<double> breaks = Breaks();
    std::erase_if(breaks, [&](double t) { return !window.Contains(t); });
    return breaks;
  }
  // Made from the same numbers, so that it gives the same results to the last bit.
  virtual bool IsSame(const FreeForm& other) const { return &other == this; }
  // Shared with the forms whose derivatives are this one's; null where there are none.
  virtual Extremes* SharedExtremes() const { return nullptr; }
};

// The work of `Curve` on supports that have no closed form for it.
std::shared_ptr<const FreeForm> OffsetForm(Curve support, double distance);
std::shared_ptr<const FreeForm> MappedForm(std::shared_ptr<const FreeForm> form, const ZAXMathTransformation2D& map,
                                           bool reversed);

}  // namespace geometry
