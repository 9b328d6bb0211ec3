// The user's two options on what commands constrain by themselves.
#pragma once

#include "host/constraint/Creation.h"

bool AreRelationsEnabled();
bool AreDimensionsEnabled();
inline bool AreAnyConstraintsEnabled() { return AreRelationsEnabled() || AreDimensionsEnabled(); }

// Creates the constraint if the option for its kind, relation or dimension, is on. Null otherwise.
ZAXI2DConstraint_var ConstrainIfEnabled(Cst type, const ZAXCstElement& first, const ZAXCstElement& second = {},
                                        const ZAXCstElement& third = {});
