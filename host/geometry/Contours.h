// Domains as the boolean operations see them: chains of pieces of curves.
#pragma once

#include "host/geometry/TopologicalAnalysis.h"

// A curve, or a piece of one. Its points stay valid when the curve is trimmed.
struct ZAXSku2DSegment {
  enum class Location { Undetermined = -1, Inside = 1, Outside = 2 };

  explicit ZAXSku2DSegment(const ZAXI2DCurve_var& whole) : ZAXSku2DSegment(whole, whole->GetRange()) {}
  ZAXSku2DSegment(const ZAXI2DCurve_var& curve, ZAXParamRange range)
      : curve(curve),
        range(range),
        start(curve->EvalPoint(range.start)),
        middle(curve->EvalPoint((range.start + range.end) / 2)),
        end(curve->EvalPoint(range.end)) {}

  ZAXI2DCurve_var curve;
  ZAXParamRange range;
  ZAXMathPoint2D start, middle, end;
  Location location = Location::Undetermined;
  // It runs along another contour.
  bool overlaps = false;
};

struct ZAXSku2DContour {
  // The domain of that number, with a segment for each of its curves.
  ZAXSku2DContour(const ZAXSkmTopologicalAnalysis& analysis, int index)
      : index(index), closed(analysis.GetDomain(index).closed) {
    for (const auto& curve : analysis.GetDomain(index).GetCurves()) segments.emplace_back(curve);
  }

  int index;
  bool closed;
  // It crosses only what crosses the selection: it cuts, and is not cut.
  bool secondRing = false;
  std::vector<ZAXSku2DSegment> segments;
};

// Takes the segment out of its curve, whatever else crosses that; it does not solve. Answers the curves that are left,
// none when the curve cannot be trimmed. `constrain` holds the new ends on the curves that meet them.
// A linked curve turns construction, and an arc is trimmed in its place.
std::optional<ZAXList<ZAXI2DCurve_var>> QOV_RemoveSegment(const ZAXSku2DSegment& segment, bool constrain);
