/*
 * Edits the two ends of a connect curve, each with a point, a supporting curve, a continuity, a
 * tension and an orientation. Panel and manipulator act on the same definition, which Change
 * rewrites one field at a time; the sketch is then updated and the displays refreshed from the
 * curve. Picking an element has a state for each input, whereas reversing an end and dragging the
 * manipulator work in every state through loops. Ends are counted from 0 here, but from 1 in the
 * manipulator.
 */
#include "ZAXSkuCom2DServices.h"
#include "creation/CurveJoints.h"
#include "edition/EditExtension.h"
#include "edition/ZAXPanelEdit2DConnect.h"
#include "foundation/ConnectCurveManipulators.h"
#include "host/settings.h"

namespace {

// Where the connection leaves its curve, and which way.
ZAXMathLine2D DepartureOf(const ZAXConnectEnd& end) {
  // An end without a point or a curve has no direction, and gives a default line.
  if (!end.point || !end.curve) return {};
  const ZAXMathPoint2D position = end.point->GetPosition();
  // The orientation is a factor on the tangent: a derivative of (2, 0) with orientation -1 departs
  // along (-2, 0).
  return {position, end.curve->EvalDerivative(end.curve->GetParameter(position)) * end.orientation};
}

}  // namespace

// Edits the two ends of a connect curve, which follows at once.
class ZAXComEdit2DConnect : public DefinitionEdition {
  ZAX_CLASS(ZAXComEdit2DConnect, DefinitionEdition)
  ZAX_RESOURCES(ZAXComEdit2DConnect)

  explicit ZAXComEdit2DConnect(const ZAXI2DConnectCurve_var& connect)
      : Super("ZAXComEdit2DConnectImpl", connect), _connect(connect) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  using Panel = ZAXPanelEdit2DConnect;
  static constexpr std::array kBothEnds{0, 1};

  // The manipulator counts the ends from 1.
  static int HandleOf(int end) { return end + 1; }

  void CreateAgents();
  void AddLoops(ZAXDialogState* state);
  ZAXConnectEnd GetEnd(int end) const { return _connect->GetDefinition()[end]; }
  ZAXI2DWFGeometry_var GetElement(int input) const override;
  // The type comes from the member alone, and the value is converted to it. Without
  // type_identity_t, a value of another handle type would make the deduction fail.
  template <class Value>
  bool Change(int end, Value ZAXConnectEnd::*member, const std::type_identity_t<Value>& value);

  void RefreshPanel() override;
  void ShowEnds();
  void RefreshManipulator();

  void SelectInput(int input) override;
  void ValidatePoint(int end);
  void ValidateCurve(int end);
  void ContinuityChanged(int end);
  void TensionChanged();
  void ReverseOrientation(int end);
  void ManipulatorActivated();
  void ManipulatorManipulated();

  const ZAXI2DConnectCurve_var _connect;
  Owned<Panel> _connectPanel;
  Owned<ZAXSkuConnectCurveManip> _manipulator;
  Owned<ZAXIndicatePathElement> _pointAgent, _curveAgent;
  std::array<Owned<ZAXDialogAgent>, Panel::kEndCount> _orientationAgents;
  Owned<ZAXDialogAgent> _activateAgent, _manipulateAgent;
};

void ZAXComEdit2DConnect::BuildGraph() {
  static constexpr std::array<InputNames, Panel::kInputCount> kInputs{{
      {"SelectionFirstPoint", "SelPoint1"},
      {"SelectionSecondPoint", "SelPoint2"},
      {"SelectionFirstCurve", "SelCurve1"},
      {"SelectionSecondCurve", "SelCurve2"},
  }};
  if (_connect.IsNull() || !GetSketch()) return RequestDelayedDestruction();
  CreateAgents();
  AddStates(*_connectPanel, "DefinitionConnectCurve", kInputs);

  for (const int end : kBothEnds) {
    // Both ends share the two pick agents; the state that is active tells which end the picked
    // element is for.
    ZAXDialogState* const point = _inputStates[Panel::PointInput(end)];
    ZAXDialogState* const curve = _inputStates[Panel::CurveInput(end)];
    point->AddDialogAgent(_pointAgent);
    curve->AddDialogAgent(_curveAgent);
    AddTransition(point, _definitionState, IsOutputSetCondition(_pointAgent), [=, this] { ValidatePoint(end); });
    AddTransition(curve, _definitionState, IsOutputSetCondition(_curveAgent), [=, this] { ValidateCurve(end); });
  }
  AddLoops(_definitionState);
  // The input states get the same loops as the definition state, so a reversal or a drag does not
  // end a pending pick.
  for (ZAXDialogState* state : _inputStates) AddLoops(state);
}

