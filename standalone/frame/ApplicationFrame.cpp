#include "host/frame/ApplicationFrame.h"

ZAXApplicationFrame* ZAXApplicationFrame::GetFrame() {
  static auto* frame = new ZAXApplicationFrame;  // Never destroyed: its extensions belong to a library.
  return frame;
}

ZAXApplication* ZAXApplication::MainApplication() {
  static ZAXApplication application;
  return &application;
}

void ZAXApplication::Subscribe(const void* subscriber, std::function<void()> callback) {
  _subscriptions[subscriber] = _recurringEvent.Subscribe(std::move(callback));
}

ZAXFrmLayout* ZAXFrmLayout::GetCurrentLayout() {
  static ZAXFrmLayout layout;
  return &layout;
}

std::optional<ZAXMathPoint2D> QOV_GetMousePositionInCurrentModel() {
  const auto* window = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  return window ? window->GetMousePosition() : std::nullopt;
}

bool QOV_LockCurrentViewPoint(bool locked) {
  auto* window = ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  if (window) window->SetRotationLocked(locked);
  return window != nullptr;
}
