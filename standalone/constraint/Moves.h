#pragma once

#include "host/sketch/Sketch.h"
#include "standalone/constraint/Translation.h"

namespace constraint {

// Solves the system with the elements as near to their targets as its equations allow.
bool SolveMoved(Translation& translation, const std::vector<ZAXElementMove>& moves);

}  // namespace constraint
