/*
 * Declares an indicator that holds the published element and works out its answers from it at each
 * call, so no placement is cached here that could go stale.
 */
#pragma once

#include "host/sketch/Indicator.h"

// Places a symbol on the element that an output publishes.
class ZAX2DOutputExtIIndicatorDescription : public ZAXIIndicatorDescription {
  ZAX_CLASS(ZAX2DOutputExtIIndicatorDescription, ZAXBaseUnknown)

  explicit ZAX2DOutputExtIIndicatorDescription(ZAXBaseUnknown_var element) : _element(std::move(element)) {}

  std::optional<ZAXMathDirection> GetDirection() const override;
  std::optional<ZAXMathPoint> GetPoint() const override;
  std::optional<ZAXUnicodeString> GetText() const override;
  std::optional<ZAXMathDirection> GetTextDirection() const override { return {}; }
  // The direction doubles as the normal, so the two are empty together.
  std::optional<ZAXMathDirection> GetPlaneNormal() const override { return GetDirection(); }
  std::optional<ZAXMathPoint> GetTextPoint() const override { return {}; }

 private:
  ZAXBaseUnknown_var _element;
};