void ZAXComEdit2DConnect::CreateAgents() {
  _connectPanel = MakeOwned<Panel>(this, _connect);
  for (const int end : kBothEnds) {
    const Panel::EndControls& controls = _connectPanel->GetControls(end);
    controls.continuity->OnInput([=, this] { ContinuityChanged(end); });
    controls.tension->OnInput([this] { TensionChanged(); });
    // Ends 0 and 1 give the agents the names Orientation1 and Orientation2.
    _orientationAgents[end] = MakeListener({"Orientation" + std::to_string(end + 1), {}, Agent::Repeats},
                                           controls.reverse, ZAXDlgPushButton::GetPushBActivateNotification());
  }
  _activateAgent =
      MakeListener({"ManipActivate", {}, Agent::Repeats}, nullptr, ZAXSkuActivateNotification::MetaObject());
  _manipulateAgent =
      MakeListener({"ManipManipulate", {}, Agent::Option}, nullptr, ZAXSkuManipulateNotification::MetaObject());
  _pointAgent = MakePickAgent<ZAXI2DPoint>("SelectingPoint", Agent::Pick | Agent::NoUndoStep);
  _curveAgent = MakePickAgent<ZAXI2DCurve>("SelectingCurve", Agent::Pick | Agent::NoUndoStep);
  // Without this setting there is no manipulator, and RefreshManipulator returns at once.
  if (ZAXSkuFLAGS::QOV13_MANIP_REVERSE_DIR) _manipulator = MakeManipulator<ZAXSkuConnectCurveManip>(this);
}

// What the user can do in every state.
void ZAXComEdit2DConnect::AddLoops(ZAXDialogState* state) {
  const auto addLoop = [&](const ZAXDialogAgent_var& agent, ZAXDiaAction action) {
    state->AddDialogAgent(agent);
    // A state carries four of these looping agents, so the one modified last decides which action
    // runs.
    AddTransition(state, state, IsLastModifiedAgentCondition(agent), std::move(action));
  };
  for (const int end : kBothEnds) addLoop(_orientationAgents[end], [=, this] { ReverseOrientation(end); });
  addLoop(_activateAgent, Action(&Self::ManipulatorActivated));
  addLoop(_manipulateAgent, Action(&Self::ManipulatorManipulated));
}

// Asks at once for the first element that is missing.
void ZAXComEdit2DConnect::Activate(ZAXActivation activation) {
  Super::Activate(activation);
  for (const int end : kBothEnds) {
    // Asks in the order first point, first curve, second point, second curve, and stops at the
    // first gap.
    for (const int input : {Panel::PointInput(end), Panel::CurveInput(end)}) {
      if (!GetElement(input)) return ChooseInput(input);
    }
  }
}

void ZAXComEdit2DConnect::Cancel(ZAXCancelKind kind) {
  // Lets go of the manipulator before the base class ends the command.
  _manipulator = nullptr;
  Super::Cancel(kind);
}

ZAXI2DWFGeometry_var ZAXComEdit2DConnect::GetElement(int input) const {
  // The inputs are numbered with both points first and then both curves, so the remainder gives
  // the end: input 3 is the curve of end 1.
  const int end = input % Panel::kEndCount;
  if (input == Panel::PointInput(end)) return GetEnd(end).point;
  return GetEnd(end).curve;
}

// False when the connect curve refuses the value.
template <class Value>
bool ZAXComEdit2DConnect::Change(int end, Value ZAXConnectEnd::*member, const std::type_identity_t<Value>& value) {
  // Works on a copy of the whole definition, so the other end and the other fields keep their
  // values when it is set.
  ZAXConnectDefinition definition = _connect->GetDefinition();
  definition[end].*member = value;
  return _connect->SetDefinition(definition);
}

void ZAXComEdit2DConnect::RefreshPanel() {
  for (const int end : kBothEnds) {
    // The continuity lists are set only here. Changes made during the edition go through ShowEnds,
    // which leaves them alone.
    _connectPanel->GetControls(end).continuity->SetSelect(static_cast<int>(GetEnd(end).continuity));
  }
  ShowEnds();
}

void ZAXComEdit2DConnect::ShowEnds() {
  for (const int end : kBothEnds) _connectPanel->ShowEnd(end, GetEnd(end));
  RefreshManipulator();
}

