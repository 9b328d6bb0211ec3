/*
 * Holds the offset distance together with its state, and ties it to a palette field that reads it
 * through GetValue and writes it back through SetValue.
 */
#include "operations/ZAXSktOffsetParam.h"

#include "host/sketch/Tolerance.h"

std::optional<double> ZAXSktOffsetParam::GetValue() const {
  return _state == ZAXSktParamState::Unset ? std::nullopt : std::optional(_value);
}

ZAXStatus ZAXSktOffsetParam::SetValue(double value, ZAXSktParamState state) {
  _state = state;
  // A value within the resolution is stored as exactly 0; others keep their sign. The limit below
  // is tested on the value as given.
  _value = std::abs(value) > ZAXZuvevuduZUTolerance::GetResolution() ? value : 0;
  return StatusOf(std::abs(value) <= ZAXZuvevuduZUTolerance::GetInfinite());
}

ZAX_TIE(ZAXISktParameter, ZAXSktOffsetParam)
ZAX_TIE(ZAXISktNLSAndRscSupport, ZAXSktOffsetParam)

// The parameter's field.
class ZAXSktOffsetExtIFrmVisu : public ZAXSktValueFrmTlbVisu {
  ZAX_CLASS(ZAXSktOffsetExtIFrmVisu, ZAXSktValueFrmTlbVisu)

  ZAXSktOffsetExtIFrmVisu() : Super(ZAXQuantity::Length) {}

 private:
  // An unset parameter has no value, so the field shows 0.
  double ReadValue() const override { return Extended<ZAXISktParameter>()->GetValue().value_or(0); }
  void WriteValue(double value) override { Extended<ZAXISktParameter>()->SetValue(value, ZAXSktParamState::Typed); }
};

ZAX_TIE(ZAXIAfrDialogForAgent, ZAXSktOffsetExtIFrmVisu)
ZAX_TIE(ZAXISktFrmTlbDecoder, ZAXSktOffsetExtIFrmVisu)
ZAX_EXTENDS(ZAXSktOffsetExtIFrmVisu, "ZAXSktOffsetParam")
