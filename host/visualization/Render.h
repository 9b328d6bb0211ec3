#pragma once

#include <span>

#include "host/math.h"
#include "host/system/Text.h"
#include "host/visualization/Attributes.h"

class ZAXViewer;

// Where all drawing ends: a window, a pick, a test. Positions are model coordinates; nothing hidden arrives.
class ZAXRenderTarget {
 public:
  // Screen millimetres.
  static constexpr double kTextHeight = 3.2;

  virtual ~ZAXRenderTarget() = default;

  virtual void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) = 0;
  virtual void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol symbol, const ZAXGraphicAttributeSet& attributes) = 0;
  virtual void DrawText(const ZAXMathPoint& at, const std::string& text, ZAXTextAnchor anchor,
                        const ZAXGraphicAttributeSet& attributes) = 0;
  // A closed, filled outline.
  virtual void DrawPolygon(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) {
    DrawPolyline(points, attributes);
  }
};

// Which of its attributes a representation imposes on all that it holds.
namespace ZAXInherit {
constexpr unsigned kThickness = 0x10;
constexpr unsigned kLineType = 0x40;
constexpr unsigned kColor = 0x1004;
}  // namespace ZAXInherit

// What primitives draw with: a target, seen through the placements and attributes of the representations above them.
// 2D positions lie in the current plane, at first the viewer's.
class ZAXRender {
 public:
  // Without a viewer the view is along -Z, and a screen millimetre is a model millimetre.
  ZAXRender(ZAXRenderTarget& target, const ZAXViewer* viewer);

  // The model length of one screen millimetre.
  double GetMMFromModelRatio() const { return _ratio; }
  ZAXMathDirection GetSightDirection() const { return -_screen.GetNormal(); }

  // `Point` is ZAXMathPoint or ZAXMathPoint2D.
  template <class Point>
  void DrawPolyline(const std::vector<Point>& points) const {
    if (!_attributes.hidden && points.size() > 1) _target->DrawPolyline(ToModel(points), _attributes);
  }
  template <class Point>
  void DrawPolygon(const std::vector<Point>& points) const {
    if (!_attributes.hidden && points.size() > 1) _target->DrawPolygon(ToModel(points), _attributes);
  }
  template <class Point>
  void DrawMarker(const Point& at, ZAXMarkerSymbol symbol) const {
    if (!_attributes.hidden) _target->DrawMarker(ToModel(at), symbol, _attributes);
  }
  template <class Point>
  void DrawText(const Point& at, const ZAXUnicodeString& text, ZAXTextAnchor anchor) const {
    if (!_attributes.hidden && !text.IsEmpty()) _target->DrawText(ToModel(at), text.GetText(), anchor, _attributes);
  }
  // The sizes are screen millimetres. The head always faces the viewer.
  template <class Point>
  void DrawArrow(const Point& foot, const decltype(foot - foot)& direction, double length, double head,
                 double halfAngle) const {
    DrawModelArrow(ToModel(foot), ToModel(foot + direction) - ToModel(foot), length, head, halfAngle);
  }

  // The render for what lies below a representation.
  ZAXRender Moved(const ZAXMathTransformation& matrix) const;
  ZAXRender Moved(const ZAXMathTransformation2D& matrix) const;
  ZAXRender OnPlane(const ZAXMathPlane& plane) const;
  // Its 2D positions are screen millimetres from the anchor, rightwards and upwards.
  ZAXRender Facing(const ZAXMathPoint& anchor) const;
  // An attribute that is imposed already stays. So do `hidden` and the lack of `pickable`.
  ZAXRender Styled(const ZAXGraphicAttributeSet& attributes, unsigned inheritance = 0) const;

 private:
  ZAXMathPoint ToModel(const ZAXMathPoint& point) const { return _matrix * point; }
  ZAXMathPoint ToModel(ZAXMathPoint2D point) const { return ToModel(_plane.EvalPoint(_matrix2D * point)); }
  template <class Point>
  std::vector<ZAXMathPoint> ToModel(const std::vector<Point>& points) const {
    std::vector<ZAXMathPoint> model;
    model.reserve(points.size());
    for (const Point& point : points) model.push_back(ToModel(point));
    return model;
  }
  void DrawModelArrow(const ZAXMathPoint& foot, const ZAXMathVector& direction, double length, double head,
                      double halfAngle) const;

  ZAXRenderTarget* _target;
  double _ratio = 1;
  ZAXMathPlane _screen;
  ZAXMathTransformation _matrix;
  ZAXMathTransformation2D _matrix2D;
  ZAXMathPlane _plane;
  ZAXGraphicAttributeSet _attributes;
  unsigned _imposed = 0;
};
