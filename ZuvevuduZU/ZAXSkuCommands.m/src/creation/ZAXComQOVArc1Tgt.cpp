// The graph, the options and the first arc. The second is in ZAXComQOVArc1TgtSecondCorner.cpp.
#include "creation/ZAXComQOVArc1Tgt.h"

#include "foundation/Joining.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// A trim keeps the side of the curve that runs on into the arc. At an end of the curve there may be none.
bool LeavesSomethingOf(const ZAXI2DCurve_var& curve, const ZAXI2DCircle_var& arc) {
  const ZAXMathPoint2D foot = arc->GetStartPosition();
  // Tells whether the arc leaves in the curve's own direction, comparing both tangents at the
  // point where they touch.
  const bool runsAlong =
      Dot(arc->EvalTangent(arc->GetRange().start), curve->EvalTangent(curve->GetParameter(foot))) > 0;
  // With the arc running along, the kept side reaches from the curve's start to the foot. On a
  // line from 0 to 10 with the foot at 0, nothing would be left, so the answer is false.
  return Distance(foot, runsAlong ? curve->GetStartPosition() : curve->GetEndPosition()) > kResolution;
}

}  // namespace

void ZAXComQOVArc1Tgt::BuildGraph() {
  SetBehavior(Agent::KeepsFeedback);
  if (!InitSketchOperators()) return;
  ZAXSktEditorToolbox::EmptySO();
  MakeRadiusAgents(kFirst, {"_radius", "Radius", Agent::Option}, {"_DefaultRadiusAgt", "DefaultRadius"});
  MakeRadiusAgents(kSecond, {"_radius_2", "SecCornerRadius", Agent::Option},
                   {"_DefaultRadiusAgtSecCorner", "DefaultRadius"});
  MakePointerAgents();
  MakeOptionAgents();
  // Needs both pairs of radius agents, and puts the remembered radii filled in by MakeRadiusAgents
  // into the dialog.
  ShowRadii();

  const auto& [radius, keepRadius] = _radiusAgents[kFirst];
  const auto& [secRadius, keepSecRadius] = _radiusAgents[kSecond];
  auto* curve = GetInitialState("SelCrvState", {_curveAgent});
  auto* endPoint = AddDialogState("SelEndPtState", {_endPointAgent, _switchAgent, radius, keepRadius});
  auto* crossing = AddDialogState("SelCrossingPtState", {_elementAgent, _switchAgent, radius, keepRadius});
  auto* secCurve = AddDialogState("SelSecCrvState", {secRadius, keepSecRadius, _secCurveAgent, _secCurvePointAgent});
  auto* secCorner = AddDialogState("SelSecCornerState", {secRadius, keepSecRadius, _elementAgent});

  AddTransition(curve, endPoint, IsOutputSetCondition(_curveAgent), Step(Action(&Self::SelectCurve)));
  AddFirstArcTransitions(endPoint, crossing, secCurve);
  AddSecondArcTransitions(secCurve, secCorner);
  for (auto* state : {endPoint, crossing, secCurve, secCorner}) {
    // The first two states build the first arc and the other two the second, so each state's
    // default check acts on its own radius.
    const Which which = state == endPoint || state == crossing ? kFirst : kSecond;
    state->AddDialogAgent(_secCornerCheck);
    state->AddDialogAgent(_secCornerNoTrimCheck);
    AddTransition(state, state, IsLastModifiedAgentCondition(_radiusAgents[which].defaultCheck),
                  Step([=, this] { ChangeDefaultRadius(which); }));
    // While the first arc is being built, the check just changes an option. Once that arc exists,
    // changing it ends the command through LeaveSecondCorner.
    AddTransition(state, which == kFirst ? state : kEnd, IsLastModifiedAgentCondition(_secCornerCheck),
                  Action(which == kFirst ? &Self::ChangeSecCorner : &Self::LeaveSecondCorner));
  }
}

