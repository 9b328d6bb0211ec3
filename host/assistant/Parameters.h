// The values of a sketching element, and their fields in the tools palette.
#pragma once

#include "host/command/Agent.h"

ZAX_HANDLE(ZAXISktParameter)
ZAX_HANDLE(ZAXSktParameter)

enum class ZAXSktParamState { Typed = 0, Computed = 2, Unset = 3 };

// Millimetres or radians. A parameter also answers the three interfaces below, itself or through an extension.
class ZAXISktParameter : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktParameter)

  // None while it is unset.
  virtual std::optional<double> GetValue() const = 0;
  virtual ZAXSktParamState GetState() const = 0;
  virtual ZAXStatus SetValue(double value, ZAXSktParamState state) = 0;

  bool IsTyped() const { return GetState() == ZAXSktParamState::Typed; }
  std::optional<double> GetTypedValue() const { return IsTyped() ? GetValue() : std::nullopt; }
  // Shows what the pointer gives, unless the user has typed a value.
  void Follow(double value) {
    if (!IsTyped()) SetValue(value, ZAXSktParamState::Computed);
  }
  // Gives a typed value back to the pointer.
  void Free() {
    if (IsTyped()) SetValue(*GetValue(), ZAXSktParamState::Computed);
  }
};

class ZAXISktNLSAndRscSupport : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktNLSAndRscSupport)

  // The identifier of the field. Its title is `<name>.Title` in the catalogue ZAXSketchingAssistant.
  virtual ZAXString GetName() const = 0;
};

class ZAXIAfrDialogForAgent : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIAfrDialogForAgent)

  virtual ZAXPaletteField GetRep() const = 0;
};

class ZAXISktFrmTlbDecoder : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktFrmTlbDecoder)

  // Takes what the user entered, in the palette's units. False when it is refused.
  virtual bool Decode(double entered) = 0;
};

// Base of the extensions that give a parameter its field.
class ZAXSktValueFrmTlbVisu : public ZAXExtension, public ZAXIAfrDialogForAgent, public ZAXISktFrmTlbDecoder {
  ZAX_CLASS(ZAXSktValueFrmTlbVisu, ZAXExtension)

  explicit ZAXSktValueFrmTlbVisu(ZAXQuantity quantity) : _quantity(quantity) {}

  ZAXPaletteField GetRep() const override;
  bool Decode(double entered) override;

 protected:
  virtual double ReadValue() const = 0;
  virtual void WriteValue(double value) = 0;

 private:
  ZAXQuantity _quantity;
};

// The values that may be typed, in a parameter's own unit.
struct ZAXSktRange {
  double least = -ZAXMathInfinite;
  double most = ZAXMathInfinite;
};

// The parameter of the host's own elements.
class ZAXSktParameter : public ZAXISktParameter,
                        public ZAXISktNLSAndRscSupport,
                        public ZAXIAfrDialogForAgent,
                        public ZAXISktFrmTlbDecoder {
  ZAX_CLASS(ZAXSktParameter, ZAXBaseUnknown)

  ZAXSktParameter(ZAXString name, ZAXQuantity quantity, ZAXSktRange range = {})
      : _name(std::move(name)), _quantity(quantity), _range(range) {}

  std::optional<double> GetValue() const override;
  ZAXSktParamState GetState() const override { return _state; }
  ZAXStatus SetValue(double value, ZAXSktParamState state) override;
  ZAXString GetName() const override { return _name; }
  ZAXPaletteField GetRep() const override;
  bool Decode(double entered) override;

  // The field shows the value multiplied by `factor`, as a diameter does a radius.
  void ShowAs(ZAXString name, double factor);
  void SetSensitivity(bool sensitive) { _sensitive = sensitive; }

 private:
  ZAXString _name;
  ZAXQuantity _quantity;
  ZAXSktRange _range;
  double _factor = 1;
  double _value = 0;
  ZAXSktParamState _state = ZAXSktParamState::Unset;
  bool _sensitive = true;
};
