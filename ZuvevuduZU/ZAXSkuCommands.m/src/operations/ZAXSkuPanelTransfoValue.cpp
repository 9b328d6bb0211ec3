/*
 * Lets the user edit one value in a parameter whose range also carries the current step. SetValue
 * refuses what is out of range, rounds in step mode and stores the result; the parameter's change
 * event then becomes a notification to the father, unless the caller asked for silence. The step
 * mode check switches between a coarse and a fine step by setting the range again. The angle,
 * length and scale panels only supply the type, the steps and whether the range is cyclic.
 */
#include "ZAXSkuPanelTransfoValue.h"

#include "foundation/ZAXChangeValueNotification.h"

namespace {

constexpr double kFineStep = 1;
constexpr double kFineRatioStep = 0.001;

}  // namespace

ZAXSkuPanelTransfoValue::ZAXSkuPanelTransfoValue(ZAXString name, ZAXVqeType type, const Setup& setup, double fineStep,
                                                 Range range)
    : Super(std::move(name)),
      _parameter(ZAXExtremeScaleServices::CreateVolatileLiteral(type, "A")),
      _coarseStep(setup.coarseStep),
      _fineStep(fineStep),
      _range(range) {
  BuildPanel(setup);
}

void ZAXSkuPanelTransfoValue::BuildPanel(const Setup& setup) {
  if (setup.showLabel) {
    AddLabelled<ZAXVqeParamFrame>({0, 0}, "Value", "", _parameter);
  } else {
    AddAt<ZAXVqeParamFrame>({0, 0, 2}, "", _parameter);
  }
  if (setup.showStepMode) {
    _stepModeCheck = AddAt<ZAXDlgCheckButton>({1, 0, 2}, "StepMode", setup.initialStepMode);
    _stepModeCheck->OnInput([this] { ChangeModeCB(); });
  }
  // The range has to come before the value, since SetValue tests against it. The callback comes
  // last, so that the initial value does not reach CatchParamEvents.
  _parameter->SetRange(ZAXVqeRange::Between(setup.minimum, setup.maximum, setup.coarseStep));
  SetValue(setup.initialValue, Dlg::Silently);
  AddCallback(_parameter->valueChanged, [this] { CatchParamEvents(); });
}

const ZAXMetaClass& ZAXSkuPanelTransfoValue::GetChangeValueNotification() {
  return ZAXChangeValueNotification::MetaObject();
}

ZAXStatus ZAXSkuPanelTransfoValue::SetValue(double value, Dlg::Echo echo) {
  // The value is tested as given, before it is rounded; on failure nothing is stored.
  if (!_parameter->GetRange().Contains(value)) return E_FAIL;
  if (GetStepMode()) {
    const auto [minimum, maximum] = GetMinMaxValue();
    // Multiples count from zero, not from the minimum: with a step of 5, 12 gives trunc(2.9) = 2
    // and so 10, while 13 gives trunc(3.1) = 3 and so 15.
    value = GetStep() * std::trunc(value / GetStep() + 0.5);
    // Both ends of a cyclic range are the same place: from 0 to 360 with a step of 5, 358 rounds
    // to 360 and is stored as 0.
    if (_range == Range::Cyclic && value == maximum) value = minimum;
  }
  // CatchParamEvents reads this flag while the value is being stored, so it must be set first.
  const ScopedValue notifying(_notifying, echo == Dlg::Notify);
  _parameter->SetStoredValue(value);
  return S_OK;
}

std::pair<double, double> ZAXSkuPanelTransfoValue::GetMinMaxValue() const {
  return {_parameter->GetRange().lower.value, _parameter->GetRange().upper.value};
}

void ZAXSkuPanelTransfoValue::SetMinMaxValue(double minimum, double maximum) {
  _parameter->SetRange(ZAXVqeRange::Between(minimum, maximum, GetStep()));
}

void ZAXSkuPanelTransfoValue::SetStep(double step) {
  // Outside step mode the step is not remembered, and lasts only until ChangeModeCB next sets one.
  if (GetStepMode()) _coarseStep = step;
  const auto [minimum, maximum] = GetMinMaxValue();
  _parameter->SetRange(ZAXVqeRange::Between(minimum, maximum, step));
}

ZAXStatus ZAXSkuPanelTransfoValue::SetStepMode(bool on) {
  // Notifies so that ChangeModeCB runs and the step follows the check.
  if (_stepModeCheck) _stepModeCheck->SetState(on, Dlg::Notify);
  return StatusOf(_stepModeCheck != nullptr);
}

void ZAXSkuPanelTransfoValue::SetSensitivity(bool sensitive) {
  _parameter->SetEditable(sensitive);
  if (_stepModeCheck) _stepModeCheck->SetSensitivity(sensitive);
}

void ZAXSkuPanelTransfoValue::CatchParamEvents() {
  if (_notifying) NotifyFather(Make<ZAXChangeValueNotification>(GetValue()));
}

// A step that was set during step mode comes back with it, however often the mode is set.
void ZAXSkuPanelTransfoValue::ChangeModeCB() { SetStep(GetStepMode() ? _coarseStep : _fineStep); }

ZAXSkuPanelAngle::ZAXSkuPanelAngle(ZAXString name, const Setup& setup)
    : Super(std::move(name), ZAXVqeType::Angle, setup, kFineStep, Range::Cyclic) {}

ZAXSkuPanelLength::ZAXSkuPanelLength(ZAXString name, const Setup& setup)
    : Super(std::move(name), ZAXVqeType::Length, setup, kFineStep, Range::Linear) {}

ZAXSkuPanelScale::ZAXSkuPanelScale(ZAXString name, bool showLabel)
    : Super(std::move(name), ZAXVqeType::Real,
            {.minimum = kLeastRatio,
             .maximum = 100,
             .coarseStep = 0.1,
             .initialValue = 0.5,
             .initialStepMode = true,
             .showLabel = showLabel},
            kFineRatioStep, Range::Linear) {}
