#pragma once

#include "host/system.h"

// Makes a switch bar answer a drag in the viewer. Both setters refuse a value below 1.
class ZAXISwitchAgtForContour : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISwitchAgtForContour)

  // The item that a drag chooses.
  virtual ZAXStatus SetTargetValue(int item) = 0;
  // How many steps of the pointer make a drag. A shorter one stays a click.
  virtual ZAXStatus SetMinCount(int steps) = 0;
};
