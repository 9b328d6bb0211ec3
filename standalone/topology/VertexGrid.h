#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/math.h"

namespace topology {

// Numbers places from 0, at a constant cost each. A position within the resolution of an earlier place is that place.
class VertexGrid {
 public:
  explicit VertexGrid(double resolution) : _resolution(resolution) { Reserve(0); }

  std::size_t Size() const { return _places.size(); }
  void Reserve(std::size_t places) {
    _places.reserve(places);
    _cells.reserve(places);
    // A few bits for each place: most cells looked at hold none, which the bits tell without the table.
    const std::size_t bits = std::bit_ceil(std::max<std::size_t>(16 * places, kFewestBits));
    if (bits <= _occupied.size() * 64) return;
    _occupied.assign(bits / 64, 0);
    _shift = 64 - std::countr_zero(bits);
    for (const auto& [cell, place] : _cells) Mark(cell);
  }

  std::size_t PlaceOf(ZAXMathPoint2D position) {
    // With cells twice the resolution wide, what is near lies in the cells from that of the position less the
    // resolution to that of the position plus it: two on each axis, or three where the ends of that span fall on
    // boundaries of cells and rounding puts them beyond.
    const auto [lowX, highX] = SpanOf(position.x);
    const auto [lowY, highY] = SpanOf(position.y);
    for (std::int64_t x = lowX; x <= highX; ++x) {
      for (std::int64_t y = lowY; y <= highY; ++y) {
        const std::uint64_t cell = CellOf(x, y);
        if (!IsMarked(cell)) continue;
        const auto [first, last] = _cells.equal_range(cell);
        for (auto entry = first; entry != last; ++entry) {
          if (Distance(_places[entry->second], position) <= _resolution) return entry->second;
        }
      }
    }
    const std::uint64_t cell = CellOf(IndexOf(position.x), IndexOf(position.y));
    _cells.emplace(cell, _places.size());
    Mark(cell);
    _places.push_back(position);
    return _places.size() - 1;
  }

 private:
  static constexpr std::size_t kFewestBits = 1 << 12;

  std::int64_t IndexOf(double value) const { return std::llrint(std::floor(value / (2 * _resolution))); }
  std::pair<std::int64_t, std::int64_t> SpanOf(double value) const {
    return {IndexOf(value - _resolution), IndexOf(value + _resolution)};
  }
  // Cells that share a key only cost a comparison.
  static std::uint64_t CellOf(std::int64_t x, std::int64_t y) {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return std::uint64_t(x) * kSpread + std::uint64_t(y);
  }

  std::size_t BitOf(std::uint64_t cell) const { return (cell * 0xD6E8FEB86659FD93) >> _shift; }
  bool IsMarked(std::uint64_t cell) const {
    const std::size_t bit = BitOf(cell);
    return (_occupied[bit / 64] >> (bit % 64)) & 1;
  }
  void Mark(std::uint64_t cell) {
    const std::size_t bit = BitOf(cell);
    _occupied[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }

  double _resolution;
  std::vector<ZAXMathPoint2D> _places;
  std::unordered_multimap<std::uint64_t, std::size_t> _cells;
  std::vector<std::uint64_t> _occupied;  // a bit for the cells that may hold places
  int _shift = 64;
};

}  // namespace topology
