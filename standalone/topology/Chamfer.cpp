/*
 * Finds where a chamfer between two curves ends, and creates, updates or reads such a line.
 * FindChamfer turns the curves into two arms, which run from the corner along the curves'
 * supports, and Fit then places an end on each. A missing length, or one asked of the chamfer
 * itself, is found by Smallest, which tries growing lengths. Failure travels as an empty optional,
 * or as NAN within the search, and leaves Create with a null line and Update with false.
 */
#include "host/geometry/Chamfer.h"

#include "standalone/geometry/Intersection.h"
#include "standalone/geometry/Roots.h"
#include "standalone/sketch/Sketch.h"

namespace {

using geometry::Curve;
using geometry::kResolution;
using geometry::kTouch;
using geometry::Point;
using geometry::Vector;

// On the first curve and on the second.
using Ends = std::array<Point, 2>;
using Curves = std::array<Curve, 2>;

// The half of a support on which an end of the chamfer lies.
struct Arm {
  Curve support;
  double corner = 0;  // its parameter
  int way = 1;        // 1 when the parameter rises away from the corner

  Point Corner() const { return support.PointAt(corner); }
  Vector Outward(double t) const { return support.TangentAt(t) * way; }
  // Grows with the way from the corner; negative behind it.
  double Progress(double t) const {
    // On a periodic support the way round closes: with a period of 360, a corner at 350 and way 1,
    // parameter 10 gives -340, wrapped to 20.
    const double progress = (t - corner) * way;
    return support.IsPeriodic() ? Wrap(progress, 0, support.Period()) : progress;
  }

