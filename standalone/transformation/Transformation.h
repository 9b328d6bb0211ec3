// Moving and copying elements of a sketch, and what becomes of their constraints.
#pragma once

#include <bit>
#include <cstdint>

#include "host/sketch/Transformation.h"
#include "standalone/constraint/Definition.h"

namespace transformation {

using constraint::Geometry;
using Similarity = ZAXMathTransformation2D;

// The elements that a run has taken, in their order, each with its image. One that has moved is its own image.
// Runs take very many elements, so they are found by open addressing rather than through a node each. No source is
// null.
class Images {
 public:
  void Add(const Geometry& source, const Geometry& image) {
    if (const auto [index, isNew] = Insert(source); isNew) _images[index] = image;
  }
  // The place of the source, which it takes with a null image if it was not there; and whether it was not.
  std::pair<std::size_t, bool> Insert(const Geometry& source) {
    if (_slots.empty()) Grow();
    std::size_t slot = Start(source.Get());
    for (; _slots[slot].source; slot = Next(slot)) {
      if (_slots[slot].source == source.Get()) return {_slots[slot].index, false};
    }
    const std::size_t index = _sources.size();
    _sources.push_back(source);
    _images.emplace_back();
    if (2 * _sources.size() > _slots.size()) {
      Grow();
    } else {
      _slots[slot] = {source.Get(), index};
    }
    return {index, true};
  }
  // Gives a source that it holds another image, in the same place.
  void Set(const Geometry& source, const Geometry& image) {
    if (const std::size_t index = Find(source); index != kAbsent) _images[index] = image;
  }
  void SetAt(std::size_t index, Geometry image) { _images[index] = std::move(image); }
  const Geometry& ImageAt(std::size_t index) const { return _images[index]; }
  bool Has(const Geometry& source) const { return Find(source) != kAbsent; }
  // Null for what was not taken.
  Geometry Of(const Geometry& source) const {
    const std::size_t index = Find(source);
    return index != kAbsent ? _images[index] : nullptr;
  }
  const std::vector<Geometry>& Sources() const { return _sources; }
  std::vector<Geometry> TakeSources() && { return std::move(_sources); }
  // Room for so many sources without growing.
  void Reserve(std::size_t count) {
    _sources.reserve(count);
    _images.reserve(count);
    if (2 * count > _slots.size()) Grow(count);
  }

 private:
  static constexpr std::size_t kAbsent = ~std::size_t{0};
  static constexpr int kPageBits = 4;

  // Elements made one after another lie side by side, and runs take them mostly in that order: those of one page of
  // memory share a stretch of slots, which a run then reads together.
  std::size_t Start(const model::Element* source) const {
    const auto address = reinterpret_cast<std::uintptr_t>(source);
    return ((address >> 12) * 0x9E3779B97F4A7C15u >> (_shift + kPageBits) << kPageBits) |
           ((address >> 8) & ((1u << kPageBits) - 1));
  }
  std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }
  std::size_t Find(const Geometry& source) const {
    if (_slots.empty()) return kAbsent;
    for (std::size_t slot = Start(source.Get());; slot = Next(slot)) {
      if (!_slots[slot].source) return kAbsent;
      if (_slots[slot].source == source.Get()) return _slots[slot].index;
    }
  }
  void Place(std::size_t index) {
    std::size_t slot = Start(_sources[index].Get());
    while (_slots[slot].source) slot = Next(slot);
    _slots[slot] = {_sources[index].Get(), index};
  }
  // To more than twice as many slots as sources, at least `count` of them.
  void Grow(std::size_t count = 0) {
    const std::size_t size = std::bit_ceil(std::max({std::size_t{64}, 2 * _slots.size(), 2 * count + 1}));
    _shift = 64 - std::countr_zero(size);
    _slots.assign(size, {});
    for (std::size_t index = 0; index < _sources.size(); ++index) Place(index);
  }

  // A slot holds its source as well, so that a search reads nothing else.
  struct Slot {
    const model::Element* source = nullptr;
    std::size_t index = 0;
  };

  std::vector<Geometry> _sources;
  std::vector<Geometry> _images;
  std::vector<Slot> _slots;  // their indexes are into the two above
  int _shift = 64;
};

// Neither solves.
Images Copy(const std::vector<Geometry>& elements, const Similarity& similarity, const ZAXTransfo2DOptions& options);
Images Move(const std::vector<Geometry>& elements, const Similarity& similarity);

// Constraints.cpp
void CopyConstraints(const Images& copies, const Similarity& similarity, const ZAXTransfo2DOptions& options);
// Scales the dimensions of what has moved, and deletes the constraints that the move has broken.
void AdaptConstraints(const Images& moved, const Similarity& similarity);
// Whether the point, or the support of the curve, is its own image.
bool IsInvariant(const Geometry& element, const Similarity& similarity);

}  // namespace transformation
