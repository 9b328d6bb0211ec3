/*
 * Collects three picks through a chain of dialog states and creates one symmetry constraint from
 * them. Filters on the second and third agents admit picks that can still form two like elements
 * and an axis. After the third pick, the roles are worked out from the kinds of the elements and,
 * for three lines, from their positions. The same helper judges the first two picks in the filter
 * and at creation, so both agree on the axis. Nothing is created if none of the elements can
 * change or the symmetry is already there.
 */
#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

namespace {

using Element = ZAXISpecObject_var;
using Elements = std::array<Element, 3>;

// The sketch's axis system, or one of its two directions.
bool IsAxis(const Element& element) {
  return element.Is<ZAXI2DAxis>() || (element.Is<ZAXI2DDirection>() && element->GetFather().Is<ZAXI2DAxis>());
}

// A plain line can be either the axis or one of the symmetric pair, which is why the order of
// picks alone does not settle the roles.
bool CanBeAxis(const Element& element) { return element.Is<ZAXI2DLine>() || IsAxis(element); }

bool IsOfKind(const Element& element, const Element& model) { return element->IsAKindOf(model->IsA()); }

// Which of the first two picks is the axis; none when they are a pair that still waits for one.
std::optional<int> AxisAmong(const Element& first, const Element& second) {
  if (IsAxis(second)) return 1;
  if (!IsAxis(first) && IsOfKind(first, second)) return std::nullopt;
  return CanBeAxis(first) ? 0 : 1;
}

// The first line that has the other two on opposite sides of it, or else simply the first.
int FindAxisAmongLines(const Elements& lines) {
  // The index wraps round, so for k = 2 the other two lines are 0 and 1.
  const auto lineAt = [&](int index) { return lines[index % 3].As<ZAXI2DLine>(); };
  for (int k = 0; k < 3; ++k) {
    const auto sidesOf = [axis = lineAt(k)->GetLineData()](const ZAXI2DLine_var& line) {
      return std::pair(axis.SignedDistanceTo(line->GetStartPosition()), axis.SignedDistanceTo(line->GetEndPosition()));
    };
    const auto [start, end] = sidesOf(lineAt(k + 1));
    const auto [otherStart, otherEnd] = sidesOf(lineAt(k + 2));
    // The first two tests make sure that neither line crosses the candidate, after which comparing
    // their start points is enough. For parallel lines at 0, 5 and 10, the first candidate has
    // both others on one side, while the second sees distances of opposite sign and is chosen. A
    // product of 0, from a point on the candidate, passes.
    if (start * end >= 0 && otherStart * otherEnd >= 0 && start * otherStart <= 0) return k;
  }
  return 0;
}

// Whether the two are held symmetric about that axis already.
bool IsSymmetric(const Element& a, const Element& b, const Element& axis) {
  const auto analysis = ZAXSktEditorToolbox::GetActiveSketchForm<ZAXI2DConstraintAnalysis>();
  if (!analysis) return false;
  return std::ranges::any_of(analysis->GetConstraints({a, b, axis}), [&](const ZAXI2DConstraint_var& constraint) {
    // The axis must be compared as well: among three lines, a symmetry of the same elements could
    // have a different one as its axis.
    return constraint->GetCreationCode() == Cst::Symmetry && constraint->GetElement(3) == axis;
  });
}

int FindAxis(const Elements& elements) {
  if (const auto decided = AxisAmong(elements[0], elements[1])) return *decided;
  const bool allLines = std::ranges::all_of(elements, &Element::Is<ZAXI2DLine>);
  // Three plain lines leave the choice to geometry. Otherwise the first two are the pair and the
  // third pick is the axis.
  return allLines && !IsAxis(elements[2]) ? FindAxisAmongLines(elements) : 2;
}

}  // namespace

// Takes three elements in any order, and makes two of them symmetric about the third.
class ZAXComQOVAddSymmetryCst : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVAddSymmetryCst, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVAddSymmetryCst)

  ZAXComQOVAddSymmetryCst() : Super("ZAXComQOVAddSymmetryCst", Agent::GlobalUndo, ZAXCommandMode::Shared) {}

  void BuildGraph() override;

 private:
  Owned<ZAXPathElementAgent> MakePickAgent(const ZAXString& suffix);
  Elements GetElements() const;

  bool AcceptSecondElement() const;
  bool AcceptThirdElement() const;
  void CreateSymmetryConstraint();

  ZAXISketch_var _sketch;
  std::array<Owned<ZAXPathElementAgent>, 3> _agents;
};