void ZAXComQOVArc1Tgt::MakeRadiusAgents(Which which, const ZAXAgentSetup& dim, const ZAXAgentSetup& check) {
  _radiusAgents[which] = {MakePaletteAgent<ZAX2DDimension>(dim, ZAXQuantity::Length),
                          MakePaletteAgent<ZAXSktCheckAgent>(check)};
  // A radius kept from an earlier run starts out fixed and stays the default for the next run
  // unless the user clears the check. Without one, all three members start empty or false.
  const std::optional<double> last = (*_lastRadii)[which];
  _run.radii[which] = {.fixed = last, .isDefault = last.has_value(), .becomesDefault = last.has_value()};
}

void ZAXComQOVArc1Tgt::MakePointerAgents() {
  const auto makeCurveAgent = [this](const ZAXAgentSetup& setup) {
    auto agent = MakeAgent<ZAXIndicatePathElement>(setup);
    agent->SetElementType<ZAXI2DCurve>();
    // The first arc belongs to the active sketch too, so it has to be refused by name or the
    // second corner could end on the arc it starts from.
    agent->SetFilter([this, self = agent.Get()] {
      return ZAXSktEditorToolbox::IsInActiveSketch(self->GetElementValue()) && self->GetElementValue() != _run.firstArc;
    });
    return agent;
  };
  _curveAgent = makeCurveAgent({"SelAgt", {}, Agent::Pick});
  _secCurveAgent = makeCurveAgent({"SecCurveAgt", {}, Agent::TrackingPick});

  _endPointAgent = MakePaletteAgent<ZAXSketchingAssistant>({"_pEndPtAgt", "EndPoint", Agent::TrackingPoint});
  // The fixed radius takes part in the test, since it limits which ends the arc can have.
  _endPointAgent->SetFilter(
      [this] { return _run.arcs[kFirst].CanEndAt(*_endPointAgent->GetProjectedPos(), _run.radii[kFirst].fixed); });
  _secCurvePointAgent = MakeAgent<ZAXSketchingAssistant>({"_pSecCurvePtAgt", {}, Agent::TrackingPoint});
  _secCurvePointAgent->SetFilter(Filter(&Self::CheckSecCurvePoint));
  _elementAgent =
      MakeAgent<ZAXIndicationAgent>({"_PointIndic", {}, Agent::Pointer | Agent::ReportsMoves | Agent::Repeats});
}

void ZAXComQOVArc1Tgt::MakeOptionAgents() {
  // The order of the items must match TrimItem, which counts from 1.
  _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Repeats},
                                                     std::vector<ZAXString>{"Trim_El1", "No_Trim"});
  _switchAgent->SetCurrentItem(_lastTrimChoice);
  _secCornerCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_pSec_Corner_SwitchAgent", "Sec_Corner"});
  _secCornerCheck->SetState(_lastSecCorner);
  _secCornerNoTrimCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_pSec_Corner_NoTrimAgent", "Sec_Corner_NoTrim"});
  _secCornerNoTrimCheck->SetSensitivity(_lastSecCorner);
  _secCornerNoTrimCheck->SetState(_lastSecCornerNoTrim);
}

void ZAXComQOVArc1Tgt::AddFirstArcTransitions(ZAXDialogState* endPoint, ZAXDialogState* crossing,
                                              ZAXDialogState* next) {
  const auto addCreation = [&](ZAXDialogState* from, const ZAXStateCondition& condition, const ZAXDiaAction& before) {
    // The preceding action and the creation share one Step, so a single undo takes back both.
    const auto create = Step(AndAction(before, Action(&Self::CreateFirstArc)));
    // The two transitions differ in the second corner check alone: without it the command ends,
    // with it the second arc begins.
    AddTransition(from, kEnd, AndCondition(NotCondition(Condition(&Self::IsSecCornerOn)), condition), create);
    AddTransition(from, next, AndCondition(Condition(&Self::IsSecCornerOn), condition), create);
  };
  const auto isRadiusFixed = [this] { return _run.radii[kFirst].fixed.has_value(); };
  // As a condition this also has an effect: CheckRadius warns about a typed radius that gives no
  // arc.
  const auto isRadiusTyped = [this] {
    return CheckRadius(kFirst, [this](double radius) { return _run.arcs[kFirst].AdmitsRadius(radius); });
  };
  const auto setRadius = [this] { SetRadius(kFirst); };

  // Following the pointer is not wrapped in Step, as each move would otherwise leave an undo step.
  AddTransition(endPoint, endPoint, _endPointAgent->WhenMoving(), Action(&Self::FollowEndPoint));
  AddTransition(endPoint, endPoint, isRadiusTyped, Step(setRadius));
  // With a fixed radius the end point completes the arc, so the crossing state is skipped. This
  // must be added before the next transition, whose condition is met by the same click.
  addCreation(endPoint, AndCondition(isRadiusFixed, _endPointAgent->WhenIndicated()), Action(&Self::SelectEndPoint));
  AddTransition(endPoint, crossing, _endPointAgent->WhenIndicated(), Step(Action(&Self::SelectEndPoint)));
  AddTransition(crossing, crossing, Condition(&Self::IsPointIndicMoving), Action(&Self::FollowCrossingPoint));
  // After the end is settled, a valid typed radius or a click on the current preview finishes the
  // arc.
  addCreation(crossing, isRadiusTyped, setRadius);
  addCreation(crossing, Condition(&Self::IsLastNotificationActivate), [] {});
}

