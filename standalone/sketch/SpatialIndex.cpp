#include "standalone/sketch/SpatialIndex.h"

#include "standalone/sketch/Element.h"

namespace model {
namespace {

constexpr double kSmallestCell = 4;
constexpr double kCellGrowth = 4;
// Whatever lies farther out shares the outermost cells.
constexpr double kLastCell = 1 << 30;

double CellSizeFor(double extent) {
  double size = kSmallestCell;
  while (size < extent) size *= kCellGrowth;
  return size;
}

std::int32_t CellOf(double coordinate, double size) {
  return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / size), -kLastCell, kLastCell));
}

std::uint64_t KeyOf(std::int32_t column, std::int32_t row) {
  return std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
}

}  // namespace

void SpatialIndex::Touch(Element& element) { _stale.Insert(element); }

void SpatialIndex::Remove(Element& element) {
  _stale.Erase(element);
  Erase(element);
}

void SpatialIndex::Insert(Element& element) {
  const ZAXMathBox2D box = element.Box();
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

void SpatialIndex::Erase(Element& element) {
  const std::uint32_t slot = element._placeInIndex;
  if (slot == Element::kNotIndexed) return;
  const auto [grid, cell, position] = _places[slot];
  auto& items = grid->second[cell];
  items[position] = items.back();
  _places[items[position].element->_placeInIndex].position = position;
  items.pop_back();
  element._placeInIndex = Element::kNotIndexed;
  _freeSlots.push_back(slot);
  if (items.empty()) grid->second.erase(cell);
  if (grid->second.empty()) _grids.erase(grid);
}

std::vector<Element*> SpatialIndex::Search(const ZAXMathBox2D& box) {
  for (Feature* stale : _stale.Take()) {
    Element& element = *stale->AsElement();
    Erase(element);
    Insert(element);
  }
  std::vector<Element*> found;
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
    if ((1.0 + right - left) * (1.0 + top - bottom) > static_cast<double>(grid.size())) {
      for (const auto& [key, items] : grid) collect(items);
      continue;
    }
    for (std::int32_t column = left; column <= right; ++column) {
      for (std::int32_t row = bottom; row <= top; ++row) {
        if (const auto cell = grid.find(KeyOf(column, row)); cell != grid.end()) collect(cell->second);
      }
    }
  }
  return found;
}

}  // namespace model