void ZAXComQOVAddSymmetryCst::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  // Without an active sketch no agents or states are built.
  if (!ZAXAssert(_sketch != nullptr, Assertion::BoolIsFalse, "")) return;
  _agents = {MakePickAgent("_elem1"), MakePickAgent("_elem2"), MakePickAgent("_elem3")};
  _agents[1]->SetFilter(Filter(&Self::AcceptSecondElement));
  _agents[2]->SetFilter(Filter(&Self::AcceptThirdElement));

  auto* initial = GetInitialState("InitialState");
  auto* first = AddDialogState("GetSelectedElems", {_agents[0]});
  auto* second = AddDialogState("Getelem2", {_agents[1]});
  auto* third = AddDialogState("Getelem3", {_agents[2]});

  AddTransition(initial, first);
  AddTransition(first, second, IsOutputSetCondition(_agents[0]));
  AddTransition(second, third, IsOutputSetCondition(_agents[1]));
  AddTransition(third, kEnd, IsOutputSetCondition(_agents[2]), Action(&Self::CreateSymmetryConstraint));
}

Owned<ZAXPathElementAgent> ZAXComQOVAddSymmetryCst::MakePickAgent(const ZAXString& suffix) {
  auto agent = MakeAgent<ZAXPathElementAgent>({.suffix = suffix, .behavior = Agent::Pick});
  agent->SetOrderedTypeList<ZAXI2DCircle, ZAXI2DDirection, ZAXI2DPoint, ZAXI2DSplineCurve, ZAXI2DLine, ZAXI2DAxis>();
  // Lets elements that are already selected serve as picks.
  AddCSOClient(agent);
  return agent;
}

// Keeps the order of picking. The filters call this before all picks are made, and use just the
// elements picked so far and the candidate.
Elements ZAXComQOVAddSymmetryCst::GetElements() const {
  Elements elements;
  std::ranges::transform(_agents, elements.begin(),
                         [](const auto& agent) { return agent->template GetElementValue<ZAXISpecObject>(); });
  return elements;
}

// Two axes are refused, as they would leave no pair. After a plain line any other element will do,
// since the line can still be the axis; after a point, say, it takes another point or something
// that can be an axis.
bool ZAXComQOVAddSymmetryCst::AcceptSecondElement() const {
  const auto [first, second, third] = GetElements();
  if (second == first) return false;
  if (IsAxis(first)) return !IsAxis(second);
  return first.Is<ZAXI2DLine>() || CanBeAxis(second) || IsOfKind(second, first);
}

bool ZAXComQOVAddSymmetryCst::AcceptThirdElement() const {
  const auto [first, second, third] = GetElements();
  if (third == first || third == second) return false;
  const auto axis = AxisAmong(first, second);
  // With the axis known, the third must match the element that is not the axis: after a line and a
  // circle, it has to be a circle. Otherwise the pair is complete and the third must be able to be
  // the axis.
  return axis ? IsOfKind(third, axis == 0 ? second : first) : CanBeAxis(third);
}

void ZAXComQOVAddSymmetryCst::CreateSymmetryConstraint() {
  const Elements elements = GetElements();
  // Between elements that cannot change, such as linked geometry and the sketch's axes, it would only make the sketch
  // inconsistent.
  const auto canChange = [](const Element& element) {
    const auto geometry = element.As<ZAXI2DWFGeometry>();
    return geometry && geometry->IsModifiable();
  };
  // One modifiable element is enough, since the others can stay fixed while it moves.
  if (std::ranges::none_of(elements, canChange)) return;
  const int axis = FindAxis(elements);
  // The two that are not the axis, in picking order: axis 0 leaves 1 and 2, axis 1 leaves 0 and 2,
  // axis 2 leaves 0 and 1.
  const auto& a = elements[axis == 0 ? 1 : 0];
  const auto& b = elements[axis == 2 ? 1 : 2];
  if (IsSymmetric(a, b, elements[axis])) return;
  if (ZAXSketchFactoryToolbox::CreateConstraint(Cst::Symmetry, a, b, elements[axis])) _sketch->Update();
}

ZAX_COMMAND(ZAXComQOVAddSymmetryCst)
