#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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
    if (2 * places > _cells.size()) Rehash(std::bit_ceil(2 * places));
    // A few bits for each place: most cells looked at hold none, which the bits tell without the table.
    const std::size_t bits = std::bit_ceil(std::max<std::size_t>(16 * places, kFewestBits));
    if (bits <= _occupied.size() * 64) return;
    _occupied.assign(bits / 64, 0);
    _shift = 64 - std::countr_zero(bits);
    for (const Entry& entry : _cells) {
      if (entry.place) Mark(entry.cell);
    }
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
        // Of the places of a cell near enough, the newest.
        std::size_t found = 0;
        for (std::size_t slot = SlotOf(cell); _cells[slot].place; slot = (slot + 1) & (_cells.size() - 1)) {
          const Entry& entry = _cells[slot];
          if (entry.cell == cell && entry.place > found && Distance(_places[entry.place - 1], position) <= _resolution)
            found = entry.place;
        }
        if (found) return found - 1;
      }
    }
    const std::uint64_t cell = CellOf(IndexOf(position.x), IndexOf(position.y));
    _places.push_back(position);
    if (2 * _places.size() > _cells.size()) Rehash(2 * _cells.size());
    Insert({cell, _places.size()});
    Mark(cell);
    return _places.size() - 1;
  }

 private:
  static constexpr std::size_t kFewestBits = 1 << 12;
  static constexpr std::size_t kFewestSlots = 16;

  std::int64_t IndexOf(double value) const { return std::llrint(std::floor(value / (2 * _resolution))); }
  std::pair<std::int64_t, std::int64_t> SpanOf(double value) const {
    return {IndexOf(value - _resolution), IndexOf(value + _resolution)};
  }
  // Cells that share a key only cost a comparison.
  static std::uint64_t CellOf(std::int64_t x, std::int64_t y) {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return std::uint64_t(x) * kSpread + std::uint64_t(y);
  }

  // The places of each cell, by open addressing rather than a node each: a large sketch has as many as it has ends.
  struct Entry {
    std::uint64_t cell = 0;
    std::size_t place = 0;  // its number plus one; none in an empty slot
  };

  std::size_t SlotOf(std::uint64_t cell) const {
    return (cell * 0xD6E8FEB86659FD93) >> (64 - std::countr_zero(_cells.size()));
  }
  void Insert(Entry entry) {
    std::size_t slot = SlotOf(entry.cell);
    while (_cells[slot].place) slot = (slot + 1) & (_cells.size() - 1);
    _cells[slot] = entry;
  }
  void Rehash(std::size_t slots) {
    std::vector<Entry> held = std::exchange(_cells, std::vector<Entry>(slots));
    for (const Entry& entry : held) {
      if (entry.place) Insert(entry);
    }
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
  std::vector<Entry> _cells = std::vector<Entry>(kFewestSlots);  // a power of two of slots, at most half held
  std::vector<std::uint64_t> _occupied;                          // a bit for the cells that may hold places
  int _shift = 64;
};

}  // namespace topology