// Undo and redo exchange the run with a copy, so that a redo also finds the previews that followed the step.
ZAXDiaAction ZAXComQOVArc1Tgt::Step(ZAXDiaAction action) {
  return [this, run = std::move(action.run)] {
    // Both closures hold copies of this lambda, and the shared pointer gives them one common Run.
    // Undo swaps the earlier state in and leaves the later one in the copy, and redo swaps them
    // back.
    const auto exchange = [this, other = std::make_shared<Run>(_run)] {
      std::swap(_run, *other);
      ShowRadii();
    };
    // The copy was taken above, before the action runs, so it holds the state to return to.
    AddToUndoStep(exchange, exchange);
    run();
    ShowRadii();
  };
}

// Whether this event is a typed radius that gives an arc. The user is told of one that does not.
bool ZAXComQOVArc1Tgt::CheckRadius(Which which, const std::function<bool(double)>& admits) {
  const auto& dim = _radiusAgents[which].dim;
  // Other events end here without a warning, because this runs as a condition and is also asked
  // when no radius was typed.
  if (!IsLastModifiedAgent(dim)) return false;
  if (dim->GetValue() > 0 && admits(dim->GetValue())) return true;
  ShowWarning({"InvalidArcTgt", "ImpossibleArcTgt"});
  // Puts the last accepted radius back in place of the refused one.
  ShowRadii();
  return false;
}

void ZAXComQOVArc1Tgt::SetRadius(Which which) { _run.radii[which].fixed = _radiusAgents[which].dim->GetValue(); }

void ZAXComQOVArc1Tgt::ChangeDefaultRadius(Which which) {
  if (_radiusAgents[which].defaultCheck->GetState()) {
    // The radius itself is not stored yet; Complete takes it from the finished arc.
    _run.radii[which].becomesDefault = true;
  } else {
    // Clearing the check drops the fixed value and isDefault as well, so the field opens for
    // typing and the arc follows the pointer again.
    _run.radii[which] = {};
  }
}

void ZAXComQOVArc1Tgt::ChangeSecCorner() {
  _secCornerNoTrimCheck->SetSensitivity(IsSecCornerOn());
  // Every change of the second corner option starts again from no special trim choice.
  _secCornerNoTrimCheck->ModifyState(false);
}

void ZAXComQOVArc1Tgt::ShowRadii() {
  for (const Which which : {kFirst, kSecond}) {
    const auto& [dim, defaultCheck] = _radiusAgents[which];
    const Radius& radius = _run.radii[which];
    const auto arc = _run.arcs[which].GetArc();
    // A fixed 5 shows as 5 even if the preview has another radius. Without a fixed value the
    // preview's radius shows, and 0 when there is no arc yet.
    dim->SetValue(radius.fixed.value_or(arc ? arc->GetRadius() : 0));
    dim->SetSensitivity(!radius.isDefault);
    defaultCheck->SetState(radius.becomesDefault);
  }
}

void ZAXComQOVArc1Tgt::SelectCurve() {
  _run.arcs[kFirst] = {_curveAgent->GetElementValue<ZAXI2DCurve>(), *_curveAgent->Get2DCoord()};
}

