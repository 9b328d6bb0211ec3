#pragma once

#include <QPainter>

#include "host/visualization.h"

// From the model to the pixels of a widget.
class Projection {
 public:
  Projection(const ZAXViewpoint& viewpoint, QSizeF size)
      : _screen(viewpoint.GetScreenPlane()), _zoom(viewpoint.GetZoom()), _size(size) {}
  bool operator==(const Projection&) const = default;

  QPointF operator()(const ZAXMathPoint& point) const {
    const ZAXMathPoint2D onScreen = _screen.Project(point);
    return {_size.width() / 2 + onScreen.x * _zoom, _size.height() / 2 - onScreen.y * _zoom};
  }
  QRectF GetArea() const { return {{}, _size}; }
  // Where a picture that was drawn with this projection belongs in `other`; none when the view has been turned.
  std::optional<QRectF> PlaceIn(const Projection& other) const;

 private:
  ZAXMathPlane _screen;
  double _zoom;
  QSizeF _size;
};

// Draws with a painter.
class Canvas : public ZAXRenderTarget {
 public:
  Canvas(QPainter& painter, const Projection& projection);

  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) override;
  void DrawPolygon(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) override;
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol symbol, const ZAXGraphicAttributeSet& attributes) override;
  void DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor anchor,
                const ZAXGraphicAttributeSet& attributes) override;

 private:
  void UsePen(const ZAXGraphicAttributeSet& attributes);

  QPainter& _painter;
  Projection _project;
  QRectF _visible;
};

// Finds out where a drawing lies, and how near it comes to a pixel.
class Probe : public ZAXRenderTarget {
 public:
  explicit Probe(const Projection& projection, QPointF pixel = {}) : _project(projection), _pixel(pixel) {}

  // With room for the widest pen; empty when nothing was drawn.
  QRectF GetBox() const;
  double GetDistance() const { return _distance; }

  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) override;
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol symbol, const ZAXGraphicAttributeSet& attributes) override;
  void DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor anchor,
                const ZAXGraphicAttributeSet& attributes) override;

 private:
  void Add(QPointF from, QPointF to);

  Projection _project;
  QPointF _pixel;
  ZAXMathBox2D _box;
  double _distance = ZAXMathInfinite;
};
