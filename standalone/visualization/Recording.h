#pragma once

#include "host/visualization/Viewer.h"

// A render target that keeps what is drawn, for those that measure it.
class Recording : public ZAXRenderTarget {
 public:
  // A marker is a stroke of one point.
  struct Stroke {
    std::vector<ZAXMathPoint> points;
    ZAXGraphicAttributeSet attributes;

    // How far a pixel lies from it on the screen.
    double PixelsTo(ZAXMathPoint2D pixel, const ZAXViewpoint& viewpoint) const;
  };

  struct Label {
    ZAXMathPoint at;
    std::string text;
  };

  // Of a representation or an interactive set. The viewer may be null.
  template <class Drawable>
  static Recording Of(const Drawable& drawable, const ZAXViewer* viewer) {
    Recording recording;
    drawable.Draw(ZAXRender(recording, viewer));
    return recording;
  }

  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) override {
    strokes.push_back({{points.begin(), points.end()}, attributes});
  }
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol, const ZAXGraphicAttributeSet& attributes) override {
    strokes.push_back({{at}, attributes});
  }
  void DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor,
                const ZAXGraphicAttributeSet&) override {
    labels.push_back({at, text});
  }

  // The box around it all, in the coordinates of a plane.
  ZAXMathBox2D GetBox(const ZAXMathPlane& plane) const;

  std::vector<Stroke> strokes;
  std::vector<Label> labels;
};
