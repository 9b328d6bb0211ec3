#include "edition/ZAXPanelEdit2DConnect.h"

ZAXPanelEdit2DConnect::ZAXPanelEdit2DConnect(ZAXCommand* command, const ZAXI2DConnectCurve_var& connect)
    : DefinitionPanel(command, "ZAXPanelEdit2DConnect", connect) {
  for (int end = 0; end < kEndCount; ++end) BuildEnd(end, connect->GetTensionParameters()[end]);
  PlaceElementTypeFrame({5, 0});
}

void ZAXPanelEdit2DConnect::BuildEnd(int end, const ZAXIVqeParm_var& tension) {
  constexpr double kTensionStep = 0.1;
  const ZAXString number = std::to_string(end + 1);
  auto& frame = *AddAt<ZAXDlgFrame>({end, 0}, "FrameCurve" + number);
  frame.SetGridColumnsResizable({2});
  AddInput(PointInput(end), frame, 0, "Point" + number);
  AddInput(CurveInput(end), frame, 1, "Curve" + number);

  EndControls& controls = _ends[end];
  controls.continuity = frame.AddLabelled<ZAXDlgCombo>({2, 1}, "LabelContinuity" + number, "ComboContinuity" + number);
  for (const char* key : {"Point", "Tangency", "Curvature"}) controls.continuity->AddLine(GetResourceValueFromKey(key));
  tension->SetRange({.lower = ZAXVqeBound::Exclusive(kLeastTension), .step = kTensionStep});
  controls.tension =
      frame.AddLabelled<ZAXVqeParamFrame>({3, 1}, "LabelTension" + number, "FrameTension" + number, tension);
  controls.reverse = frame.AddAt<ZAXDlgPushButton>({4, 2}, "PushRevDir" + number);
}

void ZAXPanelEdit2DConnect::AddInput(int input, ZAXDlgFrame& frame, int row, const ZAXString& name) {
  _warnings[input] = frame.AddAt<ZAXDlgLabel>({row, 0}, "Icon" + name);
  _warnings[input]->SetIconName("I_Warning");
  _warnings[input]->SetVisibility(false);
  AddSelector(input, frame, {row, 1}, name);
}

void ZAXPanelEdit2DConnect::ShowEnd(int end, const ZAXConnectEnd& definition) {
  ShowInput(PointInput(end), definition.point);
  ShowInput(CurveInput(end), definition.curve);
  const bool hasTangent = definition.continuity != ZAXContinuity::Point;
  _ends[end].tension->SetSensitivity(hasTangent);
  _ends[end].reverse->SetSensitivity(hasTangent);
}

void ZAXPanelEdit2DConnect::ShowInput(int input, const ZAXBaseUnknown_var& element) {
  ShowElement(input, element);
  _warnings[input]->SetVisibility(!element);
}
