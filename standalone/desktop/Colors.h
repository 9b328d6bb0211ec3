/*
 * Holds the palette as compile-time RGB constants, from the paper and grid through the states of
 * the geometry to selection, so that painting code names a role instead of a colour.
 */
#pragma once

#include "host/system/Color.h"

namespace Colors {
constexpr ZAXColor kPaper{252, 252, 253};
constexpr ZAXColor kFineGrid{238, 241, 245};
constexpr ZAXColor kCoarseGrid{221, 226, 234};
constexpr ZAXColor kHAxis{214, 130, 130};
constexpr ZAXColor kVAxis{120, 180, 135};

// Canvas also draws with this where the attributes ask for pure white.
constexpr ZAXColor kStandard{30, 41, 59};
constexpr ZAXColor kConstruction{125, 137, 156};
constexpr ZAXColor kUnderDefined{26, 100, 210};
constexpr ZAXColor kOverDefined{165, 50, 205};
constexpr ZAXColor kInconsistent{217, 48, 37};
constexpr ZAXColor kNotSolved{150, 100, 60};
constexpr ZAXColor kLinked{190, 140, 0};
constexpr ZAXColor kInactive{200, 204, 211};
constexpr ZAXColor kSolidEdge{84, 98, 120};

constexpr ZAXColor kDimension{51, 65, 85};
constexpr ZAXColor kRelation{15, 130, 100};

constexpr ZAXColor kSelected{240, 110, 10};
constexpr ZAXColor kHighlighted{225, 60, 130};
constexpr ZAXColor kPrehighlighted{255, 170, 60};
}  // namespace Colors
