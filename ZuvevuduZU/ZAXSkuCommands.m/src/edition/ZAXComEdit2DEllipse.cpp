/*
 * Edits an ellipse from typed values and from a manipulator. Read turns the ellipse's centre, axis
 * vector and ratio into the panel's values, and Reshape does the reverse. FollowPanel and
 * FollowManipulator write the shape straight to the ellipse without solving, while ApplyShape
 * hands the sketch one transformation with the radii and then solves. Typed or dragged radii pass
 * through LongerFirst before they are written, so the ratio of minor to major stays at most one.
 */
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

  Owned<ZAXSkuElementPanel> CreatePanel() override { return MakePanel<Panel>(_ellipsePanel); }

  // A fixed mask, when there is one, takes precedence and the constraints are not diagnosed.
  unsigned GetLockMask() const override {
    const auto fixed = GetFixedLockMask(Panel::kLockGeometry, Panel::kLockType);
    return fixed ? *fixed : GetConstraintLocks();
  }

  void InitPanel() override { Connect(*_ellipsePanel); }

  // Each freedom the diagnosis denies locks its own field: a free position and angle with both
  // radii held give kLockMajorRadius | kLockMinorRadius.
  unsigned GetConstraintLocks() const {
    const ZAXFreedoms free = Diagnose(_ellipse);
    return (free.position ? 0 : Panel::kLockCentre) | (free.majorRadius ? 0 : Panel::kLockMajorRadius) |
           (free.minorRadius ? 0 : Panel::kLockMinorRadius) | (free.angle ? 0 : Panel::kLockAngle);
  }

  Panel::Values Read() const {
    // The axis holds both a length and a direction: an axis of (3, 4) with a ratio of 0.5 reads as
    // radii 5 and 2.5 at about 53 degrees.
    const auto [centre, axis, ratio] = _ellipse->GetEllipseData();
    return {centre, axis.Norm(), axis.Norm() * ratio, axis.Angle()};
  }

  // What was shown is kept, so that ShowsConic can tell whether the ellipse has changed since.
  void ShowValues() override { _ellipsePanel->SetValues(_shown = Read()); }
  bool ShowsConic() const override { return Read() == _shown; }

  Owned<ZAXSkuManipulatorBase> CreateManipulator() override {
    auto manipulator = MakeManipulator<ZAXSkuEllipseManip>(this);
    manipulator->SetEllipse(_ellipse->GetEllipseData());
    return manipulator;
  }

  struct Shape {
    double angle = 0;  // of the major axis
    double majorRadius = 0;
    double minorRadius = 0;
  };

  // The major radius is the longer, as the ellipse's dimensions have it: a minor radius made the longer takes the
  // major axis a quarter turn round.
  static Shape LongerFirst(const Shape& shape) {
    // Radii 2 and 5 at angle 0 become 5 and 2 at a quarter turn, which is the same ellipse. Equal
    // radii are left as they are.
    if (shape.minorRadius <= shape.majorRadius) return shape;
    return {shape.angle + ZAXPI / 2, shape.minorRadius, shape.majorRadius};
  }

  void Reshape(const Shape& typed) {
    // Radii this small leave the ellipse as it was, which also keeps a zero out of the division
    // below.
    if (std::min(typed.majorRadius, typed.minorRadius) <= kResolution) return;
    const Shape shape = LongerFirst(typed);
    _ellipse->SetEllipseData(
        {_ellipse->GetCenter(), Polar(shape.majorRadius, shape.angle), shape.minorRadius / shape.majorRadius});
  }

  ZAXMathTransformation2D TranslationTo(ZAXMathPoint2D centre) const {
    return ZAXMathTransformation2D::Translation(centre - _ellipse->GetCenter());
  }

  void FollowPanel() override {
    const auto [centre, majorRadius, minorRadius, angle] = _ellipsePanel->GetValues();
    Reshape({angle, majorRadius, minorRadius});
    // Reshape keeps the present centre, so the move to the typed one is a step of its own.
    GetSketch()->Transform({{_ellipse, TranslationTo(centre)}});
  }

  void FollowManipulator() override {
    const auto& manipulator = GetManipulator<ZAXSkuEllipseManip>();
    const auto [majorRadius, minorRadius] = manipulator.GetRadii();
    Reshape({manipulator.GetMajorDirection().Angle(), majorRadius, minorRadius});
  }

  // Radii that make no ellipse are left out, and warned of as the circle's are, while the centre and the angle still
  // go where they were typed.
  void ApplyShape() override {
    const auto [centre, majorRadius, minorRadius, angle] = _ellipsePanel->GetValues();
    const bool makesEllipse = std::min(majorRadius, minorRadius) > kResolution;
    const Shape shape = makesEllipse ? LongerFirst({angle, majorRadius, minorRadius})
                                     : Shape{angle, Read().majorRadius, Read().minorRadius};
    // The sketch is given a turn and not an angle: an ellipse at 30 degrees that is to stand at 50
    // turns by 20.
    const double turnAngle = shape.angle - _ellipse->GetEllipseData().majorAxis.Angle();
    // The turn is about the typed centre, where the translation brings the ellipse, so it does not
    // carry the centre away again.
    const auto turn = ZAXMathTransformation2D::Rotation(centre, turnAngle);
    GetSketch()->Transform({{_ellipse, turn * TranslationTo(centre), shape.majorRadius, shape.minorRadius}});
    GetSketch()->Solve();
    if (!makesEllipse) WarningRadiusValueNotVerified();
  }

  const ZAXI2DEllipse_var _ellipse;
  Panel* _ellipsePanel = nullptr;
  Panel::Values _shown;
};

ZAX_COMMAND(ZAXComEdit2DEllipse)
ZAX_EDIT_EXTENSION(ZAXEdit2DEllipse, ZAXComEdit2DEllipse, ZAXI2DEllipse, "2DEllipse")
