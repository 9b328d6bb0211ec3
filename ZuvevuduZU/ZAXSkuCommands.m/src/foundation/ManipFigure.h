#pragma once

#include "host/sketch/Geometry.h"
#include "host/visualization/Reps.h"

// Draws the figure of one handle. Positions are sketch coordinates, which become 2D primitives for a flat viewer and
// 3D ones on the sketch plane otherwise. The sizes of what is called fixed are screen millimetres.
class ManipFigure {
 public:
  ManipFigure(ZAXCustomRep& rep, const ZAXMathPlane& plane, bool is3D, const ZAXGraphicAttributeSet& attributes)
      : _rep(rep), _plane(plane), _is3D(is3D), _attributes(attributes) {}

  void AddLine(ZAXMathPoint2D from, ZAXMathPoint2D to) const;
  void AddArc(ZAXMathPoint2D center, double radius, double start, double end) const;
  void AddMarker(ZAXMathPoint2D at, ZAXMarkerSymbol symbol) const;
  void AddCurve(const IDMCurve2D_var& curve, ZAXParamRange portion) const;

  void AddFixedLine(ZAXMathPoint2D start, ZAXMathDirection2D direction, double length) const;
  void AddFixedArc(ZAXMathPoint2D center, double radius, double start = 0, double end = ZAX2PI) const;
  void AddFixedArrow(ZAXMathPoint2D foot, ZAXMathDirection2D direction, const ZAXArrowShape& shape = {}) const;
  // An empty text adds nothing.
  void AddFixedLabel(ZAXMathPoint2D point, ZAXMathDirection2D direction, const ZAXUnicodeString& text,
                     ZAXTextAnchor anchor, double offset) const;

 private:
  template <class Flat, class Spatial, class... Arguments>
  void Add(const Arguments&... arguments) const;
  Handle<ZAX3DArcEllipseGP> Add3DArc(ZAXMathPoint2D center, const ZAXArcShape& shape) const;

  ZAXCustomRep& _rep;
  ZAXMathPlane _plane;
  bool _is3D;
  ZAXGraphicAttributeSet _attributes;
};
