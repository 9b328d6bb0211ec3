/*
 * Finds elements by box, and curves by their ends. An element lies in one cell, under its low
 * corner, in a grid whose cells are at least as large as its box. Touch only marks an element as
 * stale; Search and VisitCurvesEndingNear refile the marked ones first. A slot links an element to
 * its item and to the entries of its ends, so whatever moves an item or entry must correct the
 * position kept there. Ends are filed only from the first visit by ends on.
 */
#include "standalone/sketch/SpatialIndex.h"

#include <algorithm>
#include <ranges>

#include "standalone/sketch/Curve.h"

namespace model {
namespace {

constexpr double kSmallestCell = 4;
constexpr double kCellGrowth = 4;
// Whatever lies farther out shares the outermost cells.
constexpr double kLastCell = 1 << 30;

// Sizes run 4, 16, 64 and so on: an extent of 4 gets 4, one of 5 gets 16. No box is longer than
// its cell, which Search relies on.
double CellSizeFor(double extent) {
  double size = kSmallestCell;
  while (size < extent) size *= kCellGrowth;
  return size;
}

std::int32_t CellOf(double coordinate, double size) {
  // Rounding down puts -0.5 in cell -1 rather than 0, and the clamp keeps the cast within its
  // type.
  return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / size), -kLastCell, kLastCell));
}

std::uint64_t KeyOf(std::int32_t column, std::int32_t row) {
  // Each half goes through 32 unsigned bits first, or a negative row would spill its sign into the
  // column.
  return std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
}

// The ends of curves are filed in cells four times the resolution wide, and looked for in those within twice the
// resolution of a place, so that rounding loses none within it.
constexpr double kEndCell = 4 * geometry::kResolution;
constexpr double kEndReach = 2 * geometry::kResolution;

std::int64_t EndCellOf(double coordinate) {
  return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / kEndCell), -0x1p62, 0x1p62));
}

// Cells that share a key only share a list, which each look at it sorts out.
std::uint64_t EndKeyOf(std::int64_t column, std::int64_t row) {
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
  return static_cast<std::uint64_t>(column) * kSpread + static_cast<std::uint64_t>(row);
}

bool IsFiled(ZAXMathPoint2D end) { return std::isfinite(end.x) && std::isfinite(end.y); }

}  // namespace

void SpatialIndex::Touch(Element& element) { _stale.Insert(element); }

void SpatialIndex::Remove(Element& element) {
  _stale.Erase(element);
  // The ends go first, since Erase clears the slot under which they are found.
  if (element._placeInIndex != Element::kNotIndexed) UnfileEnds(element, element._placeInIndex);
  Erase(element);
}

void SpatialIndex::Insert(Element& element) {
  const ZAXMathBox2D box = element.Box();
  // An element without a finite box stays out of the index until it is marked again.
  if (box.IsEmpty() || !IsFinite(box.low) || !IsFinite(box.high)) return;
  const CellSize size{CellSizeFor(box.Size().x), CellSizeFor(box.Size().y)};
  const auto grid = _grids.try_emplace(size).first;
  const CellKey cell = KeyOf(CellOf(box.low.x, size.first), CellOf(box.low.y, size.second));
  auto& items = grid->second[cell];
  if (_freeSlots.empty()) {
    element._placeInIndex = static_cast<std::uint32_t>(_places.size());
    _places.emplace_back();
  } else {
    element._placeInIndex = _freeSlots.back();
    _freeSlots.pop_back();
  }
  _places[element._placeInIndex] = {grid, cell, items.size()};
  items.push_back({box, &element});
}

// An end that stays in its cell keeps its entry: a curve that changes its type or its look, as a curve does at every
// change of a neighbour's, is filed again without a move.
void SpatialIndex::FileEnds(Element& curve) {
  const std::uint32_t slot = curve._placeInIndex;
  if (_endPlaces.size() <= slot) _endPlaces.resize(_places.size());
  const auto& shape = static_cast<const Curve&>(curve);
  const ZAXMathPoint2D ends[] = {shape.GetStartPosition(), shape.GetEndPosition()};
  for (std::uint32_t side = 0; side < 2; ++side) {
    EndPlace& place = _endPlaces[slot][side];
    const bool isFiled = IsFiled(ends[side]);
    const std::uint64_t cell = isFiled ? EndKeyOf(EndCellOf(ends[side].x), EndCellOf(ends[side].y)) : 0;
    if (place.position != EndPlace::kUnfiled) {
      // The entry names the element and not its slot, so it stays right while the curve ends in
      // the same cell.
      if (isFiled && place.cell == cell) continue;
      UnfileEnd(place, curve, slot);
    }
    if (!isFiled) continue;
    auto& entries = _ends[cell];
    entries.push_back({&curve, side});
    // The address of the list is kept, so _ends must not move its lists when others are added.
    place = {&entries, cell, static_cast<std::uint32_t>(entries.size() - 1)};
  }
}

void SpatialIndex::UnfileEnd(EndPlace& place, const Element& owner, std::uint32_t slot) {
  auto& entries = *place.entries;
  const EndEntry last = entries.back();
  entries[place.position] = last;
  // The last entry fills the gap: taking a from a, b, c leaves c, b, and c now has position 0. The
  // owner may have lost its slot already, so its own entries are reached through the one passed
  // in.
  _endPlaces[last.element == &owner ? slot : last.element->_placeInIndex][last.side].position = place.position;
  entries.pop_back();
  if (entries.empty()) _ends.erase(place.cell);
  place = {};
}

