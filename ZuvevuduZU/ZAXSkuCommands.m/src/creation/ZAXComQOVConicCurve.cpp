/*
 * Draws a conic from two ends and, depending on the mode, tangents, their intersection, a
 * parameter or passing points. A state stores its input through a transition back to itself, and
 * questions put to _inputs then choose the next state. _place and _isAskingForPoint, set on
 * entering a point or tangent state, tell the shared filters what a pick is for. As soon as the
 * inputs allow it, a preview runs through _tmpPoint under the pointer. CreateConic turns that
 * preview into the result, or builds the conic if there is none.
 */
#include "creation/ZAXComQOVConicCurve.h"

#include "ZAXSkuCom2DServices.h"
#include "creation/CurveJoints.h"

namespace {

using Mode = ConicInputs::Mode;
using enum ConicInputs::Place;

// Shared by the parameter and angle fields. For the parameter it is the middle of the range 0 to
// 1.
constexpr double kInitialFieldValue = 0.5;

void Enable(const ZAXDialogAgent_var& agent, bool enabled) {
  agent->SetBehavior(enabled ? Agent::Enabled : Agent::Disabled);
}

}  // namespace

void ZAXComQOVConicCurve::BuildGraph() {
  if (!GetSketch()) return;
  ZAXSktEditorToolbox::EmptySO();
  MakeAgents();
  // Needs the agents that MakeAgents has just made.
  ShowOptions();

  // A state lists only the options that may still change there: the mode up to the end point, the
  // single tangent up to the second passing point, and none at the third.
  const Agents options{_nbPointsSwitch, _tangentSwitch, _oneTgtCheck};
  auto* start = AddPointState("StartPointState", "StartPointCplt", kStartPt, options);
  auto* end = AddPointState("EndPointState", "EndPointCplt", kEndPt, options);
  auto* pass1 = AddPointState("FirstIPassPointState", "Point1Cplt", kPass1, {_oneTgtCheck});
  auto* pass2 = AddPointState("SecondIPassPointState", "Point2Cplt", kPass2, {_oneTgtCheck});
  auto* pass3 = AddPointState("ThirdIPassPointState", "Point3Cplt", kPass3, {});
  auto* intersection = AddTangentIntersectionState();
  auto* shoulder = AddPointState("ParamOrPassPointState", "PassingPointCplt", kPass1, {_paramAgent});
  auto* startTangent = AddTangentState("StartTangentState", "StartTangentCplt", kStartPt);
  auto* endTangent = AddTangentState("EndTangentState", "EndTangentCplt", kEndPt);
  auto* tangent1 = AddTangentState("FirstIPassTangentState", "Tangent1Cplt", kPass1);
  auto* tangent2 = AddTangentState("SecondIPassTangentState", "Tangent2Cplt", kPass2);

  // A state stores its input in a loop. These transitions move on once that is there.
  const auto isDone = [this](Place place) { return [=, this] { return _inputs.IsDone(place); }; };
  const auto isDue = [this](Place place) { return [=, this] { return _inputs.IsPassPointDue(place); }; };
  const auto lacksTangent = [this](Place place) { return [=, this] { return _inputs.IsTangentPending(place); }; };
  const auto isParamStepDue = [this] { return _inputs.IsParamStepDue(); };
  const auto isIntersectionDue = [this] { return _inputs.IsTangentIntersectionDue(); };
  const auto goOn = Action(&Self::ClearOneTangent);
  const auto create = Action(&Self::CreateConic);

  // goOn runs on leaving a finished place, so the tangent option is cleared only after the tangent
  // of that place has been stored.
  AddTransition(start, end, isDone(kStartPt), goOn);
  AddTransition(start, startTangent, lacksTangent(kStartPt));
  AddTransition(startTangent, end, isDone(kStartPt), goOn);
  AddTransition(end, pass1, isDue(kPass1), goOn);
  AddTransition(end, shoulder, isParamStepDue);
  AddTransition(end, intersection, isIntersectionDue);
  AddTransition(end, endTangent, lacksTangent(kEndPt));
  // The options can still change in this state. A switch to two points may leave the start without
  // what that mode needs, so the graph goes back for its tangent and returns here afterwards.
  AddTransition(end, startTangent, [this] { return _inputs.mode == Mode::TwoPoints && !_inputs.IsDone(kStartPt); });
  AddTransition(endTangent, shoulder, isParamStepDue);
  AddTransition(endTangent, pass1, isDue(kPass1), goOn);
  AddTransition(intersection, shoulder, isParamStepDue);
  AddTransition(shoulder, kEnd, isDone(kPass1), create);
  // The parameter has to be stored first, because CreateConic reads it through the definition. A
  // passing point is the other way out of this state.
  AddTransition(shoulder, kEnd, IsOutputSetCondition(_paramAgent), AndAction(Action(&Self::StoreParameter), create));
  AddTransition(pass1, pass2, isDue(kPass2), goOn);
  AddTransition(pass1, tangent1, lacksTangent(kPass1));
  AddTransition(tangent1, pass2, isDue(kPass2), goOn);
  AddTransition(pass2, tangent2, lacksTangent(kPass2));
  AddTransition(pass2, pass3, isDue(kPass3));
  // Stands after the step to pass3, since a stored second point does not by itself tell whether a
  // third is due.
  AddTransition(pass2, kEnd, isDone(kPass2), create);
  AddTransition(tangent2, kEnd, isDone(kPass2), create);
  AddTransition(pass3, kEnd, isDone(kPass3), create);
}

