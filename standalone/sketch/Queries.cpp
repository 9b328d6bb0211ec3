// What a sketch finds by position and by connection.
#include "host/constraint/Constraint.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

// Null for anything else, the axes and the tangent lines of splines among it.
Curve* AsDrawnCurve(Feature* feature) {
  Element* const element = feature ? feature->AsElement() : nullptr;
  const bool drawn = element && element->IsCurve() && !element->IsOfAxisSystem() && element->GetKind() != Kind::Tangent;
  return drawn ? static_cast<Curve*>(element) : nullptr;
}

// Sorting by Id puts repeats of a curve side by side, which std::unique needs to drop them. The
// entries must not be null.
ZAXList<ZAXI2DCurve_var> OldestFirst(std::vector<Curve*> curves) {
  std::ranges::sort(curves, {}, &Curve::Id);
  return {curves.begin(), std::unique(curves.begin(), curves.end())};
}

bool HoldsOnCurve(Feature& user) {
  const auto* constraint = QueryPointer<ZAXI2DConstraint>(&user);
  return constraint &&
         (constraint->GetCreationCode() == Cst::Coincident || constraint->GetCreationCode() == Cst::Midpoint);
}

// Connected accepts every curve given, since the caller has already found it among the point's
// users. The centre counts for EndingOrCentered only.
bool IsIncident(const Curve& curve, const Point* point, ZAXIncidence incidence) {
  return incidence == ZAXIncidence::Connected || curve.EndPoint(Side::Start) == point ||
         curve.EndPoint(Side::End) == point ||
         (incidence == ZAXIncidence::EndingOrCentered && curve.CenterPoint() == point);
}

}  // namespace

// The box search only narrows the candidates; the exact distance then decides, and a hit at just
// the reach still counts.
std::vector<Element*> Sketch::Pick(ZAXMathPoint2D position, double reach) const {
  struct Hit {
    Element* element;
    double distance;
    // Rounded, so that noise does not decide between elements that lie on one another.
    auto Rank() const {
      // The smallest rank comes first, and false sorts before true: points precede curves, and
      // other elements precede those of the axis system, whatever their distances. Distances of
      // 0.2 and 0.4 times kTouch both round to 0, so the complement of the Id decides, and the
      // newer element wins.
      return std::tuple(element->IsCurve(), element->IsOfAxisSystem(), std::round(distance / geometry::kTouch),
                        ~element->Id());
    }
  };
  std::vector<Hit> hits;
  for (Element* element : ElementsIn(ZAXMathBox2D::Around(position, reach))) {
    if (!element->IsShown() || !element->IsPickable()) continue;
    if (const double distance = element->DistanceTo(position); distance <= reach) hits.push_back({element, distance});
  }
  std::ranges::sort(hits, {}, &Hit::Rank);
  std::vector<Element*> elements;
  std::ranges::transform(hits, std::back_inserter(elements), &Hit::element);
  return elements;
}

// The answers run along the first curve, so swapping the arguments may change their order as well
// as their parameters. Null or foreign curves meet nowhere.
std::vector<ZAXCurveIntersection> Sketch::Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second,
                                                    ZAXCurveExtent extent) const {
  // Their own shapes: a copy of each for every pair would cost as much as many a meeting.
  const auto* firstCurve = QueryPointer<Curve>(first.GetImpl());
  const auto* secondCurve = QueryPointer<Curve>(second.GetImpl());
  if (!firstCurve || !secondCurve || firstCurve->IsNull() || secondCurve->IsNull()) return {};
  const geometry::Curve* a = &firstCurve->Shape();
  const geometry::Curve* b = &secondCurve->Shape();
  // Limits intersects the curves as bounded, by way of samples; any other extent intersects their
  // whole supports.
  const auto found = extent == ZAXCurveExtent::Limits
                         ? geometry::Intersect(_intersected.Sampled(*a), geometry::SampledCurve(*b))
                         : geometry::Intersect(a->Support(), b->Support());

  const auto convert = [&](const geometry::Crossing& crossing, ZAXIntersectionKind kind) {
    // Only single points found on the supports have their parameters unwrapped by each curve. Ends
    // of overlaps, and all that is found within limits, keep the parameters of the intersection.
    if (extent == ZAXCurveExtent::Limits || kind != ZAXIntersectionKind::Point) {
      return ZAXCurveIntersection{crossing.point, crossing.first, crossing.second, kind};
    }
    return ZAXCurveIntersection{crossing.point, a->Unwrap(crossing.first), b->Unwrap(crossing.second), kind};
  };
  std::vector<ZAXCurveIntersection> intersections;
  for (const auto& overlap : found.overlaps) {
    intersections.push_back(convert(overlap.start, ZAXIntersectionKind::OverlapStart));
    intersections.push_back(convert(overlap.end, ZAXIntersectionKind::OverlapEnd));
  }
  for (const auto& crossing : found.points) intersections.push_back(convert(crossing, ZAXIntersectionKind::Point));
  // Being stable, the sort leaves equal parameters in the order gathered: overlap ends before
  // points, and a start before its end.
  std::ranges::stable_sort(intersections, {}, &ZAXCurveIntersection::onFirst);
  return intersections;
}

