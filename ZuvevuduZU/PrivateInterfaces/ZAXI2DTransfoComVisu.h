#pragma once

#include "host/system.h"

// How a transformation command hands its preview to the extension that draws it.
ZAX_HANDLE(ZAXI2DTransfoComVisu)
class ZAXI2DTransfoComVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DTransfoComVisu)

  virtual ZAXStatus GetPreviewPoints(ZAXRawColldouble& coordinates) const = 0;
};

extern "C" const char IID_ZAXI2DTransfoComVisu[];
