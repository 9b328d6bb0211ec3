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

std::vector<Journal::Standing> Journal::Standings(Mark since) const {
  // The first change of a record holds its state at the mark. Those of this epoch are each of another record, so only
  // the earlier ones need sorting, which finds them at less cost than a set would; a large step is mostly of one. A
  // step may make millions of features, each with a change, so what is kept meanwhile is a byte for each change and
  // the sorted records of the earlier ones.
  since = std::min(since, _changes.size());
  const Mark recent = std::max(since, std::min(_epochStart, _changes.size()));
  std::vector<const void*> earlier;
  earlier.reserve(recent - since);
  for (Mark i = since; i < recent; ++i) earlier.push_back(_changes[i]->record);
  std::ranges::sort(earlier);
  // The records kept more than once before this epoch, and whether each has been met yet.
  std::vector<const void*> repeated;
  for (std::size_t i = 1; i < earlier.size(); ++i) {
    if (earlier[i] == earlier[i - 1] && (repeated.empty() || repeated.back() != earlier[i])) {
      repeated.push_back(earlier[i]);
    }
  }
  std::vector<bool> isMet(repeated.size());
  const auto isFirstEarlier = [&](const void* record) {
    const auto found = std::ranges::lower_bound(repeated, record);
    if (found == repeated.end() || *found != record) return true;
    const auto place = static_cast<std::size_t>(found - repeated.begin());
    if (isMet[place]) return false;
    isMet[place] = true;
    return true;
  };
  const auto isKeptEarlier = [&](const void* record) { return std::ranges::binary_search(earlier, record); };
  std::vector<Standing> standings(_changes.size() - since, Standing::Repeated);
  std::vector<const JournalOwner*> absent;
  for (Mark i = since; i < _changes.size(); ++i) {
    const Change& change = *_changes[i];
    if (i < recent ? !isFirstEarlier(change.record) : !earlier.empty() && isKeptEarlier(change.record)) continue;
    if (change.IsOfAbsentOwner()) absent.push_back(&change.Owner());
    standings[i - since] = change.IsVoid() ? Standing::Void : Standing::Counts;
  }
  if (absent.empty()) return standings;
  std::ranges::sort(absent);
  for (Mark i = since; i < _changes.size(); ++i) {
    Standing& standing = standings[i - since];
    if (standing == Standing::Counts && std::ranges::binary_search(absent, &_changes[i]->Owner())) {
      standing = Standing::Absent;
    }
  }
  return standings;
}

bool Journal::HasChanges(Mark since) const {
  const std::vector<Standing> standings = Standings(since);
  return std::ranges::find(standings, Standing::Counts) != standings.end();
}

Journal::Changes Journal::Take(Mark since) {
  const std::vector<Standing> standings = Standings(since);
  since = std::min(since, _changes.size());
  Changes taken;
  taken.reserve(static_cast<std::size_t>(std::ranges::count(standings, Standing::Counts)));
  for (Mark i = since; i < _changes.size(); ++i) {
    const Standing standing = standings[i - since];
    if (standing == Standing::Counts) taken.push_back(std::move(_changes[i]));
    if (standing == Standing::Void) _changes[i]->Drop();
  }
  _changes.resize(since);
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
