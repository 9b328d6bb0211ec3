#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
  // Shows `visit` the curves that end near the position, each once and in no order, until it answers false: all those
  // whose boxes meet the box of the resolution around it and that have an end within the resolution of it, and maybe
  // some more. A curve that only passes there is not shown. From the first call on, the index files the ends of the
  // curves as well, so that where many curves pile up, those that end at a place cost no look at those that do not.
  void VisitCurvesEndingNear(ZAXMathPoint2D position, const std::function<bool(Element&)>& visit);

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

  struct EndEntry {
    Element* element;
    std::uint32_t side;
  };
  // Where an end of a curve lies: its cell, and the slot of its entry among those filed under it.
  struct EndPlace {
    static constexpr std::uint32_t kUnfiled = ~std::uint32_t{0};
    std::vector<EndEntry>* entries = nullptr;
    std::uint64_t cell = 0;
    std::uint32_t position = kUnfiled;
  };

  void Insert(Element& element);
  void Erase(Element& element);
  void Refresh();
  void FileEnds(Element& curve);
  // Of `owner`, which holds `slot` or held it last.
  void UnfileEnd(EndPlace& place, const Element& owner, std::uint32_t slot);
  void UnfileEnds(const Element& owner, std::uint32_t slot);

  std::map<CellSize, Grid> _grids;
  // Each element holds its slot, so that a million new ones cost no lookups.
  std::vector<Place> _places;
  std::vector<std::uint32_t> _freeSlots;
  // The ends of the curves, once asked for: by cell, and by the slot of each curve its start and end.
  bool _filesEnds = false;
  std::unordered_map<std::uint64_t, std::vector<EndEntry>> _ends;
  std::vector<std::array<EndPlace, 2>> _endPlaces;
  FeatureList _stale{Listing::Stale};
};

}  // namespace model
