/*
 * Defines a conic by its end points plus passing points, tangents or a tangent intersection.
 * ConicProblem gathers the inputs present, Form decides whether they make up a definition, and
 * Solve computes the arc from the end tangents or from the points. ConicCurve keeps the inputs in
 * slots and the parameter beside them, and builds a new ConicProblem whenever it needs a shape or
 * a status. Create, Compute and DefinitionStatus thus share the same rules.
 */
#include "standalone/geometry/Constructions.h"
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kConicType = ElementType("2DConicCurve");

// Its inputs, counted from the first own slot. The first four points are those that a tangent can be given at.
enum Slot : std::size_t {
  // The order matters: TangentSlot finds the tangent of a point by adding the point's slot to
  // kStartTangent, so kPassing1, which is 2, leads to kPassingTangent1, which is 8. InputsOf must
  // list its features in this same order.
  kStart,
  kEnd,
  kPassing1,
  kPassing2,
  kPassing3,
  kApex,
  kStartTangent,
  kEndTangent,
  kPassingTangent1,
  kPassingTangent2
};

// Besides its ends, three conditions determine a conic.
constexpr std::size_t kConditions = 3;

std::optional<Features> InputsOf(const Sketch& sketch, const ZAXConicDefinition& conic) {
  return sketch.OwnAll({conic.start, conic.end, conic.passingPoints[0], conic.passingPoints[1], conic.passingPoints[2],
                        conic.tangentIntersection, conic.startTangent, conic.endTangent, conic.passingTangents[0],
                        conic.passingTangents[1]});
}

// The conic that a set of inputs defines.
class ConicProblem {
 public:
  ConicProblem(std::span<const Handle<Feature>> inputs, double parameter, const Values& values)
      : _inputs(inputs), _parameter(parameter), _values(values) {
    // The end is visited last, so that the points run from start to end and the solvers can take
    // the first and the last as the ends.
    for (const Slot slot : {kStart, kPassing1, kPassing2, kPassing3, kEnd}) {
      if (!Has(slot)) continue;
      // The size before the push is the index that this point is about to get. kPassing3 is left
      // out because it has no tangent slot.
      if (slot != kPassing3 && Has(TangentSlot(slot))) _tangentAt = {slot, static_cast<int>(_points.size())};
      _points.push_back(Position(slot));
    }
  }

  // Whether the inputs form one of the definitions, be it solvable or not.
  ZAXDefinitionStatus Form() const {
    const std::size_t tangents = Has(kStartTangent) + Has(kEndTangent) + Has(kPassingTangent1) + Has(kPassingTangent2);
    // Returning here also protects the subtraction below: with both ends present there are at
    // least two points, so the unsigned result cannot wrap.
    if (!Has(kStart) || !Has(kEnd)) return ZAXDefinitionStatus::Incomplete;
    // The apex counts as two conditions because it fixes the tangents at both ends. Combined with
    // one passing point it reaches the limit of three.
    const std::size_t conditions = _points.size() - 2 + tangents + (Has(kApex) ? 2 : 0);
    if (conditions > kConditions || (Has(kApex) && tangents > 0)) return ZAXDefinitionStatus::OverDefined;
    // Two end tangents without a passing point are just two conditions, yet valid, because the
    // parameter supplies the third.
    const bool byEndTangents = HasEndTangents() && tangents <= 2;
    // Five points qualify, as do four points with a tangent at one of them. A tangent whose own
    // point is absent sets no _tangentAt, so four points with such a tangent remain incomplete.
    const bool byPoints = _points.size() + (_tangentAt ? 1 : 0) == 2 + kConditions;
    return byEndTangents || byPoints ? ZAXDefinitionStatus::Valid : ZAXDefinitionStatus::Incomplete;
  }

  std::optional<geometry::Curve> Solve() const {
    if (Form() != ZAXDefinitionStatus::Valid) return std::nullopt;
    const auto arc = HasEndTangents() ? FromEndTangents() : FromPoints();
    return arc ? std::optional(geometry::Conic(*arc)) : std::nullopt;
  }

 private:
  static Slot TangentSlot(Slot point) { return static_cast<Slot>(kStartTangent + point); }
  // A list that ends before a slot counts as having nothing there.
  bool Has(Slot slot) const { return slot < _inputs.size() && _inputs[slot]; }
  bool HasEndTangents() const { return Has(kApex) || (Has(kStartTangent) && Has(kEndTangent)); }
  geometry::Point Position(Slot slot) const { return _values.PositionOf(static_cast<const Point&>(*_inputs[slot])); }

  geometry::Vector Tangent(Slot point) const {
    // Used for the two ends, where the line to the apex is the tangent.
    if (Has(kApex)) return Position(kApex) - Position(point);
    const geometry::Curve guide = _values.ShapeOf(static_cast<const Curve&>(*_inputs[TangentSlot(point)]));
    // The point need not lie on the guide curve: the tangent is taken at its projection on the
    // support.
    return guide.TangentAt(guide.ProjectOnSupport(Position(point)).parameter);
  }