void ZAXComQOVConicCurve::MakeAgents() {
  _endPtOfCrvCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_EndPtOfCrvCheck", "EndPtOfCrv"});
  _endPtOfCrvCheck->SetState(_sEndPtOfCrv);
  _ptCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_PtCopilot", "PtCopilot", Agent::TrackingPoint});
  _ptCopilot->SetFilter(Filter(&Self::FilterPoint));
  _tgtCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_TgtCopilot", "TgtCopilot", Agent::TrackingPoint}, _tgtLine);
  // The candidate tangent runs from the point already stored at _place to the pointer, so that
  // point must exist before a tangent state is entered.
  _tgtCopilot->SetFilter([this] {
    const ZAXMathPoint2D from = _inputs.points[_place]->GetPosition();
    return _inputs.AdmitsTangent(_place, ZAXMathLine2D(from, *_tgtCopilot->GetProjectedPos()));
  });
  _tgIntCopilot = MakePaletteAgent<ZAXSketchingAssistant>({"_PtTgIntCopilot", "PtTgIntCopilot", Agent::TrackingPoint},
                                                          _tgIntElement);
  _tgIntCopilot->SetFilter([this] { return _inputs.IsOffChord(*_tgIntCopilot->GetProjectedPos()); });

  const ZAXAgentSetup bar{"SwitchBarAgt", "SwitchBar", Agent::Repeats};
  // The items must keep the order of ConicInputs::Mode, because ShowOptions and ChangeOptions cast
  // between item index and mode. The same holds for _tangentSwitch and TangentMode.
  _nbPointsSwitch =
      MakePaletteAgent<ZAXCmdSwitchAgent>(bar, std::vector<ZAXString>{"TwoPoints", "FourPoints", "FivePoints"});
  _tangentSwitch = MakePaletteAgent<ZAXCmdSwitchAgent>(bar, std::vector<ZAXString>{"StartEndTgt", "TgtIntPt"});
  _oneTgtCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_OneTgtCheck", "Tangent"});

  _paramAgent = MakePaletteAgent<ZAX2DDimension>({"_Param_agt", "Parameter", Agent::Option}, ZAXQuantity::Real,
                                                 kInitialFieldValue);
  _paramAgent->SetRange(0, 1);
  _selCurveAgent = MakeAgent<ZAXIndicatePathElement>({"SelCurveAgt", {}, Agent::Pick});
  _selCurveAgent->SetElementType<ZAXI2DCurve>();
  _selCurveAgent->SetFilter(Filter(&Self::FilterCurve));
  _angleAgent = MakePaletteAgent<ZAX2DDimension>({"_AngleTgt_agt", "Angle", Agent::Option}, ZAXQuantity::Angle,
                                                 kInitialFieldValue);
}

