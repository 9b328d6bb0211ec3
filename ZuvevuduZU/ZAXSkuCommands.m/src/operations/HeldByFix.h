// What a move must leave where it is.
#pragma once

#include "host/sketch.h"

// A fixed element, a point of a fixed curve, or an element fixed together with a fixed one.
bool IsHeldByFix(const ZAXISketch_var& sketch, const ZAXI2DWFGeometry_var& element);
