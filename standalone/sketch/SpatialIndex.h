#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "host/math.h"
#include "standalone/sketch/FeatureList.h"

namespace model {

class Element;

// Finds elements by their boxes. Each lies in one cell of the grid whose cells are just as wide and as high as its box
// needs, so that tiny, long and unlimited elements all cost the same. Boxes are read at the next search, not at every
// change.
class SpatialIndex {
 public:
  // It is new or has changed.
  void Touch(Element& element);
  void Remove(Element& element);

  // In no order.
  std::vector<Element*> Search(const ZAXMathBox2D& box);

 private:
  struct Item {
    ZAXMathBox2D box;
    Element* element;
  };
  using CellSize = std::pair<double, double>;
  using CellKey = std::uint64_t;
  using Grid = std::unordered_map<CellKey, std::vector<Item>>;
  struct Place {
    std::map<CellSize, Grid>::iterator grid;
    CellKey cell;
    std::size_t position;
  };

  void Insert(Element& element);
  void Erase(Element& element);

  std::map<CellSize, Grid> _grids;
  // Each element holds its slot, so that a million new ones cost no lookups.
  std::vector<Place> _places;
  std::vector<std::uint32_t> _freeSlots;
  FeatureList _stale{Listing::Stale};
};

}  // namespace model
