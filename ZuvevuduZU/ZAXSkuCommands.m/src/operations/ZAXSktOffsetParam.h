#pragma once

#include "host/assistant/Parameters.h"

// The distance of an offset, as the tools palette shows it.
class ZAXSktOffsetParam : public ZAXISktParameter, public ZAXISktNLSAndRscSupport {
  ZAX_CLASS(ZAXSktOffsetParam, ZAXBaseUnknown)

  explicit ZAXSktOffsetParam(ZAXString name) : _name(std::move(name)) {}

  std::optional<double> GetValue() const override;
  ZAXSktParamState GetState() const override { return _state; }
  // Fails for a value beyond the sketch's infinite, but stores it all the same.
  ZAXStatus SetValue(double value, ZAXSktParamState state) override;
  ZAXString GetName() const override { return _name; }

 private:
  double _value = 0;
  ZAXSktParamState _state = ZAXSktParamState::Unset;
  ZAXString _name;
};
