#pragma once

#include "host/dialog.h"
#include "host/dialog/Viewer.h"

// Shows representations in a small 3D view of their own, which looks the way the main viewer does. Hidden at first.
class ZAXPanel3DViewer : public ZAXDlgDialog {
 public:
  enum class Closing {
    ByOwner,   // It has a close button, and its owner listens to that and to the window's close box.
    ByItself,  // The close box hides it.
  };

  // 2D representations lie in the plane.
  ZAXPanel3DViewer(ZAXCommand* owner, const ZAXUnicodeString& title, const ZAXMathPlane& plane, Closing closing);
  // One with a close button, in the plane of the sketch or of the element's sketch.
  static Owned<ZAXPanel3DViewer> Create(const ZAXUnicodeString& title, ZAXCommand* owner, const ZAXRep_var& rep,
                                        const ZAXBaseUnknown_var& element);

  // The view then frames all that it shows.
  void AddRep(const ZAXRep_var& rep);
  void Draw() { _view->GetViewer().Draw(); }

  // Null without one.
  ZAXDlgPushButton* GetCloseButton() const { return _closeButton; }
  static const ZAXMetaClass& GetCloseNotification() { return ZAXDlgPushButton::GetPushBActivateNotification(); }

 private:
  ZAXNavigation3DViewer* _view;
  ZAXDlgPushButton* _closeButton = nullptr;
};
