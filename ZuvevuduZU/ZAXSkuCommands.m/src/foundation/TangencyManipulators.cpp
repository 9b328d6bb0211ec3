/*
 * Draws and drags the tangent and the curvature at a spline point. The tangency manipulator owns a
 * curvature manipulator and passes point, tangent, value and mode on to it. Setters and drags
 * change the fields and then call Show, while BuildRep computes the figure from those fields.
 * During a drag the host moves the figure too, so each class keeps the place where it draws apart
 * from the dragged value.
 */
#include "foundation/TangencyManipulators.h"

#include "host/knowledge.h"

namespace {

// The numbers follow the order of the styles given to the base constructor: the first handle can
// be dragged, the second is passive.
enum Handles { kArrow = 1, kGuide };

constexpr double kMetresPerMillimetre = 0.001;

// A label that lies in this direction from its point starts at its near side.
ZAXTextAnchor AnchorFacing(ZAXMathVector2D direction) {
  const auto [x, y] = direction;
  if (x > std::abs(y)) return ZAXTextAnchor::MiddleLeft;
  // Diagonals count as up or down: (1, 1) gives BottomCenter and (-1, -1) TopCenter.
  if (y >= std::abs(x)) return ZAXTextAnchor::BottomCenter;
  return -x > std::abs(y) ? ZAXTextAnchor::MiddleRight : ZAXTextAnchor::TopCenter;
}

// The value, given in metres or radians, in the user's unit.
ZAXUnicodeString Label(ZAXVqeType type, double value) {
  const ZAXVqeUnit unit = ZAXExtremeScaleServices::GetCurrentUnit(type);
  // Converted before it is rounded, so that the rounding applies to the figure the user reads.
  const double shown = ZAXSkuManipulatorBase::RoundValue(unit.ConvertFromSI(value));
  return ZAXSkuManipulatorBase::FormatNumber(shown) + " " + std::string(unit.symbol);
}

}  // namespace

ZAXSkuCurvatureManip::ZAXSkuCurvatureManip(ZAXCommand* owner, ZAXMathPoint2D point, ZAXMathVector2D normal)
    : ZAXSkuManipulatorBase(owner, {Style::AlongDirection, Style::Passive}),
      _point(point),
      _anchor(point),
      _normal(normal) {}

void ZAXSkuCurvatureManip::SetPoint(ZAXMathPoint2D point) {
  // Also brings the arrow back from wherever earlier drags have left its anchor.
  _point = _anchor = point;
  Show();
}

void ZAXSkuCurvatureManip::SetTangent(ZAXMathVector2D tangent) {
  _normal = Perpendicular(Direction(tangent));
  SetTranslationDirection(kArrow, _normal);
  Show();
}

void ZAXSkuCurvatureManip::SetValue(double radius) {
  _value = radius;
  Show();
}

void ZAXSkuCurvatureManip::SetMode(ZAXSkuImposition mode) {
  _mode = mode;
  Show();
}

void ZAXSkuCurvatureManip::OnBeginManipulate(int handle) {
  Super::OnBeginManipulate(handle);
  Show();
}

void ZAXSkuCurvatureManip::OnManipulate(int handle, const ManipStep& step) {
  _anchor -= step.translation;  // undoes the host's move of the figure
  // The centre lies at _point + _normal * _value, so a move against the normal adds to the value.
  // With normal (0, 1) and value 50, a drag by (0, -10) gives 60. From 5, a drag by (0, 8) gives
  // -3: the centre has changed sides.
  _value -= Dot(step.translation, _normal);
  SetText(Label(ZAXVqeType::Length, _value * kMetresPerMillimetre));
  Show();
  Super::OnManipulate(handle, step);
}

void ZAXSkuCurvatureManip::OnEndManipulate(int handle) {
  Show();
  Super::OnEndManipulate(handle);
}

void ZAXSkuCurvatureManip::OnEndPreactivate(int handle) {
  SetText({});
  Super::OnEndPreactivate(handle);
}

void ZAXSkuCurvatureManip::BuildRep() {
  constexpr ZAXArrowShape kShape{.length = 10, .head = 4, .halfAngle = 15 * ZAXDegreeToRadian};
  constexpr double kLabelOffset = 25;
  constexpr double kHalfArcLength = 40;  // model millimetres
  const bool imposed = _mode == ZAXSkuImposition::TangentAndCurvature;
  const ZAXMathPoint2D center = _point + _normal * _value;
  const ZAXMathVector2D outward = _value < 0 ? _normal : -_normal;
  const double radius = std::abs(_value);
  // Shows at most 40 mm of arc on either side of the point. Radius 100 gives 0.4 radians each way;
  // radius 10 has a half circumference of about 31.4 and is drawn whole. A radius of 0 takes the
  // second branch, so nothing is divided by it.
  const double halfSweep = radius * ZAXPI > kHalfArcLength ? kHalfArcLength / radius : ZAXPI;

  Figure(kGuide, LineLook(imposed)).AddLine(_point, center);
  const ManipFigure circle = Figure(kGuide, Look(imposed));
  circle.AddArc(center, radius, outward.Angle() - halfSweep, outward.Angle() + halfSweep);
  circle.AddMarker(center, ZAXMarkerSymbol::Disc);

  const ManipFigure arrow = Figure(kArrow, Look(imposed));
  arrow.AddFixedArrow(_anchor, outward, kShape);
  arrow.AddFixedLabel(_anchor, outward, GetText(), ZAXTextAnchor::TopCenter, kLabelOffset);
}

