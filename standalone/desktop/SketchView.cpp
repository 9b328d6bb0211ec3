/*
 * Joins the scene, the selection and the previews into one picture, and sends mouse input to the
 * application as positions in the sketch's plane. Input goes through Send; when the engine reports
 * the event done, AfterEvent settles the scene, unless the pointer was merely moving, and asks for
 * a repaint. Painting goes from the scene up through the selection and the prehighlighted elements
 * to what a command shows. A change of viewpoint starts _pause, and while it runs the scene may
 * stretch its last picture instead of painting anew.
 */
#include "standalone/desktop/SketchView.h"

#include <QMouseEvent>
#include <QPointer>

#include "host/constraint.h"
#include "host/part/ImportAgents.h"
#include "host/settings.h"
#include "host/sketch/Display.h"
#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/visualization/ModelDisplay.h"
#include "standalone/visualization/Recording.h"

namespace {

constexpr int kPauseInNavigation = 150;  // milliseconds
constexpr int kLargeSelection = 200;
constexpr double kFitMargin = 90;     // pixels, which leave room for dimensions
constexpr double kEmptyExtent = 200;  // millimetres shown of an empty sketch

// The sign of a refused pick stays until the pointer moves on.
Qt::CursorShape ChooseCursor(bool hasMoved) {
  for (const auto& agent : Engine::Get().GetListeningAgents().OfType<ZAXSku2DImportAgent>()) {
    if (!hasMoved && agent->GetNoSelectionCursor() == SkuCursorUpdateCycle) return Qt::ForbiddenCursor;
  }
  return Engine::Get().GetRunningCommand() ? Qt::CrossCursor : Qt::ArrowCursor;
}

// Of an element, or of a dimension's value where that has a place of its own.
ZAXMathBox2D BoxToFit(model::Feature& feature) {
  if (!feature.IsShown()) return {};
  if (const auto* element = feature.AsElement()) return element->IsOfAxisSystem() ? ZAXMathBox2D() : element->Box();
  const auto dimension = Query<ZAXIDimCst>(&feature);
  const auto label = dimension ? dimension->GetLabelPosition() : std::nullopt;
  return label ? ZAXMathBox2D{*label, *label} : ZAXMathBox2D();
}

}  // namespace

SketchView::SketchView(Application& application)
    : ViewWidget(application.GetViewer()),
      _application(application),
      _sketch(*application.GetSketch().As<model::Sketch>()),
      _scene(_sketch, application.GetViewer()) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  _pause.setSingleShot(true);
  connect(&_pause, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  // Each change starts the 150 milliseconds afresh, so the full repaint comes only once the user
  // has paused.
  _subscriptions.AddCallback(GetViewer().GetMainViewpoint().modified, [this] { _pause.start(kPauseInNavigation); });
  _subscriptions.AddCallback(Engine::Get().eventDone, [this] { AfterEvent(); });
  _subscriptions.AddCallback(ModelDisplay::Get().changed, [this](const ZAXModelEvent&) { update(); });
  _subscriptions.AddCallback(ZAXSketcherSettings::GetSketcherSettings()->GridModification(),
                             [this] { _scene.Invalidate(); });
  for (ZAXPathSet* set :
       std::initializer_list<ZAXPathSet*>{&application.GetEditor().GetCSO(), &application.GetEditor().GetHSO()}) {
    // The state covers projection and revision but not the selection itself, so a change of either
    // set has to void it.
    _subscriptions.AddCallback(set->changed, [this] { _selectionState.reset(); });
  }
  application.GetPicker().AddSource([view = QPointer(this)](ZAXMathPoint2D position, double reach) {
    // The picker may still hold this source when the view is gone; the pointer then reads null and
    // no path is offered.
    return view ? view->PickConstraints(position, reach) : ZAXPathList();
  });
}

void SketchView::AfterEvent() {
  // During a move nothing settles, so what follows the pointer stays out of the image and need not
  // be painted into it each time.
  if (!_isTracking) _scene.Settle();
  setCursor(ChooseCursor(_isTracking));
  update();
}

QPointF SketchView::PixelOf(ZAXMathPoint2D position) const {
  return GetProjection()(_sketch.GetPlane().EvalPoint(position));
}

ZAXPathList SketchView::PickConstraints(ZAXMathPoint2D position, double reach) const {
  ZAXPathList paths;
  // The reach comes in the sketch's units and the scene wants pixels: 2 millimetres at a zoom of 5
  // are 10 pixels.
  for (auto* feature : _scene.PickConstraints(PixelOf(position), reach * GetViewer().GetMainViewpoint().GetZoom())) {
    paths.push_back(ZAXSktEditorToolbox::BuildPath(feature));
  }
  return paths;
}

