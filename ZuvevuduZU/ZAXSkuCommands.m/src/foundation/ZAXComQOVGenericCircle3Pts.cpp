/*
 * Draws a circle or an arc through three points, with up to three states that each give one grip
 * point to the assistant circle. What the caller knows beforehand shortens the graph: a given
 * start drops the first state, and a start tangent leaves only the last. Start, tangent and radial
 * type are stored in the command, and Activate2 hands them to the assistant.
 */
#include "ZAXComQOVGenericCircle3Pts.h"

#include "host/settings.h"

using Grip = ZAXSktAssistant3PtsCircle::Grip;

ZAXISktSmartGeometry_var ZAXComQOVGenericCircle3Pts::CreateSmartGeometry() {
  _assistantCircle = Make<ZAXSktAssistant3PtsCircle>(IsLimited() || _startTangent);
  return _assistantCircle;
}

void ZAXComQOVGenericCircle3Pts::BuildGraph2() {
  const auto makeAgent = [this](const ZAXString& suffix, bool givesEnd) {
    return givesEnd ? MakePointAgent(Grip::kEnd, suffix, "EndPt", Agent::ReportsMoves)
                    : MakePointAgent(Grip::kMiddle, suffix, "MidPt", Agent::ReportsMoves);
  };
  // The last click gives the end, or the middle when _mode132 puts the end second. With a start
  // tangent it is the end in either mode, as no middle is asked for.
  const Agents last{makeAgent("_CpltEndPt", !_mode132 || _startTangent)};
  auto* third = _startTangent ? GetInitialState("ThirdPoint", last) : AddDialogState("ThirdPoint", last);

  if (!_startTangent) {
    const Agents middle{makeAgent("_CpltMidPt", _mode132)};
    auto* second = IsStartGiven() ? GetInitialState("SecondPoint", middle) : AddDialogState("SecondPoint", middle);
    if (!IsStartGiven()) {
      const auto startAgent = MakePointAgent(Grip::kStart, "_CpltStartPt", "StartPt");
      auto* first = GetInitialState("FirstPoint", {startAgent});
      AddTransition(first, second, IsOutputSetCondition(startAgent), Action(&Self::SetPoint));
    }
    AddRubberBand(second);
    AddTransition(second, third, Condition(&Self::OnValuation), Action(&Self::SetPoint));
  }
  AddRubberBand(third);
  AddTransition(third, kEnd, Condition(&Self::OnValuation), Action(&Self::EndCircle));
}

void ZAXComQOVGenericCircle3Pts::Activate2() {
  Super::Activate2();
  // Nothing to hand over without an assistant; the stored values remain for a later activation.
  if (!_assistantCircle) return;
  _assistantCircle->SetRadialType(_radialType);
  if (GetStartPoint()) _assistantCircle->SetStartPoint(*GetStartPoint());
  if (_startTangent) _assistantCircle->SetStartTangency(*_startTangent);
}

void ZAXComQOVGenericCircle3Pts::SetStartPoint(const ZAXBaseUnknown_var& point) {
  if (GetStartPoint()) SetStartPoint(GetStartPoint()->position);
  Super::SetStartPoint(point);
}

void ZAXComQOVGenericCircle3Pts::SetStartTangency(ZAXMathPoint2D start, ZAXMathVector2D tangent) {
  SetStartPoint(start);
  _startTangent = tangent;
}

void ZAXComQOVGenericCircle3Pts::SetRadialType(ZAXSktRadialType type) {
  _radialType = type;
  // Reaches a running assistant at once; otherwise Activate2 passes the type on.
  if (_assistantCircle) _assistantCircle->SetRadialType(type);
}

// A full circle keeps none of its three points, an arc its ends.
bool ZAXComQOVGenericCircle3Pts::GetGripPtCreationStatus(int grip) const {
  return IsLimited() && grip != Grip::kMiddle;
}

void ZAXComQOVGenericCircle3Pts::EndCircle() {
  // The last point has to be in before the circle is fetched and given its centre.
  SetGripPoint2();
  KeepLastClickPos();
  const auto circle = GetGeom<ZAXI2DCircle>();
  if (circle && ZAXSketcherSettings::GetSketcherSettings()->GetCircleGrip()) circle->GetOrCreateCenterPoint();
}
