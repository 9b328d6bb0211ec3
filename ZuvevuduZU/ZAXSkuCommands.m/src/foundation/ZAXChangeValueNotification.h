#pragma once

#include "host/system.h"

// Sent by the value panel of a transformation, a new one for each change.
class ZAXChangeValueNotification : public ZAXNotification {
  ZAX_CLASS(ZAXChangeValueNotification, ZAXNotification)

  explicit ZAXChangeValueNotification(double value) : _value(value) {}
  double GetValue() const { return _value; }

 private:
  const double _value;
};
