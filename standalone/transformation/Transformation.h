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
// Runs take very many elements, so they are found by open addressing rather than through a node each.
class Images {
 public:
  void Add(const Geometry& source, const Geometry& image) {
    if (Find(source) != kAbsent) return;
    _sources.push_back(source);
    _images.push_back(image);
    if (2 * _sources.size() > _slots.size())
      Grow();
    else
      Place(_sources.size() - 1);
  }
  // Gives a source that it holds another image, in the same place.
  void Set(const Geometry& source, const Geometry& image) {
    if (const std::size_t index = Find(source); index != kAbsent) _images[index] = image;
  }
  bool Has(const Geometry& source) const { return Find(source) != kAbsent; }
  // Null for what was not taken.
  Geometry Of(const Geometry& source) const {
    const std::size_t index = Find(source);
    return index != kAbsent ? _images[index] : nullptr;
  }
  const std::vector<Geometry>& Sources() const { return _sources; }

 private:
  static constexpr std::size_t kAbsent = ~std::size_t{0};

  std::size_t Start(const model::Element* source) const {
    return (reinterpret_cast<std::uintptr_t>(source) >> 4) * 0x9E3779B97F4A7C15u >> _shift;
  }
  std::size_t Find(const Geometry& source) const {
    if (_slots.empty()) return kAbsent;
    for (std::size_t slot = Start(source.Get());; slot = (slot + 1) & (_slots.size() - 1)) {
      const std::size_t index = _slots[slot];
      if (index == kAbsent || _sources[index] == source) return index;
    }
  }
  void Place(std::size_t index) {
    std::size_t slot = Start(_sources[index].Get());
    while (_slots[slot] != kAbsent) slot = (slot + 1) & (_slots.size() - 1);
    _slots[slot] = index;
  }
  void Grow() {
    const std::size_t size = std::max<std::size_t>(16, 2 * _slots.size());
    _shift = 64 - std::countr_zero(size);
    _slots.assign(size, kAbsent);
    for (std::size_t index = 0; index < _sources.size(); ++index) Place(index);
  }

  std::vector<Geometry> _sources;
  std::vector<Geometry> _images;
  std::vector<std::size_t> _slots;  // indexes into the two above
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