void SketchView::Fit(int freeWidth) {
  ZAXViewpoint& viewpoint = GetViewer().GetMainViewpoint();
  ZAXMathPlane screen = viewpoint.GetScreenPlane();
  ZAXMathBox2D box = BoxOfSolids(screen);
  for (const auto& feature : _sketch.AllFeatures()) {
    const ZAXMathBox2D own = BoxToFit(*feature);
    // Unbounded geometry would shrink all the rest to a dot.
    if (own.IsEmpty() || own.Size().Norm() >= ZAXZuvevuduZUTolerance::GetInfinite()) continue;
    // All four corners are needed, as the sketch may be turned against the screen, where two
    // opposite ones no longer bound it.
    for (const ZAXMathPoint2D corner : {own.low, own.high, {own.low.x, own.high.y}, {own.high.x, own.low.y}}) {
      box.Add(screen.Project(_sketch.GetPlane().EvalPoint(corner)));
    }
  }
  // What a running command shows over the model, such as the preview of the next curve, belongs in the picture.
  for (const auto& stroke : Recording::Of(_application.GetEditor().GetISO(), &GetViewer()).strokes) {
    ZAXMathBox2D own;
    for (const ZAXMathPoint& point : stroke.points) own.Add(screen.Project(point));
    if (!own.IsEmpty() && own.Size().Norm() < ZAXZuvevuduZUTolerance::GetInfinite()) box.Add(own);
  }
  if (box.IsEmpty()) box.Add(screen.Project(_sketch.GetPlane().origin));
  // A single point has no extent to divide by, so it gets surroundings.
  if (box.Size().Norm() < ZAXZuvevuduZUTolerance::GetResolution()) box = box.Inflated(kEmptyExtent / 2);
  // The margin goes off both sides, but never more than half the room: 1000 pixels leave 820,
  // while 200 leave 100 rather than 20.
  const auto room = [](int pixels) { return std::max(pixels - 2 * kFitMargin, pixels / 2.0); };
  // The tighter direction decides. A box of 410 by 100 in a room of 820 by 420 gives 1 / 0.5, a
  // zoom of 2 pixels per millimetre.
  const double zoom = 1 / std::max(box.Size().x / room(freeWidth), box.Size().y / room(height()));
  // Puts the box in the middle of the free part. With 1000 pixels of which 800 are free, at a zoom
  // of 2, the centre shifts by 50 millimetres, or 100 pixels.
  screen.origin = screen.EvalPoint(box.Center() + ZAXMathI2D * ((width() - freeWidth) / (2 * zoom)));
  viewpoint.Set(screen, zoom);
  // Setting the viewpoint has started the pause. Without this the next paint could be a stretched
  // picture.
  _pause.stop();
}

void SketchView::FaceSketch() {
  ZAXViewpoint& viewpoint = GetViewer().GetMainViewpoint();
  ZAXMathPlane screen = _sketch.GetPlane();
  // Only the direction of sight changes: the old centre is projected onto the sketch, so the view
  // stays where it was, at the same zoom.
  screen.origin = screen.EvalPoint(screen.Project(viewpoint.GetScreenPlane().origin));
  viewpoint.Set(screen, viewpoint.GetZoom());
}

void SketchView::DrawEmphasized(QPainter& painter, const ZAXPathSet& set, ZAXColor color) const {
  EmphasizeSolids(painter, GetProjection(), GetViewer(), set, color);
  Canvas canvas(painter, GetProjection());
  const ZAXRender render(canvas, &GetViewer());
  const auto draw = [&](model::Feature& feature) {
    auto style = StyleOf(feature, false);
    // Elements of the axis system are drawn when emphasized even if their own style hides them.
    style.hidden &= !(feature.AsElement() && feature.AsElement()->IsOfAxisSystem());
    style.color = color;
    if (feature.AsElement()) style.thickness += feature.AsElement()->IsCurve() ? 1 : 3;
    if (!style.hidden) DrawFeature(render.Styled(style), feature);
  };
  for (const auto& leaf : set.GetLeaves()) {
    // A set may hold things that are not of this sketch; those are passed over here.
    auto* feature = _sketch.Own(leaf);
    if (!feature) continue;
    draw(*feature);
    // What has no figure of its own shows through its geometry.
    if (const auto source = leaf.As<ZAXI2DOperator>()) {
      for (const auto& result : source->GetResults()) draw(*_sketch.Own(result));
    } else if (const auto profile = leaf.As<ZAXI2DProfile>()) {
      for (const auto& element : profile->GetOutputGeometry()) draw(*_sketch.Own(element));
    } else if (leaf.Is<ZAXI2DOutput>() || leaf.Is<ZAXI2DFixTogether>()) {
      for (const auto& input : feature->Inputs()) {
        if (input) draw(*input);
      }
    }
  }
}

