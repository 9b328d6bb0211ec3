#include "host/system/PointerSet.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "host/system/PointerMap.h"

// The page of an object picks a run of slots, and its place in the page one of those.
std::size_t HomeSlot(const void* object, std::size_t slots) {
  constexpr int kPage = 12;
  constexpr int kRun = 4;
  const auto address = reinterpret_cast<std::uintptr_t>(object);
  const std::size_t inPage = (address >> (kPage - kRun)) & ((std::size_t{1} << kRun) - 1);
  const int bits = std::countr_zero(slots);
  if (bits <= kRun) return inPage & (slots - 1);
  return ((address >> kPage) * 0x9E3779B97F4A7C15u >> (64 - (bits - kRun)) << kRun) | inPage;
}

std::size_t PointerSet::Home(const void* object) const { return HomeSlot(object, _slots.size()); }

std::size_t PointerSet::Find(const void* object) const {
  const std::size_t mask = _slots.size() - 1;
  std::size_t slot = Home(object);
  while (_slots[slot] && _slots[slot] != object) slot = (slot + 1) & mask;
  return slot;
}

bool PointerSet::Insert(const void* object) {
  const std::size_t slot = Find(object);
  if (_slots[slot]) return false;
  _slots[slot] = object;
  if (2 * ++_size > _slots.size()) Grow();
  return true;
}

// What follows in the same run moves back where it may, so that no search stops short of it.
bool PointerSet::Erase(const void* object) {
  std::size_t hole = Find(object);
  if (!_slots[hole]) return false;
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t slot = (hole + 1) & mask; _slots[slot]; slot = (slot + 1) & mask) {
    // Whether its home lies cyclically in (hole, slot], where it may not leave.
    const std::size_t home = Home(_slots[slot]);
    if (((slot - home) & mask) < ((slot - hole) & mask)) continue;
    _slots[hole] = _slots[slot];
    hole = slot;
  }
  _slots[hole] = nullptr;
  --_size;
  return true;
}

void PointerSet::Grow() {
  std::vector<const void*> held = std::exchange(_slots, std::vector<const void*>(2 * _slots.size()));
  for (const void* object : held) {
    if (object) _slots[Find(object)] = object;
  }
}
