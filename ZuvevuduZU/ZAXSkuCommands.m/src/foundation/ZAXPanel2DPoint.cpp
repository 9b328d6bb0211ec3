/*
 * Stacks a point editor above the optional element-type frame and maps the bits of the lock mask
 * onto the two.
 */
#include "foundation/ZAXPanel2DPoint.h"

ZAXPanel2DPoint::ZAXPanel2DPoint(ZAXCommand* command, ZAXMathPoint2D point)
    : ZAXSkuElementPanel(command, "2DPointPanel"),
      _pointFrame(AddAt<ZAXEditor2DPoint>({0, 0}, "2DPointEditor", point)) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DPointPanel");
  SetGridColumnsResizable({0});
}

void ZAXPanel2DPoint::Build(unsigned lockMask) {
  _pointFrame->SetLocked(lockMask & kLockPosition);
  PlaceElementTypeFrame({1, 0}, lockMask & kLockType);
}
