#pragma once

#include "host/visualization/Sets.h"
#include "host/visualization/Viewer.h"

ZAX_HANDLE(ZAXVisuHandle)

// Picks and drags the handles of an interactive set. The frame offers it every pointer event first, with the position
// in the sketch plane; true means that a handle took the event, which then goes nowhere else.
class HandleDriver {
 public:
  static constexpr double kReach = 5;  // pixels

  HandleDriver(const ZAXISO& set, const ZAXViewer& viewer) : _set(set), _viewer(viewer) {}

  bool Move(ZAXMathPoint2D position);
  bool Press(ZAXMathPoint2D position);
  bool Release();

  // The handle within reach, or null. One that can be dragged wins over one that cannot, then the nearest.
  ZAXVisuHandle_var Pick(ZAXMathPoint2D position) const;

 private:
  void Hover(const ZAXVisuHandle_var& handle);

  const ZAXISO& _set;
  const ZAXViewer& _viewer;
  ZAXVisuHandle_var _hovered;
  ZAXVisuHandle_var _pressed;
  ZAXMathPoint2D _last;
  bool _dragging = false;
};