  // The parameter of its first meeting with `other`.
  std::optional<double> Meet(const Curve& other) const {
    std::optional<double> best;
    for (const geometry::Crossing& at : geometry::Intersect(support, other, kTouch).points) {
      if (Progress(at.first) >= 0 && (!best || Progress(at.first) < Progress(*best))) best = at.first;
    }
    return best;
  }
  // The length is the straight distance from the corner, not the way along a curved support.
  std::optional<double> At(double length) const { return Meet(Curve(geometry::Circle{Corner(), length})); }
};
using Arms = std::array<Arm, 2>;

double NearerEnd(const Curve& curve, Point to) {
  return Distance(curve.Start(), to) < Distance(curve.End(), to) ? curve.Limits().first : curve.Limits().last;
}

// From the corner nearest to `near`, or else the one that the curves come nearest to. Each arm runs where most of its
// curve is.
Arms ArmsOf(const Curves& curves, const std::optional<Ends>& near) {
  Arms arms{Arm{curves[0].Support()}, Arm{curves[1].Support()}};
  const auto crossings = geometry::Intersect(arms[0].support, arms[1].support).points;
  if (crossings.empty()) {
    // The supports do not meet, so each arm gets an end of its own curve as corner. The first must
    // be set before the second, which may look for the end nearest to it.
    arms[0].corner = NearerEnd(curves[0], near ? (*near)[0] : curves[1].Middle());
    arms[1].corner = NearerEnd(curves[1], near ? (*near)[1] : arms[0].Corner());
  } else {
    const geometry::Crossing corner = std::ranges::min(crossings, {}, [&](const geometry::Crossing& at) {
      // Without points to go by, a crossing that lies on both curves has a sum of zero and wins.
      return near ? Distance(at.point, (*near)[0]) + Distance(at.point, (*near)[1])
                  : curves[0].Project(at.point).distance + curves[1].Project(at.point).distance;
    });
    arms[0].corner = curves[0].Unwrap(corner.first);
    arms[1].corner = curves[1].Unwrap(corner.second);
  }
  // With limits 0 to 10 and the corner at 8, the middle 5 lies below it, so the way is -1.
  for (const int i : {0, 1}) arms[i].way = curves[i].Limits().Middle() < arms[i].corner ? -1 : 1;
  return arms;
}

// Each arm of the wedge leaves the other curve on the side of the point.
Arms ArmsAround(const Curves& curves, Point inside) {
  Arms arms = ArmsOf(curves, Ends{inside, inside});
  if (Distance(arms[0].Corner(), arms[1].Corner()) > kResolution) return arms;
  for (const int i : {0, 1}) {
    const Arm& other = arms[1 - i];
    const geometry::Projection foot = other.support.ProjectOnSupport(inside);
    const double side = Cross(other.support.TangentAt(foot.parameter), inside - foot.point);
    const double leaving = Cross(other.support.TangentAt(other.corner), arms[i].Outward(arms[i].corner));
    // Where the other curve runs along x and the point lies above it, side is positive; an arm
    // that leaves downwards has a negative leaving and is turned round. Values near zero tell no
    // side and change nothing.
    if (std::abs(side) > kTouch && std::abs(leaving) > kTouch && side * leaving < 0) arms[i].way *= -1;
  }
  return arms;
}

Arms ArmsOfChamfer(const Curves& curves, const Ends& ends) {
  Arms arms = ArmsOf(curves, ends);
  for (const int i : {0, 1}) {
    double ahead = arms[i].support.ProjectOnSupport(ends[i]).parameter - arms[i].corner;
    // The shorter way round counts: 350 of a period of 360 becomes -10, so the way is -1.
    if (const double period = arms[i].support.Period(); period > 0) ahead = Wrap(ahead, -period / 2, period);
    arms[i].way = ahead < 0 ? -1 : 1;
  }
  return arms;
}

std::optional<Ends> ByLengths(const Arms& arms, double first, double second) {
  const auto start = arms[0].At(first);
  const auto end = arms[1].At(second);
  if (!start || !end) return std::nullopt;
  return Ends{arms[0].support.PointAt(*start), arms[1].support.PointAt(*end)};
}

std::optional<Ends> ByAngle(const Arms& arms, double length, double angle) {
  const auto start = arms[0].At(length);
  if (!start || angle >= ZAXPI) return std::nullopt;
  // A little way along the second arm, so that a tangent corner has a side too.
  constexpr double kStep = 1e-3;
  const Vector across = arms[1].support.PointAt(arms[1].corner + kStep * arms[1].way) - arms[0].Corner();
  // The angle opens towards the second arm. With the first arm along x and the second along y,
  // Cross is positive, so the way back to the corner is turned by -45 degrees for an angle of 45
  // and the chamfer rises to the second arm.
  const double turn = Cross(arms[0].Outward(arms[0].corner), across) < 0 ? angle : -angle;
  const Point from = arms[0].support.PointAt(*start);
  // The tangent is taken at the start, as a curved arm may have turned since the corner. The
  // segment of length kFar serves as a ray.
  const auto end = arms[1].Meet(Curve::Segment(from, from + Rotate(-arms[0].Outward(*start), turn) * geometry::kFar));
  if (!end) return std::nullopt;
  return Ends{from, arms[1].support.PointAt(*end)};
}

// Of the chamfers that `sized` gives for growing lengths, the first for which `miss` is zero.
template <class Sized, class Miss>
std::optional<Ends> Smallest(const Sized& sized, const Miss& miss) {
  constexpr double kFinestGrowth = 1.001;
  const auto missAt = [&](double length) {
    const auto ends = sized(length);
    // NAN makes the product of two misses NAN as well, which does not pass for a change of sign.
    return ends ? miss(*ends) : NAN;
  };
  double growth = 2;
  double low = kResolution;
  double lowMiss = missAt(low);
  while (low < geometry::kFar && growth > kFinestGrowth) {
    const double high = low * growth;
    const double highMiss = missAt(high);
    if (lowMiss * highMiss <= 0) {
      const auto ends = sized(highMiss == 0 ? high : geometry::RootBetween(missAt, low, lowMiss, high, highMiss));
      // A change of sign may also be a jump, so the miss is measured again.
      if (ends && std::abs(miss(*ends)) <= kTouch) return ends;
    }
    if (std::isnan(highMiss) && !std::isnan(lowMiss)) {
      // Growth falls from 2 to 1.41, 1.19 and so on, with low unchanged, until a step fits or the
      // growth is too fine to go on.
      growth = std::sqrt(growth);  // The curves run out somewhere in between.
    } else {
      low = high;
      lowMiss = highMiss;
    }
  }
  return std::nullopt;
}

double DefaultAngle(const Arms& arms) {
  // In a wider wedge 45 degrees would be lopsided, or miss the second curve.
  constexpr double kWidest = 120 * ZAXDegreeToRadian;
  const double opening = std::abs(arms[0].Outward(arms[0].corner).AngleTo(arms[1].Outward(arms[1].corner)));
  // An opening of 90 degrees gives 45; one of 150 gives 15, which between straight arms is the
  // same at both ends.
  return opening <= kWidest ? ZAXPI / 4 : (ZAXPI - opening) / 2;
}

double AngleOf(const Arm& arm, const Ends& ends) {
  return std::abs((ends[0] - ends[1]).AngleTo(arm.Outward(arm.support.ProjectOnSupport(ends[0]).parameter)));
}

std::optional<Ends> Fit(const Arms& arms, const ZAXChamferRequest& request, const std::optional<Ends>& present) {
  const auto passing = [&](const auto& sized) -> std::optional<Ends> {
    if (!request.through) return std::nullopt;
    // The signed distance changes sign as the line sweeps over the point, which the search needs.
    return Smallest(
        sized, [&](const Ends& ends) { return ZAXMathLine2D(ends[0], ends[1]).SignedDistanceTo(*request.through); });
  };
  const bool keepsProportions = present && !request.through;

  if (request.type == ZAXChamferType::TwoLengths) {
    if (request.first && (request.second || !request.through)) {
      // The floor keeps the ratio from dividing by zero. Present lengths 4 and 2 with a first of 6
      // give a second of 3.
      const auto lengthOf = [&](int i) { return std::max(Distance((*present)[i], arms[i].Corner()), kResolution); };
      const double ratio = keepsProportions ? lengthOf(1) / lengthOf(0) : 1;
      return ByLengths(arms, *request.first, request.second.value_or(*request.first * ratio));
    }
    // A length that was given stays fixed while the missing one grows; with neither, both are
    // equal.
    return passing([&](double length) {
      return ByLengths(arms, request.first.value_or(length), request.second.value_or(length));
    });
  }

  const double angle = request.second.value_or(keepsProportions ? AngleOf(arms[0], *present) : DefaultAngle(arms));
  const auto sized = [&](double length) { return ByAngle(arms, length, angle); };
  if (!request.first) return passing(sized);
  if (request.type == ZAXChamferType::LengthAndAngle) return sized(*request.first);
  // Here the first value is the length of the chamfer itself, which follows from the length on the
  // first arm, so that one is searched for.
  return Smallest(sized, [&](const Ends& ends) { return Distance(ends[0], ends[1]) - *request.first; });
}

std::optional<Ends> FindChamfer(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                                const ZAXChamferRequest& request, const std::optional<Ends>& present) {
  const auto a = model::ShapeOf(first);
  const auto b = model::ShapeOf(second);
  // A missing value counts as 1 here, so only given ones of zero or less are refused.
  if (!a || !b || first == second || request.first.value_or(1) <= 0 || request.second.value_or(1) <= 0) {
    return std::nullopt;
  }
  const Curves curves{*a, *b};
  const auto inside = request.through ? request.through : request.inside;
  // A point decides before the present chamfer, and that before the curves alone.
  const Arms arms = inside    ? ArmsAround(curves, *inside)
                    : present ? ArmsOfChamfer(curves, *present)
                              : ArmsOf(curves, {});
  const auto ends = Fit(arms, request, present);
  return ends && Distance((*ends)[0], (*ends)[1]) > kResolution ? ends : std::nullopt;
}

Ends EndsOf(const ZAXI2DLine_var& line) { return {line->GetStartPosition(), line->GetEndPosition()}; }

}  // namespace

ZAXI2DLine_var ZAXSkmChamfer::Create(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                                     const ZAXChamferRequest& request) {
  const auto ends = FindChamfer(first, second, request, std::nullopt);
  return ends ? first->GetSketch()->CreateLine((*ends)[0], (*ends)[1]) : nullptr;
}

bool ZAXSkmChamfer::Update(const ZAXI2DLine_var& chamfer, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                           const ZAXChamferRequest& request) {
  const auto ends = chamfer.IsNull() ? std::nullopt : FindChamfer(first, second, request, EndsOf(chamfer));
  return ends && chamfer->PlaceStartPoint((*ends)[0]) && chamfer->PlaceEndPoint((*ends)[1]);
}

std::array<ZAXMathPoint2D, 2> ZAXSkmChamfer::GetCorners(const ZAXI2DLine_var& chamfer, const ZAXI2DCurve_var& first,
                                                        const ZAXI2DCurve_var& second) {
  // Both curves must have a shape, or value() throws. The corners are one point where the supports
  // cross, otherwise an end of each curve.
  const Arms arms = ArmsOf({model::ShapeOf(first).value(), model::ShapeOf(second).value()}, EndsOf(chamfer));
  return {arms[0].Corner(), arms[1].Corner()};
}
