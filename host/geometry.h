// Geometry beyond single elements: constructions, the operators that relimit curves, and the topology of a sketch.
#pragma once

#include "host/geometry/Body.h"
#include "host/geometry/Relimitation.h"
#include "host/geometry/Toolbox.h"
#include "host/geometry/TopologicalAnalysis.h"