ZAXDialogState* ZAXComQOVConicCurve::AddPointState(const ZAXString& name, const ZAXString& copilotID, Place place,
                                                   Agents agents) {
  agents.insert(agents.begin(), _endPtOfCrvCheck);
  // The curve agent stands ahead of the point copilot, so that a click on a curve is tried as a
  // curve end first and passes to the copilot if FilterCurve refuses it.
  agents.insert(agents.end(), {_selCurveAgent, _ptCopilot});
  auto* state = place == kStartPt ? GetInitialState(name, agents) : AddDialogState(name, agents);
  state->SetEnterAction([=, this] {
    // Output left over from the previous state would otherwise fulfil the store condition of this
    // one without a click.
    RearmAgents();
    _isAskingForPoint = true;
    _place = place;
    Enable(_selCurveAgent, _sEndPtOfCrv);
    _ptCopilot->SetResourceID(copilotID);
  });

  const auto isOptionChanged = [this] {
    return IsLastModifiedAgent(_nbPointsSwitch) || IsLastModifiedAgent(_tangentSwitch) ||
           IsLastModifiedAgent(_oneTgtCheck);
  };
  AddTransition(state, state, IsLastModifiedAgentCondition(_endPtOfCrvCheck), Action(&Self::ChangeEndPtOfCrv));
  AddTransition(state, state, isOptionChanged, Action(&Self::ChangeOptions));
  AddTransition(state, state, OrCondition(IsOutputSetCondition(_ptCopilot), IsOutputSetCondition(_selCurveAgent)),
                [=, this] { StorePoint(place); });
  AddTransition(state, state, _ptCopilot->WhenMoving(), Action(&Self::PreviewConic));
  return state;
}

ZAXDialogState* ZAXComQOVConicCurve::AddTangentState(const ZAXString& name, const ZAXString& copilotID, Place place) {
  auto* state = AddDialogState(name, {_selCurveAgent, _tgtCopilot, _angleAgent});
  state->SetEnterAction([=, this] {
    RearmAgents();
    _isAskingForPoint = false;
    _place = place;
    // A picked curve can serve as the tangent whatever the end-of-curve check says. The next point
    // state applies the check again.
    Enable(_selCurveAgent, true);
    _tgtCopilot->SetResourceID(copilotID);
    _tgtLine->SetStartPoint(_inputs.points[place]->GetPosition());
  });

  AddTransition(state, state, OrCondition(IsOutputSetCondition(_selCurveAgent), IsOutputSetCondition(_tgtCopilot)),
                [=, this] { StoreTangent(place); });
  // A typed angle only locks the direction of the copilot. The tangent itself is stored when the
  // copilot or a curve is indicated.
  AddTransition(state, state, IsOutputSetCondition(_angleAgent), [=, this] { LockTangentAngle(place); });
  AddTransition(state, state, _tgtCopilot->WhenMoving(), [=, this] { ShowTangentAngle(place); });
  return state;
}

ZAXDialogState* ZAXComQOVConicCurve::AddTangentIntersectionState() {
  auto* state = AddDialogState("TangentIntersectPointState", {_tgIntCopilot});
  state->SetEnterAction([this] {
    _tgIntElement->SetFirstTangentPoint(_inputs.points[kStartPt]->GetPosition());
    _tgIntElement->SetSecondTangentPoint(_inputs.points[kEndPt]->GetPosition());
  });
  AddTransition(state, state, _tgIntCopilot->WhenIndicated(), Action(&Self::StoreTangentIntersection));
  return state;
}

void ZAXComQOVConicCurve::RearmAgents() {
  for (const auto& agent : Agents{_selCurveAgent, _ptCopilot, _tgtCopilot, _angleAgent, _tgIntCopilot}) {
    agent->InitializeAcquisition();
  }
}

