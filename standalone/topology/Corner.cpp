// Corner arcs, and the relimitation of the two curves that a corner or a chamfer joins.
#include "host/sketch/Services.h"
#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/topology/Ends.h"

using namespace topology;

namespace {

using geometry::kResolution;

std::optional<geometry::Curve> CornerShape(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                                           std::optional<ZAXMathPoint2D> point, std::optional<double> radius) {
  const auto a = model::ShapeOf(first);
  const auto b = model::ShapeOf(second);
  if (!a || !b || first == second) return std::nullopt;
  if (radius) return geometry::CornerOfRadius(*a, *b, *radius, point);
  return point ? geometry::CornerThrough(*a, *b, *point) : std::nullopt;
}

// One of the two curves, as it lies to the joint before anything is changed.
struct Leg {
  ZAXI2DCurve_var curve;
  ZAXCornerTrim trim = ZAXCornerTrim::None;
  std::optional<geometry::Curve> shape;  // none without a curve
  ZAXCurveEnd jointEnd = ZAXCurveEnd::None;
  ZAXMathPoint2D foot;                     // where that end of the joint is
  double parameter = 0;                    // of the foot
  ZAXCurveEnd facing = ZAXCurveEnd::None;  // its end on the side of the corner

  bool IsTrimmed() const { return trim >= ZAXCornerTrim::Trim; }
  ZAXMathLine2D Tangent() const { return {foot, shape->TangentAt(parameter)}; }
  // The length from the foot to one of its ends; negative when the foot lies beyond that end.
  double LengthTo(ZAXCurveEnd end) const {
    return end == ZAXCurveEnd::Start ? shape->Length(shape->Limits().first, parameter)
                                     : shape->Length(parameter, shape->Limits().last);
  }
};

using Legs = std::array<Leg, 2>;

Leg LegOf(const ZAXCornerSide& side, const geometry::Curve& joint, ZAXCurveEnd jointEnd) {
  Leg leg{.curve = side.curve, .shape = model::ShapeOf(side.curve), .jointEnd = jointEnd};
  leg.foot = jointEnd == ZAXCurveEnd::Start ? joint.Start() : joint.End();
  if (!leg.shape) return leg;
  leg.parameter = leg.shape->ProjectOnSupport(leg.foot).parameter;
  // One cut does not open a closed curve.
  if (side.curve->IsModifiable() && !side.curve.Is<ZAXI2DDirection>() && !leg.shape->IsClosed()) leg.trim = side.trim;
  return leg;
}

double Gap(const Legs& legs) {
  double gap = 0;
  for (const Leg& leg : legs) gap += leg.shape ? Distance(leg.shape->PointAt(leg.parameter), leg.foot) : 0;
  return gap;
}

// An arc goes on toward the corner. A chamfer may lean back, so there the tangents of the two curves tell.
ZAXCurveEnd FacingEnd(const Leg& leg, const Leg& other, const geometry::Curve& joint) {
  const geometry::Interval limits = joint.Limits();
  ZAXMathVector2D toCorner =
      leg.jointEnd == ZAXCurveEnd::Start ? joint.TangentAt(limits.first) : -joint.TangentAt(limits.last);
  if (joint.As<geometry::Line>() && other.shape) {
    if (const auto apex = leg.Tangent().Intersect(other.Tangent())) toCorner = *apex - leg.foot;
  }
  return Dot(toCorner, leg.Tangent().direction) < 0 ? ZAXCurveEnd::Start : ZAXCurveEnd::End;
}

Legs LegsOf(const ZAXCornerSide& first, const ZAXCornerSide& second, const geometry::Curve& joint) {
  const Legs direct{LegOf(first, joint, ZAXCurveEnd::Start), LegOf(second, joint, ZAXCurveEnd::End)};
  const Legs crossed{LegOf(first, joint, ZAXCurveEnd::End), LegOf(second, joint, ZAXCurveEnd::Start)};
  Legs legs = Gap(crossed) < Gap(direct) - kResolution ? crossed : direct;
  for (const int i : {0, 1}) {
    if (legs[i].shape) legs[i].facing = FacingEnd(legs[i], legs[1 - i], joint);
  }
  return legs;
}

// The point where the two curves meet behind the joint, for the trims that reach it; null when they do not meet.
ZAXI2DPoint_var ApexOf(const Legs& legs, const geometry::Curve& joint) {
  const auto needsApex = [](const Leg& leg) {
    return leg.trim == ZAXCornerTrim::StandardLine || leg.trim == ZAXCornerTrim::ConstructionLine;
  };
  if (std::ranges::none_of(legs, needsApex) || !legs[0].shape || !legs[1].shape) return nullptr;
  const auto crossings = geometry::Intersect(legs[0].shape->Support(), legs[1].shape->Support()).points;
  if (crossings.empty()) return nullptr;
  const ZAXMathPoint2D apex = std::ranges::min(crossings, {}, [&](const geometry::Crossing& at) {
                                return Distance(at.point, joint.Middle());
                              }).point;
  for (const Leg& leg : legs) {
    if (const auto existing = EndAt(leg.curve, apex)) return existing;
  }
  return legs[0].curve->GetSketch()->CreatePoint(apex);
}

// The construction piece that goes on from the joint, on the side that the curve gives up. Null `to` is its own end.
void AddConstructionPiece(const Leg& leg, const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to, bool constrain) {
  const auto piece =
      leg.facing == ZAXCurveEnd::End ? CopyBetween(leg.curve, from, to) : CopyBetween(leg.curve, to, from);
  piece->SetEltType(EltType::Construction);
  if (constrain) HoldOnOneSupport(leg.curve, piece);
}

// Answers the former end of the curve if that lives on by itself.
ZAXI2DPoint_var Relimit(const Leg& leg, const ZAXI2DCurve_var& joint, const ZAXI2DPoint_var& apex, bool constrain) {
  if (!leg.IsTrimmed()) return nullptr;
  if (leg.trim == ZAXCornerTrim::StandardLine && apex) return MoveEnd(leg.curve, leg.facing, apex);

  const auto foot = GetCurveEnd(joint, leg.jointEnd);
  if (leg.trim == ZAXCornerTrim::ConstructionLine && apex) AddConstructionPiece(leg, foot, apex, constrain);
  const bool keepsCutOff = leg.trim == ZAXCornerTrim::ConstructionLineNoTrim && leg.LengthTo(leg.facing) > kResolution;
  if (keepsCutOff) AddConstructionPiece(leg, foot, nullptr, constrain);

  if (const auto farEnd = EndAt(leg.curve, leg.foot); farEnd && farEnd != GetCurveEnd(leg.curve, leg.facing)) {
    // Nothing is left of the curve: the joint takes its place.
    MoveEnd(joint, leg.jointEnd, farEnd);
    ZAXSkmRestrictedServices::Delete(leg.curve);
    return nullptr;
  }
  const auto former = MoveEnd(leg.curve, leg.facing, foot);
  return keepsCutOff || (apex && former == apex) ? nullptr : former;
}

}  // namespace

