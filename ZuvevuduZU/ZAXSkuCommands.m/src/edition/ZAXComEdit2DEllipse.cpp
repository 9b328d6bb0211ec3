#include "edition/ConicEdition.h"
#include "edition/EditExtension.h"
#include "foundation/ConicManipulators.h"

// Changes the centre, the radii and the angle of an ellipse.
class ZAXComEdit2DEllipse : public ConicEdition {
  ZAX_CLASS(ZAXComEdit2DEllipse, ConicEdition)
  ZAX_RESOURCES(ZAXComEdit2DEllipse)

  explicit ZAXComEdit2DEllipse(const ZAXI2DEllipse_var& ellipse = GetLastSelected<ZAXI2DEllipse>())
      : Super("ZAXComEdit2DEllipse", ellipse, Panel::kLockGeometry), _ellipse(ellipse) {}

 private:
  using Panel = ZAXPanelEdit2DEllipse;

  Owned<ZAXSkuElementPanel> CreatePanel() override {
    auto panel = MakeOwned<Panel>(this);
    _ellipsePanel = panel.Get();
    return panel;
  }

  void InitPanel() override {
    const auto fixed = GetFixedLockMask(Panel::kLockGeometry, Panel::kLockType);
    _lockMask = fixed ? *fixed : GetConstraintLocks();
    _ellipsePanel->Build(_lockMask);
    Connect(*_ellipsePanel);
  }

  unsigned GetConstraintLocks() const {
    const ZAXFreedoms free = Diagnose(_ellipse);
    return (free.position ? 0 : Panel::kLockCentre) | (free.majorRadius ? 0 : Panel::kLockMajorRadius) |
           (free.minorRadius ? 0 : Panel::kLockMinorRadius) | (free.angle ? 0 : Panel::kLockAngle);
  }

  void ShowValues() override {
    const auto [centre, axis, ratio] = _ellipse->GetEllipseData();
    _ellipsePanel->SetValues({centre, axis.Norm(), axis.Norm() * ratio, axis.Angle()});
  }

  Owned<ZAXSkuManipulatorBase> CreateManipulator() override {
    auto manipulator = MakeManipulator<ZAXSkuEllipseManip>(this);
    manipulator->SetEllipse(_ellipse->GetEllipseData());
    return manipulator;
  }

  void Reshape(ZAXMathDirection2D majorDirection, double majorRadius, double minorRadius) {
    if (std::min(majorRadius, minorRadius) <= kResolution) return;
    _ellipse->SetEllipseData({_ellipse->GetCenter(), majorDirection * majorRadius, minorRadius / majorRadius});
  }

  ZAXMathTransformation2D TranslationTo(ZAXMathPoint2D centre) const {
    return ZAXMathTransformation2D::Translation(centre - _ellipse->GetCenter());
  }

  void FollowPanel() override {
    const auto [centre, majorRadius, minorRadius, angle] = _ellipsePanel->GetValues();
    Reshape(Polar(1, angle), majorRadius, minorRadius);
    GetSketch()->Transform({{_ellipse, TranslationTo(centre)}});
  }

  void FollowManipulator() override {
    const auto& manipulator = GetManipulator<ZAXSkuEllipseManip>();
    const auto [majorRadius, minorRadius] = manipulator.GetRadii();
    Reshape(manipulator.GetMajorDirection(), majorRadius, minorRadius);
  }

  void ApplyShape() override {
    const auto [centre, majorRadius, minorRadius, angle] = _ellipsePanel->GetValues();
    const auto turn = ZAXMathTransformation2D::Rotation(centre, angle - _ellipse->GetEllipseData().majorAxis.Angle());
    GetSketch()->Transform({{_ellipse, turn * TranslationTo(centre), majorRadius, minorRadius}});
    GetSketch()->Solve();
  }

  const ZAXI2DEllipse_var _ellipse;
  Panel* _ellipsePanel = nullptr;
};

ZAX_COMMAND(ZAXComEdit2DEllipse)
ZAX_EDIT_EXTENSION(ZAXEdit2DEllipse, ZAXComEdit2DEllipse, ZAXI2DEllipse, "2DEllipse")
