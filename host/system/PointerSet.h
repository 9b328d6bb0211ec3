// A set of objects by their addresses, for sets that may hold millions: open addressing rather than a node each.
#pragma once

#include <cstddef>
#include <vector>

class PointerSet {
 public:
  bool Contains(const void* object) const { return _slots[Find(object)] == object; }
  // False when it is there already.
  bool Insert(const void* object);
  bool Erase(const void* object);
  std::size_t Size() const { return _size; }

 private:
  std::size_t Home(const void* object) const;
  // Its slot, or the empty one where it would go.
  std::size_t Find(const void* object) const;
  void Grow();

  std::vector<const void*> _slots = std::vector<const void*>(16);
  std::size_t _size = 0;
};
