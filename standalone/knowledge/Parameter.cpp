#include "standalone/knowledge/Parameter.h"

#include <cmath>
#include <numbers>

// Which relation a parameter is in is part of the parameter's own state, so the relation needs no journal.
class EquivalentDimensions : public ZAXIEquivalentDimensions {
  ZAX_CLASS(EquivalentDimensions, ZAXBaseUnknown)

  EquivalentDimensions(ZAXUnicodeString name, ZAXVqeType type) : _name(std::move(name)), _type(type) {}

  const ZAXUnicodeString& GetName() const override { return _name; }
  ZAXVqeType GetType() const override { return _type; }

  bool AddParameter(const ZAXIVqeParm_var& added) override {
    const auto parameter = added.As<Parameter>();
    if (!parameter || parameter->GetType() != _type) return false;
    const auto member = std::ranges::find_if(_candidates, [&](const Parameter* other) { return IsMember(*other); });
    const auto common = (member == _candidates.end() ? parameter.Get() : *member)->GetState().value;

    if (parameter->_relations.AppendUnique(this)) _candidates.push_back(parameter.Get());
    parameter->EditState().relation = this;
    parameter->Assign(common);
    return true;
  }

  void Valuate(double value) override {
    const auto members = GetMembers();
    if (!members.empty()) members.front()->Valuate(value);
  }

  ZAXList<Handle<Parameter>> GetMembers() const {
    ZAXList<Handle<Parameter>> members;
    for (Parameter* parameter : _candidates) {
      if (IsMember(*parameter)) members.push_back(parameter);
    }
    return members;
  }

  void Forget(Parameter* parameter) { std::erase(_candidates, parameter); }

 private:
  bool IsMember(const Parameter& parameter) const {
    const bool isAlive = parameter._isVolatile || (parameter._father && !parameter._father->IsNull());
    return isAlive && parameter.GetState().relation == this;
  }

  const ZAXUnicodeString _name;
  const ZAXVqeType _type;
  std::vector<Parameter*> _candidates;
};

Parameter::Parameter(ZAXVqeType type, ZAXString name, double storedValue, ZAXBaseUnknown* father, ParameterHooks hooks)
    : _type(type),
      _name(std::move(name)),
      _isVolatile(!father),
      _father(father),
      _hooks(std::move(hooks)),
      _volatileState{FromStored(storedValue)},
      _modelState(_volatileState) {}

Parameter::~Parameter() {
  for (const auto& relation : _relations) relation->Forget(this);
}

ZAXUnicodeString Parameter::Show() const {
  return ZAXExtremeScaleServices::GetCurrentUnit(_type).Format(GetStoredValue());
}

void Parameter::HoldBack(bool held) {
  if (std::exchange(_isHeldBack, held) && !held && _hooks.valuated) _hooks.valuated();
}

void Parameter::SetTolerance(std::optional<ZAXVqeTolerance> tolerance) {
  if (tolerance == GetTolerance()) return;
  EditState().tolerance = tolerance;
  if (_hooks.toleranced) _hooks.toleranced();
  toleranceChanged();
}

ZAXIEquivalentDimensions_var Parameter::GetEquivalentDimensions() const { return GetState().relation; }

void Parameter::AfterRestore() {
  if (_hooks.restored) _hooks.restored();
}

Parameter::Value Parameter::FromOwn(double own) const {
  if (_type == ZAXVqeType::Integer) return FromStored(own);
  return {own, ZAXExtremeScaleServices::GetCurrentUnit(_type).ConvertFromSI(own)};
}

Parameter::Value Parameter::FromStored(double stored) const {
  if (_type == ZAXVqeType::Integer) stored = std::round(stored);
  return {stored / ZAXExtremeScaleServices::GetCurrentUnit(_type).perSI, stored};
}

bool Parameter::Store(const Value& value) {
  // Writing back either form is no change, although converting it may not give the other form to the last bit.
  if (!std::isfinite(value.stored) || value.own == GetValue() || value.stored == GetStoredValue()) return false;
  EditState().value = value;
  return true;
}

void Parameter::Assign(const Value& value) {
  if (!Store(value)) return;
  ZAXList<Handle<Parameter>> changed{this};
  if (const auto* relation = GetState().relation) {
    for (const auto& member : relation->GetMembers()) {
      if (member->Store(value)) changed.push_back(member);
    }
  }
  for (const auto& parameter : changed) {
    if (parameter->_hooks.valuated && !parameter->_isHeldBack) parameter->_hooks.valuated();
  }
  for (const auto& parameter : changed) {
    if (parameter->_hooks.settled) parameter->_hooks.settled();
  }
  for (const auto& parameter : changed) parameter->valueChanged();
}

ZAXUnicodeString ZAXVqeUnit::Format(double storedValue) const {
  const auto number = ZAXUnicodeString::BuildFromNum(storedValue);
  return symbol.empty() ? number : number + " " + std::string(symbol);
}

bool ZAXVqeRange::Contains(double storedValue) const {
  const auto allows = [](const ZAXVqeBound& bound, double margin) {
    return bound.kind == ZAXVqeBound::Kind::None || margin > 0 ||
           (margin == 0 && bound.kind == ZAXVqeBound::Kind::Inclusive);
  };
  return allows(lower, storedValue - lower.value) && allows(upper, upper.value - storedValue);
}

ZAXIEquivalentDimensions_var ZAXParmDictionary::CreateEquivalentDimensions(const ZAXUnicodeString& name,
                                                                           ZAXVqeType type) {
  return Make<EquivalentDimensions>(name, type);
}

ZAXIVqeParm_var ZAXExtremeScaleServices::CreateVolatileLength(const ZAXString& name, double millimetres) {
  return CreateVolatileLiteral(ZAXVqeType::Length, name, millimetres);
}

ZAXIVqeParm_var ZAXExtremeScaleServices::CreateVolatileAngle(const ZAXString& name, double radians) {
  auto angle = CreateVolatileLiteral(ZAXVqeType::Angle, name);
  angle->Valuate(radians);
  return angle;
}

ZAXIVqeParm_var ZAXExtremeScaleServices::CreateVolatileLiteral(ZAXVqeType type, const ZAXString& name,
                                                               double storedValue) {
  return Make<Parameter>(type, name, storedValue);
}

ZAXVqeUnit ZAXExtremeScaleServices::GetCurrentUnit(ZAXVqeType type) {
  if (type == ZAXVqeType::Length) return {"mm", 1000};
  if (type == ZAXVqeType::Angle) return {"deg", 180 / std::numbers::pi};
  return {};
}
