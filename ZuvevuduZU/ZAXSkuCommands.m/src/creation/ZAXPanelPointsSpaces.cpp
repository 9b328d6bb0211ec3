/*
 * Keeps three values in step under one relation: length = spacing × (number + interval offset). A
 * change by the user runs a handler that recomputes the value the mode leaves free and then
 * presses Apply, so the command reads settled numbers. SetNbPoints and SetLength recompute too,
 * but press nothing. The number also goes into a variable that outlives the panel, from which the
 * next panel starts.
 */
#include "creation/ZAXPanelPointsSpaces.h"
#include "host/frame/Remembered.h"

#include "host/sketch/Tolerance.h"

namespace {

constexpr double kDefaultSpacing = 10;
constexpr double kLeastLength = 0.0001 * ZAXZuvevuduZUTolerance::GetReferenceLength();
// Each is a real point at once, so a slip of the finger must not ask for millions.
constexpr double kMostPoints = 10'000;

// Written by GetNbPoints and SetValues, read by the constructor.
ZAXRemembered<int> LastNbPoints{10};

}  // namespace

ZAXPanelPointsSpaces::ZAXPanelPointsSpaces(ZAXCommand* command, ZAXString name)
    : ZAXDlgDialog(command, std::move(name), Dlg::OKCancel | Dlg::Apply),
      _nbParm(ZAXExtremeScaleServices::CreateVolatileLiteral(ZAXVqeType::Integer, "NbParm", LastNbPoints)),
      _spacingParm(ZAXExtremeScaleServices::CreateVolatileLength("SpacingParm", kDefaultSpacing)),
      _lengthParm(ZAXExtremeScaleServices::CreateVolatileLength("LengthParm", 0)) {
  _nbParm->SetRange(ZAXVqeRange::Between(1, kMostPoints));
  for (const auto& parameter : {_spacingParm, _lengthParm}) {
    parameter->SetRange({.lower = ZAXVqeBound::Inclusive(kLeastLength)});
  }
  // The length was created as 0, below its range. Before the frames show it, it gets a value that
  // agrees with the others: 10 points at 10, with one extra interval, make 110.
  ComputeLength();
  Build();
}

void ZAXPanelPointsSpaces::Build() {
  SetDefaultButton(0);
  auto* frame = AddAt<ZAXDlgFrame>({0, 0, 2}, "Parameters");
  frame->SetGridColumnsResizable({0, 1});
  _modeCombo = frame->AddLabelled<ZAXDlgCombo>({0, 0}, "ParameterMode", "ParameterModeCombo");
  _modeCombo->AddItems({"NbAndLength", "NbAndSpacing", "SpacingAndLength"});
  _modeCombo->OnInput([this] { UpdateParameterAccess(); });
  SetParameterMode(std::nullopt);

  const auto watch = [this](ZAXDialog* control, void (ZAXPanelPointsSpaces::*follow)()) {
    control->OnInput([this, follow] {
      (this->*follow)();
      Press(Dlg::Apply);
    });
  };
  watch(frame->AddLabelled<ZAXVqeParamFrame>({1, 0}, "NbStep", "NbFrame", _nbParm),
        &ZAXPanelPointsSpaces::OnNbPointsChanged);
  watch(frame->AddLabelled<ZAXVqeParamFrame>({2, 0}, "DistanceValue", "SpacingFrame", _spacingParm),
        &ZAXPanelPointsSpaces::OnSpacingChanged);
  watch(frame->AddLabelled<ZAXVqeParamFrame>({3, 0}, "LengthValue", "LengthFrame", _lengthParm),
        &ZAXPanelPointsSpaces::OnLengthChanged);
  watch(AddAt<ZAXDlgPushButton>({.row = 1, .justification = Grid::Left}, "ReverseDirection"),
        &ZAXPanelPointsSpaces::ToggleReverse);
}

// Const, yet it writes the remembered number. ComputeLength and ComputeSpacing read through it and
// so refresh that number too.
int ZAXPanelPointsSpaces::GetNbPoints() const {
  LastNbPoints = static_cast<int>(_nbParm->GetStoredValue());
  return LastNbPoints;
}

// Recomputes nothing, so the caller must hand over values that already agree.
void ZAXPanelPointsSpaces::SetValues(const Values& values) {
  LastNbPoints = values.nbPoints;
  _nbParm->SetStoredValue(values.nbPoints);
  _spacingParm->SetStoredValue(values.spacing);
  _lengthParm->SetStoredValue(values.length);
  _reversed = values.reversed;
}

// Unlike OnNbPointsChanged, lets the length follow in SpacingAndLength mode: 4 points at 10 on an
// open curve make 50.
void ZAXPanelPointsSpaces::SetNbPoints(int count) {
  _nbParm->SetStoredValue(count);
  GetMode() == Mode::NbAndLength ? ComputeSpacing() : ComputeLength();
}

// Zero counts as reversed. In both modes that give a spacing the number follows: -55 at spacing 10
// on an open curve holds 5 whole intervals, so 4 points, reversed.
void ZAXPanelPointsSpaces::SetLength(double length) {
  _reversed = length <= 0;
  _lengthParm->SetStoredValue(std::abs(length));
  OnLengthChanged();
}

void ZAXPanelPointsSpaces::SetParameterMode(std::optional<Mode> mode) {
  _isLengthImposed = !mode;
  _modeCombo->SetSensitivity(mode.has_value());
  _modeCombo->SetSelect(static_cast<int>(mode.value_or(Mode::NbAndLength)));
  UpdateParameterAccess();
}

void ZAXPanelPointsSpaces::UpdateParameterAccess() {
  _nbParm->SetEditable(GetMode() != Mode::SpacingAndLength);
  _spacingParm->SetEditable(GetMode() != Mode::NbAndLength);
  _lengthParm->SetEditable(GetMode() != Mode::NbAndSpacing && !_isLengthImposed);
}

void ZAXPanelPointsSpaces::ComputeLength() {
  _lengthParm->SetStoredValue(GetSpacing() * (GetNbPoints() + _intervalOffset));
}

// Neither this nor the next divides by zero: every length here is positive, and there is always one point.
void ZAXPanelPointsSpaces::ComputeNbPoints() {
  constexpr double kRounding = 1e-9;  // 0.3 holds 0.1 three times
  const double intervals = std::floor(GetLength() / GetSpacing() + kRounding);
  // The clamp matters when the length is too short: 5 at spacing 10 gives 0 intervals, less 1, and
  // still 1 point.
  _nbParm->SetStoredValue(std::clamp(intervals - _intervalOffset, 1.0, kMostPoints));
}

// A length of 110 with 10 points gives a spacing of 10 on an open curve and 11 on a closed one.
void ZAXPanelPointsSpaces::ComputeSpacing() {
  _spacingParm->SetStoredValue(GetLength() / (GetNbPoints() + _intervalOffset));
}
