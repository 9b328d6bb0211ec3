// Which snaps an element can have, and the constraints that they become.
#include "host/assistant/Elements.h"
#include "host/constraint.h"
#include "host/constraint/Enabled.h"
#include "host/settings/SketcherSettings.h"
#include "host/sketch.h"
#include "standalone/assistant/Locus.h"
#include "standalone/assistant/Shape.h"

namespace {

using Type = ZAXSktCstType;
using Snap = std::optional<ZAXSktConstraint>;

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// Rounds each coordinate by itself: with a step of 10, (14, -17) goes to (10, -20).
ZAXMathPoint2D NearestNode(ZAXMathPoint2D position) {
  const double step = ZAXSketcherSettings::GetSketcherSettings()->GetGridStep();
  return {std::round(position.x / step) * step, std::round(position.y / step) * step};
}

// The guide runs through the reference point, so without one there is nothing to align with. It
// has no parent, as no element of the sketch is involved.
Snap Alignment(const ZAXISketchingElement& element, Type type, ZAXSktAccess access) {
  const auto from = element.GetReferencePoint();
  if (!from) return std::nullopt;
  return Snap({type, ZAXMathLine2D(*from, type == Type::Horizontal ? ZAXMathI2D : ZAXMathJ2D), nullptr, access});
}

Snap MidpointOf(const ZAXI2DLine_var& line) {
  // A line that lacks an end has no midpoint.
  if (!line || !line->GetStartPoint() || !line->GetEndPoint()) return std::nullopt;
  return Snap({Type::Midpoint, Midpoint(line->GetStartPosition(), line->GetEndPosition()), line});
}

// The radius at which a circle about `center` touches the other curve on the side of the cursor.
std::optional<double> TouchingRadius(ZAXMathPoint2D center, const ZAXBaseUnknown_var& other, ZAXMathPoint2D cursor) {
  if (const auto line = other.As<IDMLine2D>()) return line->GetLineData().DistanceTo(center);
  const auto circle = other.As<IDMCircle2D>();
  // About the same centre there is no direction from one circle to the other, so no touching point
  // can be named.
  if (!circle || Distance(center, circle->GetCenter()) <= kResolution) return std::nullopt;
  const ZAXMathVector2D outward = Unit(circle->GetCenter() - center) * circle->GetRadius();
  // Take a centre at (0, 0) and another circle about (10, 0) with radius 3. A cursor at (12, 1)
  // lies beyond the other centre and gives 13; one at (8, 0) gives 7.
  const bool isFarSide = Dot(cursor - circle->GetCenter(), outward) > 0;
  return Distance(center, circle->GetCenter() + (isFarSide ? outward : -outward));
}

ZAXI2DConstraint_var ConstrainPoint(const ZAXSktConstraint& snap, const IDMPoint2D_var& point) {
  // The point may be a different one from what the snap was found for, so a locus that it does not
  // lie on yields no constraint.
  if (!Contains(snap.locus, point->GetPosition())) return nullptr;
  switch (snap.type) {
    case Type::Coincident:
    case Type::OnCurve:
      return ConstrainIfEnabled(Cst::Coincident, point, snap.parent);
    case Type::Midpoint:
      return ConstrainIfEnabled(Cst::Midpoint, point, snap.parent);
    case Type::Coordinate: {
      // A position on the axis, at a coordinate of zero, becomes a coincidence, since a distance
      // of zero would not say the same. Elsewhere the distance to the axis is dimensioned.
      const bool isOnAxis = snap.parent.As<IDMLine2D>()->GetLineData().DistanceTo(point->GetPosition()) <= kResolution;
      return ConstrainIfEnabled(isOnAxis ? Cst::Coincident : Cst::Distance, point, snap.parent);
    }
    default:
      return nullptr;
  }
}

bool IsAlong(const ZAXSktLocus& locus, const IDMCurve2D_var& curve) {
  const auto* guide = std::get_if<ZAXMathLine2D>(&locus);
  const auto line = curve.As<IDMLine2D>();
  return guide && line && line->GetDirection().IsParallel(guide->direction, kResolution);
}

// A direction between two points that other curves or constraints hold already may be one constraint too many.
ZAXI2DConstraint_var ConstrainDirection(Cst type, const ZAXI2DCurve_var& line, const ZAXCstElement& other = {}) {
  // The line itself is one dependant of its end point, so more than one means that something else
  // uses the point too. The diagnosis is made when this is so at both ends; with one end free the
  // line can still turn.
  const auto isHeld = [](const ZAXI2DPoint_var& end) { return end && end->GetDependants().Size() > 1; };
  const auto constraint = ConstrainIfEnabled(type, line, other);
  return isHeld(line->GetStartPoint()) && isHeld(line->GetEndPoint()) ? UnlessOverDefining(constraint) : constraint;
}

ZAXI2DConstraint_var ConstrainCurve(const ZAXSktConstraint& snap, const ZAXI2DCurve_var& curve) {
  // The finished curve may no longer run along the guide, and constraining it then would turn it.
  if (snap.access == ZAXSktAccess::Line && !IsAlong(snap.locus, curve)) return nullptr;
  switch (snap.type) {
    case Type::Coincident:
    case Type::ThroughPoint: {
      const auto point = snap.parent.As<ZAXI2DPoint>();
      // A point that belongs to the curve already lies on it by construction and needs no
      // constraint.
      if (!point || curve->GetPoints().Contains(point)) return nullptr;
      if (curve->Project(point->GetPosition()).distance > kResolution) return nullptr;
      return UnlessOverDefining(ConstrainIfEnabled(Cst::Coincident, point, curve));
    }
    case Type::Horizontal:
    case Type::Vertical:
      // With point access the alignment was about a position, and gives the curve no direction of
      // its own.
      if (snap.access != ZAXSktAccess::Line) return nullptr;
      return ConstrainDirection(snap.type == Type::Horizontal ? Cst::Horizontal : Cst::Vertical, curve);
    case Type::Tangent: {
      // For two lines tangency comes down to being parallel. The snap was offered from a reference
      // point on the other line, so a line that starts there continues it.
      const bool areLines = curve.Is<IDMLine2D>() && snap.parent.Is<IDMLine2D>();
      return ConstrainDirection(areLines ? Cst::Parallel : Cst::Tangent, curve, snap.parent);
    }
    case Type::Coordinate:
      // An unlimited line through a typed position has no point to dimension, but may be parallel to the axis.
      if (curve->GetStartPoint() || !IsAlong(snap.locus, curve)) return nullptr;
      return ConstrainIfEnabled(Cst::Distance, curve, snap.parent);
    default:
      return nullptr;
  }
}

}  // namespace

