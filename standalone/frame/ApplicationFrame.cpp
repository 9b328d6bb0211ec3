/*
 * Holds the process-wide frame, application and layout, each made at its first use, and answers
 * questions about the current window and viewer, with an empty result or false when there is none.
 */
#include "host/frame/ApplicationFrame.h"

#include "host/visualization/Viewer.h"

ZAXApplicationFrame* ZAXApplicationFrame::GetFrame() {
  static auto* frame = new ZAXApplicationFrame;  // Never destroyed: its extensions belong to a library.
  return frame;
}

ZAXApplication* ZAXApplication::MainApplication() {
  static ZAXApplication application;
  return &application;
}

void ZAXApplication::Subscribe(const void* subscriber, std::function<void()> callback) {
  // Subscriptions are kept by subscriber, so a second one from the same subscriber replaces its
  // first.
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
  auto* viewer = ZAXFrmLayout::GetCurrentLayout()->GetCurrentViewer();
  if (viewer) viewer->GetMainViewpoint().rotationLocked = locked;
  return viewer != nullptr;
}
