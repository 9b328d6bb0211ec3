/*
 * Builds sketch splines through control points that can impose a tangent and a curvature. Both are
 * held by the control point as one journaled value, and a TangentLine is only a view that hands
 * new directions back to its point. A spline's inputs from `kFirstOwnSlot` on are its control
 * points in curve order, so edits change a copy of the inputs and set it whole.
 */
#include "standalone/sketch/Spline.h"

#include "standalone/geometry/FreeForms.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kControlPointType = ElementType("2DCstPoint");
const ZAXMetaClass& kTangentType = ElementType("2DDirection");
const ZAXMetaClass& kSplineType = ElementType("2DSplineCurve");

constexpr double kTangentLineLength = 5;

// Takes the first match in the order of `Users()`, or null if no user is a T.
template <class T>
T* OldestUser(const Feature& feature) {
  for (const auto& user : feature.Users()) {
    if (auto* wanted = QueryPointer<T>(user.Get())) return wanted;
  }
  return nullptr;
}

}  // namespace

ControlPoint::ControlPoint(Sketch& sketch, ZAXMathPoint2D position)
    : Point(sketch, position, kControlPointType, "CtrlPoint") {}

// A tangent line comes and goes with the imposed tangent.
ZAXI2DDirection_var ControlPoint::GetTangent() const { return Tangent() ? OldestUser<TangentLine>(*this) : nullptr; }

// Refuses a zero vector, which has no direction. (3, 4) is kept as (0.6, 0.8), and a curvature
// already set stays. Only the first tangent adds a line; later calls turn the one that is there.
bool ControlPoint::SetTangent(ZAXMathVector2D direction) {
  if (!CanChange() || !IsFinite(direction) || direction.SquareNorm() == 0) return false;
  const bool had = Tangent().has_value();
  Assign(_imposed, {Unit(direction), Curvature()});
  if (!had) Owner().Add<TangentLine>(*this)->SetEltType(EltType::Construction);
  return true;
}

void ControlPoint::RemoveTangent() {
  if (!CanChange()) return;
  if (auto* line = OldestUser<TangentLine>(*this)) line->Delete();
  // Clears the curvature too, since GetCurvature reads the tangent wherever a curvature is set.
  Assign(_imposed, {});
}

std::optional<ZAXMathVector2D> ControlPoint::GetCurvature() const {
  if (!Curvature()) return std::nullopt;
  return Perpendicular(*Tangent()) * *Curvature();
}

// Only the part across the tangent is kept: with tangent (1, 0), the vector (3, 0.5) is stored as
// 0.5. Null clears the curvature and needs no tangent.
bool ControlPoint::SetCurvature(std::optional<ZAXMathVector2D> curvature) {
  if (!CanChange() || (curvature && (!Tangent() || !IsFinite(*curvature)))) return false;
  Assign(_imposed, {Tangent(), curvature ? std::optional(Cross(*Tangent(), *curvature)) : std::nullopt});
  return true;
}

ZAXISpecObject_var ControlPoint::GetFather() const {
  if (Spline* spline = OldestUser<Spline>(*this)) return spline;
  return Point::GetFather();
}

void ControlPoint::TransformOwn(const ZAXMathTransformation2D& similarity) {
  Point::TransformOwn(similarity);
  Imposed imposed = *_imposed;
  if (imposed.tangent) imposed.tangent = Direction(similarity * *imposed.tangent);
  // Curvature is one over a length: scaling by 2 turns 0.5 into 0.25, and mirroring as well into
  // -0.25, because left and right swap.
  if (imposed.curvature) *imposed.curvature /= similarity.IsMirroring() ? -similarity.Scale() : similarity.Scale();
  Assign(_imposed, imposed);
}

Handle<Element> ControlPoint::Copy(Features) const {
  const auto copy = Owner().Add<ControlPoint>(GetPosition());
  // The tangent must come first, as SetCurvature refuses a curvature without one.
  if (Tangent()) copy->SetTangent(*Tangent());
  copy->SetCurvature(GetCurvature());
  return copy;
}

TangentLine::TangentLine(Sketch& sketch, ControlPoint& anchor)
    : Curve(sketch, Kind::Tangent, kTangentType, "Direction", Unlimited({&anchor})) {}

