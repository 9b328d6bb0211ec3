/*
 * Holds a colour as three 0 to 255 channels, black by default, equal only when all three match.
 */
#pragma once

#include <cstdint>

struct ZAXColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const ZAXColor&) const = default;
};
