// Values by the addresses of objects, for maps that may hold millions: open addressing rather than a node each.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Where the search for an object starts among a power of two of slots. Objects made one after another lie near each
// other, and so do their slots, which spares the caches.
std::size_t HomeSlot(const void* object, std::size_t slots);

// Nothing is taken out of it, and no object is null.
template <class Value>
class PointerMap {
 public:
  const Value* Find(const void* object) const {
    const Slot& slot = _slots[SlotOf(object)];
    return slot.key ? &slot.value : nullptr;
  }
  Value* Find(const void* object) { return const_cast<Value*>(std::as_const(*this).Find(object)); }
  // The value that it holds, or a new one of its own.
  Value& operator[](const void* object) {
    if (Value* held = Find(object)) return *held;
    Emplace(object, Value{});
    return *Find(object);
  }
  // Keeps the value that it holds already, if any.
  void Emplace(const void* object, Value value) {
    Slot& slot = _slots[SlotOf(object)];
    if (slot.key) return;
    slot = {object, std::move(value)};
    if (2 * ++_size > _slots.size()) Grow();
  }

 private:
  struct Slot {
    const void* key = nullptr;
    Value value{};
  };

  // Its slot, or the empty one where it would go.
  std::size_t SlotOf(const void* object) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = HomeSlot(object, _slots.size());
    while (_slots[slot].key && _slots[slot].key != object) slot = (slot + 1) & mask;
    return slot;
  }
  void Grow() {
    std::vector<Slot> held = std::exchange(_slots, std::vector<Slot>(2 * _slots.size()));
    for (Slot& slot : held) {
      if (slot.key) _slots[SlotOf(slot.key)] = std::move(slot);
    }
  }

  std::vector<Slot> _slots = std::vector<Slot>(16);
  std::size_t _size = 0;
};
