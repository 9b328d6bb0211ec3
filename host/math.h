// Plain values of 2D and 3D mathematics. Angles are radians, counterclockwise.
#pragma once

#include "host/math/Angles.h"
#include "host/math/Planar.h"
#include "host/math/Spatial.h"
