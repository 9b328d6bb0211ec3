#pragma once

#include <functional>
#include <map>
#include <optional>

#include "host/math.h"
#include "host/system.h"

class ZAXFrmEditor;
class ZAXViewer;

// The workshop's factory extends this object.
class ZAXApplicationFrame : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXApplicationFrame, ZAXBaseUnknown)

  // Never null.
  static ZAXApplicationFrame* GetFrame();

  // The cursor stays busy until the event in hand has been dealt with.
  void SetBusyCursor() const { becameBusy(); }
  ZAXEvent<> becameBusy;
};

// The source of the recurring event.
class ZAXApplication {
 public:
  static ZAXApplication* MainApplication();

  // Replaces the subscriber's earlier callback.
  void Subscribe(const void* subscriber, std::function<void()> callback);
  // Harmless when not subscribed, and safe inside a callback.
  void RemoveSubscribe(const void* subscriber) { _subscriptions.erase(subscriber); }

  bool HasSubscribers() const { return !_subscriptions.empty(); }
  void FireRecurringEvent() const { _recurringEvent(); }

 private:
  ZAXEvent<> _recurringEvent;
  std::map<const void*, ZAXSubscription> _subscriptions;
};

// A document's window.
class ZAXFrmWindow {
 public:
  ZAXFrmWindow(ZAXFrmEditor* editor, ZAXViewer* viewer) : _editor(editor), _viewer(viewer) {}

  ZAXFrmEditor* GetEditor() const { return _editor; }
  ZAXViewer* GetViewer() const { return _viewer; }

  // Where the pointer was last, in sketch coordinates.
  std::optional<ZAXMathPoint2D> GetMousePosition() const { return _mousePosition; }
  void SetMousePosition(std::optional<ZAXMathPoint2D> position) { _mousePosition = position; }
  // What lies in front of this plane is not drawn.
  const std::optional<ZAXMathPlane>& GetClippingPlane() const { return _clippingPlane; }
  void SetClippingPlane(std::optional<ZAXMathPlane> plane) { _clippingPlane = plane; }

 private:
  std::optional<ZAXMathPlane> _clippingPlane;
  ZAXFrmEditor* _editor;
  ZAXViewer* _viewer;
  std::optional<ZAXMathPoint2D> _mousePosition;
};

// The host has one window at most.
class ZAXFrmLayout {
 public:
  // Never null.
  static ZAXFrmLayout* GetCurrentLayout();

  // Null while no document is open.
  ZAXFrmWindow* GetCurrentWindow() const { return _window; }
  void SetCurrentWindow(ZAXFrmWindow* window) { _window = window; }
  // The current window's viewer, or null.
  ZAXViewer* GetCurrentViewer() const { return _window ? _window->GetViewer() : nullptr; }

 private:
  ZAXFrmWindow* _window = nullptr;
};

// While a contextual menu is built, the position of the right click; none for a menu opened in the tree.
std::optional<ZAXMathPoint2D> QOV_GetMousePositionInCurrentModel();
// False without a window.
bool QOV_LockCurrentViewPoint(bool locked);
