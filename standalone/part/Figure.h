// What geometry in space becomes in the plane of a sketch.
#pragma once

#include "host/sketch/UseEdges.h"
#include "standalone/part/Brep.h"

namespace model {

// No curve overlaps another, and no point lies on a curve.
struct Figure {
  std::vector<geometry::Curve> curves;
  std::vector<geometry::Point> points;

  bool IsEmpty() const { return curves.empty() && points.empty(); }
};

// The pieces seen along the plane's normal.
Figure Flatten(const solid::Pieces& pieces, const ZAXMathPlane& plane);

// The projection, the section or the silhouette of a solid or of a cell; empty for anything else.
Figure FigureOf(ZAXOperatorType type, const ZAXBaseUnknown_var& element, const ZAXMathPlane& plane,
                const ZAXBaseUnknown_var& nearElement = nullptr, ZAXUseEdgeOptions options = {});
void ApplyOptions(Figure& figure, ZAXUseEdgeOptions options);

}  // namespace model
