#include "standalone/knowledge/Parameter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <unordered_map>

// Which relation a parameter is in is part of the parameter's own state, so the relation needs no journal. Every
// parameter that has joined stays a candidate for as long as it lives, since undo may bring it back.
//
// Most members hold the common value, and a new value for one of them that the others already hold must not cost a
// visit to each: the relation knows which of its members hold a value other than the common one, its suspects. A
// member tells its relation of each change of its value, by a valuation, a quiet store or undo, and a parameter that
// joins or that undo puts back is looked at anew. What the relation knows of candidates that are elsewhere may be
// stale.
class EquivalentDimensions : public ZAXIEquivalentDimensions {
  ZAX_CLASS(EquivalentDimensions, ZAXBaseUnknown)

  using Value = Parameter::Value;

  EquivalentDimensions(ZAXUnicodeString name, ZAXVqeType type) : _name(std::move(name)), _type(type) {}

  const ZAXUnicodeString& GetName() const override { return _name; }
  ZAXVqeType GetType() const override { return _type; }

  bool AddParameter(const ZAXIVqeParm_var& added) override {
    const auto parameter = added.As<Parameter>();
    if (!parameter || parameter->GetType() != _type) return false;
    const Parameter* member = FindFirstMember();
    const auto common = (member ? member : parameter.Get())->GetState().value;

    if (parameter->_relations.AppendUnique(this)) Enlist(*parameter);
    parameter->EditState().relation = this;
    Recheck(*parameter);
    parameter->Assign(common);
    return true;
  }

  void Valuate(double value) override {
    if (const Handle<Parameter> member = FindFirstMember()) member->Valuate(value);
  }

  // Stores the value that a member has just taken in every other member, in the order in which they joined, and adds
  // those whose value changed to `changed`.
  void Spread(const Value& value, ZAXList<Handle<Parameter>>& changed) {
    // Only the suspects can be without it.
    if (value.own == _common.own || value.stored == _common.stored) {
      const std::vector<std::size_t> suspects(_suspects.begin(), _suspects.end());
      for (const std::size_t place : suspects) Store(*_candidates.at(place), value, changed);
      return;
    }
    for (const auto& [place, candidate] : _candidates) Store(*candidate, value, changed);
    _common = value;
    _suspects.clear();
    for (const auto& [place, candidate] : _candidates) {
      if (candidate->GetState().value != _common) _suspects.insert(place);
    }
  }

  // After the candidate's value or relation has changed.
  void Recheck(const Parameter& candidate) {
    const std::size_t place = _places.at(&candidate);
    if (candidate.GetState().value == _common) {
      _suspects.erase(place);
    } else {
      _suspects.insert(place);
    }
  }

  void Forget(const Parameter* parameter) {
    const auto found = _places.find(parameter);
    if (found == _places.end()) return;
    _candidates.erase(found->second);
    _suspects.erase(found->second);
    _places.erase(found);
  }

 private:
  bool IsMember(const Parameter& parameter) const {
    const bool isAlive = parameter._isVolatile || (parameter._father && !parameter._father->IsNull());
    return isAlive && parameter.GetState().relation == this;
  }

  Parameter* FindFirstMember() const {
    for (const auto& [place, candidate] : _candidates) {
      if (IsMember(*candidate)) return candidate;
    }
    return nullptr;
  }

  void Enlist(Parameter& parameter) {
    const std::size_t place = _nextPlace++;
    _candidates.emplace(place, &parameter);
    _places.emplace(&parameter, place);
  }

  void Store(Parameter& candidate, const Value& value, ZAXList<Handle<Parameter>>& changed) const {
    if (IsMember(candidate) && candidate.Store(value)) changed.push_back(&candidate);
  }

  const ZAXUnicodeString _name;
  const ZAXVqeType _type;
  // By the order in which they first joined.
  std::map<std::size_t, Parameter*> _candidates;
  std::unordered_map<const Parameter*, std::size_t> _places;
  std::size_t _nextPlace = 0;
  // What the members that are no suspects hold, in both forms.
  Value _common;
  std::set<std::size_t> _suspects;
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
  if (auto* relation = GetState().relation) relation->Recheck(*this);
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
  if (auto* relation = GetState().relation) relation->Recheck(*this);
  return true;
}

void Parameter::Assign(const Value& value) {
  if (!Store(value)) return;
  ZAXList<Handle<Parameter>> changed{this};
  if (auto* relation = GetState().relation) relation->Spread(value, changed);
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
