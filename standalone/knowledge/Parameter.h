#pragma once

#include "host/knowledge.h"
#include "standalone/system/Journal.h"

class EquivalentDimensions;

// What the feature that owns a parameter does when the value changes.
struct ParameterHooks {
  // After a valuation. All equivalent parameters have the new value by then.
  std::function<void()> valuated;
  // After undo or redo has put a value back.
  std::function<void()> restored;
  // After the owners of all equivalent parameters have heard of a valuation.
  std::function<void()> settled;
  // After its tolerance has changed.
  std::function<void()> toleranced;
};

class Parameter : public ZAXIVqeParm, public JournalOwner {
  ZAX_CLASS(Parameter, ZAXBaseUnknown)

  // Only a parameter with a father takes part in undo.
  Parameter(ZAXVqeType type, ZAXString name, double storedValue, ZAXBaseUnknown* father = nullptr,
            ParameterHooks hooks = {});
  ~Parameter() override;

  const ZAXString& GetName() const override { return _name; }
  ZAXVqeType GetType() const override { return _type; }
  ZAXBaseUnknown_var GetFather() const override { return _father; }

  double GetValue() const override { return GetState().value.own; }
  void Valuate(double value) override { Assign(FromOwn(value)); }
  double GetStoredValue() const override { return GetState().value.stored; }
  void SetStoredValue(double value) override { Assign(FromStored(value)); }
  ZAXUnicodeString Show() const override;

  void SetStoredValueQuietly(double value) { Store(FromStored(value)); }

  // While it is held back its owner hears of no valuation, and of the last one when it is let go.
  void HoldBack(bool held);

  const ZAXVqeRange& GetRange() const override { return _range; }
  void SetRange(const ZAXVqeRange& range) override { _range = range; }
  ZAXVqeAccess GetUserAccess() const override { return _access; }
  void SetUserAccess(ZAXVqeAccess access) override { _access = access; }

  std::optional<ZAXVqeTolerance> GetTolerance() const override { return GetState().tolerance; }
  void SetTolerance(std::optional<ZAXVqeTolerance> tolerance) override;

  ZAXIEquivalentDimensions_var GetEquivalentDimensions() const override;
  // Its owner has been deleted, or undo or redo has changed whether it exists.
  void OnOwnerChanged() { FollowRelation(); }

  void AfterRestore() override;

 private:
  friend class EquivalentDimensions;
  friend class ModelParameter;

  // Both forms are kept, so that either reads back exactly as it was written.
  struct Value {
    bool operator==(const Value&) const = default;

    double own = 0;
    double stored = 0;
  };
  struct State {
    bool operator==(const State&) const = default;

    Value value;
    std::optional<ZAXVqeTolerance> tolerance;
    EquivalentDimensions* relation = nullptr;
  };

  const State& GetState() const { return _isVolatile ? _volatileState : *_modelState; }
  State& EditState() { return _isVolatile ? _volatileState : _modelState.Edit(*this); }
  bool IsAlive() const { return _isVolatile || (_father && !_father->IsNull()); }
  // Enters the relation of its state, and leaves the one it was in, as it lives or not.
  void FollowRelation();
  Value FromOwn(double own) const;
  Value FromStored(double stored) const;
  bool Store(const Value& value);
  void Assign(const Value& value);
  // Tells the owners of the parameters whose value has changed: first all of them, then that all have heard of it.
  static void Announce(const ZAXList<Handle<Parameter>>& changed);

  const ZAXVqeType _type;
  const ZAXString _name;
  const bool _isVolatile;
  ZAXBaseUnknown* _father;
  ParameterHooks _hooks;
  bool _isHeldBack = false;
  State _volatileState;
  Journaled<State> _modelState;
  ZAXVqeRange _range;
  ZAXVqeAccess _access = ZAXVqeAccess::Editable;
  // Every relation that undo or redo may put the parameter back into, which its states point to, with its place there
  // in the order of joining.
  struct Enlistment {
    Handle<EquivalentDimensions> relation;
    std::size_t place;
  };
  std::vector<Enlistment> _relations;
  // The relation that counts it among its members.
  EquivalentDimensions* _enlisted = nullptr;
};

// The member through which a feature owns a parameter. Others may hold the parameter beyond the feature's life.
class ModelParameter {
 public:
  ModelParameter(ZAXBaseUnknown& father, ZAXVqeType type, ZAXString name, double storedValue, ParameterHooks hooks)
      : _parameter(Make<Parameter>(type, std::move(name), storedValue, &father, std::move(hooks))) {}
  ModelParameter(const ModelParameter&) = delete;
  ~ModelParameter() {
    _parameter->_father = nullptr;
    _parameter->_hooks = {};
    _parameter->FollowRelation();
  }

  Parameter* operator->() const { return _parameter.Get(); }
  ZAXIVqeParm_var Get() const { return _parameter; }

 private:
  const Handle<Parameter> _parameter;
};
