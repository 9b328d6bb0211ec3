/*
 * Paints the solids in view from a cached image, tints and outlines emphasized ones, and finds the
 * box they fill on a screen plane. Refresh takes over the current view and, if it changed, drops
 * the projection the image was made for. The next Paint then sees a different projection and
 * renders again; otherwise it reuses the image, so Refresh has to run before Paint for a change to
 * show.
 */
#include "standalone/desktop/Backdrop.h"

#include <QPainterPath>

#include "standalone/desktop/Colors.h"
#include "standalone/desktop/Look.h"
#include "standalone/part/Picture.h"

namespace {

// The grid and the axes show through.
constexpr double kOpacity = 0.8;
constexpr double kLowLightOpacity = 0.3;
constexpr int kTintAlpha = 45;

QPainterPath AreaOf(const model::Shape& shape, const Projection& projection) {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  for (const int face : shape.GetBrep().FacesOf(shape.GetCell())) {
    for (const auto& corners : shape.GetBrep().Faces()[face].triangles) {
      QPolygonF triangle{projection(corners[0]), projection(corners[1]), projection(corners[2])};
      const QPointF u = triangle[1] - triangle[0];
      const QPointF v = triangle[2] - triangle[0];
      // All one way round, or the back of a round face would cancel its front.
      if (u.x() * v.y() < u.y() * v.x()) std::swap(triangle[1], triangle[2]);
      area.addPolygon(triangle);
      area.closeSubpath();
    }
  }
  return area;
}

}  // namespace

bool Backdrop::Refresh() {
  const auto view = model::SolidView::Current();
  if (std::exchange(_view, view) == view) return false;
  _projection.reset();
  return true;
}

void Backdrop::Paint(QPainter& painter, const Projection& projection) {
  if (_view.solids.empty() || projection.GetArea().isEmpty()) return;
  // An empty projection differs from any given one, which is how Refresh forces a rendering.
  if (std::exchange(_projection, projection) != projection) Render(projection, painter.device()->devicePixelRatio());
  painter.setOpacity(_view.lowLight ? kLowLightOpacity : kOpacity);
  painter.drawImage(0, 0, _image);
  painter.setOpacity(1);
}

void Backdrop::Render(const Projection& projection, double pixelRatio) {
  std::vector<const solid::Brep*> breps;
  for (const auto& solid : _view.solids) breps.push_back(&solid->GetBrep());
  const ZAXViewpoint& viewpoint = _viewer.GetMainViewpoint();
  // The picture is made in device pixels: an area of 800 by 600 at a ratio of 2 takes 1600 by
  // 1200, with the zoom doubled to show the same part.
  const QSize size = (projection.GetArea().size() * pixelRatio).toSize();
  const solid::Picture picture(
      breps, {viewpoint.GetScreenPlane(), viewpoint.GetZoom() * pixelRatio, size.width(), size.height()},
      _view.clipping);

  const auto* pixels = reinterpret_cast<const uchar*>(picture.Pixels().data());
  // The image made from the pixels merely refers to them, and they go with the picture at the end
  // of this function, hence the copy.
  _image = QImage(pixels, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied).copy();
  // Has to be set before the painter is created, so that the edges are drawn in the same logical
  // units as the projection.
  _image.setDevicePixelRatio(pixelRatio);
  QPainter painter(&_image);
  Canvas canvas(painter, projection);
  for (const auto& line : picture.Lines()) canvas.DrawPolyline(line, {.color = Colors::kSolidEdge});
}

void EmphasizeSolids(QPainter& painter, const Projection& projection, const ZAXViewer& viewer, const ZAXPathSet& set,
                     ZAXColor color) {
  QColor tint = ToQt(color);
  tint.setAlpha(kTintAlpha);
  for (const auto& shape : set.GetLeaves<model::Shape>()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(AreaOf(*shape, projection), tint);
    Canvas canvas(painter, projection);
    const auto outline = shape->BuildRep();
    outline->SetColorRGBA(color);
    outline->SetThickness(3);
    outline->Draw(ZAXRender(canvas, &viewer));
  }
}

// The outlines seen along the screen's normal bound the solids, so their sampled points suffice.
// Without solids the box stays as constructed.
ZAXMathBox2D BoxOfSolids(const ZAXMathPlane& screen) {
  ZAXMathBox2D box;
  for (const auto& solid : model::SolidView::Current().solids) {
    for (const solid::Piece& piece : solid->Outline(screen.GetNormal())) {
      for (const solid::Point& point : solid::Sample(piece)) box.Add(screen.Project(point));
    }
  }
  return box;
}
