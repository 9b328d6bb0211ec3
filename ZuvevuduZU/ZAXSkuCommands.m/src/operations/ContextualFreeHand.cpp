// Corners and chamfers by a free-hand stroke: each two curves that it crosses are joined at once.
#include "host/settings.h"
#include "operations/ZAXComQOVContextual.h"

// Three states carry a stroke: `ready` waits for the click, `first` for a crossed curve and
// `second` for its partner. Joining a pair leads back to `first`, so one stroke that crosses A, B,
// C and D joins A with B, then C with D.
std::array<ZAXDialogState*, 3> ZAXComQOVContextual::AddFreeHandStates(const Agents& fields) {
  Agents agents{_stroke->GetCheck(), _stroke->GetPointer(), _switchAgent};
  agents.insert(agents.end(), fields.begin(), fields.end());
  auto* ready = AddDialogState("FreeHandInitState", agents);
  auto* first = AddDialogState("FreeHandGetElem1State", agents);
  auto* second = AddDialogState("FreeHandGetElem2State", agents);

  const auto switchTo = [this](bool on) {
    const auto run = [this, on] { SwitchFreeHand(on); };
    // The middle callback makes the opposite switch, the outer two the requested one.
    return ZAXDiaAction(
        run, [this, on] { SwitchFreeHand(!on); }, run);
  };
  for (auto* state : {_firstState, _secondState})
    AddTransition(state, ready, _stroke->WhenSwitched(true), switchTo(true));
  for (auto* state : {ready, first, second}) {
    AddTransition(state, _firstState, _stroke->WhenSwitched(false), switchTo(false));
    AddTransition(state, state, Condition(&Self::IsValueTyped));
    AddTransition(state, state, IsLastModifiedAgentCondition(_defaultRadiusAgent), Action(&Self::ToggleDefaultRadius));
  }

  const auto trace = [this] { _stroke->AddTracePosition(); };
  const auto isCrossing = [this] { return _stroke->IsMoving() && _stroke->GetPointer()->GetValue(); };
  AddTransition(
      ready, first, [this] { return _stroke->IsClicked(); }, trace);
  AddTransition(first, second, isCrossing, Action(&Self::AddFreeHandElement));
  AddTransition(second, first, isCrossing, Action(&Self::ValidateFreeHand));
  // A move over a curve satisfies these tracing conditions as well as isCrossing. The crossing
  // transitions are added before them.
  for (auto* state : {first, second}) {
    AddTransition(
        state, state, [this] { return _stroke->IsMoving(); }, trace);
    AddTransition(state, state, FreeHandStroke::IsModifierSet, [this] { _stroke->HideTrace(); });
    AddTransition(state, kEnd, [this] { return _stroke->IsEnded(); });
  }
  // Comes last, when the transitions that answer the check are in place.
  if (ZAXSkuFLAGS::QOV_SKU_POWER_CORNER && IsFreeHandModeOn()) _stroke->GetCheck()->Accept();
  return {ready, first, second};
}

void ZAXComQOVContextual::SwitchFreeHand(bool on) {
  ZAXSktEditorToolbox::EmptySO();
  _stroke->GetCheck()->SetState(on);
  _stroke->Reset();
  _pointsAgent->InitializeAcquisition();
  // Drops a curve that still waits for its partner, so that it cannot pair with one from a later
  // stroke.
  _crossedCurve = nullptr;
  if (on) InitValue();
  OnFreeHandSwitched();
}

void ZAXComQOVContextual::InitValue() {
  // A default radius wins over the last value. If the outcome is zero or less, kFirstFreeHandValue
  // takes its place.
  _lastValue = _defaultRadius.value_or(_lastValue);
  if (_lastValue <= 0) _lastValue = kFirstFreeHandValue;
  _valueAgent->SetValue(_lastValue);
}

void ZAXComQOVContextual::AddFreeHandElement() {
  // Both reads rely on isCrossing having found an element under the pointer.
  _crossedCurve = _stroke->GetPointer()->GetElementValue<ZAXI2DCurve>();
  _crossing = *_stroke->GetPointer()->Get2DCoord();
}

void ZAXComQOVContextual::ValidateFreeHand() {
  const auto pointer = _stroke->GetPointer();
  // Emptying _crossedCurve here ends the pair whether or not the joint succeeds.
  Joint joint{{std::exchange(_crossedCurve, nullptr), pointer->GetElementValue<ZAXI2DCurve>()}};
  ComputePickRecord(joint.curves);
  const double value = _valueAgent->GetValue();
  // The joint is placed by the middle of the two crossings: (0, 0) and (4, 2) give (2, 1). The
  // value is remembered only if the joint could be made.
  if (Validate(joint, {Midpoint(_crossing, *pointer->Get2DCoord()), value})) {
    RememberValue(value);
    _sketch->Update();
  } else {
    ShowImpossibleWarning();
  }
  OfferLinesToCrossing(true);
}
