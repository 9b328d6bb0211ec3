/*
 * Lays out one row with a length and an angle editor, each bound to its own volatile parameter,
 * and then applies the lock.
 */
#include "foundation/ZAXEditor2DDirection.h"

#include "host/math.h"

ZAXEditor2DDirection::ZAXEditor2DDirection(ZAXString name, double length, double angle, bool locked)
    : ZAXSkuParameterFrame(std::move(name)),
      _lParm(ZAXExtremeScaleServices::CreateVolatileLength("LParm", length)),
      _aParm(ZAXExtremeScaleServices::CreateVolatileAngle("AParm", angle)) {
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DDirectionEditor");
  // A negative length is accepted.
  _lParm->SetRange(ZAXVqeRange::Between(-ZAXMathInfinite, ZAXMathInfinite));
  Watch(AddLabelled<ZAXVqeParamFrame>({0, 0}, "Length", "Radius", _lParm));
  Watch(AddLabelled<ZAXVqeParamFrame>({0, 2}, "Angle", "A", _aParm));
  // The labels take columns 0 and 2, so the editors in 1 and 3 get the spare width.
  SetGridColumnsResizable({1, 3});
  SetLocked(locked);
}
