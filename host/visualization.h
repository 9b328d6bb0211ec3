// What is shown beside the model, without any window: sets of objects, representations and viewers. The few
// that need them include visualization/Handles.h, SketchReps.h and TextSymbol.h by themselves.
#pragma once

#include "host/visualization/Attributes.h"
#include "host/visualization/ModelEvents.h"
#include "host/visualization/Primitives.h"
#include "host/visualization/Render.h"
#include "host/visualization/Reps.h"
#include "host/visualization/Sets.h"
#include "host/visualization/Viewer.h"
