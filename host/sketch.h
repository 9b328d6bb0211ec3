// The sketch model. Lengths are millimetres and angles radians. Setters never solve.
#pragma once

#include "host/sketch/Curves.h"
#include "host/sketch/Elements.h"
#include "host/sketch/Factory.h"
#include "host/sketch/Geometry.h"
#include "host/sketch/Operators.h"
#include "host/sketch/Services.h"
#include "host/sketch/Sketch.h"
#include "host/sketch/Tolerance.h"