ZAXI2DCircle_var ZAXSkmRelimitation::CreateCorner(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                                                  std::optional<ZAXMathPoint2D> point, std::optional<double> radius) {
  const auto arc = CornerShape(first, second, point, radius);
  return arc ? first.As<model::Curve>()->Owner().AddCurve(*arc).As<ZAXI2DCircle>() : nullptr;
}

bool ZAXSkmRelimitation::UpdateCorner(const ZAXI2DCircle_var& corner, const ZAXI2DCurve_var& first,
                                      const ZAXI2DCurve_var& second, std::optional<ZAXMathPoint2D> point,
                                      std::optional<double> radius) {
  const auto present = model::ShapeOf(corner);
  const auto* circle = present ? present->As<geometry::Circle>() : nullptr;
  // Its centre keeps it in its wedge, and where the curves run side by side, in its place along them.
  const auto arc = circle ? CornerShape(first, second, point.value_or(circle->center), radius) : std::nullopt;
  if (!arc) return false;
  const geometry::Circle& made = *arc->As<geometry::Circle>();
  if (!corner->SetCircleData(made.center, made.radius)) return false;
  corner->PlaceStartPoint(arc->Start());
  corner->PlaceEndPoint(arc->End());
  if (corner->IsDirect() != (made.sense > 0)) corner->Complement();
  return true;
}

bool ZAXSkmRelimitation::CanRelimitCorner(const ZAXI2DCurve_var& joint, const ZAXCornerSide& first,
                                          const ZAXCornerSide& second) {
  const auto shape = model::ShapeOf(joint);
  if (!shape || !joint->GetStartPoint() || !joint->GetEndPoint() || first.curve.IsNull() ||
      (second.curve && second.curve.IsNull())) {
    return false;
  }
  return std::ranges::none_of(LegsOf(first, second, *shape), [](const Leg& leg) {
    return leg.IsTrimmed() && leg.LengthTo(Opposite(leg.facing)) < -kResolution;
  });
}

std::optional<std::array<ZAXCurveEnd, 2>> ZAXSkmRelimitation::RelimitCorner(const ZAXI2DCurve_var& joint,
                                                                            const ZAXCornerSide& first,
                                                                            const ZAXCornerSide& second,
                                                                            bool constrain) {
  if (!CanRelimitCorner(joint, first, second)) return std::nullopt;
  const auto shape = model::ShapeOf(joint);
  const Legs legs = LegsOf(first, second, *shape);
  const auto apex = ApexOf(legs, *shape);
  const std::array formerEnds{Relimit(legs[0], joint, apex, constrain), Relimit(legs[1], joint, apex, constrain)};
  if (constrain) {
    for (const int i : {0, 1}) {
      HoldOn(GetCurveEnd(joint, legs[i].jointEnd), legs[i].curve);
      // Dimensions and neighbours that were on the old corner must still see the curve go through it.
      HoldOn(formerEnds[i], legs[i].curve);
      if (!legs[i].IsTrimmed()) HoldOn(apex, legs[i].curve);
    }
  }
  return std::array{legs[0].facing, legs[1].facing};
}
