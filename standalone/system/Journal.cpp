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
  NewEpoch();
  return _changes.size();
}

void Journal::Compact(Mark since) { Append(Take(since)); }

std::vector<Journal::Mark> Journal::NetChanges(Mark since, std::vector<Mark>* voids) const {
  // The first change of a record holds its state at the mark. Those of this epoch are each of another record, so only
  // the earlier ones need sorting, which finds them at less cost than a set would; a large step is mostly of one.
  since = std::min(since, _changes.size());
  const Mark recent = std::max(since, std::min(_epochStart, _changes.size()));
  std::vector<std::pair<const void*, Mark>> earlier;
  earlier.reserve(recent - since);
  for (Mark i = since; i < recent; ++i) earlier.emplace_back(_changes[i]->record, i);
  std::ranges::sort(earlier);
  std::vector<bool> isFirst(recent - since);
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    if (i == 0 || earlier[i].first != earlier[i - 1].first) isFirst[earlier[i].second - since] = true;
  }
  const auto isKeptEarlier = [&](const void* record) {
    const auto found = std::ranges::lower_bound(earlier, record, {}, &std::pair<const void*, Mark>::first);
    return found != earlier.end() && found->first == record;
  };
  std::vector<Mark> net;
  std::vector<const JournalOwner*> absent;
  for (Mark i = since; i < _changes.size(); ++i) {
    const Change& change = *_changes[i];
    if (i < recent ? !isFirst[i - since] : !earlier.empty() && isKeptEarlier(change.record)) continue;
    if (change.IsOfAbsentOwner()) absent.push_back(&change.Owner());
    if (!change.IsVoid()) {
      net.push_back(i);
    } else if (voids) {
      voids->push_back(i);
    }
  }
  if (absent.empty()) return net;
  std::ranges::sort(absent);
  std::erase_if(net, [&](Mark i) { return std::ranges::binary_search(absent, &_changes[i]->Owner()); });
  return net;
}

bool Journal::HasChanges(Mark since) const { return !NetChanges(since).empty(); }

Journal::Changes Journal::Take(Mark since) {
  std::vector<Mark> voids;
  const std::vector<Mark> net = NetChanges(since, &voids);
  Changes taken;
  taken.reserve(net.size());
  for (const Mark i : net) taken.push_back(std::move(_changes[i]));
  for (const Mark i : voids) _changes[i]->Drop();
  _changes.resize(std::min(since, _changes.size()));
  while (!_longEpochEnds.empty() && _longEpochEnds.back() >= _changes.size()) _longEpochEnds.pop_back();
  NewEpoch();
  return taken;
}

void Journal::RollBack(Mark to) {
  while (!_longEpochEnds.empty() && _longEpochEnds.back() > to) Exchange(Take(_longEpochEnds.back()));
  Exchange(Take(to));
}

void Journal::Append(Changes changes) {
  std::ranges::move(changes, std::back_inserter(_changes));
  NewEpoch();
}

void Journal::Exchange(const Changes& changes) {
  if (changes.empty()) return;
  NewEpoch();
  std::vector<JournalOwner*> owners;
  std::unordered_set<JournalOwner*> seen;
  for (const auto& change : changes) {
    if (seen.insert(&change->Owner()).second) owners.push_back(&change->Owner());
  }
  {
    const ScopedValue restoring(_restoring, true);
    for (auto* owner : owners) owner->BeforeRestore();
    for (const auto& change : changes) change->Exchange();
    for (auto* owner : owners) owner->AfterRestore();
  }
  restored();
}
