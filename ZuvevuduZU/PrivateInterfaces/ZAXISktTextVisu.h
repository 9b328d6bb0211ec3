#pragma once

#include "host/system.h"

// For other modules: an element that shows a text in the sketch.
ZAX_HANDLE(ZAXISktTextVisu)
class ZAXISktTextVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktTextVisu)

  virtual ZAXUnicodeString GetText() const = 0;
};

extern "C" const char IID_ZAXISktTextVisu[];
