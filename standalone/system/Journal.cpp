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

std::vector<Journal::Mark> Journal::NetChanges(Mark since) const {
  std::vector<Mark> net;
  std::unordered_set<const void*> seen;
  std::unordered_set<const JournalOwner*> absent;
  for (Mark i = since; i < _changes.size(); ++i) {
    const Change& change = *_changes[i];
    // The first change of a record holds its state at the mark.
    if (!seen.insert(change.record).second) continue;
    if (change.IsOfAbsentOwner()) absent.insert(change.owner.Get());
    if (!change.IsVoid()) net.push_back(i);
  }
  std::erase_if(net, [&](Mark i) { return absent.contains(_changes[i]->owner.Get()); });
  return net;
}

bool Journal::HasChanges(Mark since) const { return !NetChanges(since).empty(); }

Journal::Changes Journal::Take(Mark since) {
  ++_epoch;
  Changes taken;
  for (const Mark i : NetChanges(since)) taken.push_back(std::move(_changes[i]));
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