void SpatialIndex::UnfileEnds(const Element& owner, std::uint32_t slot) {
  if (slot >= _endPlaces.size()) return;
  for (EndPlace& place : _endPlaces[slot]) {
    if (place.position != EndPlace::kUnfiled) UnfileEnd(place, owner, slot);
  }
}

void SpatialIndex::Erase(Element& element) {
  const std::uint32_t slot = element._placeInIndex;
  if (slot == Element::kNotIndexed) return;
  const auto [grid, cell, position] = _places[slot];
  auto& items = grid->second[cell];
  items[position] = items.back();
  // Done while the element still has its slot, because the item that moved may be its own.
  _places[items[position].element->_placeInIndex].position = position;
  items.pop_back();
  element._placeInIndex = Element::kNotIndexed;
  _freeSlots.push_back(slot);
  if (items.empty()) grid->second.erase(cell);
  if (grid->second.empty()) _grids.erase(grid);
}

void SpatialIndex::Refresh() {
  for (Feature* stale : _stale.Take()) {
    Element& element = *stale->AsElement();
    // Kept from before the refiling, as an element that Insert turns away has no slot left to find
    // its ends by.
    const std::uint32_t slot = element._placeInIndex;
    Erase(element);
    Insert(element);
    if (!_filesEnds) continue;
    // The slot that it leaves is the first to be taken again, unless it is not filed any more.
    if (slot != Element::kNotIndexed && slot != element._placeInIndex) UnfileEnds(element, slot);
    if (element._placeInIndex != Element::kNotIndexed && element.IsCurve()) FileEnds(element);
  }
}

std::vector<Element*> SpatialIndex::Search(const ZAXMathBox2D& box) {
  Refresh();
  std::vector<Element*> found;
  // A NaN would pass the clamp in CellOf and spoil the cast, while an infinite bound just ends in
  // an outermost cell.
  if (box.IsEmpty() || std::isnan(box.low.x + box.low.y) || std::isnan(box.high.x + box.high.y)) return found;
  const auto collect = [&](const std::vector<Item>& items) {
    for (const Item& item : items) {
      if (item.box.IsIntersecting(box)) found.push_back(item.element);
    }
  };
  for (const auto& [size, grid] : _grids) {
    // An item is filed under its low corner, and reaches into the next cell at most.
    const std::int32_t left = CellOf(box.low.x, size.first) - 1, right = CellOf(box.high.x, size.first);
    const std::int32_t bottom = CellOf(box.low.y, size.second) - 1, top = CellOf(box.high.y, size.second);
    // Takes the shorter walk: a box over 10 by 10 cells in a grid with 30 filled ones looks at the
    // 30. Counting in doubles keeps wide ranges from overflowing.
    if ((1.0 + right - left) * (1.0 + top - bottom) > static_cast<double>(grid.size())) {
      for (const auto& [key, items] : grid) collect(items);
      continue;
    }
    for (std::int32_t column = left; column <= right; ++column) {
      for (std::int32_t row = bottom; row <= top; ++row) {
        // An item lies in one cell of one grid, so nothing is found twice.
        if (const auto cell = grid.find(KeyOf(column, row)); cell != grid.end()) collect(cell->second);
      }
    }
  }
  return found;
}

void SpatialIndex::VisitCurvesEndingNear(ZAXMathPoint2D position, const std::function<bool(Element&)>& visit) {
  Refresh();
  // The first call files the ends of all curves indexed so far; from then on Refresh keeps them up
  // to date.
  if (!std::exchange(_filesEnds, true)) {
    _endPlaces.resize(_places.size());
    for (const auto& grid : std::views::values(_grids)) {
      for (const auto& items : std::views::values(grid)) {
        for (const Item& item : items) {
          if (item.element->IsCurve()) FileEnds(*item.element);
        }
      }
    }
  }
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  const ZAXMathBox2D box = ZAXMathBox2D::Around(position, geometry::kResolution);
  const std::int64_t left = EndCellOf(position.x - kEndReach), right = EndCellOf(position.x + kEndReach);
  const std::int64_t bottom = EndCellOf(position.y - kEndReach), top = EndCellOf(position.y + kEndReach);
  // The reach spans one cell width, so it touches two cells each way, or three if rounding adds
  // one: nine at most.
  std::array<std::uint64_t, 9> cells{};
  const auto first = cells.begin();
  auto last = first;
  for (std::int64_t column = left; column <= right; ++column) {
    for (std::int64_t row = bottom; row <= top; ++row) {
      const std::uint64_t cell = EndKeyOf(column, row);
      // Different cells can share a key, and their common list must be walked only once.
      if (std::find(first, last, cell) == last) *last++ = cell;
    }
  }
  // A curve both of whose ends are filed under these cells is shown at its start.
  const auto isShownAtStart = [&](const EndEntry& entry) {
    const EndPlace& start = _endPlaces[entry.element->_placeInIndex][0];
    return entry.side == 1 && start.position != EndPlace::kUnfiled && std::find(first, last, start.cell) != last;
  };
  for (auto cell = first; cell != last; ++cell) {
    const auto found = _ends.find(*cell);
    if (found == _ends.end()) continue;
    for (const EndEntry& entry : found->second) {
      // The box test drops curves that are here only through a shared key, but it does not prove
      // that an end is near: the visitor must check that itself.
      if (isShownAtStart(entry) || !entry.element->Box().IsIntersecting(box)) continue;
      // The visitor must not remove elements, as that would change the list being walked.
      if (!visit(*entry.element)) return;
    }
  }
}

}  // namespace model
