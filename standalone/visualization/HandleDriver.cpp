#include "standalone/visualization/HandleDriver.h"

#include "host/visualization/Handles.h"

namespace {

double DistanceToSegment(ZAXMathPoint2D point, ZAXMathPoint2D from, ZAXMathPoint2D to) {
  const ZAXMathLine2D line(from, to);
  return Distance(point, line.EvalPoint(std::clamp(line.ParameterOf(point), 0.0, Distance(from, to))));
}

// How many pixels lie between the pointer and the nearest thing drawn. Captions do not count: they would hide the
// geometry below them from the pointer.
class Proximity : public ZAXRenderTarget {
 public:
  Proximity(const ZAXViewpoint& viewpoint, ZAXMathPoint2D pixel) : _viewpoint(viewpoint), _pixel(pixel) {}

  double GetDistance() const { return _distance; }

  void DrawPolyline(std::span<const ZAXMathPoint> points, const ZAXGraphicAttributeSet& attributes) override {
    for (std::size_t i = 1; i < points.size(); ++i) Measure(points[i - 1], points[i], attributes);
  }
  void DrawMarker(const ZAXMathPoint& at, ZAXMarkerSymbol, const ZAXGraphicAttributeSet& attributes) override {
    Measure(at, at, attributes);
  }
  void DrawText(const ZAXMathPoint&, const std::string&, ZAXTextAnchor, const ZAXGraphicAttributeSet&) override {}

 private:
  void Measure(const ZAXMathPoint& from, const ZAXMathPoint& to, const ZAXGraphicAttributeSet& attributes) {
    if (!attributes.pickable) return;
    _distance = std::min(_distance, DistanceToSegment(_pixel, _viewpoint.PixelOf(from), _viewpoint.PixelOf(to)));
  }

  const ZAXViewpoint& _viewpoint;
  ZAXMathPoint2D _pixel;
  double _distance = ZAXMathInfinite;
};

// Any event may end the manipulator, even in the middle of a drag.
bool IsLive(const ZAXVisuHandle_var& handle) { return handle && !handle->IsDestructionRequested(); }

void Tell(const ZAXVisuHandle_var& handle, ZAXManipulatorEvent event) {
  if (IsLive(handle)) handle->SendNotification(handle->GetFather(), Make<ZAXManipulatorNotification>(event));
}

}  // namespace

ZAXVisuHandle_var HandleDriver::Pick(ZAXMathPoint2D position) const {
  ZAXVisuHandle_var best;
  std::pair<bool, double> bestRank;
  for (const auto& member : _set) {
    const auto handle = member.As<ZAXVisuHandle>();
    if (!IsLive(handle)) continue;
    Proximity proximity(_viewer.GetMainViewpoint(), _viewer.PixelOf(position));
    handle->BuildRep()->Draw(ZAXRender(proximity, &_viewer));
    const std::pair rank(!handle->IsDraggable(), proximity.GetDistance());
    if (proximity.GetDistance() > kReach || (best && bestRank <= rank)) continue;
    best = handle;
    bestRank = rank;
  }
  return best;
}

void HandleDriver::Hover(const ZAXVisuHandle_var& handle) {
  if (handle == _hovered) return;
  Tell(std::exchange(_hovered, handle), ZAXManipulatorEvent::EndPreactivate);
  Tell(handle, ZAXManipulatorEvent::Preactivate);
}

bool HandleDriver::Move(ZAXMathPoint2D position) {
  if (!_pressed) {
    Hover(Pick(position));
    return _hovered != nullptr;
  }
  if (!_pressed->IsDraggable() || position == _last) return true;
  if (!std::exchange(_dragging, true)) Tell(_pressed, ZAXManipulatorEvent::BeginManipulate);
  if (IsLive(_pressed)) _pressed->Drag(_viewer.Get2DModePlane(), std::exchange(_last, position), position);
  return true;
}

bool HandleDriver::Press(ZAXMathPoint2D position) {
  Release();
  Hover(Pick(position));
  _pressed = _hovered;
  _last = position;
  Tell(_pressed, ZAXManipulatorEvent::Activate);
  return _pressed != nullptr;
}

bool HandleDriver::Release() {
  const auto handle = std::exchange(_pressed, nullptr);
  if (std::exchange(_dragging, false)) Tell(handle, ZAXManipulatorEvent::EndManipulate);
  Tell(handle, ZAXManipulatorEvent::EndActivate);
  return handle != nullptr;
}