// A curve without ends, such as an axis, stands for no point: the click goes on to the point copilot. A curve that
// stands for a point is its tangent too.
bool ZAXComQOVConicCurve::FilterCurve() const {
  const auto curve = _selCurveAgent->GetElementValue<ZAXI2DCurve>();
  // The preview is no valid input for itself, so it is ruled out here.
  if (!ZAXSktEditorToolbox::IsInActiveSketch(curve) || curve == _conic) return false;
  // In a tangent state the point is already known, and the curve is tested there instead of at the
  // click.
  if (!_isAskingForPoint) return _inputs.AdmitsTangent(_place, curve, _inputs.points[_place]->GetPosition());
  if (!CanJoin(curve)) return false;
  const ZAXMathPoint2D joint = JointPosition(curve, *_selCurveAgent->Get2DCoord());
  return _inputs.Admits(_place, joint) && _inputs.AdmitsTangent(_place, curve, joint);
}

// The pointer cannot go where no conic can be: a click there would lose the run. Until the preview exists, which it
// cannot where there is no solution, it is tried at each position.
bool ZAXComQOVConicCurve::FilterPoint() {
  const ZAXMathPoint2D position = *_ptCopilot->GetProjectedPos();
  // An existing point under the pointer may lie on a curve, which then counts as the tangent at
  // this place and has to be admissible too.
  const auto curve = CurveThroughPoint(_ptCopilot->GetCoincidentPoint());
  if (!_inputs.Admits(_place, position) || (curve && !_inputs.AdmitsTangent(_place, curve, position))) return false;
  if (_conic.IsNull()) {
    PreviewConic();
    // Without a conic the position is still accepted as long as the inputs are too few for a
    // preview. Once they suffice, a missing conic means that there is no solution here.
    return _conic || !_inputs.CanPreview();
  }
  // Moving _tmpPoint is itself the test, because the preview is defined through it. If no solution
  // is left, the point goes back and the preview stays as it was at the last good position.
  const ZAXMathPoint2D former = _tmpPoint->GetPosition();
  PlaceTmpPoint();
  if (_conic->GetDefinitionStatus() != ZAXDefinitionStatus::NoSolution) return true;
  _tmpPoint->SetPosition(former);
  return false;
}

// Every change of the inputs goes through here, so that undo takes it back, in the palette too.
template <class Change>
void ZAXComQOVConicCurve::ChangeInputs(Change change) {
  // The returned function holds its own copy of the inputs, so later changes do not alter what
  // undo or redo brings back.
  const auto setTo = [this](const ConicInputs& inputs) {
    return [=, this] {
      _inputs = inputs;
      ShowOptions();
    };
  };
  ConicInputs changed = _inputs;
  change(changed);
  // Must come before the new inputs are set, while _inputs still holds the former ones. The change
  // works on a copy, so a call to ChangeInputs from inside it would be overwritten by the outer
  // one.
  AddToUndoStep(setTo(_inputs), setTo(changed));
  setTo(changed)();
}

void ZAXComQOVConicCurve::ShowOptions() {
  _sConicMode = _inputs.mode;
  _sTangentMode = _inputs.tangentMode;
  _nbPointsSwitch->SetCurrentItem(static_cast<int>(_inputs.mode));
  _tangentSwitch->SetCurrentItem(static_cast<int>(_inputs.tangentMode));
  _oneTgtCheck->SetState(_inputs.tangentOn);
  // Each option is open only in the mode that uses it. With five points both are disabled.
  Enable(_tangentSwitch, _inputs.mode == Mode::TwoPoints);
  Enable(_oneTgtCheck, _inputs.mode == Mode::FourPoints);
}

void ZAXComQOVConicCurve::ChangeEndPtOfCrv() {
  _sEndPtOfCrv = _endPtOfCrvCheck->GetState();
  Enable(_selCurveAgent, _sEndPtOfCrv);
}

void ZAXComQOVConicCurve::ChangeOptions() {
  ChangeInputs([this](ConicInputs& inputs) {
    inputs.mode = static_cast<Mode>(_nbPointsSwitch->GetCurrentItem());
    inputs.tangentMode = static_cast<ConicInputs::TangentMode>(_tangentSwitch->GetCurrentItem());
    inputs.tangentOn = _oneTgtCheck->GetState();
  });
}

// Four points take one tangent, so it is not asked for again unless the user says so.
void ZAXComQOVConicCurve::ClearOneTangent() {
  if (_inputs.mode == Mode::FourPoints) ChangeInputs([](ConicInputs& inputs) { inputs.tangentOn = false; });
}

