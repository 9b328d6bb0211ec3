#pragma once

#include "standalone/constraint/Definition.h"

namespace constraint {

class Translation;

// A feature that gives the solver equations on its inputs.
class Restraint : public model::Feature, public virtual ZAXI2DCstDiagnostic {
 public:
  virtual std::vector<Geometry> Elements() const;
  // False for one that holds nothing at present.
  virtual bool IsBinding() const = 0;
  // A solve is about to begin.
  virtual void Prepare() {}
  virtual void Impose(Translation& translation) const = 0;
  // Whether the geometry meets it wherever it stands: it only holds variables, or its equations start from the places
  // of its elements.
  virtual bool HoldsAsPlaced() const { return false; }
  // The geometry meets it now.
  virtual void OnSolved() {}

  ZAXElementStatus GetDiagnostic() const override;
  ZAXFreedoms GetFreedoms() const override { return {}; }

 protected:
  using Feature::Feature;

  // Gives a journaled member a new value and tells the sketch, if that is a change.
  template <class State>
  void Assign(Journaled<State>& member, const State& value) {
    if (IsNull() || *member == value) return;
    member.Edit(*this) = value;
    NotifyChanged();
  }
};

// Oldest first.
template <class T>
ZAXList<Handle<T>> UsersOf(const model::Feature& feature) {
  ZAXList<Handle<T>> users;
  for (const auto& user : feature.Users()) {
    if (auto* wanted = user->AsElement() ? nullptr : CastByTable<T>(user->GetImpl())) users.push_back(wanted);
  }
  return users;
}

}  // namespace constraint
