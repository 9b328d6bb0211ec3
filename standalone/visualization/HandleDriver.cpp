#include "standalone/visualization/HandleDriver.h"

#include "host/visualization/Handles.h"
#include "standalone/visualization/Recording.h"

namespace {

// Labels do not count: they would hide the geometry below them from the pointer.
auto PickableStrokes(ZAXVisuHandle& handle, const ZAXViewer& viewer) {
  auto strokes = Recording::Of(*handle.BuildRep(), &viewer).strokes;
  std::erase_if(strokes, [](const auto& stroke) { return !stroke.attributes.pickable; });
  return strokes;
}

double PixelsTo(ZAXVisuHandle& handle, ZAXMathPoint2D pixel, const ZAXViewer& viewer) {
  double nearest = ZAXMathInfinite;
  for (const auto& stroke : PickableStrokes(handle, viewer)) {
    nearest = std::min(nearest, stroke.PixelsTo(pixel, viewer.GetMainViewpoint()));
  }
  return nearest;
}

// Any event may end the manipulator, even in the middle of a drag.
bool IsLive(const ZAXVisuHandle_var& handle) { return handle && !handle->IsDestructionRequested(); }

void Tell(const ZAXVisuHandle_var& handle, ZAXManipulatorEvent event) {
  if (IsLive(handle)) handle->SendNotification(handle->GetFather(), Make<ZAXManipulatorNotification>(event));
}

}  // namespace

HandleDriver::HandleDriver(ZAXISO& set, const ZAXViewer& viewer)
    : _set(set), _viewer(viewer), _setChanged(set.changed.Subscribe([this] { _placedFor.reset(); })) {}

HandleDriver::Framing HandleDriver::GetFraming() const {
  return {_viewer.PixelOf(ZAXMathO2D), _viewer.PixelOf({1, 0}), _viewer.PixelOf({0, 1})};
}

const std::vector<HandleDriver::Placed>& HandleDriver::GetPlaced() const {
  const std::pair framing(GetFraming(), _viewer.GetPixelsPerMM());
  if (_placedFor == framing) return _placed;
  _placed.clear();
  for (const auto& member : _set) {
    const auto handle = member.As<ZAXVisuHandle>();
    if (!IsLive(handle)) continue;
    ZAXMathBox2D pixels;
    for (const auto& stroke : PickableStrokes(*handle, _viewer)) {
      for (const ZAXMathPoint& point : stroke.points) pixels.Add(_viewer.GetMainViewpoint().PixelOf(point));
    }
    if (!pixels.IsEmpty()) _placed.push_back({handle, pixels});
  }
  _placedFor = framing;
  return _placed;
}

ZAXVisuHandle_var HandleDriver::Pick(ZAXMathPoint2D position) const {
  const ZAXMathPoint2D pixel = _viewer.PixelOf(position);
  ZAXVisuHandle_var best;
  std::pair<bool, double> bestRank;
  for (const auto& [handle, box] : GetPlaced()) {
    if (!box.Inflated(kReach).IsContaining(pixel) || !IsLive(handle)) continue;
    const double pixels = PixelsTo(*handle, pixel, _viewer);
    const std::pair rank(!handle->IsDraggable(), pixels);
    if (pixels > kReach || (best && bestRank <= rank)) continue;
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
  _placedFor.reset();
  Hover(Pick(position));
  _pressed = _hovered;
  _last = position;
  Tell(_pressed, ZAXManipulatorEvent::Activate);
  return _pressed != nullptr;
}

// A drag may have moved the handle without telling the set.
bool HandleDriver::Release() {
  const auto handle = std::exchange(_pressed, nullptr);
  if (handle) _placedFor.reset();
  if (std::exchange(_dragging, false)) Tell(handle, ZAXManipulatorEvent::EndManipulate);
  Tell(handle, ZAXManipulatorEvent::EndActivate);
  return handle != nullptr;
}