void ZAXComQOVConicCurve::StorePoint(Place place) {
  auto curve = _selCurveAgent->IsOutputSet() ? _selCurveAgent->GetElementValue<ZAXI2DCurve>() : nullptr;
  const auto point = curve ? JointOnCurve(curve, *_selCurveAgent->Get2DCoord()) : TakeIndicatedPoint(place);
  // Comes after both agents have been read, because it clears their output. It also runs when no
  // point came out, so the state is ready for another click.
  RearmAgents();
  if (!point) return;
  // An existing point can bring along the curve that it lies on. _tmpPoint is left out, as it
  // belongs to the preview.
  if (!curve && point != _tmpPoint) curve = CurveThroughPoint(point);
  if (place >= kPass1) ShowPointSymbol(point);
  // The curve found may be the preview, which must not become the tangent of the conic that it
  // previews.
  ChangeInputs([&](ConicInputs& inputs) { inputs.SetPoint(place, point, curve == _conic ? nullptr : curve); });
}

// The last point, unless it is one that exists, is the point that the preview runs through.
ZAXI2DPoint_var ZAXComQOVConicCurve::TakeIndicatedPoint(Place place) {
  if (const auto existing = _ptCopilot->GetCoincidentPoint()) return existing;
  // At the last place the preview already runs through _tmpPoint, so keeping that point spares a
  // second one at the same position.
  if (place == _inputs.GetLastPlace()) {
    PlaceTmpPoint();
    _ptCopilot->ConstrainPoint(_tmpPoint);
    return _tmpPoint;
  }
  const auto point = _ptCopilot->GetOrCreatePoint();
  GetSketch()->Solve();
  return point;
}

void ZAXComQOVConicCurve::StoreTangent(Place place) {
  // The line is made before ChangeInputs is called below, because CreateConstructionLine records
  // it with a ChangeInputs of its own.
  const ZAXI2DCurve_var tangent = _selCurveAgent->IsOutputSet()
                                      ? _selCurveAgent->GetElementValue<ZAXI2DCurve>()
                                      : ZAXI2DCurve_var(CreateTangentLine(_inputs.points[place]));
  RearmAgents();
  if (tangent) ChangeInputs([&](ConicInputs& inputs) { inputs.SetTangent(place, tangent); });
}

// To the position of the tangent copilot. Null when that gives no direction.
ZAXI2DLine_var ZAXComQOVConicCurve::CreateTangentLine(const ZAXI2DPoint_var& from) {
  const ZAXMathPoint2D position = *_tgtCopilot->GetProjectedPos();
  // A click on the point itself gives no direction. StoreTangent then stores nothing and the state
  // goes on waiting.
  if (Distance(from->GetPosition(), position) <= ZAXZuvevuduZUTolerance::GetResolution()) return nullptr;
  const auto to = GetSketch()->CreatePoint(position);
  const auto line = CreateConstructionLine(from, to);
  _tgtLine->SetModelLineEntity(line);
  _tgtCopilot->ConstrainPoint(to);
  GetSketch()->Solve();
  return line;
}

void ZAXComQOVConicCurve::StoreTangentIntersection() {
  const auto apex = _tgIntCopilot->GetOrCreatePoint();
  RearmAgents();
  if (!apex) return;
  GetSketch()->Solve();
  // Draws both tangents, from either end to the intersection, as construction lines.
  for (const Place place : {kStartPt, kEndPt}) CreateConstructionLine(_inputs.points[place], apex);
  ChangeInputs([&](ConicInputs& inputs) { inputs.tgtIntPt = apex; });
}

ZAXI2DLine_var ZAXComQOVConicCurve::CreateConstructionLine(const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to) {
  const auto line = GetSketch()->CreateLineBetween(from, to);
  if (!line) return nullptr;
  line->SetEltType(EltType::Construction);
  // Recorded so that CreateConic can delete the lines that end up unused, for instance after a
  // change of mode.
  ChangeInputs([&](ConicInputs& inputs) { inputs.createdLines.push_back(line); });
  return line;
}

