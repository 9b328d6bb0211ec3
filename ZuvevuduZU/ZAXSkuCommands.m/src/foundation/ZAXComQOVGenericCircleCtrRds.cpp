/*
 * Draws a circle from its centre and radius, or an arc from centre, start and end, with a state
 * for each point. Typed values shorten the way: a complete set ends the command from the first
 * state, and a typed angle skips the click that would have given it. The centre may also come from
 * a point selected beforehand. Radial type, largest angle and smallest radius are stored here and
 * passed to the assistant together.
 */
#include "ZAXComQOVGenericCircleCtrRds.h"

#include "host/frame/Editor.h"
#include "host/settings.h"

using Assistant = ZAXSktAssistantCircle;

ZAXISktSmartGeometry_var ZAXComQOVGenericCircleCtrRds::CreateSmartGeometry() {
  _assistantCircle = Make<Assistant>(IsLimited());
  // Options set before the assistant existed reach it here.
  ApplyOptions();
  return _assistantCircle;
}

void ZAXComQOVGenericCircleCtrRds::BuildGraph2() {
  constexpr ZAXBehavior kTracking = Agent::ReportsMoves | Agent::Repeats;
  const bool isArc = IsLimited();
  const auto centreAgent =
      MakePointAgent(Assistant::kCenter, "_Center", "Center", _centreFromSelection ? Agent::ReportsMoves : 0);
  const auto radiusAgent = MakePointAgent(Assistant::kStart, "_Radius", isArc ? "ArcStart" : "Radius", kTracking);

  auto* centre = GetInitialState("SetCenter", {centreAgent});
  auto* radius = AddDialogState(isArc ? "SetArcStart" : "SetRadius", {radiusAgent});
  auto* arcEnd =
      isArc ? AddDialogState("SetArcEnd", {MakePointAgent(Assistant::kEnd, "_EndArc", "ArcEnd", kTracking)}) : nullptr;

  AddTransition(centre, kEnd, Condition(&Self::ParamsValuated), Action(&Self::EndCircleFromParam));
  // With the start angle typed, the centre leads straight to the arc's end.
  if (isArc) AddTransition(centre, arcEnd, Condition(&Self::SkipNextState), Action(&Self::SetCenter));
  AddTransition(centre, radius, Condition(&Self::IsACenter), Action(&Self::SetCenter));
  AddTransition(centre, radius, IsOutputSetCondition(centreAgent), Action(&Self::SetCenter));
  AddRubberBand(radius);
  if (isArc) {
    // SkipNextState includes OnValuation, so with a typed sweep this condition and the next both
    // hold. The narrower one is added first.
    AddTransition(radius, kEnd, Condition(&Self::SkipNextState), Action(&Self::EndArc));
    AddTransition(radius, arcEnd, Condition(&Self::OnValuation), Action(&Self::SetGripPoint2));
    AddRubberBand(arcEnd);
    AddTransition(arcEnd, kEnd, Condition(&Self::OnValuation), Action(&Self::EndArc));
  } else {
    AddTransition(radius, kEnd, Condition(&Self::OnValuation), Action(&Self::EndCircle));
  }

  if (_centreFromSelection) ScanCSO();
}

void ZAXComQOVGenericCircleCtrRds::Activate2() {
  Super::Activate2();
  _isDirect.reset();
}

void ZAXComQOVGenericCircleCtrRds::SetRadialType(ZAXSktRadialType type) {
  _radialType = type;
  ApplyOptions();
}

void ZAXComQOVGenericCircleCtrRds::SetAngleMax(double angle) {
  _angleMax = angle;
  ApplyOptions();
}

void ZAXComQOVGenericCircleCtrRds::SetMinRadius(double radius) {
  _minRadius = radius;
  ApplyOptions();
}

void ZAXComQOVGenericCircleCtrRds::ApplyOptions() {
  // Makes the setters usable at any time: before there is an assistant they only store their
  // value.
  if (!_assistantCircle) return;
  _assistantCircle->SetRadialType(_radialType);
  _assistantCircle->SetMaxAngle(_angleMax);
  _assistantCircle->SetMinRadius(_minRadius);
}

void ZAXComQOVGenericCircleCtrRds::ScanCSO() {
  const ZAXCSO& selection = CurrentSelection();
  // Only a selection of exactly one element is considered; elements count from 1.
  if (selection.GetSize() == 1) _selectedCentre = selection.GetElement(1)->GetLeaf<IDMPoint2D>();
}

bool ZAXComQOVGenericCircleCtrRds::GetGripPtCreationStatus(int grip) const {
  return grip != Assistant::kCenter || ZAXSketcherSettings::GetSketcherSettings()->GetCircleGrip();
}

// The angle that the next click would give was typed already.
bool ZAXComQOVGenericCircleCtrRds::SkipNextState() const {
  return OnValuation() &&
         IsParamTyped(GetActiveGripPoint() == Assistant::kCenter ? Assistant::kStartAngle : Assistant::kSweep);
}

void ZAXComQOVGenericCircleCtrRds::SetCenter() {
  // Without a selected centre this is an ordinary click.
  if (!IsACenter()) return SetGripPoint2();
  // The grip data names no grip, so the step must be set to the centre first.
  _assistantCircle->SetStep(Assistant::kCenter);
  _assistantCircle->SetGripPointData({_selectedCentre->GetPosition(), _selectedCentre});
}

void ZAXComQOVGenericCircleCtrRds::EndCircle() {
  SetGripPoint2();
  KeepLastClickPos();
}

void ZAXComQOVGenericCircleCtrRds::EndArc() {
  SetGripPoint2();
  // Read once the end point is in. This is the only place that gives _isDirect a value, and
  // Activate2 empties it for the next run.
  _isDirect = _assistantCircle->IsDirect();
}

// An arc goes through EndArc so that its sense is recorded here too. A circle skips
// KeepLastClickPos, which EndCircle calls after a click.
void ZAXComQOVGenericCircleCtrRds::EndCircleFromParam() { IsLimited() ? EndArc() : SetGripPoint2(); }
