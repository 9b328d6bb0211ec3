#pragma once

#include <QTimer>

#include "standalone/desktop/Scene.h"
#include "standalone/desktop/ViewWidget.h"
#include "standalone/frame/Application.h"

// The viewer of the sketch. It turns the mouse into the application's pointer.
class SketchView : public ViewWidget {
 public:
  explicit SketchView(Application& application);

  // True while the engine deals with a move of the pointer, which changes little.
  bool IsTrackingPointer() const { return _isTracking; }
  // Shows all of the sketch within so many pixels from the left.
  void Fit(int freeWidth);
  // Looks square on to the sketch again.
  void FaceSketch();
  QPointF PixelOf(ZAXMathPoint2D position) const;

  // Keys are for the window to deal with. It answers whether it has.
  std::function<bool(QKeyEvent&)> keyPressed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Input = void (Application::*)(ZAXMathPoint2D, Modifiers);

  void Send(Input input, QPointF pixel, Qt::KeyboardModifiers keys);
  void AfterEvent();
  ZAXPathList PickConstraints(ZAXMathPoint2D position, double reach) const;
  void DrawEmphasized(QPainter& painter, const ZAXPathSet& set, ZAXColor color) const;
  void PaintSelection(QPainter& painter);

  Application& _application;
  model::Sketch& _sketch;
  Scene _scene;
  QImage _selection;  // A large selection is kept as an image too.
  std::optional<std::pair<Projection, std::uint64_t>> _selectionState;
  QTimer _pause;  // Runs while the user keeps panning or zooming.
  ZAXEventSubscriber _subscriptions;
  bool _isTracking = false;
  bool _isPressed = false;
};
