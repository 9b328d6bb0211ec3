#pragma once

#include "host/assistant/Snaps.h"

// Answered by a sketching element whose model has no entity for some of its accesses until a snap needs one.
class ZAXISktCstStaticQuery : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktCstStaticQuery)

  virtual ZAXList<ZAXSktAccess> GetStaticConstraintAccesses() const = 0;
};
