/*
 * Combines a point editor, a radius editor and the element-type frame in one panel, and notes
 * whether a radius was entered.
 */
#include "foundation/ZAXPanel2DCircle.h"

ZAXPanel2DCircle::ZAXPanel2DCircle(ZAXCommand* command, const Values& values)
    : ZAXSkuElementPanel(command, "2DCirclePanel"),
      _radiusParm(ZAXExtremeScaleServices::CreateVolatileLength("RParm", values.radius)) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DCirclePanel");
  _radiusParm->SetRange(ZAXVqeRange::Between(-ZAXMathInfinite, ZAXMathInfinite));
  _centreFrame = AddAt<ZAXEditor2DPoint>({0, 0, 2}, "Center", values.centre);
  _radiusEditor = AddLabelled<ZAXVqeParamFrame>({1, 0}, "Radius_Length", "CircleRadius", _radiusParm);
  _radiusEditor->OnInput([this] { _changed = true; });
  SetGridColumnsResizable({0, 1});
}

void ZAXPanel2DCircle::SetValues(const Values& values) {
  _centreFrame->SetPoint(values.centre);
  _radiusParm->SetStoredValue(values.radius);
  // Cleared after the radius is written, so that input raised by that write would not count as
  // entered.
  _changed = false;
}

// Each bit locks one part: a mask of 5 is 1 + 4, which locks the centre and the type and leaves
// the radius editable.
void ZAXPanel2DCircle::Build(unsigned lockMask) {
  _centreFrame->SetLocked(lockMask & kLockCentre);
  _radiusEditor->SetSensitivity(!(lockMask & kLockRadius));
  PlaceElementTypeFrame({2, 0, 2}, lockMask & kLockType);
}