void ZAXComEdit2DConnect::RefreshManipulator() {
  if (!_manipulator) return;
  const ZAXConnectDefinition ends = _connect->GetDefinition();
  _manipulator->SetGeometry(DepartureOf(ends[0]), DepartureOf(ends[1]));
  for (const int end : kBothEnds) {
    // A tangent needs a point, a curve and more than point continuity. The flag passed below is
    // the opposite, so it is true for an end that only meets its curve.
    const bool hasTangent = ends[end].point && ends[end].curve && ends[end].continuity != ZAXContinuity::Point;
    _manipulator->SetTension(HandleOf(end), ends[end].tension);
    _manipulator->SetHandleDisplayFlag(!hasTangent, HandleOf(end));
  }
}

void ZAXComEdit2DConnect::SelectInput(int /*input*/) {
  // Clears both agents, whichever input was chosen, so that an earlier pick is not taken for the
  // new one.
  _pointAgent->InitializeAcquisition();
  _curveAgent->InitializeAcquisition();
}

// The point brings its curve with it.
void ZAXComEdit2DConnect::ValidatePoint(int end) {
  const auto point = _pointAgent->GetElementValue<ZAXI2DPoint>();
  const auto support = CurveThroughPoint(point);
  // The point must lie on some curve, and that curve must not be the connect curve itself.
  if (!support || support == _connect) return ZAXSkuCom2DServices::Warn(this, "ErrorPoint");
  // A connection from a point back to itself has no shape, and would keep the one it had.
  if (point == GetEnd(1 - end).point) return ZAXSkuCom2DServices::Warn(this, "SamePoint");
  // The point goes first; if it is refused, the curve is not touched. The sketch is updated once,
  // after both are set.
  if (!Change(end, &ZAXConnectEnd::point, point)) return;
  Change(end, &ZAXConnectEnd::curve, support);
  UpdateSketch();
  ShowEnds();
}

void ZAXComEdit2DConnect::ValidateCurve(int end) {
  if (!Change(end, &ZAXConnectEnd::curve, _curveAgent->GetElementValue<ZAXI2DCurve>())) return;
  UpdateSketch();
  ShowEnds();
}

void ZAXComEdit2DConnect::ContinuityChanged(int end) {
  ZAXDlgCombo& combo = *_connectPanel->GetControls(end).continuity;
  // A negative index means that nothing is selected, so there is no continuity to convert.
  if (combo.GetSelect() < 0) return;
  const auto continuity = static_cast<ZAXContinuity>(combo.GetSelect());
  // Choosing the continuity the end already has changes nothing and causes no update.
  if (continuity == GetEnd(end).continuity || !Change(end, &ZAXConnectEnd::continuity, continuity)) return;
  combo.ClearSelect();
  UpdateSketch();
  ShowEnds();
}

// The editors show the curve's own parameters, so it has the new value already.
void ZAXComEdit2DConnect::TensionChanged() {
  UpdateSketch();
  RefreshManipulator();
}

void ZAXComEdit2DConnect::ReverseOrientation(int end) {
  // Flips the sign: 1 becomes -1, and a second call turns it back.
  if (!Change(end, &ZAXConnectEnd::orientation, -GetEnd(end).orientation)) return;
  UpdateSketch();
  RefreshManipulator();
}

void ZAXComEdit2DConnect::ManipulatorActivated() {
  // The handle has to be read before the reset that follows.
  const int handle = _manipulator->GetActiveHandle();
  _manipulator->ResetActiveHandle();
  if (handle == 0) return FollowUndo();  // A tension handle: the drag that follows is one undo step.
  // Handles 1 and 2 stand for ends 0 and 1, and activating one reverses its end.
  ReverseOrientation(handle == HandleOf(0) ? 0 : 1);
}

void ZAXComEdit2DConnect::ManipulatorManipulated() {
  for (const int end : kBothEnds) {
    // A handle that reports no tension counts as 0. A tension that is not above kLeastTension is
    // not written, and the end keeps its own.
    const double tension = _manipulator->GetTension(HandleOf(end)).value_or(0);
    if (tension > Panel::kLeastTension) Change(end, &ZAXConnectEnd::tension, tension);
  }
  // Runs once per notification, after both ends have been written.
  GetSketch()->Update();
}

ZAX_EDIT_EXTENSION(ZAXEdit2DConnect, ZAXComEdit2DConnect, ZAXI2DConnectCurve, "2DConnectCurve")
