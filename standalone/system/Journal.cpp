#include "standalone/system/Journal.h"

#include <unordered_set>

Journal& Journal::Get() {
  static auto& journal = *new Journal;  // Never destroyed: at exit its records' classes may be unloaded.
  return journal;
}

Journal::Mark Journal::SetMark() {
  ++_epoch;
  return _changes.size();
}

void Journal::Compact(Mark since) { Append(Take(since)); }

bool Journal::HasChanges(Mark since) const {
  std::unordered_set<const void*> seen;
  for (Mark i = since; i < _changes.size(); ++i) {
    if (seen.insert(_changes[i]->record).second && !_changes[i]->IsVoid()) return true;
  }
  return false;
}

Journal::Changes Journal::Take(Mark since) {
  ++_epoch;
  Changes taken;
  std::unordered_set<const void*> seen;
  for (Mark i = since; i < _changes.size(); ++i) {
    // The first change of a record holds its state at the mark.
    if (seen.insert(_changes[i]->record).second && !_changes[i]->IsVoid()) taken.push_back(std::move(_changes[i]));
  }
  _changes.resize(std::min(since, _changes.size()));
  return taken;
}

void Journal::Append(Changes changes) {
  ++_epoch;
  std::ranges::move(changes, std::back_inserter(_changes));
}

void Journal::Exchange(const Changes& changes) {
  if (changes.empty()) return;
  ++_epoch;
  std::vector<JournalOwner*> owners;
  std::unordered_set<JournalOwner*> seen;
  for (const auto& change : changes) {
    if (seen.insert(change->owner.Get()).second) owners.push_back(change->owner.Get());
  }
  {
    const ScopedValue restoring(_restoring, true);
    for (auto* owner : owners) owner->BeforeRestore();
    for (const auto& change : changes) change->Exchange();
    for (auto* owner : owners) owner->AfterRestore();
  }
  restored();
}
