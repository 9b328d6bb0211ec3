// The sketching assistant: takes positions from the pointer and the palette, snaps them, and draws elements from them.
#pragma once

#include "host/assistant/Agent.h"
#include "host/assistant/Elements.h"
#include "host/assistant/Parameters.h"
#include "host/assistant/Shapes.h"
#include "host/assistant/SmartGeometry.h"
#include "host/assistant/Snaps.h"
