#pragma once

#include "workshop/ZAXSkuExtIContextualSubMenu.h"

// The sub-menu of a sketch's geometry: the commands that apply to the selection.
class ZAXSketcherExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  ZAX_CLASS(ZAXSketcherExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  // Where this menu was last opened, if that was on a spline selected alone.
  static std::optional<ZAXMathPoint2D> GetContextualMenuPoint() { return _menuPoint; }

 private:
  void Fill(SubMenu& menu) const override;
  static bool RecordContextualMenuPoint();

  static inline std::optional<ZAXMathPoint2D> _menuPoint;
};
