#pragma once

#include <QWidget>

#include "standalone/desktop/Canvas.h"

// Shows a viewer. The wheel zooms at the pointer, the middle button pans, and with Shift or Ctrl it turns the view.
class ViewWidget : public QWidget {
 public:
  explicit ViewWidget(ZAXViewer& viewer);

  void Zoom(double factor, QPointF fixed);

 protected:
  ZAXViewer& GetViewer() const { return *_viewer; }
  Projection GetProjection() const { return {_viewer->GetMainViewpoint(), size()}; }
  ZAXMathLine RayAt(QPointF position) const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Turn(QPointF drag);

  ZAXViewer_var _viewer;
  ZAXEventSubscriber _subscriptions;
  QPointF _lastPosition;
};
