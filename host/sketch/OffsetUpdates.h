#pragma once

#include "host/system.h"

// While an offset is not automatic, a new value of its parameter waits; it takes that value when it is automatic again.
// Anything but a ZAXI2DOffset is ignored.
void ManageSubscriptionOffsetsVQE(const ZAXBaseUnknown_var& offset, bool automatic);
