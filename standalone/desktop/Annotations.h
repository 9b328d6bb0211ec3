#pragma once

#include "host/constraint.h"
#include "host/visualization.h"

// Draws a dimension with its value, or the symbol of a relation. What is too small on the screen to carry one gets
// none.
void DrawConstraint(const ZAXRender& render, const ZAXI2DConstraint_var& constraint);