void ZAXComQOVConicCurve::LockTangentAngle(Place place) {
  const ZAXI2DPoint_var& base = _inputs.points[place];
  // The field holds degrees and Polar takes radians: 90 gives the unit vector (0, 1).
  const ZAXMathLine2D direction(base->GetPosition(), Polar(1, _angleAgent->GetValue() * ZAXDegreeToRadian));
  _tgtCopilot->AddLockCst(ZAXSktConstraint::Perpendicular(base, direction));
  _angleAgent->InitializeAcquisition();
}

void ZAXComQOVConicCurve::ShowTangentAngle(Place place) {
  // Keeps the field in step with the pointer: from a point at (0, 0), a pointer at (10, 10) shows
  // 45.
  const ZAXMathVector2D direction = *_tgtCopilot->GetProjectedPos() - _inputs.points[place]->GetPosition();
  _angleAgent->SetValue(NormalizeAngle(direction.Angle()) * ZAXRadianToDegree);
}

void ZAXComQOVConicCurve::StoreParameter() { _inputs.parameter = _paramAgent->GetValue(); }

void ZAXComQOVConicCurve::PlaceTmpPoint() {
  const ZAXMathPoint2D position = *_ptCopilot->GetProjectedPos();
  if (_tmpPoint.IsNull()) {
    SetUndoably(_tmpPoint, GetSketch()->CreatePoint(position));
    // The point follows the pointer and would otherwise be what the pointer picks. CreateConic
    // makes it pickable again.
    ZAXSktEditorToolbox::ChangePickMode(_tmpPoint, false);
    ShowPointSymbol(_tmpPoint);
  }
  _tmpPoint->SetPosition(position);
}

void ZAXComQOVConicCurve::PreviewConic() {
  if (!_inputs.CanPreview()) return;
  PlaceTmpPoint();
  if (_inputs.mode == Mode::TwoPoints) {
    // With two points the field shows the parameter that a click here would amount to.
    if (const auto parameter = _inputs.ComputeParameter(_tmpPoint->GetPosition())) _paramAgent->SetValue(*parameter);
  }
  // An existing preview has already followed _tmpPoint, so the rest is needed only once.
  if (!_conic.IsNull()) return;

  ConicInputs trial = _inputs;
  // Only the copy gets _tmpPoint as its last point. _inputs stays without it until the user
  // clicks.
  trial.points[trial.GetLastPlace()] = _tmpPoint;
  if (const auto conic = GetSketch()->CreateConicCurve(trial.GetDefinition())) {
    SetUndoably(_conic, conic);
    ZAXSktEditorToolbox::ChangePickMode(_conic, false);
  }
}

void ZAXComQOVConicCurve::CreateConic() {
  const ZAXConicDefinition definition = _inputs.GetDefinition();
  // There may be no preview, for example when a parameter is typed before the pointer has moved.
  if (_conic.IsNull()) {
    _conic = GetSketch()->CreateConicCurve(definition);
  } else {
    // The preview was defined through _tmpPoint, while the final inputs may hold an existing point
    // or a typed parameter instead.
    _conic->SetDefinition(definition);
  }
  if (!_conic || _conic->GetDefinitionStatus() != ZAXDefinitionStatus::Valid) {
    // A conic without a valid definition is not kept: the run is undone at its end and the user is
    // told.
    ExecuteUndoAtEnd();
    return ZAXSkuCom2DServices::Warn(this, "NoSolution");
  }

  ZAXSktEditorToolbox::ChangePickMode(_conic, true);
  ZAXSktEditorToolbox::ChangePickMode(_tmpPoint, true);
  // The point is superfluous if the last input is another point or, with a typed parameter, none.
  // It can go only now that the conic has its final definition and no longer depends on it.
  if (_tmpPoint != _inputs.points[_inputs.GetLastPlace()]) ZAXSkmRestrictedServices::Delete(_tmpPoint);
  ZAXSkmRestrictedServices::DeleteAll(_inputs.GetUnusedLines());
  ZAXSktEditorToolbox::PutElemInSO(_conic);
}

void ZAXComQOVConicCurve::ShowPointSymbol(const ZAXI2DPoint_var& point) {
  if (point) point->SetSymbol(ZAXPointSymbol::Square);
}

ZAX_COMMAND(ZAXComQOVConicCurve)
