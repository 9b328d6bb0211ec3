// How a sketch makes its elements.
#include "standalone/geometry/Constructions.h"
#include "standalone/sketch/Analytic.h"
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/sketch/Spline.h"

namespace model {
namespace {

using Ends = std::optional<std::pair<geometry::Point, geometry::Point>>;

// Closed and unbounded shapes have no ends. The helpers below take nullopt to mean a curve without
// limit points.
Ends EndsOf(const geometry::Curve& shape) {
  return shape.IsClosed() || !shape.IsBounded() ? std::nullopt : Ends({shape.Start(), shape.End()});
}

template <class T>
Handle<T> OfNewType(Handle<T> curve) {
  // Null passes through, so a factory can wrap a call that may have been refused.
  if (curve) curve->SetEltType(curve->Owner().GetNewEltType());
  return curve;
}

// The inputs of a curve that is limited by new points.
Features NewLimits(Sketch& sketch, const Ends& ends) {
  // Slot 0 stays null because no operator made the curve; the start goes in slot 1 and the end in
  // slot 2. A braced list is evaluated from left to right, so the start point gets the lower id.
  return ends ? Features{nullptr, sketch.AddPoint(ends->first), sketch.AddPoint(ends->second)} : Curve::Unlimited();
}

template <class T>
Handle<T> AddAnalytic(Sketch& sketch, const std::optional<Numbers>& numbers, const Ends& ends = {}) {
  // These tests must come before NewLimits, which adds points to the sketch: a refusal after that
  // would leave two points without a curve.
  if (!numbers || (ends && !(IsFinite(ends->first) && IsFinite(ends->second)))) return nullptr;
  return OfNewType(sketch.Add<T>(*numbers, NewLimits(sketch, ends)));
}

Handle<Circle> AddCircle(Sketch& sketch, const std::optional<geometry::Circle>& circle, const Ends& ends = {}) {
  return circle ? AddAnalytic<Circle>(sketch, NumbersOf(*circle), ends) : nullptr;
}

template <class T>
Handle<T> AddOpenConic(Sketch& sketch, Kind kind, const std::optional<Numbers>& numbers, geometry::Point start,
                       geometry::Point end) {
  if (!numbers || !IsFinite(start) || !IsFinite(end)) return nullptr;
  // The limit points go where this arc starts and ends, not to the start and end as they were
  // given.
  const geometry::Curve arc = SupportOf(kind, *numbers).Between(start, end);
  // Ends that fall together within the resolution leave no arc to limit. This too is settled
  // before a point is added.
  if (Distance(arc.Start(), arc.End()) <= geometry::kResolution) return nullptr;
  return AddAnalytic<T>(sketch, numbers, EndsOf(arc));
}

// Its ends are not limits, but what the shape is stretched between.
template <class T>
Handle<T> AddFreeShape(Sketch& sketch, const geometry::Curve& shape) {
  Features ends;
  // For a closed or unbounded shape no points are made, and the curve is built on none.
  if (const Ends at = EndsOf(shape)) ends = {sketch.AddPoint(at->first), sketch.AddPoint(at->second)};
  return OfNewType(sketch.Add<T>(shape, Curve::Unlimited(std::move(ends))));
}

// The pieces put in order and turned so that each starts where the one before ends; none if they form no one chain.
std::optional<std::vector<geometry::Curve>> Chain(std::vector<geometry::Curve> loose) {
  // There must be at least one piece, which CreateConcatenatedCurve sees to. The first piece is
  // never turned, so it sets the direction of the whole chain.
  std::vector<geometry::Curve> chain{loose.front()};
  loose.erase(loose.begin());
  // Removes the first loose piece that touches the joint and returns it turned so that it starts
  // there. Growth at the front reverses the result once more, so that the piece ends at the joint.
  // With a chain that starts at (0, 0), a piece from (0, 0) to (0, 1) is returned as it is, then
  // goes in front as (0, 1) to (0, 0).
  const auto takeFrom = [&](geometry::Point joint) -> std::optional<geometry::Curve> {
    for (auto piece = loose.begin(); piece != loose.end(); ++piece) {
      const bool starts = Distance(piece->Start(), joint) <= geometry::kResolution;
      if (!starts && Distance(piece->End(), joint) > geometry::kResolution) continue;
      // Copied before the erase, which invalidates the iterator; the loop is left at once for the
      // same reason.
      const geometry::Curve taken = starts ? *piece : piece->Reversed();
      loose.erase(piece);
      return taken;
    }
    return std::nullopt;
  };
  while (const auto next = takeFrom(chain.back().End())) chain.push_back(*next);
  while (const auto previous = takeFrom(chain.front().Start())) chain.insert(chain.begin(), previous->Reversed());
  // A piece that touches only an inner joint of the chain stays loose, so a branch makes the whole
  // request fail.
  return loose.empty() ? std::optional(std::move(chain)) : std::nullopt;
}

}  // namespace

// Points start as construction geometry, whatever type the sketch gives to new curves. The
// position is not tested here; CreatePoint does that before it calls.
Handle<Point> Sketch::AddPoint(ZAXMathPoint2D position) {
  const auto point = Add<Point>(position);
  point->SetEltType(EltType::Construction);
  return point;
}

// Picks the element type that matches the shape and gives it new points at its ends, if it has
// ends. What is none of the five analytic kinds becomes a composite curve.
Handle<Curve> Sketch::AddCurve(const geometry::Curve& shape) {
  const Ends ends = EndsOf(shape);
  if (const auto* line = shape.As<geometry::Line>()) {
    return AddAnalytic<Line>(*this, Numbers{line->origin, line->direction}, ends);
  }
  if (const auto* circle = shape.As<geometry::Circle>()) return AddCircle(*this, *circle, ends);
  if (const auto* e = shape.As<geometry::Ellipse>()) {
    return AddAnalytic<Ellipse>(*this, Numbers{e->center, e->axis, e->major, e->minor, e->sense}, ends);
  }
  if (const auto* p = shape.As<geometry::Parabola>()) {
    // A parabola has a single size, its focal length, which fills both places where the ellipse
    // and the hyperbola have major and minor.
    return AddAnalytic<Parabola>(*this, Numbers{p->apex, p->axis, p->focal, p->focal, p->sense}, ends);
  }
  if (const auto* h = shape.As<geometry::Hyperbola>()) {
    return AddAnalytic<Hyperbola>(*this, Numbers{h->center, h->axis, h->major, h->minor, h->sense}, ends);
  }
  return AddFreeShape<CompositeCurve>(*this, shape);
}

ZAXI2DPoint_var Sketch::CreatePoint(ZAXMathPoint2D position) {
  return IsFinite(position) ? AddPoint(position) : nullptr;
}

ZAXI2DLine_var Sketch::CreateLine(ZAXMathPoint2D start, ZAXMathPoint2D end) {
  return AddAnalytic<Line>(*this, Numbers{start, Direction(end - start)}, Ends({start, end}));
}

// Builds on the two points themselves where CreateLine makes new ones. The line becomes their
// user, so a change of either point reaches it.
ZAXI2DLine_var Sketch::CreateLineBetween(const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end) {
  Point* const from = Own<Point>(start);
  Point* const to = Own<Point>(end);
  // One point at both ends would give a zero vector, from which no direction follows.
  if (!from || !to || from == to) return nullptr;
  const Numbers numbers{from->GetPosition(), Direction(to->GetPosition() - from->GetPosition())};
  return OfNewType(Add<Line>(numbers, Features{nullptr, from, to}));
}

ZAXI2DLine_var Sketch::CreateUnlimitedLine(ZAXMathPoint2D origin, ZAXMathVector2D direction) {
  return AddAnalytic<Line>(*this, LineNumbers(origin, direction));
}

ZAXI2DCircle_var Sketch::CreateCircle(ZAXMathPoint2D center, double radius) {
  return AddCircle(*this, geometry::Circle{center, radius});
}

ZAXI2DCircle_var Sketch::CreateCircleThrough(ZAXMathPoint2D a, ZAXMathPoint2D b, ZAXMathPoint2D c) {
  const auto circle = geometry::CircleThrough(a, b, c);
  return circle ? CreateCircle(circle->center, circle->radius) : nullptr;
}

ZAXI2DCircle_var Sketch::CreateArc(ZAXMathPoint2D center, double radius, double startAngle, double endAngle) {
  // The angles serve only to place the limit points. With center (0, 0) and radius 2, a start
  // angle of 0 and an end angle of a quarter turn give limits at (2, 0) and (0, 2).
  return AddCircle(*this, geometry::Circle{center, radius},
                   Ends({center + Polar(radius, startAngle), center + Polar(radius, endAngle)}));
}

ZAXI2DCircle_var Sketch::CreateArcThrough(ZAXMathPoint2D start, ZAXMathPoint2D middle, ZAXMathPoint2D end) {
  // The middle point only helps to find the circle; no element is made for it.
  return AddCircle(*this, geometry::CircleThrough(start, middle, end), Ends({start, end}));
}

ZAXI2DCircle_var Sketch::CreateTangentArc(ZAXMathPoint2D start, ZAXMathVector2D tangent, ZAXMathPoint2D end) {
  return AddCircle(*this, geometry::CircleFromTangent(start, tangent, end), Ends({start, end}));
}

ZAXI2DEllipse_var Sketch::CreateEllipse(const ZAXEllipseData& data) {
  return AddAnalytic<Ellipse>(*this, NumbersOf(data));
}

ZAXI2DParabola_var Sketch::CreateParabola(const ZAXParabolaData& data, ZAXMathPoint2D start, ZAXMathPoint2D end) {
  return AddOpenConic<Parabola>(*this, Kind::Parabola, NumbersOf(data), start, end);
}

ZAXI2DHyperbola_var Sketch::CreateHyperbola(const ZAXHyperbolaData& data, ZAXMathPoint2D start, ZAXMathPoint2D end) {
  return AddOpenConic<Hyperbola>(*this, Kind::Hyperbola, NumbersOf(data), start, end);
}

ZAXI2DConicCurve_var Sketch::CreateConicCurve(const ZAXConicDefinition& definition) {
  return OfNewType(ConicCurve::Create(*this, definition));
}

ZAXI2DCstPoint_var Sketch::CreateControlPoint(ZAXMathPoint2D position) {
  if (!IsFinite(position)) return nullptr;
  const auto point = Add<ControlPoint>(position);
  point->SetEltType(EltType::Construction);
  return point;
}

ZAXI2DSplineCurve_var Sketch::CreateSpline(const ZAXList<ZAXI2DCstPoint_var>& points) {
  ZAXList<Handle<Feature>> inputs;
  // A point listed twice goes in once, so A, A, B counts as two points below. A point for which
  // Own gives null goes in as null, and one such entry refuses the whole spline.
  for (const auto& point : points) inputs.AppendUnique(Own(point));
  if (inputs.size() < Spline::kFewestPoints || inputs.Contains(nullptr)) return nullptr;
  return OfNewType(Add<Spline>(Curve::Unlimited(std::move(inputs))));
}

ZAXI2DConnectCurve_var Sketch::CreateConnectCurve(const ZAXConnectDefinition& definition) {
  return OfNewType(ConnectCurve::Create(*this, definition));
}

ZAXI2DOffsetCurve_var Sketch::CreateOffsetCurve(const ZAXI2DCurve_var& base, double offset) {
  Curve* const source = Own<Curve>(base);
  if (!source || !std::isfinite(offset)) return nullptr;
  // Computed before anything is added, so an offset that has no shape leaves the sketch as it was.
  const auto shape = geometry::OffsetOf(source->Shape(), offset, geometry::Corners::Sharp);
  if (!shape) return nullptr;
  Features inputs = NewLimits(*this, EndsOf(*shape));
  // Pads the list with null slots where there are no limits, so that the source lands in
  // kFirstSourceSlot either way.
  inputs.resize(DerivedCurve::kFirstSourceSlot);
  inputs.push_back(source);
  return OfNewType(Add<OffsetCurve>(*shape, std::move(inputs), offset));
}

ZAXI2DCurve_var Sketch::CreatePolyline(const std::vector<ZAXMathPoint2D>& vertices) {
  std::vector<ZAXMathPoint2D> distinct;
  for (const ZAXMathPoint2D vertex : vertices) {
    if (!IsFinite(vertex)) return nullptr;
    // The comparison is with the last vertex kept, not the last one given, so small steps add up.
    // If the resolution were 0.001, vertices at 0, 0.0006 and 0.0012 along a line would leave 0
    // and 0.0012.
    if (distinct.empty() || Distance(distinct.back(), vertex) > geometry::kResolution) distinct.push_back(vertex);
  }
  // Merging may leave a single vertex, which makes no line. A first vertex repeated at the end of
  // a loop stays, since only neighbors are compared.
  return distinct.size() < 2 ? nullptr : AddFreeShape<Polyline>(*this, geometry::Polyline(distinct));
}

ZAXI2DCurve_var Sketch::CreateConcatenatedCurve(const ZAXList<ZAXI2DCurve_var>& curves) {
  std::vector<geometry::Curve> pieces;
  std::unordered_set<const Curve*> seen;
  for (const auto& curve : curves) {
    const Curve* const own = Own<Curve>(curve);
    // A curve without ends has nothing to be joined at, and one such curve refuses the whole
    // request.
    if (!own || !EndsOf(own->Shape())) return nullptr;
    // A curve given twice counts once. Otherwise a lone curve from (0, 0) to (1, 0) would be
    // joined to its own copy, turned round, and the chain would run there and back.
    if (seen.insert(own).second) pieces.push_back(own->Shape());
  }
  auto chain = pieces.empty() ? std::nullopt : Chain(std::move(pieces));
  // The new curve is built on its own end points, not on the given curves. Those stay in the
  // sketch, and later changes to them do not reach it.
  return chain ? AddFreeShape<CompositeCurve>(*this, geometry::Composite(*std::move(chain))) : nullptr;
}

}  // namespace model
