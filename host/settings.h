#pragma once

// The sketcher's settings and the host's switches.

#include "host/settings/SketcherSettings.h"
#include "host/settings/Switches.h"
