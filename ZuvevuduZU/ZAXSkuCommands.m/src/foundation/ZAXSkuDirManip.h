#pragma once

#include "foundation/ZAXSkuManipulatorBase.h"

// An arrow that shows a direction, drawn bolder in the highlight colour while it is highlighted, and that can be
// clicked if it is manipulable.
class ZAXSkuDirManip : public ZAXSkuManipulatorBase {
  ZAX_CLASS(ZAXSkuDirManip, ZAXSkuManipulatorBase)

  ZAXSkuDirManip(ZAXCommand* owner, bool manipulable);

  // False without a sketch plane.
  bool SetOriginAndDirection(ZAXMathPoint2D origin, ZAXMathVector2D direction);
  // Without `refresh` it takes effect at the next Show.
  void SetHighlight(bool on, bool refresh = true);
  bool IsHighlighted() const { return _isHighlighted; }

  // 1 from a click until it is reset, else 0.
  int GetActiveHandle() const { return _activeHandle; }
  void ResetActiveHandle() { _activeHandle = 0; }

 private:
  void OnActivate(int handle) override;
  void BuildRep() override;

  std::optional<ZAXMathLine2D> _arrow;
  ZAXGraphicAttributeSet _look;
  bool _isHighlighted = false;
  int _activeHandle = 0;
};

using ZAXListPtrZAXSkuDirManip = std::vector<Owned<ZAXSkuDirManip>>;
