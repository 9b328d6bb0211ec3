#pragma once

#include <optional>

#include "host/math.h"
#include "host/system.h"

// Where a symbol that points at an element goes. None for what the element does not say.
ZAX_HANDLE(ZAXIIndicatorDescription)
class ZAXIIndicatorDescription : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIIndicatorDescription)

  virtual std::optional<ZAXMathDirection> GetDirection() const = 0;
  virtual std::optional<ZAXMathPoint> GetPoint() const = 0;
  virtual std::optional<ZAXUnicodeString> GetText() const = 0;
  virtual std::optional<ZAXMathDirection> GetTextDirection() const = 0;
  virtual std::optional<ZAXMathDirection> GetPlaneNormal() const = 0;
  virtual std::optional<ZAXMathPoint> GetTextPoint() const = 0;
};
