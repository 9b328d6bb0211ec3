#include "host/visualization/Viewer.h"

static ZAXViewer* currentViewer = nullptr;

namespace {

// The box around what is drawn, in the coordinates of a plane, as a recording would give it, without keeping the
// strokes: a large sketch draws millions of points, and every round of the framing draws them all.
class Extent : public ZAXRenderTarget {
 public:
  explicit Extent(const ZAXMathPlane& plane) : _plane(plane) {}

  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& /*attributes*/) override {
    for (const ZAXMathPoint& point : points) box.Add(_plane.Project(point));
  }
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol, const ZAXGraphicAttributeSet& /*attributes*/) override {
    box.Add(_plane.Project(at));
  }
  void DrawText(const ZAXMathPoint& at, const std::string& /*text*/, ZAXTextAnchor,
                const ZAXGraphicAttributeSet& /*attributes*/) override {
    box.Add(_plane.Project(at));
  }

  ZAXMathBox2D box;

 private:
  const ZAXMathPlane& _plane;
};

}  // namespace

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
    Extent extent(screen);
    for (const auto& rep : _reps) rep->Draw(ZAXRender(extent, this));
    const ZAXMathBox2D& box = extent.box;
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
