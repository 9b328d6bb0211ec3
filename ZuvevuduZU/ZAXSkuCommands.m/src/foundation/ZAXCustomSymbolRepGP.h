#pragma once

#include "host/sketch.h"
#include "host/visualization/Primitives.h"

// A small circle around a position of the active sketch. Its radius is in screen millimetres.
class ZAXCustomSymbolRepGP : public ZAXDynamicGP {
  ZAX_CLASS(ZAXCustomSymbolRepGP, ZAXDynamicGP)

  ZAXCustomSymbolRepGP(ZAXMathPoint2D position, double size) : _position(position), _circle{size, size} {}

  void ImmediateDraw(const ZAXRender& render) const override {
    constexpr int kSides = 12;
    if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) {
      render.OnPlane(sketch->GetPlane()).DrawPolyline(_circle.Sample(_position, kSides, render.GetMMFromModelRatio()));
    }
  }

 private:
  ZAXMathPoint2D _position;
  ZAXArcShape _circle;
};
