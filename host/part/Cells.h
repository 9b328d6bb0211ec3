// The faces, edges and vertices of the part's solids.
#pragma once

#include "host/part/Features.h"

ZAX_HANDLE(ZAXIBRepAccess)
ZAX_HANDLE(ZAXIMfBRep)

// A cell as the user picks it.
class ZAXIBRepAccess : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIBRepAccess)

  // The feature that it is a cell of.
  virtual ZAXISpecObject_var GetFeature() const = 0;
};

// A cell as the input of a feature.
class ZAXIMfBRep : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIMfBRep)

  virtual ZAXList<ZAXISpecObject_var> GetFeatures() const = 0;
};
