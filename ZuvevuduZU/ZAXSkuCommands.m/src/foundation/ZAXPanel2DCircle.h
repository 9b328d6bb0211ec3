#pragma once

#include "foundation/ZAXEditor2DPoint.h"
#include "foundation/ZAXSkuElementPanel.h"

// The centre and the radius of a circle, to create it or to edit it.
class ZAXPanel2DCircle : public ZAXSkuElementPanel {
 public:
  static constexpr unsigned kLockCentre = 1;
  static constexpr unsigned kLockRadius = 2;
  static constexpr unsigned kLockType = 4;

  struct Values {
    ZAXMathPoint2D centre;
    double radius = 0;
    bool operator==(const Values&) const = default;
  };

  ZAXPanel2DCircle(ZAXCommand* command, const Values& values);
  void Build(unsigned lockMask = 0) override;

  // The radius may be any number.
  Values GetValues() const { return {_centreFrame->GetPoint(), _radiusParm->GetStoredValue()}; }
  // As the panel was built with them: the radius counts as not entered.
  void SetValues(const Values& values);
  ZAXEditor2DPoint::Page GetCenterEditorPage() const { return _centreFrame->GetCurrentPage(); }
  // Whether a radius was ever entered, even if it is the first one again.
  bool GetChangeFlag() const { return _changed; }

 private:
  const ZAXIVqeParm_var _radiusParm;
  ZAXEditor2DPoint* _centreFrame;
  ZAXVqeParamFrame* _radiusEditor;
  bool _changed = false;
};
