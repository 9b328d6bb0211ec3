/*
 * Joins two curves with a blend that runs from a point at one to a point at the other. For each
 * end, Blend finds the foot of the point on its curve, evaluates the curve there and applies the
 * continuity, orientation and tension of that end. The points and curves are inputs in slots,
 * while the other three settings are kept as joints. Creation, recomputing and the status check
 * all go through Blend.
 */
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kConnectType = ElementType("2DConnectCurve");

// Its own inputs are the two points, then the two curves.
constexpr std::size_t kFirstCurve = 2;
// End 0 uses slots 0 and 2, end 1 uses slots 1 and 3.
constexpr std::size_t kInputCount = 4;

std::optional<Features> InputsOf(const Sketch& sketch, const ZAXConnectDefinition& ends) {
  // A tension of zero, a negative one, NaN or infinity at either end rejects the whole definition.
  const auto isSound = [](const ZAXConnectEnd& end) { return end.tension > 0 && std::isfinite(end.tension); };
  if (!std::ranges::all_of(ends, isSound)) return std::nullopt;
  return sketch.OwnAll({ends[0].point, ends[1].point, ends[0].curve, ends[1].curve});
}

ConnectCurve::Joints JointsOf(const ZAXConnectDefinition& ends) {
  const auto joint = [](const ZAXConnectEnd& end) {
    // The orientation is reduced to its sign, with zero counted as forward: -5 becomes -1 and 0
    // becomes 1.
    return ConnectCurve::Joint{end.continuity, end.orientation < 0 ? -1 : 1, end.tension};
  };
  return {joint(ends[0]), joint(ends[1])};
}

bool IsComplete(std::span<const Handle<Feature>> inputs) {
  // Blend dereferences the four inputs without further tests, so both the count and the handles
  // are checked here.
  return inputs.size() == kInputCount && std::ranges::none_of(inputs, [](const auto& input) { return !input; });
}

// The parameter of the foot of a point on the shape of a curve, both at the values. Values that differ by a little from
// near ones, as where a solver takes differences, follow the foot from where it was on the near shape, which costs far
// less than a projection on a shape sampled anew.
double FootOn(const geometry::Curve& shape, geometry::Point at, const Curve& curve, const Point& point,
              const Values& values) {
  const Values* const near = values.Near();
  // Without near values there is no earlier foot to follow, so a full projection is made.
  if (!near) return values.Project(shape, at).parameter;
  const geometry::Curve nearShape = near->ShapeOf(curve);
  const geometry::Point nearAt = near->PositionOf(point);
  const double was = near->Project(nearShape, nearAt).parameter;
  // Compared bit by bit: unchanged input gives back exactly the same parameter, so a difference
  // taken between the two sets of values gets no noise from this foot.
  if (shape.IsSame(nearShape) && geometry::IsSameBits(at.x, nearAt.x) && geometry::IsSameBits(at.y, nearAt.y)) {
    return was;
  }
  // A foot that would leave the limits stops at the one that it passes.
  const geometry::Interval limits = shape.Limits();
  // On an open shape with limits 0 to 1, a foot followed to 1.03 is returned as 1. A closed shape
  // is not clamped, so its foot can pass the seam.
  const double followed = shape.Unwrap(shape.ProjectFrom(at, shape.IsClosed() ? was : limits.Clamp(was)).parameter);
  return shape.IsClosed() ? followed : limits.Clamp(followed);
}

