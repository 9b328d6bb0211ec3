// Closing the open domains of a sketch.
#pragma once

#include "host/geometry/TopologicalAnalysis.h"

namespace analysis {

// Open, and more than a point or a single line, which would collapse.
bool IsClosable(const ZAXSkmDomain& domain);
// Makes the two free ends of a closable domain coincide, and solves.
void CloseDomain(const ZAXISketch_var& sketch, const ZAXSkmDomain& domain);

}  // namespace analysis
