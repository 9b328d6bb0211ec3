#pragma once

#include "host/system.h"
#include "host/system/Color.h"

// How a sketch's elements look unless they say otherwise.
ZAX_HANDLE(ZAXISketchDefaultProperties)
class ZAXISketchDefaultProperties : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchDefaultProperties)

  virtual ZAXColor GetStandardColor() const = 0;
};
