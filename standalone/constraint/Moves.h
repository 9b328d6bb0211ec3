#pragma once

#include "host/sketch/Sketch.h"
#include "standalone/constraint/Translation.h"

namespace constraint {

// Solves the system with the elements as near to their targets as its equations allow. Equations known to have no
// solution are met only where the elements' targets meet them.
bool SolveMoved(Translation& translation, const std::vector<ZAXElementMove>& moves, bool isUnsolvable);

}  // namespace constraint
