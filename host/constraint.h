// The constraints of a sketch, what the solver says about them, and the services that make them.
#pragma once

#include "host/constraint/Analysis.h"
#include "host/constraint/Constraint.h"
#include "host/constraint/Creation.h"
#include "host/constraint/Enabled.h"
#include "host/constraint/Groups.h"
#include "host/constraint/Types.h"
