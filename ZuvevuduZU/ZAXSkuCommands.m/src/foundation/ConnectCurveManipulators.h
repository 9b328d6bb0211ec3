// The manipulators of a connect curve. Its ends, and their handles, are numbered 1 and 2.
#pragma once

#include "foundation/ZAXSkuManipulatorBase.h"

// An arrow across the curve at each end. Dragging it along itself changes that end's tension, and it stays in place.
class ZAXSkuConnectCrvTensionManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuConnectCrvTensionManip, ZAXSkuManipulatorBase)

  // Each arrow starts at the origin of its line.
  ZAXSkuConnectCrvTensionManip(ZAXCommand* owner, const ZAXMathLine2D& first, const ZAXMathLine2D& second);

  double GetTension(int end) const { return _ends.at(end - 1).tension; }
  void SetTension(int end, double tension);
  void SetHandleDisplayFlag(bool hidden, int end);

 private:
  struct End {
    ZAXMathLine2D arrow;
    double tension = 1;
    ZAXUnicodeString label;
    ZAXGraphicAttributeSet look = kHighlighted;
  };

  void AfterCreate() override;
  void OnManipulate(int handle, const ManipStep& step) override;
  void BuildRep() override;
  void UpdateTension(int end, double travel);
  void SetLabel(int end, double tension);

  std::array<End, 2> _ends;
};

// An arrow along the tangent at each end, to be clicked, and the tension arrows where the host allows them.
class ZAXSkuConnectCurveManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuConnectCurveManip, ZAXSkuManipulatorBase)

  explicit ZAXSkuConnectCurveManip(ZAXCommand* owner);

  // Each end with its tangent. The tensions go back to 1, and their arrows are shown.
  void SetGeometry(const ZAXMathLine2D& first, const ZAXMathLine2D& second);
  // Hides or shows both arrows of an end; any end but 1 is the second.
  void SetHandleDisplayFlag(bool hidden, int end);

  // The end whose tangent was clicked last; 0 for none.
  int GetActiveHandle() const { return _activeHandle; }
  void ResetActiveHandle() { _activeHandle = 0; }

  // None without tension arrows.
  std::optional<double> GetTension(int end) const;
  void SetTension(int end, double tension);

 private:
  struct End {
    ZAXMathLine2D tangent;
    ZAXGraphicAttributeSet look = kHighlighted;
  };

  void OnActivate(int handle) override;
  void BuildRep() override;
  void Clean() override;

  std::array<End, 2> _ends;
  int _activeHandle = 0;
  Owned<ZAXSkuConnectCrvTensionManip> _tensionManip;
};
