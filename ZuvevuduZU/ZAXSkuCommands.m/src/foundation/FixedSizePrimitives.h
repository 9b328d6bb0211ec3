// Primitives whose lengths are screen millimetres, so that they look the same at every zoom.
#pragma once

#include "host/visualization/Primitives.h"

// A text at a distance from a point. The distance is in model units unless it is `fixed`.
template <class Point>
class ZAXSktFixedAnnotationGP : public ZAXAnnotationTextGP<Point> {
 public:
  // The offset is multiplied into the direction once, so the direction has to be of unit length
  // for the distance to come out right: (0, 1) and 25 give the vector (0, 25).
  ZAXSktFixedAnnotationGP(const Point& point, ZAXUnicodeString text, const ZAXVectorOf<Point>& direction,
                          ZAXTextAnchor anchor, double offset, bool fixed = true)
      : ZAXAnnotationTextGP<Point>(point, std::move(text), anchor), _offset(direction * offset), _fixed(fixed) {}

 protected:
  void DrawAnchored(const ZAXRender& render, ZAXTextAnchor anchor) const {
    // The ratio is asked at each draw, because it changes with the zoom. At a ratio of 0.5 a fixed
    // offset of 25 puts the text 12.5 model units away; without `fixed` it stays at 25.
    render.DrawText(this->_at + _offset * (_fixed ? render.GetMMFromModelRatio() : 1), this->_text, anchor);
  }

 private:
  ZAXVectorOf<Point> _offset;
  bool _fixed;
};

// A flat viewer always starts the text at its position.
class ZAXSkt2DFixedAnnotationGP : public ZAXSktFixedAnnotationGP<ZAXMathPoint2D> {
  ZAX_CLASS(ZAXSkt2DFixedAnnotationGP, ZAX2DAnnotationTextGP)
  using ZAXSktFixedAnnotationGP::ZAXSktFixedAnnotationGP;

  void ImmediateDraw(const ZAXRender& render) const override { DrawAnchored(render, ZAXTextAnchor::MiddleLeft); }
};

class ZAXSkt3DFixedAnnotationGP : public ZAXSktFixedAnnotationGP<ZAXMathPoint> {
  ZAX_CLASS(ZAXSkt3DFixedAnnotationGP, ZAX3DAnnotationTextGP)
  using ZAXSktFixedAnnotationGP::ZAXSktFixedAnnotationGP;

  // Unlike the flat text, this one keeps the anchor it was given, so the caller decides on which
  // side of the point the text grows.
  void ImmediateDraw(const ZAXRender& render) const override { DrawAnchored(render, _anchor); }
};

template <class Point>
class ZAXSktFixedLineGP : public ZAXDynamicGP {
 public:
  // Only the start is in model units. The length is kept apart from the direction, which must be a
  // unit vector, until a draw supplies the scale.
  ZAXSktFixedLineGP(const Point& start, const ZAXVectorOf<Point>& direction, double length)
      : _start(start), _direction(direction), _length(length) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    render.DrawPolyline(std::vector{_start, _start + _direction * (_length * render.GetMMFromModelRatio())});
  }

 protected:
  Point _start;
  ZAXVectorOf<Point> _direction;
  double _length;
};

class ZAXSkt2DFixedLineGP : public ZAXSktFixedLineGP<ZAXMathPoint2D> {
  ZAX_CLASS(ZAXSkt2DFixedLineGP, ZAXDynamicGP)
  using ZAXSktFixedLineGP::ZAXSktFixedLineGP;
};

class ZAXSkt3DFixedLineGP : public ZAXSktFixedLineGP<ZAXMathPoint> {
  ZAX_CLASS(ZAXSkt3DFixedLineGP, ZAXDynamicGP)
  using ZAXSktFixedLineGP::ZAXSktFixedLineGP;

  void ImmediateDraw(const ZAXRender& render) const override {
    const bool seenEndOn = std::abs(Dot(_direction, render.GetSightDirection())) == 1;
    if (!seenEndOn) ZAXSktFixedLineGP::ImmediateDraw(render);
  }
};

// The flat counterpart of a spatial arc after FixArcGP: its radii are screen millimetres, its
// centre a model position.
class ZAXSku2DFixedArcEllipseGP : public ZAX2DArcEllipseGP {
  ZAX_CLASS(ZAXSku2DFixedArcEllipseGP, ZAX2DArcEllipseGP)
  using ZAX2DArcEllipseGP::ZAX2DArcEllipseGP;

  void ImmediateDraw(const ZAXRender& render) const override {
    constexpr int kSides = 9;
    // The scale goes to the shape alone, so the arc stays at its centre while the zoom changes.
    render.DrawPolyline(_shape.Sample(_center, kSides, render.GetMMFromModelRatio()));
  }
};
