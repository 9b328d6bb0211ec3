/*
 * Takes the placement of an output's symbol from one query on the held element, of which each
 * getter keeps one half, and the text from the element's own indicator interface. Without a place
 * or that interface, the getter answers empty.
 */
#include "workshop/ZAX2DOutputExtIIndicatorDescription.h"

#include "host/sketch.h"

std::optional<ZAXMathDirection> ZAX2DOutputExtIIndicatorDescription::GetDirection() const {
  const auto place = ZAXSkmRestrictedServices::GetDirectionAndPoint(_element);
  return place ? std::optional(place->direction) : std::nullopt;
}

std::optional<ZAXMathPoint> ZAX2DOutputExtIIndicatorDescription::GetPoint() const {
  const auto place = ZAXSkmRestrictedServices::GetDirectionAndPoint(_element);
  return place ? std::optional(place->origin) : std::nullopt;
}

std::optional<ZAXUnicodeString> ZAX2DOutputExtIIndicatorDescription::GetText() const {
  const auto own = _element.As<ZAXIIndicatorDescription>();
  return own.IsNull() ? std::nullopt : own->GetText();
}

ZAX_TIE(ZAXIIndicatorDescription, ZAX2DOutputExtIIndicatorDescription)
