// Figures that only mark something. None of them can be dragged.
#pragma once

#include "foundation/ZAXSkuManipulatorBase.h"

// The portion of a curve that a trim would remove. Show draws it.
class ZAXSkuIndicTrimCrv : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuIndicTrimCrv, ZAXSkuManipulatorBase)

  ZAXSkuIndicTrimCrv(ZAXCommand* owner, IDMCurve2D_var curve, ZAXParamRange portion);

 private:
  void BuildRep() override;

  IDMCurve2D_var _curve;
  ZAXParamRange _portion;
};

// A double circle around a point.
class ZAXSkuIndicationPoint : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuIndicationPoint, ZAXSkuManipulatorBase)

  explicit ZAXSkuIndicationPoint(ZAXCommand* owner);

  void SetPoint(ZAXMathPoint2D point);

 private:
  void BuildRep() override;

  ZAXMathPoint2D _point;
};

// A double circle around a first point, a label above that and one below a second point.
class ZAXSkuBreakCmdManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuBreakCmdManip, ZAXSkuManipulatorBase)

  explicit ZAXSkuBreakCmdManip(ZAXCommand* owner);

  // None leaves a label as it is. The texts show from the next SetPoints.
  void SetTexts(const std::optional<ZAXUnicodeString>& first, const std::optional<ZAXUnicodeString>& second);
  void SetPoints(ZAXMathPoint2D first, ZAXMathPoint2D second);

 private:
  void AfterCreate() override;
  void BuildRep() override;

  ZAXMathPoint2D _firstPoint;
  ZAXMathPoint2D _secondPoint;
  ZAXUnicodeString _firstLabel;
  ZAXUnicodeString _secondLabel;
};