// Hidden curves are listed too, unlike in GetCurvesThrough.
ZAXList<ZAXI2DCurve_var> Sketch::GetCurvesIn(const ZAXMathBox2D& box) const {
  std::vector<Curve*> curves;
  for (Element* element : ElementsIn(box.Inflated(geometry::kResolution))) {
    if (Curve* curve = AsDrawnCurve(element)) curves.push_back(curve);
  }
  return OldestFirst(std::move(curves));
}

// A null curve is the same as nothing, not even another null. Only a positive tolerance asks for
// nearness; zero or less asks for the stricter IsSame.
bool Sketch::IsSameCurve(const IDMCurve2D_var& first, const IDMCurve2D_var& second, double tolerance) const {
  const auto* a = QueryPointer<Curve>(first.GetImpl());
  const auto* b = QueryPointer<Curve>(second.GetImpl());
  if (!a || !b || a->IsNull() || b->IsNull()) return false;
  return a == b || (tolerance > 0 ? a->Shape().IsNear(b->Shape(), tolerance) : a->Shape().IsSame(b->Shape()));
}

// Many curves may hold the position in their boxes and few pass through it: only those are put in order, and a circle
// whose support passes far from it is not projected on.
ZAXList<ZAXI2DCurve_var> Sketch::GetCurvesThrough(ZAXMathPoint2D position) const {
  constexpr double kRounding = 1e-9;
  const auto passes = [&](const Curve& curve) {
    // With radius 10 and a position 13 from the centre, the gap of 3 rules the circle out without
    // a projection. An arc passes this test anywhere along its full circle, so the projection
    // within limits must still confirm it. kRounding widens the test slightly, so that rounding
    // here does not reject what the projection would accept.
    const auto* circle = curve.Shape().As<geometry::Circle>();
    if (circle && std::abs(Distance(position, circle->center) - circle->radius) > geometry::kResolution + kRounding)
      return false;
    return curve.Project(position, ZAXCurveExtent::Limits).distance <= geometry::kResolution;
  };
  std::vector<Curve*> curves;
  for (Element* element : ElementsIn(ZAXMathBox2D{position, position}.Inflated(geometry::kResolution))) {
    Curve* curve = AsDrawnCurve(element);
    if (curve && curve->IsShown() && passes(*curve)) curves.push_back(curve);
  }
  return OldestFirst(std::move(curves));
}

// The visitor answers whether to go on: false ends the visit, as when a caller has seen enough to
// know of a branch. Curves that are skipped answer true, so that they do not end it early.
void Sketch::VisitCurvesEndingAt(ZAXMathPoint2D position, const std::function<bool(Curve&)>& visit) const {
  _index.VisitCurvesEndingNear(position, [&](Element& element) {
    Curve* const curve = AsDrawnCurve(&element);
    if (!curve || !curve->IsShown()) return true;
    // The nearer end decides, so a curve with both ends here is visited for either.
    const double gap =
        std::min(Distance(curve->GetStartPosition(), position), Distance(curve->GetEndPosition(), position));
    return gap > geometry::kResolution || visit(*curve);
  });
}

// Passing goes by position alone and finds curves that have no link to the point. The other
// incidences go by the point's users, so a curve that merely runs through it is not found.
ZAXList<ZAXI2DCurve_var> Sketch::GetCurvesAt(const ZAXI2DPoint_var& point, ZAXIncidence incidence) const {
  const Point* const own = Own<Point>(point);
  if (!own) return {};
  if (incidence == ZAXIncidence::Passing) return GetCurvesThrough(own->GetPosition());

  std::vector<Curve*> curves;
  own->ForEachUser([&](Feature& user) {
    if (Curve* curve = AsDrawnCurve(&user)) {
      if (IsIncident(*curve, own, incidence)) curves.push_back(curve);
    } else if (incidence == ZAXIncidence::Connected && HoldsOnCurve(user)) {
      // A constraint does not tell which input is the curve, so its inputs are all tried; the
      // point itself drops out as no curve.
      for (const auto& input : user.Inputs()) {
        if (Curve* holder = AsDrawnCurve(input.Get())) curves.push_back(holder);
      }
    }
  });
  // The hidden lines that tie an offset to its base make no corner or branch.
  std::erase_if(curves, [](const Curve* curve) { return !curve->IsShown(); });
  // A curve that ends at the point and is also constrained to it was gathered twice, and is listed
  // once.
  return OldestFirst(std::move(curves));
}

}  // namespace model
