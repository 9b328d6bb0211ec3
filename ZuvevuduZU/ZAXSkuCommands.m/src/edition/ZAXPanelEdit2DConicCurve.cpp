/*
 * Lays out the inputs of a conic curve as selectors for points and tangents, with a parameter
 * editor and two checks. The checks switch between alternative sets of inputs, and the two Enable
 * methods keep each check and the sensitivity of its controls in step. A request to delete an
 * input leaves through the callback given at construction.
 */
#include "edition/ZAXPanelEdit2DConicCurve.h"

ZAXPanelEdit2DConicCurve::ZAXPanelEdit2DConicCurve(ZAXCommand* command, const ZAXI2DConicCurve_var& conic,
                                                   std::function<void(Input)> onDelete)
    : DefinitionPanel(command, "ZAXPanelEdit2DConicCurve", conic), _onDelete(std::move(onDelete)) {
  BuildLimits();
  BuildIntermediates(conic->GetLiteralParameter());
  PlaceElementTypeFrame({3, 0});
}

void ZAXPanelEdit2DConicCurve::BuildLimits() {
  auto& frame = *AddAt<ZAXDlgFrame>({0, 0}, "FrameLimits");
  frame.AddAt<ZAXDlgLabel>({0, 0}, "LabelPoints");
  frame.AddAt<ZAXDlgLabel>({0, 2}, "LabelTangents");
  // Points start in column 0 and tangents in column 2, under their labels. Columns 1 and 3 are the
  // ones that stretch.
  AddInput(kStartPoint, frame, {1, 0}, "StartPoint");
  AddInput(kStartTangent, frame, {1, 2}, "StartTangent");
  AddInput(kEndPoint, frame, {2, 0}, "EndPoint");
  AddInput(kEndTangent, frame, {2, 2}, "EndTangent");
  _intersectionCheck = frame.AddAt<ZAXDlgCheckButton>({3, 0, 2}, "CheckTgtInterPoint");
  AddInput(kTgtInterPoint, frame, {3, 2}, "TgtInterPoint");
  frame.SetGridColumnsResizable({1, 3});
}

void ZAXPanelEdit2DConicCurve::BuildIntermediates(const ZAXIVqeParm_var& parameter) {
  constexpr double kStep = 0.1;
  auto* intermediate = AddAt<ZAXDlgFrame>({1, 0}, "FrameIntermediate");
  auto* parameterFrame = intermediate->AddAt<ZAXDlgFrame>({0, 0}, "FrameParameter");
  _parameterCheck = parameterFrame->AddAt<ZAXDlgCheckButton>({0, 0}, "CheckParameter");
  // The range is set on the parameter itself, before the editor is built on it. It runs from 0 to
  // 1 in steps of 0.1.
  parameter->SetRange(ZAXVqeRange::Between(0, 1, kStep));
  _parameterEditor = parameterFrame->AddAt<ZAXVqeParamFrame>({0, 1}, "FrameParameterValue", parameter);

  auto& frame = *intermediate->AddAt<ZAXDlgFrame>({1, 0}, "FrameI");
  AddInput(kPoint1, frame, {0, 0}, "Point1");
  AddInput(kTangent1, frame, {0, 2}, "Tangent1");
  AddInput(kPoint2, frame, {1, 0}, "Point2");
  AddInput(kTangent2, frame, {1, 2}, "Tangent2");
  AddInput(kPoint3, frame, {2, 0}, "Point3");
  frame.SetGridColumnsResizable({1, 3});
}

void ZAXPanelEdit2DConicCurve::AddInput(Input input, ZAXDlgFrame& frame, const ZAXDlgGridConstraints& cell,
                                        const ZAXString& name) {
  ZAXDlgContextualMenu& menu = AddSelector(input, frame, cell, name);
  // The entry is added when the menu reports input, not when the panel is built, so the test sees
  // what the selector shows at that moment. An empty selector gets no Delete entry.
  menu.OnInput([this, input, &menu] {
    if (!ShowsElement(input)) return;
    auto* item = menu.AddItem("Delete", GetResourceValueFromKey("DeleteElts.Title", "Delete"));
    item->OnInput([this, input] { _onDelete(input); });
  });
}

// With `enabled` true, the value can be edited and the five intermediate selectors are greyed out;
// with false it is the reverse. The selectors' contents are not touched here.
void ZAXPanelEdit2DConicCurve::EnableParameter(bool enabled) {
  _parameterCheck->SetState(enabled);
  _parameterEditor->SetSensitivity(enabled);
  for (const Input input : kIntermediates) SetSelectorSensitivity(input, !enabled);
}

// With `enabled` true, the intersection point can be selected and the two end tangents cannot;
// with false it is the reverse. The end points stay as they are in both cases.
void ZAXPanelEdit2DConicCurve::EnableTangentIntersection(bool enabled) {
  _intersectionCheck->SetState(enabled);
  SetSelectorSensitivity(kTgtInterPoint, enabled);
  for (const Input input : kEndTangents) SetSelectorSensitivity(input, !enabled);
}
