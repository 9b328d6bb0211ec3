// Parting the curves that meet in a point.
#pragma once

#include "host/sketch.h"

// A point of the active sketch that joins curves, or that a coincidence holds.
bool IsSharedPoint(const ZAXI2DPoint_var& point);

// What a curve gets in place of the shared point: a new point at its place, or a copy of it, which keeps its kind.
// The origin's place is taken by a new point either way.
enum class OwnPoint { New, Copy };

// Deletes the point's coincidences and gives its curves points of their own. It stays with the linked curves, the
// sketch's axes, or else the last of its curves.
void Disconnect(const ZAXI2DPoint_var& point, OwnPoint kind = OwnPoint::New);
