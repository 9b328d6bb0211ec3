/*
 * Builds the shape of a sketch curve by taking a support from the derived kind and cutting it at
 * the limit points, then answers geometric queries from that cached shape. Building reads points
 * and other curves through Values, so the same code runs on the model's numbers or on a solver's
 * trial ones. Edits check the request first, let the curve keep its shape where an input is about
 * to go, and only then change the input slots.
 */
#include "standalone/sketch/Curve.h"

#include "standalone/sketch/Sketch.h"
#include "standalone/sketch/Spline.h"

namespace model {

geometry::Point Values::PositionOf(const Point& point) const { return point.GetPosition(); }

std::optional<geometry::Vector> Values::TangentOf(const ControlPoint& point) const { return point.Tangent(); }

geometry::Curve Values::ShapeOf(const Curve& curve) const { return curve.Shape(); }

geometry::Projection Values::Project(const geometry::Curve& shape, geometry::Point p) const { return shape.Project(p); }

std::optional<geometry::Curve> ShapeOf(const ZAXBaseUnknown_var& curve) {
  const auto* own = QueryPointer<Curve>(curve.GetImpl());
  return own && !own->IsNull() ? std::optional(own->Shape()) : std::nullopt;
}

// Shifts the own inputs up by three empty slots, for the operator and the two limits: two own
// inputs give a list of five, the first of them in slot 3.
Features Curve::Unlimited(Features own) {
  own.insert(own.begin(), kFirstOwnSlot, nullptr);
  return own;
}

const geometry::Curve& Curve::Shape() const {
  // Built on first demand from the model's values; Invalidate empties the cache. The reference
  // that is returned does not outlive that.
  if (!_shape) _shape = BuildShape(Values());
  return *_shape;
}

ZAXMathBox2D Curve::Box() const {
  // NaN in the low corner marks a box that is not worked out yet.
  if (std::isnan(_box.low.x)) _box = Shape().Box();
  return _box;
}

geometry::Curve Curve::BuildShape(const Values& values) const { return CutShape(BuildSupport(values), values); }

geometry::Curve Curve::CutShape(const geometry::Curve& support, const Values& values) const {
  const Point* start = Limit(Side::Start);
  const Point* end = Limit(Side::End);
  if (start && end) return support.Between(values.PositionOf(*start), values.PositionOf(*end));
  // One limit cannot cut a closed support, as a single point leaves no first and last part, so the
  // whole support is given.
  if ((!start && !end) || support.IsClosed()) return support;
  const double cut = support.ProjectOnSupport(values.PositionOf(start ? *start : *end)).parameter;
  return start ? support.Trimmed(cut, support.Limits().last) : support.Trimmed(support.Limits().first, cut);
}

void Curve::SetLimit(Side side, Point* point) {
  // KeepShape builds from the inputs that are still in place, so it has to run before the slot is
  // emptied.
  if (!point) KeepShape();
  SetInput(SlotOf(side), point);
}

bool Curve::SetPointInput(std::size_t slot, const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced) {
  Point* const successor = Owner().Own<Point>(point);
  // A point that is given but that this sketch does not own is refused; a null point is a valid
  // request to empty the slot.
  if (!CanChange() || (point && !successor)) return false;
  // The handle keeps hold of the former point after the slot lets go of it, for YieldTo below.
  const Handle<Point> former = Input<Point>(slot);
  if (former.Get() == successor) return true;
  if (!successor) KeepShape();
  SetInput(slot, successor);
  if (former && successor && replaced == ZAXReplacedPoint::Drop) former->YieldTo(*successor);
  return true;
}

bool Curve::ShareNaturalEnd(Side side, Point* point) {
  const Handle<Point> former = Limit(side) ? nullptr : NaturalEnd(side);
  // Applies only while no limit covers the natural end and the curve does not use the new point
  // yet, which must lie on the old one within the resolution.
  if (!CanChange() || !former || !point || Uses(*point) || !CanBeDefinedBy(*point) ||
      point->DistanceTo(former->GetPosition()) > geometry::kResolution) {
    return false;
  }
  ReplaceInput(*former, *point);
  former->YieldTo(*point);
  return true;
}

bool Curve::SetEnd(Side side, const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced) {
  if (GetKind() == Kind::Tangent) return false;
  if (replaced == ZAXReplacedPoint::Drop && ShareNaturalEnd(side, Owner().Own<Point>(point))) return true;
  // Asking for the curve's own natural end means having no limit there, so the slot is emptied. A
  // null point is tested first, or it would match a missing natural end.
  const bool natural = point && point == ZAXI2DPoint_var(NaturalEnd(side));
  const Handle<Point> former = Limit(side);
  if (!SetPointInput(SlotOf(side), natural ? nullptr : point, replaced)) return false;
  // SetPointInput was given null here and so had no successor to yield to; the former limit yields
  // to the natural end instead.
  if (natural && former && replaced == ZAXReplacedPoint::Drop) former->YieldTo(*NaturalEnd(side));
  return true;
}

ZAXI2DPoint_var Curve::PlaceEnd(Side side, ZAXMathPoint2D position) {
  if (!CanChange() || GetKind() == Kind::Tangent || !IsFinite(position)) return nullptr;
  Point* const point = EndPoint(side);
  // A point that refuses to move still serves if it already lies at the position within the
  // resolution. Otherwise a new point becomes the limit.
  const bool placed = point && (point->SetPosition(position) || point->DistanceTo(position) <= geometry::kResolution);
  if (!placed) SetLimit(side, Owner().AddPoint(position).Get());
  return EndPoint(side);
}

bool Curve::CarryLimits(const std::function<bool()>& reshape) {
  // Taken before the reshape, as the old parameters of the limits can be read only on the old
  // support. If the reshape fails, the limits are left alone.
  const geometry::Curve before = BuildSupport(Values());
  if (!reshape()) return false;
  const geometry::Curve after = BuildSupport(Values());
  for (const Side side : {Side::Start, Side::End}) {
    Point* const limit = Limit(side);
    if (!limit) continue;
    double t = before.ProjectOnSupport(limit->GetPosition()).parameter;
    // The parameters of a chain, such as the offset of a polyline, change with its length.
    if (before.GetFreeForm()) t = after.Limits().At((t - before.Limits().first) / before.Limits().Span());
    limit->SetPosition(after.PointAt(t));
  }
  return true;
}

void Curve::ReplaceInput(const Feature& input, Feature& replacement) { SetInputs(InputsWith(input, &replacement)); }

void Curve::OnInputDeleted(Feature& input) {
  // A curve does not outlive its operator or a limit. It survives the loss of other inputs, by
  // keeping its shape while they can still be read.
  if (&input == Input(kOperatorSlot) || &input == Limit(Side::Start) || &input == Limit(Side::End)) {
    Delete();
  } else {
    KeepShape();
    SetInputs(InputsWith(input, nullptr));
  }
}

void Curve::OnDeleted() {
  // No longer a user, it will not hear of changes: it reads as it is now.
  Shape();
  DropUnusedPoints(Inputs());
}

void Curve::DropUnusedPoints(const Features& inputs) {
  // Empty slots and inputs that are not points fail the cast and are passed over.
  for (const auto& input : inputs) {
    if (auto* point = dynamic_cast<Point*>(input.Get())) point->DropIfUnused();
  }
}

std::vector<Feature*> Curve::ShapeInputs() const {
  std::vector<Feature*> inputs;
  for (std::size_t slot = kFirstOwnSlot; slot < Inputs().size(); ++slot) {
    if (Inputs()[slot]) inputs.push_back(Inputs()[slot].Get());
  }
  return inputs;
}

ZAXList<ZAXI2DPoint_var> Curve::GetPoints() const {
  ZAXList<ZAXI2DPoint_var> points;
  ForEachPoint([&](Point& point) { points.push_back(&point); });
  return points;
}

std::optional<double> Curve::GetPeriod() const {
  return Shape().IsPeriodic() ? std::optional(Shape().Period()) : std::nullopt;
}

ZAXCurveProjection Curve::Project(ZAXMathPoint2D position, ZAXCurveExtent extent) const {
  const auto foot = extent == ZAXCurveExtent::Limits ? Shape().Project(position) : Shape().ProjectOnSupport(position);
  return {foot.parameter, foot.point, foot.distance};
}

std::optional<double> Curve::GetParameterAtLength(double from, double length) const {
  const geometry::Curve& shape = Shape();
  const double parameter = shape.ParameterAtLength(from, length);
  if (shape.IsClosed()) return shape.Unwrap(parameter);
  // An end overshot by rounding still counts. With limits 0 and 10 at unit speed, a parameter of
  // 10 plus a hair gives 10, while 11 lies a length of 1 outside and gives none.
  const double inside = shape.Limits().Clamp(parameter);
  return std::abs(shape.Length(inside, parameter)) <= geometry::kResolution ? std::optional(inside) : std::nullopt;
}

std::vector<ZAXMathPoint2D> Curve::Discretize(ZAXParamRange portion, double sag) const {
  return Shape().Trimmed(portion.start, portion.end).Tessellate(sag);
}

}  // namespace model
