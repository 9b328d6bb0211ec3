/*
 * Lays out the dialog that sets up and plays a dimension's animation. The constructor fills the
 * grid from row 0 to row 3, and the getters read the widgets when they are called. The two bounds
 * are literals made from the parameter's type, range and value. The step count alone outlives the
 * panel, in a variable that the next one reads.
 */
#include "constraints/ZAXPanelDimAnimate.h"
#include "host/frame/Remembered.h"

namespace {

// Starts at 10 and changes when GetNbSteps stores what the editor holds.
ZAXRemembered<int> lastNbSteps{10};

}  // namespace

ZAXPanelDimAnimate::ZAXPanelDimAnimate(ZAXCommand* command, const ZAXIVqeParm_var& parameter)
    : Super(command, "AnimateConstraintPanel", Dlg::Cancel) {
  SetDefaultButton(0);
  SetGridColumnsResizable({0});
  BuildParameters(parameter);
  BuildActions();
  BuildRepeatOptions();
  _controls.hideConstraints = AddAt<ZAXDlgCheckButton>({3, 0}, "HideConstraints");
}

void ZAXPanelDimAnimate::BuildParameters(const ZAXIVqeParm_var& parameter) {
  auto* frame = AddAt<ZAXDlgFrame>({0, 0}, "Parameters");
  frame->SetGridColumnsResizable({1});
  // `name` is both the literal's name and the key of its label. The range is the parameter's own,
  // so a bound is limited as the dimension is. For a parameter of 25 the bounds start at 25 and
  // 50.
  const auto addBound = [&](int row, const ZAXString& name, double value) {
    const auto bound = ZAXExtremeScaleServices::CreateVolatileLiteral(parameter->GetType(), name, value);
    bound->SetRange(parameter->GetRange());
    frame->AddLabelled<ZAXVqeParamFrame>({row, 0}, name, "", bound);
    return bound;
  };
  _firstValue = addBound(0, "FirstValue", parameter->GetStoredValue());
  _lastValue = addBound(1, "LastValue", 2 * parameter->GetStoredValue());
  _nbSteps = frame->AddLabelled<ZAXDlgEditor>({2, 0}, "NbStep", "NbStepValue", Dlg::Numerical);
  _nbSteps->SetVisibleTextWidth(4);
  _nbSteps->SetText(ZAXUnicodeString::BuildFromNum(lastNbSteps));
}

void ZAXPanelDimAnimate::BuildActions() {
  auto* frame = AddAt<ZAXDlgFrame>({1, 0}, "Actions");
  frame->SetDefaultOrientation(ZAXDlgOrientation::Horizontal);
  _controls.runReverse = frame->Add<ZAXDlgRadioButton>("RunReverse");
  _controls.pause = frame->Add<ZAXDlgCheckButton>("Pause");
  _controls.stop = frame->Add<ZAXDlgRadioButton>("Stop");
  _controls.runForward = frame->Add<ZAXDlgRadioButton>("RunForward");
}

void ZAXPanelDimAnimate::BuildRepeatOptions() {
  auto* frame = AddAt<ZAXDlgFrame>({2, 0}, "RepeatOption");
  frame->SetDefaultOrientation(ZAXDlgOrientation::Horizontal);
  _repeatModes = {{RepeatMode::OneShot, frame->Add<ZAXDlgRadioButton>("OneShot", true)},
                  {RepeatMode::Reverse, frame->Add<ZAXDlgRadioButton>("Reverse")},
                  {RepeatMode::Loop, frame->Add<ZAXDlgRadioButton>("Loop")},
                  {RepeatMode::Repeat, frame->Add<ZAXDlgRadioButton>("Repeat")}};
}

// Reading the number also stores it, so a panel that is not asked leaves the former one in place.
int ZAXPanelDimAnimate::GetNbSteps() const { return *lastNbSteps = _nbSteps->GetIntegerValue(); }

// The first checked button in the order of the list decides. With none checked the answer is
// OneShot.
ZAXPanelDimAnimate::RepeatMode ZAXPanelDimAnimate::GetRepeatMode() const {
  for (const auto& [mode, button] : _repeatModes) {
    if (button->IsChecked()) return mode;
  }
  return RepeatMode::OneShot;
}
