#pragma once

#include "host/system/Color.h"

// Colours by their role, chosen for a light background.
namespace ZAXPalette {
constexpr ZAXColor kDefault{60, 66, 78};
constexpr ZAXColor kHighlight{225, 85, 10};
constexpr ZAXColor kAtRest{0, 135, 125};
constexpr ZAXColor kClickableArrow{205, 40, 45};
constexpr ZAXColor kPassiveArrow{40, 90, 200};
constexpr ZAXColor kOrientation{25, 150, 60};
}  // namespace ZAXPalette

enum class ZAXLineType { Solid = 1, Dotted = 2, Dashed = 3, DotDashed = 4, FineDashed = 6 };
enum class ZAXMarkerSymbol { Cross = 1, Plus = 2, Ring = 3, DoubleRing = 4, Disc = 5, Square = 6 };
// The point of a text's box that stands at the text's position.
enum class ZAXTextAnchor { BottomCenter = 1, MiddleLeft = 3, MiddleRight = 5, TopCenter = 7 };

struct ZAXGraphicAttributeSet {
  static constexpr int kTopPriority = 15;

  ZAXColor color = ZAXPalette::kDefault;
  ZAXLineType lineType = ZAXLineType::Solid;
  int thickness = 1;  // pixels
  int priority = 4;   // the higher covers the lower
  bool hidden = false;
  bool pickable = true;

  constexpr bool operator==(const ZAXGraphicAttributeSet&) const = default;
};
