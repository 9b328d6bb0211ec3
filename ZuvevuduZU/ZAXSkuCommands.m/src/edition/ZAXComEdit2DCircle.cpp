/*
 * Shows the centre and radius of a circle or an arc in a panel and writes edited values back as
 * one transformation of the sketch, followed by a solve. The values last shown are kept, so that
 * FollowElement can refresh the panel when the circle changes elsewhere. What can be edited
 * depends first on whether the element is fixed, then on what its constraints leave free.
 */
#include "ZAXComGenericEditPanel.h"
#include "edition/EditExtension.h"
#include "foundation/ZAXPanel2DCircle.h"

// Moves the centre of a circle or an arc and changes its radius.
class ZAXComEdit2DCircle : public ZAXComGenericEditPanel {
  ZAX_CLASS(ZAXComEdit2DCircle, ZAXComGenericEditPanel)
  ZAX_RESOURCES(ZAXComEdit2DCircle)

  explicit ZAXComEdit2DCircle(const ZAXI2DCircle_var& circle = GetLastSelected<ZAXI2DCircle>())
      : Super("ZAXComEdit2DCircle", circle), _circle(circle) {}

 private:
  using Panel = ZAXPanel2DCircle;
  static constexpr unsigned kLockGeometry = Panel::kLockCentre | Panel::kLockRadius;
  static constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

  Panel::Values Read() const { return {_circle->GetCenter(), _circle->GetRadius()}; }

  Owned<ZAXSkuElementPanel> CreatePanel() override { return MakePanel<Panel>(_circlePanel, _shown = Read()); }

  bool FollowElement() override {
    return ShowAnew(_shown, Read(), [this](const Panel::Values& values) { _circlePanel->SetValues(values); });
  }

  unsigned GetLockMask() const override {
    const auto fixed = GetFixedLockMask(kLockGeometry, Panel::kLockType);
    return fixed ? *fixed : GetConstraintLocks();
  }

  unsigned GetConstraintLocks() const {
    const ZAXFreedoms free = Diagnose(_circle);
    // Each value is locked on its own: a circle with a constrained centre and a free radius gets
    // kLockCentre alone.
    return (free.position ? 0 : Panel::kLockCentre) | (free.radius ? 0 : Panel::kLockRadius);
  }

  void ApplyPanelValues() override {
    const auto sketch = GetSketch();
    const bool typeChanged = ApplyElementType();
    if (IsLocked(kLockGeometry)) {
      // With the geometry locked, the change of type is all that is left to solve for.
      if (typeChanged) sketch->Solve();
      return;
    }

    // A radius that makes no circle is left out, and warned of like one that the constraints do not allow.
    const auto [centre, radius] = _circlePanel->GetValues();
    const auto translation = ZAXMathTransformation2D::Translation(centre - _circle->GetCenter());
    // Centre and radius change in one call. Moving the centre from (2, 0) to (5, 1) is a
    // translation by (3, 1).
    sketch->Transform({{_circle, translation, radius > kResolution ? radius : _circle->GetRadius()}});
    sketch->Solve();
    // Compares after the solve, when the circle has its final radius: if 10 was entered and the
    // constraints bring it back to 8, the user is warned.
    if (_circlePanel->GetChangeFlag() && std::abs(_circle->GetRadius() - radius) > kResolution) {
      WarningRadiusValueNotVerified();
    }
  }

  const ZAXI2DCircle_var _circle;
  Panel* _circlePanel = nullptr;
  Panel::Values _shown;
};

ZAX_COMMAND(ZAXComEdit2DCircle)
ZAX_EDIT_EXTENSION(ZAXEdit2DCircle, ZAXComEdit2DCircle, ZAXI2DCircle, "2DCircle")
