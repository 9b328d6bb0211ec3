#pragma once

#include "host/math.h"
#include "host/system.h"

// Finds what lies under the pointer.
class Picker {
 public:
  // What lies within `reach` of a position in the sketch's plane, the best first.
  using Source = std::function<ZAXPathList(ZAXMathPoint2D position, double reach)>;

  // For what is not the sketch's geometry, such as dimensions. The geometry wins over every source, an earlier source
  // over a later one, and all of them over the part's solids.
  void AddSource(Source source) { _sources.push_back(std::move(source)); }

  // What the user's selection filters let through.
  ZAXPathList Pick(ZAXMathPoint2D position, double reach) const;
  // The same for the sketch's own geometry that lies wholly within the area, oldest first.
  static ZAXPathList PickIn(const ZAXMathBox2D& area);

 private:
  std::vector<Source> _sources;
};
