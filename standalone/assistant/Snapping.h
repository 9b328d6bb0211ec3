#pragma once

#include "host/assistant/Elements.h"

// The position nearest to the cursor that the locks allow. Of locks that contradict each other the first wins.
ZAXMathPoint2D Obey(std::span<const ZAXSktLocus> locks, ZAXMathPoint2D cursor);

// Where the cursor goes, on the locks, for what lies within reach in the active sketch: to a point, else to a midpoint,
// else to a crossing of two curves or guides, else onto one of them, else to the grid if that is on.
ZAXMathPoint2D Snap(ZAXISketchingElement& element, std::span<const ZAXSktLocus> locks, ZAXMathPoint2D cursor,
                    double reach);

// The snaps that hold at this very position, without those that the others imply.
ZAXListPtrZAXSktConstraint DetectSnaps(ZAXISketchingElement& element, ZAXMathPoint2D position);