// The kind of element found decides what is constrained, not the access asked for: a shape without
// a point at the position answers with its main curve. An element that is its own parent gets
// nothing, as it cannot be tied to itself.
ZAXBaseUnknown_var ZAXSktConstraint::CreateModel(ZAXISketchingElement& element) const {
  const auto subject = element.GetModelAccess(access, position);
  if (subject.IsNull() || subject == parent || (parent && parent.IsNull())) return nullptr;
  if (const auto point = subject.As<ZAXI2DPoint>()) {
    // A free point has room for the constraint, so the diagnosis is saved.
    return IsTied(point) ? UnlessOverDefining(ConstrainPoint(*this, point)) : ConstrainPoint(*this, point);
  }
  if (const auto curve = subject.As<ZAXI2DCurve>()) return ConstrainCurve(*this, curve);
  return nullptr;
}

// Alignments and other snaps without a parent add nothing, and a parent shared by several
// constraints is listed once.
ZAXListValZAXBaseUnknown_var ZAXSktModel::GetCstParents() const {
  ZAXListValZAXBaseUnknown_var parents;
  for (const auto* constraints : {&locks, &snaps}) {
    for (const auto& constraint : *constraints) {
      if (constraint.parent) parents.AppendUnique(constraint.parent);
    }
  }
  return parents;
}

Snap ZAXSketchingElementToolbox::GetCstOnPtAccess(ZAXISketchingElement& element, Type type, ZAXMathPoint2D cursor,
                                                  const ZAXBaseUnknown_var& other) {
  switch (type) {
    case Type::Grid:
      // The grid needs no other element, so this answers for any cursor position.
      return Snap({type, NearestNode(cursor)});
    case Type::Coincident:
      return other.Is<IDMPoint2D>() ? Snap({type, other.As<IDMPoint2D>()->GetPosition(), other}) : std::nullopt;
    case Type::Midpoint:
      return MidpointOf(other.As<ZAXI2DLine>());
    case Type::OnCurve:
      return other.Is<IDMCurve2D>() ? Snap(ZAXSktConstraint::OnCurve(other.As<IDMCurve2D>())) : std::nullopt;
    case Type::Horizontal:
    case Type::Vertical:
      // Where there is a line, it is the line that is aligned.
      if (element.GetGeomAccesses().Contains(ZAXSktAccess::Line)) return std::nullopt;
      return Alignment(element, type, ZAXSktAccess::Point);
    default:
      return std::nullopt;
  }
}

Snap ZAXSketchingElementToolbox::GetCstOnLineAccess(ZAXISketchingElement& element, Type type,
                                                    const ZAXBaseUnknown_var& other) {
  // These need no other element, so they are settled before the curve is looked at.
  if (type == Type::Horizontal || type == Type::Vertical) return Alignment(element, type, ZAXSktAccess::Line);

  const auto from = element.GetReferencePoint();
  const auto curve = other.As<IDMCurve2D>();
  // Tangency for a line is offered to the link element alone, and it needs the reference point as
  // the place where the two meet.
  if (type != Type::Tangent || !from || !curve || other != element.GetLinkElement()) return std::nullopt;
  const auto foot = curve->Project(*from, ZAXCurveExtent::Limits);
  // The reference point must lie on the curve within its limits. The tangent is taken at the foot,
  // so from a point elsewhere the guide would not touch the curve there.
  if (foot.distance > kResolution) return std::nullopt;
  return Snap({type, ZAXMathLine2D(*from, curve->EvalTangent(foot.parameter)), other, ZAXSktAccess::Line});
}

// The centre is settled by the element, so the snap determines a radius. The locus is the whole
// circle, and any cursor position on it gives that radius.
Snap ZAXSketchingElementToolbox::GetCstOnCircleAccess(ZAXISketchingElement& element, Type type, ZAXMathPoint2D cursor,
                                                      const ZAXBaseUnknown_var& other) {
  const auto circle = element.GetCircleData(cursor);
  if (!circle) return std::nullopt;
  std::optional<double> radius;
  if (type == Type::Tangent) radius = TouchingRadius(circle->center, other, cursor);
  if (type == Type::ThroughPoint && other.Is<IDMPoint2D>()) {
    radius = Distance(circle->center, other.As<IDMPoint2D>()->GetPosition());
  }
  // A line through the centre or a point on it gives a radius of zero, which is no circle.
  if (!radius || *radius <= kResolution) return std::nullopt;
  return Snap({type, ZAXSktCircleData{circle->center, *radius}, other, ZAXSktAccess::Circle});
}
