/*
 * Converts parameter values between their stored unit and the one the palette shows, and checks
 * what is entered there. GetRep multiplies by the scale and Decode divides by it, so the two must
 * stay inverse to each other.
 */
#include "host/assistant/Parameters.h"

#include "standalone/assistant/Texts.h"

namespace {

// From a parameter's unit to the palette's.
double ScaleOf(ZAXQuantity quantity) { return quantity == ZAXQuantity::Angle ? ZAXRadianToDegree : 1; }

ZAXPaletteField FieldOf(const ZAXString& name, ZAXQuantity quantity, double value, bool sensitive = true) {
  return {name, AssistantText(name + ".Title"), quantity, value * ScaleOf(quantity), sensitive};
}

}  // namespace

ZAXPaletteField ZAXSktValueFrmTlbVisu::GetRep() const {
  return FieldOf(Extended<ZAXISktNLSAndRscSupport>()->GetName(), _quantity, ReadValue());
}

// A length field takes a distance, which has no sign.
bool ZAXSktValueFrmTlbVisu::Decode(double entered) {
  if (_quantity == ZAXQuantity::Length && entered < 0) return false;
  WriteValue(entered / ScaleOf(_quantity));
  return true;
}

std::optional<double> ZAXSktParameter::GetValue() const {
  return _state == ZAXSktParamState::Unset ? std::nullopt : std::optional(_value);
}

ZAXStatus ZAXSktParameter::SetValue(double value, ZAXSktParamState state) {
  // Stores whatever it is given; the limits are checked in Decode alone.
  _value = value;
  _state = state;
  return S_OK;
}

ZAXPaletteField ZAXSktParameter::GetRep() const { return FieldOf(_name, _quantity, _value * _factor, _sensitive); }

bool ZAXSktParameter::Decode(double entered) {
  // Undoes both factors of GetRep before checking, so the range applies to the stored value. With
  // a factor of 2, a stored 5 shows as 10, and an entered 10 is stored as 5.
  const double value = entered / ScaleOf(_quantity) / _factor;
  // Written as a negated range test, this also refuses NaN. A refusal leaves value and state as
  // they were.
  if (!_sensitive || !(value >= _range.least && value <= _range.most)) return false;
  if (_quantity == ZAXQuantity::Integer && value != std::round(value)) return false;
  SetValue(value, ZAXSktParamState::Typed);
  return true;
}

void ZAXSktParameter::ShowAs(ZAXString name, double factor) {
  _name = std::move(name);
  _factor = factor;
}
