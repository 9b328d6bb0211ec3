#pragma once

#include "host/dialog/Dialog.h"
#include "host/visualization.h"

// A control that shows a 3D viewer of its own, in which the user can turn, pan and zoom.
class ZAXNavigation3DViewer : public ZAXDialog {
  ZAX_CLASS(ZAXNavigation3DViewer, ZAXDialog)

  // The size is the one it starts with.
  ZAXNavigation3DViewer(ZAXString name, ZAXMathVector2D pixels) : Super(std::move(name)), _size(pixels) {
    _viewer->SetGraphicSize(pixels);
  }

  ZAX3DViewer& GetViewer() const { return *_viewer; }
  ZAXMathVector2D GetPreferredSize() const { return _size; }

 private:
  const ZAX3DViewer_var _viewer = Make<ZAX3DViewer>();
  const ZAXMathVector2D _size;
};
