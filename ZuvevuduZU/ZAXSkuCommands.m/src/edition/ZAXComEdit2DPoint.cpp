/*
 * Shows the position of a point in a panel and, when the values are applied, moves the point
 * there, sets its element type and solves the sketch.
 */
#include "ZAXComGenericEditPanel.h"
#include "edition/EditExtension.h"
#include "foundation/ZAXPanel2DPoint.h"

// Moves a point to typed coordinates.
class ZAXComEdit2DPoint : public ZAXComGenericEditPanel {
  ZAX_CLASS(ZAXComEdit2DPoint, ZAXComGenericEditPanel)
  ZAX_RESOURCES(ZAXComEdit2DPoint)

  explicit ZAXComEdit2DPoint(const ZAXI2DPoint_var& point = GetLastSelected<ZAXI2DPoint>())
      : Super("ZAXComEdit2DPoint", point), _point(point) {}

 private:
  using Panel = ZAXPanel2DPoint;

  Owned<ZAXSkuElementPanel> CreatePanel() override {
    _shown = _point->GetPosition();
    return MakePanel<Panel>(_pointPanel, _shown);
  }

  bool FollowElement() override {
    // _shown holds the position last put in the panel and is compared with the point's current
    // one.
    return ShowAnew(_shown, _point->GetPosition(), [this](ZAXMathPoint2D at) { _pointPanel->SetPoint(at); });
  }

  unsigned GetLockMask() const override {
    const auto fixed = GetFixedLockMask(Panel::kLockPosition, Panel::kLockType);
    // A mask for fixed geometry wins; otherwise the position is locked unless the diagnosis leaves
    // it free.
    return fixed ? *fixed : Diagnose(_point).position ? 0 : Panel::kLockPosition;
  }

  void ApplyPanelValues() override {
    const auto sketch = GetSketch();
    // A locked position is not written back, while the type still is.
    if (!IsLocked(Panel::kLockPosition)) sketch->Transform({MoveTo(_point, _pointPanel->GetPoint())});
    ApplyElementType();
    sketch->Solve();
  }

  const ZAXI2DPoint_var _point;
  Panel* _pointPanel = nullptr;
  ZAXMathPoint2D _shown;
};

ZAX_COMMAND(ZAXComEdit2DPoint)
ZAX_EDIT_EXTENSION(ZAXEdit2DPoint, ZAXComEdit2DPoint, ZAXI2DPoint, "2DPoint")
