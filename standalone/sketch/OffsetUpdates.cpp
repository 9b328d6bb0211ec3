/*
 * Passes the setting on inverted to an offset's parameter, held back unless automatic; other
 * objects are ignored.
 */
#include "host/sketch/OffsetUpdates.h"

#include "host/sketch/Curves.h"
#include "standalone/knowledge/Parameter.h"

void ManageSubscriptionOffsetsVQE(const ZAXBaseUnknown_var& offset, bool automatic) {
  if (const auto owner = offset.As<ZAXI2DOffset>()) owner->GetOffsetParameter().As<Parameter>()->HoldBack(!automatic);
}
