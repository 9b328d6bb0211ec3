/*
 * Keeps a length and an angle in two parameters that the editors and the accessors share, so a
 * getter reads what the editor holds.
 */
#pragma once

#include "foundation/ZAXSkuParameterFrame.h"

// Edits a length and an angle, in radians.
class ZAXEditor2DDirection : public ZAXSkuParameterFrame {
 public:
  ZAXEditor2DDirection(ZAXString name, double length, double angle, bool locked = false);

  double GetLength() const { return _lParm->GetStoredValue(); }
  // GetValue and Valuate work in radians, whereas the stored value of an angle is in degrees.
  double GetAngle() const { return _aParm->GetValue(); }
  void SetLength(double length) { _lParm->SetStoredValue(length); }
  void SetAngle(double angle) { _aParm->Valuate(angle); }

 private:
  const ZAXIVqeParm_var _lParm, _aParm;
};