ZAXSkuTangencyManip::ZAXSkuTangencyManip(ZAXCommand* owner, ZAXMathPoint2D point, ZAXMathVector2D tangent)
    : ZAXSkuManipulatorBase(owner, {Style::AboutPoint, Style::Passive}),
      _point(point),
      _tangent(tangent),
      _curvatureManip(MakeManipulator<ZAXSkuCurvatureManip>(owner, point, tangent)) {}

void ZAXSkuTangencyManip::SetPoint(ZAXMathPoint2D point) {
  _point = point;
  Show();
  _curvatureManip->SetPoint(point);
}

void ZAXSkuTangencyManip::SetTangentDirection(ZAXMathVector2D direction) {
  // Both start out equal; a drag then changes _direction alone.
  _tangent = _direction = Direction(direction);
  Show();
  _curvatureManip->SetTangent(_direction);
}

void ZAXSkuTangencyManip::SetLine(const ZAXMathLine& line) {
  SetRotationLine(kArrow, line);
  Show();
}

void ZAXSkuTangencyManip::SetCurvatureMode(ZAXSkuImposition mode) {
  _mode = mode;
  _curvatureManip->SetMode(mode);
  Show();
}

void ZAXSkuTangencyManip::OnBeginManipulate(int handle) {
  {
    // The flag holds only for the call to the base class and falls at the closing brace, before
    // Show.
    const ScopedValue beginning(_inBeginManipulate, true);
    Super::OnBeginManipulate(handle);
  }
  Show();
}

void ZAXSkuTangencyManip::OnManipulate(int handle, const ManipStep& step) {
  // step.angle is added to the direction reached so far. Going through Polar keeps the vector at
  // unit length and the angle in range: 170 degrees plus 20 reads as -170.
  _direction = Polar(1, _direction.Angle() + step.angle);
  UpdateAngle();
  Super::OnManipulate(handle, step);
}

void ZAXSkuTangencyManip::OnEndManipulate(int handle) {
  Show();
  Super::OnEndManipulate(handle);
}

void ZAXSkuTangencyManip::UpdateAngle() {
  SetText(Label(ZAXVqeType::Angle, _direction.Angle()));
  // A fresh curvature manipulator takes the place of the old one at each step, so no pointer to it
  // may be kept across a drag. Value and mode have to be copied before the assignment lets the old
  // one go.
  auto turned = MakeManipulator<ZAXSkuCurvatureManip>(GetOwner(), _point, _direction);
  turned->SetTangent(_direction);
  turned->SetValue(_curvatureManip->GetValue());
  turned->SetMode(_curvatureManip->GetMode());
  _curvatureManip = std::move(turned);
  Show();
}

void ZAXSkuTangencyManip::BuildRep() {
  constexpr ZAXArrowShape kShape{.length = 15, .head = 6, .halfAngle = 12 * ZAXDegreeToRadian};
  constexpr double kLabelOffset = 21;
  constexpr double kReferenceLength = 30;
  constexpr double kAngleRadius = 5;
  const bool imposed = _mode != ZAXSkuImposition::Nothing;

  const ManipFigure arrows = Figure(kArrow, Look(imposed));
  arrows.AddFixedArrow(_point, _tangent, kShape);
  arrows.AddFixedArrow(_point, -_tangent, kShape);
  // The position lies along _tangent, since the host turns it with the arrows. The anchor depends
  // on _direction, where the label ends up.
  arrows.AddFixedLabel(_point, _tangent, GetText(), AnchorFacing(_direction), kLabelOffset);

  const double angle = _direction.Angle();
  Figure(kGuide, LineLook(imposed)).AddFixedLine(_point, ZAXMathI2D, kReferenceLength);
  // The arc runs from the smaller angle to the larger: at -30 degrees from -30 to 0, at 30 from 0
  // to 30.
  Figure(kGuide, Look(imposed)).AddFixedArc(_point, kAngleRadius, std::min(angle, 0.0), std::max(angle, 0.0));
}

// The curvature manipulator stays readable, as this one does.
void ZAXSkuTangencyManip::Clean() {
  Super::Clean();
  _curvatureManip->RequestDelayedDestruction();
}
