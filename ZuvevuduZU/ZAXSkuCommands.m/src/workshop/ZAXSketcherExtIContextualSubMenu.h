#pragma once

#include "workshop/ZAXSkuExtIContextualSubMenu.h"

// The sub-menu of a sketch's geometry: the commands that apply to the selection.
class ZAXSketcherExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  ZAX_CLASS(ZAXSketcherExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  // The place on the spline, selected alone, over which this menu was last opened.
  static std::optional<ZAXMathPoint2D> GetContextualMenuPoint() { return _menuPoint; }

 private:
  void Fill(SubMenu& menu) const override;
  static bool RecordContextualMenuPoint();

  static inline std::optional<ZAXMathPoint2D> _menuPoint;
};
