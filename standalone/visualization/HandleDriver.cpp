#include "standalone/visualization/HandleDriver.h"

#include "host/visualization/Handles.h"
#include "standalone/visualization/Recording.h"

namespace {

// Labels do not count: they would hide the geometry below them from the pointer.
double PixelsTo(ZAXVisuHandle& handle, ZAXMathPoint2D pixel, const ZAXViewer& viewer) {
  double nearest = ZAXMathInfinite;
  const Recording figure = Recording::Of(*handle.BuildRep(), &viewer);
  for (const auto& stroke : figure.strokes) {
    if (stroke.attributes.pickable) nearest = std::min(nearest, stroke.PixelsTo(pixel, viewer.GetMainViewpoint()));
  }
  return nearest;
}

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
    const double pixels = PixelsTo(*handle, _viewer.PixelOf(position), _viewer);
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
