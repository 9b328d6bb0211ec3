#include "standalone/knowledge/Parameter.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <unordered_map>

// Which relation a parameter is in is part of the parameter's own state, so the relation needs no journal. It knows
// only its members, those that are in it and whose owner lives: a parameter enters and leaves as its state or its
// owner changes, by undo and redo too, and it comes back to the place that its first joining gave it.
//
// Most members hold the common value, and a new value for one of them that the others already hold must not cost a
// visit to each: the relation knows which of its members hold a value other than the common one, its suspects. A
// member tells its relation of each change of its value, by a valuation, a quiet store or undo, and a parameter that
// joins or comes back is looked at anew.
class EquivalentDimensions : public ZAXIEquivalentDimensions {
  ZAX_CLASS(EquivalentDimensions, ZAXBaseUnknown)

  using Value = Parameter::Value;

  EquivalentDimensions(ZAXUnicodeString name, ZAXVqeType type) : _name(std::move(name)), _type(type) {}

  const ZAXUnicodeString& GetName() const override { return _name; }
  ZAXVqeType GetType() const override { return _type; }

  bool AddParameters(const ZAXList<ZAXIVqeParm_var>& added) override {
    bool isAllTaken = true;
    ZAXList<Handle<Parameter>> changed;
    for (const auto& each : added) {
      const auto parameter = each.As<Parameter>();
      if (!parameter || parameter->GetType() != _type) {
        isAllTaken = false;
        continue;
      }
      const Parameter* member = FindFirstMember();
      const auto common = (member ? member : parameter.Get())->GetState().value;
      parameter->EditState().relation = this;
      parameter->FollowRelation();
      Recheck(*parameter);
      // As with a valuation, the members that were without the common value take it too.
      if (!parameter->Store(common)) continue;
      changed.push_back(parameter);
      Spread(common, changed);
    }
    Parameter::Announce(changed);
    return isAllTaken;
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
      for (const std::size_t place : suspects) Store(*_members.at(place), value, changed);
      return;
    }
    for (const auto& [place, member] : _members) Store(*member, value, changed);
    _common = value;
    _suspects.clear();
    for (const auto& [place, member] : _members) {
      if (member->GetState().value != _common) _suspects.insert(place);
    }
  }

  // After the value of a parameter in the relation has changed.
  void Recheck(const Parameter& parameter) {
    const auto found = _places.find(&parameter);
    if (found == _places.end()) return;
    if (parameter.GetState().value == _common) {
      _suspects.erase(found->second);
    } else {
      _suspects.insert(found->second);
    }
  }

  // For a parameter that joins for the first time.
  std::size_t TakePlace() { return _nextPlace++; }

  void Enter(Parameter& parameter, std::size_t place) {
    _members.emplace(place, &parameter);
    _places.emplace(&parameter, place);
    Recheck(parameter);
  }

  void Leave(const Parameter& parameter) {
    const auto found = _places.find(&parameter);
    if (found == _places.end()) return;
    _members.erase(found->second);
    _suspects.erase(found->second);
    _places.erase(found);
  }

 private:
  // An owner that is not a dimension may be gone without a word.
  Parameter* FindFirstMember() const {
    for (const auto& [place, member] : _members) {
      if (member->IsAlive()) return member;
    }
    return nullptr;
  }

  void Store(Parameter& member, const Value& value, ZAXList<Handle<Parameter>>& changed) const {
    if (member.IsAlive() && member.Store(value)) changed.push_back(&member);
  }

  const ZAXUnicodeString _name;
  const ZAXVqeType _type;
  // By the order in which they first joined.
  std::map<std::size_t, Parameter*> _members;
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
  if (_enlisted) _enlisted->Leave(*this);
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

void Parameter::FollowRelation() {
  EquivalentDimensions* relation = IsAlive() ? GetState().relation : nullptr;
  if (relation == _enlisted) return;
  if (_enlisted) _enlisted->Leave(*this);
  _enlisted = relation;
  if (!relation) return;
  auto joined = std::ranges::find(_relations, relation, [](const Enlistment& e) { return e.relation.Get(); });
  if (joined == _relations.end()) joined = _relations.insert(joined, {relation, relation->TakePlace()});
  relation->Enter(*this, joined->place);
}

void Parameter::AfterRestore() {
  FollowRelation();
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
  Announce(changed);
}

void Parameter::Announce(const ZAXList<Handle<Parameter>>& changed) {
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
