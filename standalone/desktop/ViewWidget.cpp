/*
 * Draws a viewer into a Qt widget and turns mouse input into changes of its main viewpoint. The
 * mouse handlers never repaint themselves: they set a new screen plane or zoom, and the
 * subscriptions made in the constructor then ask for an update, which ends in paintEvent. RayAt is
 * the one place where widget pixels become viewer coordinates, so zooming and panning both rest on
 * it.
 */
#include "standalone/desktop/ViewWidget.h"

#include <QMouseEvent>

#include "standalone/desktop/Look.h"

namespace {

constexpr double kLeastZoom = 1e-4;  // pixels to a millimetre
constexpr double kGreatestZoom = 1e5;
constexpr double kNotch = 120;  // eighths of a degree
constexpr double kZoomOfANotch = 1.2;
constexpr double kTurnOfAPixel = 0.008;  // radians

}  // namespace

ViewWidget::ViewWidget(ZAXViewer& viewer) : _viewer(&viewer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  _subscriptions.AddCallback(viewer.drawRequested, [this] { update(); });
  _subscriptions.AddCallback(viewer.GetMainViewpoint().modified, [this] { update(); });
}

// Qt counts from the top left corner with y downwards, the viewpoint from the middle with y
// upwards. In a widget of 200 by 100, the pixel (150, 20) becomes (50, 30).
ZAXMathLine ViewWidget::RayAt(QPointF position) const {
  return _viewer->GetMainViewpoint().RayAt({position.x() - width() / 2.0, height() / 2.0 - position.y()});
}

void ViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQt(Colors::kPaper));
  Canvas canvas(painter, GetProjection());
  _viewer->Render(canvas);
}

void ViewWidget::resizeEvent(QResizeEvent*) { _viewer->SetGraphicSize({1.0 * width(), 1.0 * height()}); }

void ViewWidget::Zoom(double factor, QPointF fixed) {
  ZAXViewpoint& viewpoint = _viewer->GetMainViewpoint();
  const double zoom = std::clamp(viewpoint.GetZoom() * factor, kLeastZoom, kGreatestZoom);
  ZAXMathPlane screen = viewpoint.GetScreenPlane();
  const ZAXMathPoint kept = RayAt(fixed).origin;
  // The point under the pointer stays put because the origin's distance from it shrinks as the
  // zoom grows: doubling the zoom halves it. The ratio uses the clamped zoom, so at a limit it is
  // 1 and nothing drifts.
  screen.origin = kept + (screen.origin - kept) * (viewpoint.GetZoom() / zoom);
  viewpoint.Set(screen, zoom);
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
  Zoom(std::pow(kZoomOfANotch, event->angleDelta().y() / kNotch), event->position());
}

void ViewWidget::mousePressEvent(QMouseEvent* event) { _lastPosition = event->position(); }

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
  // The position is stored before any return, so that the next drag step starts from here.
  const QPointF before = std::exchange(_lastPosition, event->position());
  if (!(event->buttons() & Qt::MiddleButton)) return;
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return Turn(_lastPosition - before);
  ZAXViewpoint& viewpoint = _viewer->GetMainViewpoint();
  ZAXMathPlane screen = viewpoint.GetScreenPlane();
  screen.origin = screen.origin + (RayAt(before).origin - RayAt(_lastPosition).origin);
  viewpoint.Set(screen, viewpoint.GetZoom());
}

void ViewWidget::Turn(QPointF drag) {
  ZAXViewpoint& viewpoint = _viewer->GetMainViewpoint();
  // A drag of no length has no axis to normalize.
  if (viewpoint.rotationLocked || drag.isNull()) return;
  ZAXMathPlane screen = viewpoint.GetScreenPlane();
  // The axis lies in the screen at right angles to the drag: a purely horizontal drag turns about
  // the screen's second direction, and 100 pixels make 0.8 radians.
  const ZAXMathVector axis = screen.EvalVector({drag.y(), drag.x()});
  const auto turn = ZAXMathTransformation::Rotation({screen.origin, Unit(axis)}, -axis.Norm() * kTurnOfAPixel);
  screen.Set(screen.origin, turn * screen.first, turn * screen.second);
  viewpoint.Set(screen, viewpoint.GetZoom());
}
