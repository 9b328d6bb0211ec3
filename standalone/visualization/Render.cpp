/*
 * Carries the drawing state down a tree of representations: placement, plane, style and screen
 * scale. Moved, OnPlane, Facing and Styled return changed copies, so what is set for one child
 * cannot leak to its siblings. Without a viewer, the screen scale and planes keep their defaults.
 */
#include "host/visualization/Render.h"

#include "host/visualization/Viewer.h"

ZAXRender::ZAXRender(ZAXRenderTarget& target, const ZAXViewer* viewer) : _target(&target) {
  if (!viewer) return;
  // Model units to a screen millimetre: 4 pixels per millimetre at a zoom of 2 pixels per unit
  // gives 2.
  _ratio = viewer->GetPixelsPerMM() / viewer->GetMainViewpoint().GetZoom();
  _screen = viewer->GetMainViewpoint().GetScreenPlane();
  _plane = viewer->Get2DModePlane();
}

ZAXRender ZAXRender::Moved(const ZAXMathTransformation& matrix) const {
  ZAXRender below = *this;
  below._matrix = _matrix * matrix;
  return below;
}

ZAXRender ZAXRender::Moved(const ZAXMathTransformation2D& matrix) const {
  ZAXRender below = *this;
  below._matrix2D = _matrix2D * matrix;
  return below;
}

ZAXRender ZAXRender::OnPlane(const ZAXMathPlane& plane) const {
  ZAXRender below = *this;
  below._plane = plane;
  // The 2D placement was relative to the former plane and means nothing on the new one.
  below._matrix2D = {};
  return below;
}

ZAXRender ZAXRender::Facing(const ZAXMathPoint& anchor) const {
  // The anchor goes through the current matrix here, which is why that matrix can be cleared next;
  // kept, it would count twice.
  ZAXRender below = OnPlane({ToModel(anchor), _screen.first, _screen.second});
  below._matrix = {};
  below._matrix2D = ZAXMathTransformation2D::Scaling(ZAXMathO2D, _ratio);
  return below;
}

ZAXRender ZAXRender::Styled(const ZAXGraphicAttributeSet& attributes, unsigned inheritance) const {
  ZAXRender below = *this;
  below._attributes = attributes;
  // What a level above has imposed wins over these attributes. The inheritance given here is added
  // last, so it binds the levels below and not this one.
  if (_imposed & ZAXInherit::kColor) below._attributes.color = _attributes.color;
  if (_imposed & ZAXInherit::kLineType) below._attributes.lineType = _attributes.lineType;
  if (_imposed & ZAXInherit::kThickness) below._attributes.thickness = _attributes.thickness;
  // Hidden and unpickable pass down whatever the inheritance says, and no lower level can undo
  // them.
  below._attributes.hidden |= _attributes.hidden;
  below._attributes.pickable &= _attributes.pickable;
  below._imposed |= inheritance;
  return below;
}

void ZAXRender::DrawModelArrow(const ZAXMathPoint& foot, const ZAXMathVector& direction, double length, double head,
                               double halfAngle) const {
  if (_attributes.hidden || direction.SquareNorm() == 0) return;
  const ZAXMathVector millimetre = Unit(direction) * _ratio;
  const ZAXMathPoint tip = foot + millimetre * length;
  const ZAXMathPoint neck = tip - millimetre * head;
  // Square to both the shaft and the line of sight, so the head shows its full width. A head of 3
  // millimetres with a half angle of 45 degrees reaches 3 to either side.
  const ZAXMathVector barb = Unit(Cross(direction, GetSightDirection())) * (_ratio * head * std::tan(halfAngle));
  _target->DrawPolyline(std::array{foot, neck}, _attributes);
  _target->DrawPolygon(std::array{tip, neck + barb, neck - barb, tip}, _attributes);
}
