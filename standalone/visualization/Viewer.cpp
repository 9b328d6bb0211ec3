#include "host/visualization/Viewer.h"

#include "standalone/visualization/Recording.h"

static ZAXViewer* currentViewer = nullptr;

void ZAXViewpoint::Set(const ZAXMathPlane& screen, double zoom) {
  if (screen == _screen && zoom == _zoom) return;
  _screen = screen;
  _zoom = zoom;
  modified();
}

ZAXMathPoint2D ZAXViewpoint::PixelOf(const ZAXMathPoint& point) const {
  return ZAXMathO2D + _screen.Project(point - _screen.origin) * _zoom;
}

ZAXMathLine ZAXViewpoint::RayAt(ZAXMathPoint2D pixel) const {
  return {_screen.origin + _screen.EvalVector((pixel - ZAXMathO2D) / _zoom), GetSightDirection()};
}

ZAXViewer::~ZAXViewer() {
  if (currentViewer == this) currentViewer = nullptr;
}

ZAXViewer* ZAXViewer::GetCurrentViewer() { return currentViewer; }

void ZAXViewer::MakeCurrent() { currentViewer = this; }

void ZAXViewer::Reframe() {
  constexpr double kFill = 0.85;
  // Figures of fixed screen size change with the zoom that they help to find; a few rounds settle it.
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    ZAXMathPlane screen = _viewpoint.GetScreenPlane();
    ZAXMathBox2D box;
    for (const auto& rep : _reps) box.Add(Recording::Of(*rep, this).GetBox(screen));
    if (box.IsEmpty()) return;
    screen.origin = screen.EvalPoint(box.Center());
    const double modelPerPixel = std::max(box.Size().x / _size.x, box.Size().y / _size.y);
    _viewpoint.Set(screen, modelPerPixel > 0 ? kFill / modelPerPixel : _viewpoint.GetZoom());
  }
}

void ZAXViewer::Render(ZAXRenderTarget& target) const {
  const ZAXRender render(target, this);
  for (const auto& rep : _reps) rep->Draw(render);
  const ZAXRender overlay = render.OnPlane(_viewpoint.GetScreenPlane())
                                .Moved(ZAXMathTransformation2D::Scaling(ZAXMathO2D, 1 / _viewpoint.GetZoom()));
  for (const auto& rep : _overlay.GetFurtiveReps()) rep->Draw(overlay);
}

bool QOV_Is3DViewer() { return dynamic_cast<ZAX3DViewer*>(currentViewer) != nullptr; }