void ZAXComQOVArc1Tgt::FollowEndPoint() {
  const ZAXMathPoint2D end = *_endPointAgent->GetProjectedPos();
  const std::optional<double> radius = _run.radii[kFirst].fixed;
  // A fixed radius means the arc can only be steered towards the pointer; without one, the arc
  // follows it freely.
  radius ? _run.arcs[kFirst].SteerEnd(end, *radius) : _run.arcs[kFirst].FollowEnd(end);
  ShowRadii();
}

void ZAXComQOVArc1Tgt::SelectEndPoint() {
  const ZAXMathPoint2D end = *_endPointAgent->GetProjectedPos();
  // An end that is typed, or picked in the tree, has had no move to show it.
  if (_run.arcs[kFirst].GetEnd() != end) FollowEndPoint();
  _run.arcs[kFirst].SettleEnd(end);
  _run.coincidentPoint = _endPointAgent->GetCoincidentPoint();
}

void ZAXComQOVArc1Tgt::FollowCrossingPoint() {
  _run.arcs[kFirst].PassThrough(*_elementAgent->Get2DCoord());
  ShowRadii();
}

void ZAXComQOVArc1Tgt::CreateFirstArc() {
  TangentArcPreview& preview = _run.arcs[kFirst];
  // Recomputes the arc with the fixed radius from the settled end, as the radius may have been set
  // after the last preview.
  if (const auto radius = _run.radii[kFirst].fixed) preview.FollowEnd(*preview.GetEnd(), *radius);
  const ZAXI2DCircle_var arc = preview.Release();
  // Called before the null check, since the second corner options are remembered even when no arc
  // came about.
  Complete(kFirst, arc);
  if (!arc) return;

  // A fixed radius may have kept the arc from reaching the point.
  const ZAXI2DPoint_var& point = _run.coincidentPoint;
  // With the snapped point at 10 and the arc ending at 8, sharing the point would pull the arc out
  // of shape, so the arc keeps its own end.
  if (!point.IsNull() && Distance(point->GetPosition(), arc->GetEndPosition()) <= kResolution) {
    arc->SetEndPoint(point);
  } else {
    _endPointAgent->ConstrainPoint(arc->GetEndPoint());
  }
  AddToFixTogether(preview.GetCurve(), arc);
  if (AreRelationsEnabled()) {
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, arc, preview.GetCurve());
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, arc->GetStartPoint(), preview.GetCurve());
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, arc);
  }
  // Complete has just copied the switch into _lastTrimChoice, so this reads the choice of the
  // current run.
  if (_lastTrimChoice == kTrim) TrimFirstCurve(arc);

  // From here the curve filter refuses this arc.
  _run.firstArc = arc;
  _run.firstArcEnd = arc->GetEndPoint();
  // The second preview takes the first arc as its curve and that arc's end as its starting
  // position.
  _run.arcs[kSecond] = {arc, arc->GetEndPosition()};
}

void ZAXComQOVArc1Tgt::TrimFirstCurve(const ZAXI2DCircle_var& arc) {
  const ZAXI2DCurve_var& curve = _run.arcs[kFirst].GetCurve();
  // Checked before any relimiting, because a trim that leaves nothing would take away the whole
  // curve.
  if (!LeavesSomethingOf(curve, arc)) return;
  if (!MayRelimit(curve)) return;
  ZAXSkmRelimitation::RelimitCorner(arc, {curve}, {}, AreRelationsEnabled());
}

void ZAXComQOVArc1Tgt::Complete(Which which, const ZAXI2DCircle_var& arc) {
  _lastSecCorner = IsSecCornerOn();
  _lastSecCornerNoTrim = _secCornerNoTrimCheck->GetState();
  // Without an arc, the trim choice and the radius of the last successful run stay as they were.
  if (!arc) return;
  _lastTrimChoice = _switchAgent->GetCurrentItem();
  (*_lastRadii)[which] = _run.radii[which].becomesDefault ? std::optional(arc->GetRadius()) : std::nullopt;
  ApplyCircleGrip(arc);
  ZAXSktEditorToolbox::PutElemInSO(arc);
}

ZAX_COMMAND(ZAXComQOVArc1Tgt)