  std::optional<geometry::ConicArc> FromEndTangents() const {
    const geometry::Point start = _points.front();
    const geometry::Point end = _points.back();
    // A third point settles the shape, and the parameter is then ignored.
    if (_points.size() > 2) return geometry::ConicFromTangents(start, Tangent(kStart), end, Tangent(kEnd), _points[1]);
    // With ends (0, 0) and (4, 0) and tangents (2, 2) and (-2, 2), the apex is (2, 2). Tangents
    // that do not meet give no conic.
    const auto apex = ZAXMathLine2D(start, Tangent(kStart)).Intersect({end, Tangent(kEnd)});
    return apex ? geometry::ConicFromRho(start, end, *apex, _parameter) : std::nullopt;
  }

  std::optional<geometry::ConicArc> FromPoints() const {
    const auto& p = _points;
    // The fixed indices rely on Solve having checked Form: there are five points without a tangent
    // and four with one.
    if (!_tangentAt) return geometry::ConicThrough({p[0], p[1], p[2], p[3], p[4]});
    return geometry::ConicThrough({p[0], p[1], p[2], p[3]}, Tangent(_tangentAt->first), _tangentAt->second);
  }

  std::span<const Handle<Feature>> _inputs;
  double _parameter;
  // Held by reference, so the values and the inputs must outlive the problem.
  const Values& _values;
  std::vector<geometry::Point> _points;            // from the start to the end
  std::optional<std::pair<Slot, int>> _tangentAt;  // a point that has a tangent, and its place among those
};

}  // namespace

Handle<ConicCurve> ConicCurve::Create(Sketch& sketch, const ZAXConicDefinition& definition) {
  const auto inputs = InputsOf(sketch, definition);
  // Solving comes before adding, so a definition without a solution leaves no curve in the sketch.
  const auto shape = inputs ? ConicProblem(*inputs, definition.parameter, Values()).Solve() : std::nullopt;
  return shape ? sketch.Add<ConicCurve>(*shape, Unlimited(*inputs), definition.parameter) : nullptr;
}

ConicCurve::ConicCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, double parameter)
    : DerivedCurve(sketch, Kind::Conic, kConicType, "Conic", shape, std::move(inputs)),
      _parameter(parameter),
      _literal(
          *this, ZAXVqeType::Real, "Parameter", [this] { return *_parameter; },
          [this](double value) { SetParameter(value); }) {}

void ConicCurve::SetParameter(double parameter) {
  if (!CanChange() || parameter == *_parameter) return;
  // This must run while the old parameter still holds, before the assignment below.
  KeepShape();
  Assign(_parameter, parameter);
  _literal.Refresh();
}

std::optional<geometry::Curve> ConicCurve::Compute(const Values& values) const {
  return ConicProblem(OwnInputs(), *_parameter, values).Solve();
}

ZAXDefinitionStatus ConicCurve::DefinitionStatus() const {
  // A named object, because the problem refers to it across several statements; a temporary would
  // be gone after the constructor call.
  const Values values;
  const ConicProblem problem(OwnInputs(), *_parameter, values);
  const ZAXDefinitionStatus form = problem.Form();
  // NoSolution is reserved for inputs that are well formed but yield no arc, such as end tangents
  // that do not meet.
  return form == ZAXDefinitionStatus::Valid && !problem.Solve() ? ZAXDefinitionStatus::NoSolution : form;
}

ZAXConicDefinition ConicCurve::GetDefinition() const {
  const auto point = [this](Slot slot) { return Input<Point>(kFirstOwnSlot + slot); };
  const auto curve = [this](Slot slot) { return Input<Curve>(kFirstOwnSlot + slot); };
  return {.start = point(kStart),
          .end = point(kEnd),
          .tangentIntersection = point(kApex),
          .passingPoints = {point(kPassing1), point(kPassing2), point(kPassing3)},
          .startTangent = curve(kStartTangent),
          .endTangent = curve(kEndTangent),
          .passingTangents = {curve(kPassingTangent1), curve(kPassingTangent2)},
          .parameter = *_parameter};
}

bool ConicCurve::SetDefinition(const ZAXConicDefinition& definition) {
  const auto inputs = InputsOf(Owner(), definition);
  // The parameter is tested before the inputs are replaced, so a value that is not finite changes
  // nothing.
  if (!inputs || !std::isfinite(definition.parameter) || !SetOwnInputs(*inputs)) return false;
  SetParameter(definition.parameter);
  return true;
}

Handle<Element> ConicCurve::Copy(Features inputs) const {
  // The copy starts from the shape at the current values, whatever inputs it is given.
  return Owner().Add<ConicCurve>(BuildSupport(Values()), std::move(inputs), *_parameter);
}

}  // namespace model
