#pragma once

#include "host/frame/Workshop.h"

// Through this, other products add their headers and toolbars to the sketcher.
class ZAXITQ5WKSAddin : public ZAXIWorkbenchAddin {
  ZAX_INTERFACE(ZAXITQ5WKSAddin)
};

extern "C" const char IID_ZAXITQ5WKSAddin[];
