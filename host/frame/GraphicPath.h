#pragma once

#include "host/math.h"
#include "host/system.h"

// The path of something that was selected by a click in the viewer.
class ZAXGraphicPathElement : public ZAXPathElement {
  ZAX_CLASS(ZAXGraphicPathElement, ZAXPathElement)

  ZAXGraphicPathElement(ZAXListValZAXBaseUnknown_var rootToLeaf, ZAXMathPoint2D position)
      : Super(std::move(rootToLeaf)), _position(position) {}

  // Of the click, in sketch coordinates.
  ZAXMathPoint2D GetPosition() const { return _position; }

 private:
  ZAXMathPoint2D _position;
};
