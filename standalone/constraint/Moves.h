#pragma once

#include "host/sketch/Sketch.h"
#include "standalone/constraint/Translation.h"
#include "standalone/solver/Solve.h"

namespace constraint {

// Solves the system with the elements as near to their targets as its equations allow. Equations known to have no
// solution are met only where the elements' targets meet them. A failure leaves the system as it was and tells what
// the last solve that failed found.
bool SolveMoved(Translation& translation, const std::vector<ZAXElementMove>& moves, bool isUnsolvable,
                solver::Outcome& failure);

}  // namespace constraint