void SketchView::PaintSelection(QPainter& painter) {
  ZAXFrmEditor& editor = _application.GetEditor();
  const auto draw = [&](QPainter& on) {
    DrawEmphasized(on, editor.GetHSO(), Colors::kHighlighted);
    // Comes second, so that the selected colour wins where an element is in both sets.
    DrawEmphasized(on, editor.GetCSO(), Colors::kSelected);
  };
  const std::pair state(GetProjection(), _sketch.Revision());
  // An unset state differs from any other, so a reset in the callbacks also leads here.
  if (std::exchange(_selectionState, state) != state) {
    _selection = {};
    // Up to 200 elements are drawn directly at each paint. From 201 on they are drawn once into a
    // transparent image, which serves until the state changes.
    if (editor.GetCSO().GetSize() + editor.GetHSO().GetSize() > kLargeSelection) {
      _selection = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
      _selection.setDevicePixelRatio(devicePixelRatio());
      _selection.fill(Qt::transparent);
      QPainter onImage(&_selection);
      draw(onImage);
    }
  }
  _selection.isNull() ? draw(painter) : painter.drawImage(0, 0, _selection);
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A stretched picture goes without selection and previews, which would be drawn for the new
  // projection. The end of the pause brings them back.
  if (!_scene.Paint(painter, GetProjection(), _pause.isActive())) return;
  PaintSelection(painter);
  DrawEmphasized(painter, _application.GetEditor().GetPSO(), Colors::kPrehighlighted);
  Canvas canvas(painter, GetProjection());
  _application.GetEditor().GetISO().Draw(ZAXRender(canvas, &GetViewer()));
  GetViewer().Render(canvas);
}

void SketchView::Send(Input input, QPointF pixel, Qt::KeyboardModifiers keys) {
  const ZAXMathPlane plane = _sketch.GetPlane();
  const auto hit = plane.Intersect(RayAt(pixel));
  // There is no hit when the sketch is seen edge-on. While the engine is busy the input is
  // dropped, not kept for later.
  if (!hit || Engine::Get().IsBusy()) return;
  const ZAXMathPoint2D position = plane.Project(*hit);
  // A ray almost parallel to the plane meets it absurdly far away.
  if (std::max(std::abs(position.x), std::abs(position.y)) > ZAXZuvevuduZUTolerance::GetInfinite()) return;
  (_application.*input)(position, {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier)});
}

void SketchView::mousePressEvent(QMouseEvent* event) {
  ViewWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  _isPressed = true;
  // The pointer is brought to the spot first, so the press does not depend on an earlier move. As
  // _isTracking is off here, this move settles the scene.
  Send(&Application::Move, event->position(), event->modifiers());
  Send(&Application::Press, event->position(), event->modifiers());
}

void SketchView::mouseMoveEvent(QMouseEvent* event) {
  ViewWidget::mouseMoveEvent(event);
  if (event->buttons() & Qt::MiddleButton) return;
  // Holds for the length of the call, so that AfterEvent, run from within it, knows a mere move.
  const ScopedValue tracking(_isTracking, true);
  Send(&Application::Move, event->position(), event->modifiers());
}

void SketchView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release whose press came through mousePressEvent is passed on. The second release of a
  // double click has none, as Qt reports that press as the double click.
  if (event->button() == Qt::LeftButton && std::exchange(_isPressed, false)) {
    Send(&Application::Release, event->position(), event->modifiers());
  }
}

void SketchView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) Fit(width());
  if (event->button() == Qt::LeftButton) Send(&Application::DoubleClick, event->position(), event->modifiers());
}

void SketchView::contextMenuEvent(QContextMenuEvent* event) {
  Send(&Application::RightClick, event->pos(), event->modifiers());
  // The menu is asked for after the click, which may have changed what it offers.
  ShowMenu(this, _application.GetMenu(), event->globalPos(),
           [this](const MenuEntry& entry) { _application.Choose(entry); });
}

// A key that nobody takes stays unaccepted, and Qt offers it to the parent.
void SketchView::keyPressEvent(QKeyEvent* event) { event->setAccepted(keyPressed && keyPressed(*event)); }
