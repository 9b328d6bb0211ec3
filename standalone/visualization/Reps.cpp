/*
 * Samples arcs into polylines fine enough for the zoom, and hands the render down from
 * representations to their children and primitives, adding the style of each level on the way.
 */
#include "host/visualization/Reps.h"

namespace {

// Enough sides for the arc to look round at the render's zoom.
int SidesOf(const ZAXArcShape& arc, double scale, const ZAXRender& render) {
  constexpr double kSag = 0.03;  // screen millimetres
  constexpr double kFewest = 8;
  constexpr double kMost = 512;
  const double radius = std::max(arc.firstRadius, arc.secondRadius) * scale / render.GetMMFromModelRatio();
  // A side that spans an angle a sags by about radius * a * a / 8, so a is sqrt(8 * kSag /
  // radius). A full circle of radius 24 gets 6.28 * sqrt(24 / 0.24), or 62 sides.
  const double sides = std::abs(arc.end - arc.start) * std::sqrt(radius / (8 * kSag));
  // Compared this way round, a NaN gives kFewest instead of reaching the cast.
  return static_cast<int>(sides > kFewest ? std::min(sides, kMost) : kFewest);
}

}  // namespace

std::vector<ZAXMathPoint2D> ZAXArcShape::Sample(ZAXMathPoint2D center, int sides, double scale) const {
  std::vector<ZAXMathPoint2D> points;
  // One point more than there are sides, so that both ends are included.
  for (int i = 0; i <= sides; ++i) {
    const ZAXMathVector2D radial = Polar(scale, start + std::abs(end - start) * i / sides);
    points.push_back(center + ZAXMathVector2D{radial.x * firstRadius, radial.y * secondRadius});
  }
  return points;
}

void ZAX2DArcEllipseGP::ImmediateDraw(const ZAXRender& render) const {
  render.DrawPolyline(_shape.Sample(_center, SidesOf(_shape, 1, render)));
}

void ZAX3DArcEllipseGP::ImmediateDraw(const ZAXRender& render) const {
  // The radii of a fixed arc are screen millimetres, turned into model units here; SidesOf divides
  // the same ratio out again.
  const double scale = _fixed ? render.GetMMFromModelRatio() : 1;
  render.OnPlane(_frame).DrawPolyline(_shape.Sample(ZAXMathO2D, SidesOf(_shape, scale, render), scale));
}

void ZAX2DPolygonGP::ImmediateDraw(const ZAXRender& render) const {
  for (const auto& outline : _outlines) render.DrawPolygon(outline);
}

void ZAXRep::Draw(const ZAXRender& render) const {
  if (!_attributes.hidden) DrawContent(render.Styled(_attributes, _inheritance));
}

void ZAXCustomRep::DrawContent(const ZAXRender& render) const {
  for (const auto& [primitive, attributes] : _primitives) primitive->ImmediateDraw(render.Styled(attributes));
}

void ZAXBagRep::DrawContent(const ZAXRender& render) const {
  for (const auto& child : _children) child->Draw(render);
}
