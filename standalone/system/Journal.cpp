#include "standalone/system/Journal.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Spreads consecutive stamps over all 64 bits, so that sums of them are as good as unique. No stamp adds nothing.
std::uint64_t Spread(std::uint64_t stamp) {
  if (stamp == 0) return 0;
  stamp += 0x9e3779b97f4a7c15;
  stamp = (stamp ^ (stamp >> 30)) * 0xbf58476d1ce4e5b9;
  stamp = (stamp ^ (stamp >> 27)) * 0x94d049bb133111eb;
  return stamp ^ (stamp >> 31);
}

}  // namespace

void JournalOwner::Restamp(std::uint64_t from, std::uint64_t to) { _stamp += Spread(to) - Spread(from); }

Journal& Journal::Get() {
  static auto& journal = *new Journal;  // Never destroyed: at exit its records' classes may be unloaded.
  return journal;
}

Journal::Mark Journal::SetMark() {
  ++_epoch;
  return _changes.size();
}

void Journal::Compact(Mark since) { Append(Take(since)); }

std::vector<Journal::Mark> Journal::NetChanges(Mark since, std::vector<Mark>* voids) const {
  // The first change of a record holds its state at the mark. Sorting finds them at less cost than a set would.
  std::vector<std::pair<const void*, Mark>> byRecord;
  byRecord.reserve(_changes.size() - std::min(since, _changes.size()));
  for (Mark i = since; i < _changes.size(); ++i) byRecord.emplace_back(_changes[i]->record, i);
  std::ranges::sort(byRecord);
  std::vector<bool> isFirst(byRecord.size());
  for (std::size_t i = 0; i < byRecord.size(); ++i) {
    if (i == 0 || byRecord[i].first != byRecord[i - 1].first) isFirst[byRecord[i].second - since] = true;
  }
  std::vector<Mark> net;
  std::vector<const JournalOwner*> absent;
  for (Mark i = since; i < _changes.size(); ++i) {
    if (!isFirst[i - since]) continue;
    const Change& change = *_changes[i];
    if (change.IsOfAbsentOwner()) absent.push_back(change.owner.Get());
    if (!change.IsVoid()) {
      net.push_back(i);
    } else if (voids) {
      voids->push_back(i);
    }
  }
  if (absent.empty()) return net;
  std::ranges::sort(absent);
  std::erase_if(net, [&](Mark i) { return std::ranges::binary_search(absent, _changes[i]->owner.Get()); });
  return net;
}

bool Journal::HasChanges(Mark since) const { return !NetChanges(since).empty(); }

Journal::Changes Journal::Take(Mark since) {
  ++_epoch;
  Changes taken;
  std::vector<Mark> voids;
  for (const Mark i : NetChanges(since, &voids)) taken.push_back(std::move(_changes[i]));
  for (const Mark i : voids) _changes[i]->Drop();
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