std::optional<geometry::Curve> Blend(std::span<const Handle<Feature>> inputs, const ConnectCurve::Joints& joints,
                                     const Values& values) {
  if (!IsComplete(inputs)) return std::nullopt;
  const auto blendEnd = [&](std::size_t i) {
    const auto& point = static_cast<const Point&>(*inputs[i]);
    const auto& curve = static_cast<const Curve&>(*inputs[kFirstCurve + i]);
    const geometry::Point at = values.PositionOf(point);
    const geometry::Curve shape = values.ShapeOf(curve);
    geometry::Jet jet = shape.Evaluate(FootOn(shape, at, curve, point, values));
    // The blend starts exactly at the point even if that lies off the curve; the rest of the jet
    // still comes from the foot.
    jet.point = at;
    const auto& [continuity, orientation, tension] = joints[i];
    return geometry::BlendEnd::On(jet, orientation, static_cast<geometry::Continuity>(continuity), tension);
  };
  const geometry::BlendEnd start = blendEnd(0);
  const geometry::BlendEnd end = blendEnd(1);
  // Ends that coincide within the resolution leave nothing to span.
  if (Distance(start.point, end.point) <= geometry::kResolution) return std::nullopt;
  return geometry::Blend(start, end);
}

}  // namespace

Handle<ConnectCurve> ConnectCurve::Create(Sketch& sketch, const ZAXConnectDefinition& definition) {
  const auto inputs = InputsOf(sketch, definition);
  // The blend is computed first, so nothing is added to the sketch when there is none.
  const auto shape = inputs ? Blend(*inputs, JointsOf(definition), Values()) : std::nullopt;
  return shape ? sketch.Add<ConnectCurve>(*shape, Unlimited(*inputs), JointsOf(definition)) : nullptr;
}

ConnectCurve::ConnectCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, const Joints& joints)
    : DerivedCurve(sketch, Kind::Connect, kConnectType, "Connect", shape, std::move(inputs)),
      _joints(joints),
      _tensions{TensionLiteral(0), TensionLiteral(1)} {}

Literal ConnectCurve::TensionLiteral(std::size_t end) {
  const auto read = [this, end] { return (*_joints)[end].tension; };
  const auto write = [this, end](double tension) {
    // Goes through the full definition, so a tension written here passes the same test as one from
    // a caller, and one that is not positive is refused. End 0 is named Tension1.
    ZAXConnectDefinition definition = GetDefinition();
    definition[end].tension = tension;
    SetDefinition(definition);
  };
  return {*this, ZAXVqeType::Real, "Tension" + std::to_string(end + 1), read, write};
}

std::optional<geometry::Curve> ConnectCurve::Compute(const Values& values) const {
  return Blend(OwnInputs(), *_joints, values);
}

ZAXDefinitionStatus ConnectCurve::DefinitionStatus() const {
  // Tested apart from the blend, which returns nothing both for absent inputs and for ends that
  // coincide.
  if (!IsComplete(OwnInputs())) return ZAXDefinitionStatus::Incomplete;
  return Compute(Values()) ? ZAXDefinitionStatus::Valid : ZAXDefinitionStatus::NoSolution;
}

ZAXConnectDefinition ConnectCurve::GetDefinition() const {
  const auto end = [this](std::size_t i) {
    const auto& [continuity, orientation, tension] = (*_joints)[i];
    // The definition names the curve before the point, whereas the slots hold the points first, so
    // the offsets are crossed here.
    return ZAXConnectEnd{Input<Curve>(kFirstOwnSlot + kFirstCurve + i), Input<Point>(kFirstOwnSlot + i), continuity,
                         orientation, tension};
  };
  return {end(0), end(1)};
}

bool ConnectCurve::SetDefinition(const ZAXConnectDefinition& definition) {
  const auto inputs = InputsOf(Owner(), definition);
  // The joints are written after the inputs are accepted, so a refusal leaves the old ones in
  // force.
  if (!inputs || !SetOwnInputs(*inputs)) return false;
  Assign(_joints, JointsOf(definition));
  for (Literal& tension : _tensions) tension.Refresh();
  return true;
}

Handle<Element> ConnectCurve::Copy(Features inputs) const {
  // The copy takes over the joints and starts from the shape at the current values.
  return Owner().Add<ConnectCurve>(BuildSupport(Values()), std::move(inputs), *_joints);
}

}  // namespace model
