#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/math.h"

namespace topology {

// Numbers places from 0, at a constant cost each. A position within the resolution of an earlier place is that place.
class VertexGrid {
 public:
  explicit VertexGrid(double resolution) : _resolution(resolution) {}

  std::size_t Size() const { return _places.size(); }
  void Reserve(std::size_t places) {
    _places.reserve(places);
    _cells.reserve(places);
  }

  std::size_t PlaceOf(ZAXMathPoint2D position) {
    // With cells twice the resolution wide, what is near lies in the cells of the four corners round the position.
    for (const double dx : {-_resolution, _resolution}) {
      for (const double dy : {-_resolution, _resolution}) {
        const auto [first, last] = _cells.equal_range(CellOf(position + ZAXMathVector2D{dx, dy}));
        for (auto entry = first; entry != last; ++entry) {
          if (Distance(_places[entry->second], position) <= _resolution) return entry->second;
        }
      }
    }
    _cells.emplace(CellOf(position), _places.size());
    _places.push_back(position);
    return _places.size() - 1;
  }

 private:
  // Cells that share a key only cost a comparison.
  std::uint64_t CellOf(ZAXMathPoint2D position) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    const auto index = [&](double value) { return std::uint64_t(std::llrint(std::floor(value / (2 * _resolution)))); };
    return index(position.x) * kSpread + index(position.y);
  }

  double _resolution;
  std::vector<ZAXMathPoint2D> _places;
  std::unordered_multimap<std::uint64_t, std::size_t> _cells;
};

}  // namespace topology
