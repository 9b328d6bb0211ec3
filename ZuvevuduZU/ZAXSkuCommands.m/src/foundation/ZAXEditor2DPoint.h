/*
 * Holds the edited point beside the four parameters that display it; the two private methods carry
 * values between them.
 */
#pragma once

#include "foundation/ZAXSkuParameterFrame.h"
#include "host/math.h"

// Edits a point on two tab pages, which it keeps in step.
class ZAXEditor2DPoint : public ZAXSkuParameterFrame {
 public:
  // The numbers follow the order in which the tabs are added, because GetCurrentPage casts the
  // index of the selected tab.
  enum class Page { Cartesian = 0, Polar = 1 };

  ZAXEditor2DPoint(ZAXString name, ZAXMathPoint2D point, bool locked = false);

  ZAXMathPoint2D GetPoint() const { return _point; }
  void SetPoint(ZAXMathPoint2D point);
  Page GetCurrentPage() const { return static_cast<Page>(_tabs->GetSelectedPage()); }

 private:
  void UpdateFromPage(Page page);
  void ShowOnPage(Page page);

  ZAXMathPoint2D _point;
  const ZAXIVqeParm_var _hParm, _vParm, _rParm, _aParm;
  ZAXDlgTabContainer* _tabs;
};
