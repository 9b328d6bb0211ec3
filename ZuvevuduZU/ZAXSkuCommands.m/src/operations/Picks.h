// What the commands that cut curves ask about a picked element.
#pragma once

#include "host/command.h"
#include "host/sketch.h"

// A curve of the active sketch that may be cut: no axis, no phantom, none that an arc stands for.
bool IsRelimitable(const ZAXBaseUnknown_var& element);

// What is cut for the curve: itself or, for a linked one, a new arc on it.
ZAXI2DCurve_var MakeRelimitable(const ZAXI2DCurve_var& curve);
// Takes that back.
void DropIfCopy(const ZAXI2DCurve_var& relimitable, const ZAXI2DCurve_var& curve);

// Where the agent's curve was clicked, be that before the command; its middle when it was selected otherwise.
ZAXMathPoint2D PickPositionOf(const ZAXIndicatePathElement& agent);