geometry::Curve TangentLine::BuildSupport(const Values& values) const {
  const geometry::Point at = values.PositionOf(Anchor());
  return geometry::Curve::Segment(at, at + values.TangentOf(Anchor()).value_or(ZAXMathI2D) * kTangentLineLength);
}

// The origin is ignored; the direction is stored in the anchor, which refuses a zero one.
bool TangentLine::SetLineData(ZAXMathPoint2D, ZAXMathVector2D direction) {
  return !IsNull() && Anchor().SetTangent(direction);
}

Spline::Spline(Sketch& sketch, Features inputs, bool periodic)
    : Curve(sketch, Kind::Spline, kSplineType, "Spline", std::move(inputs)), _periodic(periodic) {}

std::vector<ControlPoint*> Spline::ControlPoints() const {
  std::vector<ControlPoint*> points;
  for (std::size_t slot = kFirstOwnSlot; slot < Inputs().size(); ++slot) points.push_back(Input<ControlPoint>(slot));
  return points;
}

std::vector<geometry::SplinePoint> Spline::SplinePoints(const Values& values) const {
  const std::vector<ControlPoint*> controls = ControlPoints();
  std::vector<geometry::SplinePoint> points;
  points.reserve(controls.size());
  for (const ControlPoint* point : controls) {
    // Position and tangent come from `values`, but the curvature is read from the point itself.
    points.push_back({values.PositionOf(*point), values.TangentOf(*point), point->Curvature()});
  }
  return points;
}

geometry::Curve Spline::BuildSupport(const Values& values) const {
  return geometry::Spline(SplinePoints(values), *_periodic);
}

// A periodic spline is closed and has no end to give.
Point* Spline::NaturalEnd(Side side) const {
  return *_periodic ? nullptr : Input<Point>(side == Side::Start ? kFirstOwnSlot : Inputs().size() - 1);
}

ZAXList<ZAXI2DCstPoint_var> Spline::GetControlPoints() const {
  const auto points = ControlPoints();
  return {points.begin(), points.end()};
}

bool Spline::AddControlPoint(const ZAXI2DCstPoint_var& point) {
  return InsertControlPoint(static_cast<int>(PointCount()), point);
}

// `after` counts the points that stay in front: 0 puts the new one first, and 1 turns A B into A N
// B. A point already in the spline counts as success but keeps its place.
bool Spline::InsertControlPoint(int after, const ZAXI2DCstPoint_var& point) {
  auto* const own = Owner().Own<ControlPoint>(point);
  if (!CanChange() || !own || after < 0 || after > static_cast<int>(PointCount())) return false;
  if (std::ranges::count(ControlPoints(), own) > 0) return true;
  Features inputs = Inputs();
  inputs.insert(inputs.begin() + kFirstOwnSlot + after, own);
  SetInputs(std::move(inputs));
  return true;
}

bool Spline::TakeOut(const Feature& point) {
  Features inputs = Inputs();
  const auto slot = std::ranges::find(inputs.begin() + kFirstOwnSlot, inputs.end(), &point, &Handle<Feature>::Get);
  // Only a copy has been touched so far, so refusing leaves the spline as it was. Three points can
  // shrink to two, but two cannot lose one.
  if (slot == inputs.end() || PointCount() <= kFewestPoints) return false;
  inputs.erase(slot);
  SetInputs(std::move(inputs));
  return true;
}

bool Spline::RemoveControlPoint(const ZAXI2DCstPoint_var& point) {
  auto* const own = Owner().Own<ControlPoint>(point);
  if (!CanChange() || !own || !TakeOut(*own)) return false;
  // Asked after TakeOut, when this spline no longer holds the point.
  if (!own->HasCurves()) own->Delete();
  return true;
}

bool Spline::SetPeriodic(bool periodic) {
  if (!CanChange()) return false;
  Assign(_periodic, periodic);
  return true;
}

// The spline lives on without the point unless too few would remain or another input slot still
// holds it.
void Spline::OnInputDeleted(Feature& input) {
  if (!TakeOut(input) || Uses(input)) Delete();
}

Handle<Element> Spline::Copy(Features inputs) const { return Owner().Add<Spline>(std::move(inputs), *_periodic); }

}  // namespace model
