/*
 * Passes the point to and from an embedded editor, so the panel itself holds no copy of the
 * coordinates.
 */
#pragma once

#include "foundation/ZAXEditor2DPoint.h"
#include "foundation/ZAXSkuElementPanel.h"

// The coordinates of a point, to create it or to edit it.
class ZAXPanel2DPoint : public ZAXSkuElementPanel {
 public:
  // Bits of the mask that Build takes: 3 locks both the position and the type.
  static constexpr unsigned kLockPosition = 1;
  static constexpr unsigned kLockType = 2;

  ZAXPanel2DPoint(ZAXCommand* command, ZAXMathPoint2D point);
  void Build(unsigned lockMask = 0) override;

  ZAXMathPoint2D GetPoint() const { return _pointFrame->GetPoint(); }
  void SetPoint(ZAXMathPoint2D point) { _pointFrame->SetPoint(point); }
  ZAXEditor2DPoint::Page GetPointEditorPage() const { return _pointFrame->GetCurrentPage(); }

 private:
  ZAXEditor2DPoint* const _pointFrame;
};
