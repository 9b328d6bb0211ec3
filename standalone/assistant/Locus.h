#pragma once

#include "host/assistant/Snaps.h"

inline bool IsPoint(const ZAXSktLocus& locus) { return std::holds_alternative<ZAXMathPoint2D>(locus); }

// The nearest position of the locus.
ZAXMathPoint2D Project(const ZAXSktLocus& locus, ZAXMathPoint2D position);
inline double DistanceTo(const ZAXSktLocus& locus, ZAXMathPoint2D position) {
  return Distance(Project(locus, position), position);
}
// Within the resolution.
bool Contains(const ZAXSktLocus& locus, ZAXMathPoint2D position);

// Of the isolated positions that lie on both, the one nearest to `near`.
std::optional<ZAXMathPoint2D> NearestCrossing(const ZAXSktLocus& a, const ZAXSktLocus& b, ZAXMathPoint2D near);
