// Graphic primitives. Each shape is written once, for 2D and for 3D points.
#pragma once

#include "host/visualization/Render.h"

ZAX_HANDLE(ZAXGraphicPrimitive)

class ZAXGraphicPrimitive : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXGraphicPrimitive, ZAXBaseUnknown)

  // Called at every redraw and pick.
  virtual void ImmediateDraw(const ZAXRender& render) const = 0;
};

// Base of primitives whose shape depends on the view.
class ZAXDynamicGP : public ZAXGraphicPrimitive {
  ZAX_CLASS(ZAXDynamicGP, ZAXGraphicPrimitive)
};

template <class Point>
using ZAXVectorOf = decltype(Point() - Point());

template <class Point>
class ZAXPolylineGP : public ZAXGraphicPrimitive {
 public:
  explicit ZAXPolylineGP(std::vector<Point> points) : _points(std::move(points)) {}
  ZAXPolylineGP(const Point& from, const Point& to) : _points{from, to} {}

  void ImmediateDraw(const ZAXRender& render) const override { render.DrawPolyline(_points); }

 private:
  std::vector<Point> _points;
};

template <class Point>
class ZAXMarkerGP : public ZAXGraphicPrimitive {
 public:
  ZAXMarkerGP(const Point& at, ZAXMarkerSymbol symbol) : _at(at), _symbol(symbol) {}

  void ImmediateDraw(const ZAXRender& render) const override { render.DrawMarker(_at, _symbol); }

 private:
  Point _at;
  ZAXMarkerSymbol _symbol;
};

template <class Point>
class ZAXAnnotationTextGP : public ZAXGraphicPrimitive {
 public:
  ZAXAnnotationTextGP(const Point& at, ZAXUnicodeString text, ZAXTextAnchor anchor)
      : _at(at), _text(std::move(text)), _anchor(anchor) {}

  void ImmediateDraw(const ZAXRender& render) const override { render.DrawText(_at, _text, _anchor); }

 protected:
  Point _at;
  ZAXUnicodeString _text;
  ZAXTextAnchor _anchor;
};

// The lengths are screen millimetres.
struct ZAXArrowShape {
  double length = 15;
  double head = 5;
  double halfAngle = 20 * ZAXDegreeToRadian;
};

template <class Point>
class ZAXFixedArrowGP : public ZAXGraphicPrimitive {
 public:
  ZAXFixedArrowGP(const Point& foot, const ZAXVectorOf<Point>& direction, const ZAXArrowShape& shape = {})
      : _foot(foot), _direction(direction), _shape(shape) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    render.DrawArrow(_foot, _direction, _shape.length, _shape.head, _shape.halfAngle);
  }

 private:
  Point _foot;
  ZAXVectorOf<Point> _direction;
  ZAXArrowShape _shape;
};

// An arc of an ellipse about the origin of its plane, counterclockwise from `start` to `end`.
struct ZAXArcShape {
  double firstRadius = 0;
  double secondRadius = 0;
  double start = 0;
  double end = ZAX2PI;

  // That many equal steps of angle, about `center`, with the radii multiplied by `scale`.
  std::vector<ZAXMathPoint2D> Sample(ZAXMathPoint2D center, int sides, double scale = 1) const;
};

// Its axes are H and V.
class ZAX2DArcEllipseGP : public ZAXGraphicPrimitive {
  ZAX_CLASS(ZAX2DArcEllipseGP, ZAXGraphicPrimitive)

  ZAX2DArcEllipseGP(ZAXMathPoint2D center, const ZAXArcShape& shape) : _center(center), _shape(shape) {}

  void ImmediateDraw(const ZAXRender& render) const override;

 protected:
  ZAXMathPoint2D _center;
  ZAXArcShape _shape;
};

// Its centre and axes are those of `frame`.
class ZAX3DArcEllipseGP : public ZAXGraphicPrimitive {
 public:
  ZAX3DArcEllipseGP(const ZAXMathPlane& frame, const ZAXArcShape& shape) : _frame(frame), _shape(shape) {}

  // From now on the radii are screen millimetres.
  void FixArcGP() { _fixed = true; }
  void ImmediateDraw(const ZAXRender& render) const override;

 private:
  ZAXMathPlane _frame;
  ZAXArcShape _shape;
  bool _fixed = false;
};

// Filled outlines, each of which ends on its first point.
class ZAX2DPolygonGP : public ZAXGraphicPrimitive {
 public:
  explicit ZAX2DPolygonGP(std::vector<std::vector<ZAXMathPoint2D>> outlines) : _outlines(std::move(outlines)) {}

  void ImmediateDraw(const ZAXRender& render) const override;

 private:
  std::vector<std::vector<ZAXMathPoint2D>> _outlines;
};

using ZAX2DLineGP = ZAXPolylineGP<ZAXMathPoint2D>;
using ZAX3DLineGP = ZAXPolylineGP<ZAXMathPoint>;
using ZAX2DPolylineGP = ZAXPolylineGP<ZAXMathPoint2D>;
using ZAX3DPolylineGP = ZAXPolylineGP<ZAXMathPoint>;
using ZAX2DMarkerGP = ZAXMarkerGP<ZAXMathPoint2D>;
using ZAX3DMarkerGP = ZAXMarkerGP<ZAXMathPoint>;
using ZAX2DAnnotationTextGP = ZAXAnnotationTextGP<ZAXMathPoint2D>;
using ZAX3DAnnotationTextGP = ZAXAnnotationTextGP<ZAXMathPoint>;
using ZAX2DFixedArrowGP = ZAXFixedArrowGP<ZAXMathPoint2D>;
using ZAX3DFixedArrowGP = ZAXFixedArrowGP<ZAXMathPoint>;
