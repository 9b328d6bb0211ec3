// The part: a tree of features, among them the sketch.
#pragma once

#include "host/part/Cells.h"
#include "host/part/Features.h"
