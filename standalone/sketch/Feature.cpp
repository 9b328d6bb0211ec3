/*
 * Carries a feature through its life: Begin enters it in the sketch and links it to its inputs,
 * SetInputs exchanges them, and Delete takes it out. Each input keeps a list of its uses that
 * mirrors the inputs in the records, so Unlink must run while the old inputs still stand, and Link
 * once the new ones do. BeforeRestore and AfterRestore keep the same order around a restore.
 * Notices go out after the links have been updated.
 */
#include "standalone/sketch/Feature.h"

#include <unordered_set>

#include "standalone/sketch/Links.h"
#include "standalone/sketch/Sketch.h"

namespace model {

const ZAXMetaClass& FeatureType(std::string_view name, std::string_view supertype) {
  return fct_RetrieveMetaObject(name, &fct_FindMetaObject(supertype));
}

Feature::Alias::Alias(const ZAXString& text) {
  static auto& texts = *new std::unordered_set<ZAXString>;  // A text stays where it is while the set grows.
  // Equal texts share one address, so the comparison of two aliases by pointer compares their
  // texts.
  if (!text.empty()) _text = &*texts.insert(text).first;
}

const ZAXString& Feature::Alias::Text() const {
  static const ZAXString none;
  return _text ? *_text : none;
}

Feature::Feature(Sketch& sketch, const ZAXMetaClass& type, std::string_view stem, Features inputs)
    : _sketch(sketch),
      _type(type),
      _id(sketch.NewId()),
      _stem(sketch._names.StemIndex(stem)),
      _record(Record{.inputs = std::move(inputs)}) {}

void Feature::Begin() {
  _number = _sketch._names.NextNumber(_stem);
  _record.Edit(*this).exists = true;
  // Where memory runs out on the way, the feature does not come into being at all: undo would take out what it finds.
  try {
    _sketch.Enter(*this);
    try {
      Link();
    } catch (...) {
      _sketch.Leave(*this);
      throw;
    }
  } catch (...) {
    _record.Edit(*this).exists = false;
    throw;
  }
  _sketch.Announce(*this, Change::Added);
  NotifyInputs(Inputs());
}

bool Feature::Delete() {
  if (IsNull() || !CanBeDeleted()) return false;
  // Keeps the feature alive until the end of the call, should the last other handle to it be
  // dropped on the way.
  const Handle<Feature> self(this);
  Unlink();
  _sketch.Leave(*this);
  // Cleared before the users hear of it, so that they see it as gone and a nested Delete returns
  // false at once.
  _record.Edit(*this).exists = false;
  // Users() returns a list of its own, which stays valid while users unlink themselves. The
  // deletion of one user may take others with it or change their inputs, so each is tested again
  // just before it is told.
  for (const auto& user : Users()) {
    if (!user->IsNull() && user->Uses(*this)) user->OnInputDeleted(*this);
  }
  _sketch.Announce(*this, Change::Removed);
  NotifyInputs(Inputs());
  OnDeleted();
  // The slot can still be read, since Unlink removes the uses but leaves the inputs in the record.
  auto* keeper = AsElement() ? dynamic_cast<ResultKeeper*>(Input(Element::kOperatorSlot)) : nullptr;
  if (keeper) keeper->OnResultDeleted(*AsElement());
  return true;
}

// All or nothing: where memory runs out half way, the uses made so far are taken back.
void Feature::Link() {
  _placesInInputs.resize(Inputs().size());
  std::uint32_t slot = 0;
  try {
    for (; slot < Inputs().size(); ++slot) {
      if (Feature* input = Input(slot)) {
        // The size before the push is the index that the new use gets: after two others, it stands
        // at place 2.
        _placesInInputs[slot] = static_cast<std::uint32_t>(input->_uses.size());
        input->_uses.push_back({this, slot});
      }
    }
  } catch (...) {
    // Each use made is the last of its input's, since the later ones are taken back first.
    while (slot-- > 0) {
      if (Feature* input = Input(slot)) input->_uses.pop_back();
    }
    throw;
  }
}

void Feature::Unlink() {
  for (std::uint32_t slot = 0; slot < Inputs().size(); ++slot) {
    if (Feature* input = Input(slot)) {
      const std::uint32_t place = _placesInInputs[slot];
      // Fills the gap with the last use instead of shifting the rest. If the uses are A, B, C and
      // A leaves place 0, C moves there and its user's note changes from 2 to 0. A use that is
      // itself the last is merely written over itself.
      const Use last = input->_uses.back();
      input->_uses[place] = last;
      last.user->_placesInInputs[last.slot] = place;
      input->_uses.pop_back();
    }
  }
}

void Feature::SetInputs(Features inputs) {
  if (IsNull() || inputs == Inputs()) return;
  Unlink();
  const Features former = std::exchange(_record.Edit(*this).inputs, std::move(inputs));
  try {
    Link();
  } catch (...) {
    // The former inputs had room for their uses of it, which they keep.
    _record.Edit(*this).inputs = former;
    Link();
    throw;
  }
  NotifyChanged();
  // Former and new inputs are both told, since the users of either may have changed.
  NotifyInputs(former);
  NotifyInputs(Inputs());
}

void Feature::SetInput(std::size_t slot, Feature* input) {
  if (Input(slot) == input) return;
  Features inputs = Inputs();
  // The list only grows here; slots between the old end and the new one become null.
  inputs.resize(std::max(inputs.size(), slot + 1));
  inputs[slot] = input;
  SetInputs(std::move(inputs));
}

Features Feature::InputsWith(const Feature& input, Feature* replacement) const {
  Features inputs = Inputs();
  for (auto& slot : inputs) {
    if (slot.Get() == &input) slot = replacement;
  }
  return inputs;
}

void Feature::ReplaceInput(const Feature& input, Feature& replacement) {
  // If a line from A to B had A replaced by B, it would run from B to B, so it is deleted instead.
  if (Uses(replacement)) {
    Delete();
  } else {
    SetInputs(InputsWith(input, &replacement));
  }
}

bool Feature::Uses(const Feature& input) const {
  return std::ranges::any_of(Inputs(), [&](const auto& slot) { return slot.Get() == &input; });
}

bool Feature::DependsOn(const Feature& other) const {
  // The recursion has no record of what it has visited, so it relies on the inputs never forming a
  // cycle.
  return this == &other ||
         std::ranges::any_of(Inputs(), [&](const auto& input) { return input && input->DependsOn(other); });
}

Features Feature::Users() const {
  std::vector<Feature*> users;
  ForEachUser([&](Feature& user) { users.push_back(&user); });
  // A user with this feature in two slots appears twice. Sorting by id brings the two together for
  // unique, and puts the oldest first.
  std::ranges::sort(users, {}, &Feature::Id);
  return {users.begin(), std::unique(users.begin(), users.end())};
}

void Feature::NotifyChanged() { _sketch.Propagate(*this); }

void Feature::NotifyLookChanged() { _sketch.Announce(*this, Change::Appearance); }

void Feature::NotifyInputs(const Features& inputs) {
  for (const auto& input : inputs) {
    if (!input.IsNull()) _sketch.Announce(*input, Change::Users);
  }
}

void Feature::BeforeRestore() {
  _sketch.BeginRestore(*this);
  // A deleted feature has no links to take down, but BeginRestore comes before this test because
  // AfterRestore calls EndRestore in either case.
  if (IsNull()) return;
  Unlink();
  _sketch.Leave(*this);
}

void Feature::AfterRestore() {
  if (!IsNull()) {
    _sketch.Enter(*this);
    Link();
  }
  _sketch.EndRestore();
}

ZAXString Feature::GetName() const {
  const ZAXString& alias = _record->alias.Text();
  return alias.empty() ? _sketch._names.DefaultName(_stem, _number) : alias;
}

void Feature::SetAlias(const ZAXString& alias) {
  if (IsNull() || alias == GetName()) return;
  // The old name must go while the record still holds the old alias, which is part of what Remove
  // is given.
  _sketch._names.Remove(*this, _stem, _number, _record->alias.Text());
  _record.EditLook(*this).alias = Alias(alias);
  _sketch._names.Add(*this, _stem, _number, alias);
  NotifyLookChanged();
}

ZAXISpecObject_var Feature::GetFather() const { return &_sketch; }

ZAXISketch_var Feature::GetSketch() const { return &_sketch; }

ZAXList<ZAXISketchElement_var> Feature::GetDependants() const { return Users(); }

}  // namespace model
