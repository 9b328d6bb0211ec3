#include "foundation/ConicManipulators.h"

namespace {

enum ConicHandle { kSecondPoint = 1, kFirstPoint, kLink };

constexpr int kEllipseSides = 4;
int AxisOf(int side) { return (side - 1) / 2; }
int EndOf(int side) { return (side - 1) % 2; }

}  // namespace

void HighlightingManip::Highlight(bool on) {
  _highlighted = on;
  Show();
}

void HighlightingManip::OnPreactivate(int handle) {
  Highlight(true);
  ZAXSkuManipulatorBase::OnPreactivate(handle);
}

void HighlightingManip::OnEndPreactivate(int handle) {
  Highlight(false);
  ZAXSkuManipulatorBase::OnEndPreactivate(handle);
}

void HighlightingManip::OnBeginManipulate(int handle) {
  Highlight(true);
  ZAXSkuManipulatorBase::OnBeginManipulate(handle);
}

void HighlightingManip::OnManipulate(int handle, const ManipStep& step) {
  Follow(handle, step.translation);
  Show();
  ZAXSkuManipulatorBase::OnManipulate(handle, step);
}

void HighlightingManip::OnEndManipulate(int handle) {
  Highlight(false);
  ZAXSkuManipulatorBase::OnEndManipulate(handle);
}

ZAXSkuConicManip::ZAXSkuConicManip(ZAXCommand* owner)
    : HighlightingManip(owner, {Style::InPlane, Style::InPlane, Style::Passive}) {}

void ZAXSkuConicManip::SetPoints(ZAXMathPoint2D first, ZAXMathPoint2D second) {
  _first = {first, first};
  _second = {second, second};
  Show();
}

void ZAXSkuConicManip::Follow(int handle, ZAXMathVector2D translation) {
  (handle == kSecondPoint ? _second : _first).dragged += translation;
}

void ZAXSkuConicManip::DrawCross(int handle, ZAXMathPoint2D at) const {
  constexpr ZAXArrowShape kArrow{.length = 6, .head = 2};
  for (const auto direction : {ZAXMathI2D, -ZAXMathI2D, ZAXMathJ2D, -ZAXMathJ2D}) {
    Figure(handle, Look(IsHighlighted())).AddFixedArrow(at, direction, kArrow);
  }
}

void ZAXSkuConicManip::BuildRep() {
  DrawCross(kSecondPoint, _second.drawn);
  DrawCross(kFirstPoint, _first.drawn);
  Figure(kLink, LineLook(IsHighlighted())).AddLine(_first.dragged, _second.dragged);
}

ZAXSkuEllipseManip::ZAXSkuEllipseManip(ZAXCommand* owner)
    : HighlightingManip(owner, std::vector(kEllipseSides, Style::AlongDirection)) {}

void ZAXSkuEllipseManip::SetEllipse(const ZAXEllipseData& ellipse) {
  const auto axis = [&](ZAXMathDirection2D direction, double radius) {
    return Axis{direction, radius, {ellipse.center + direction * radius, ellipse.center - direction * radius}};
  };
  const ZAXMathDirection2D major = Direction(ellipse.majorAxis);
  const ZAXMathDirection2D minor = major.x < 0 ? -Perpendicular(major) : Perpendicular(major);
  const double radius = ellipse.majorAxis.Norm();
  _axes = {axis(major, radius), axis(minor, radius * ellipse.ratio)};
  for (int side = 1; side <= kEllipseSides; ++side) SetTranslationDirection(side, _axes[AxisOf(side)].direction);
  Show();
}

void ZAXSkuEllipseManip::Follow(int handle, ZAXMathVector2D translation) {
  Axis& axis = _axes[AxisOf(handle)];
  axis.ends[1 - EndOf(handle)] -= translation;
  axis.radius += Dot(EndOf(handle) == 0 ? translation : -translation, axis.direction);
  if (axis.radius < 0) {
    axis.direction = -axis.direction;
    axis.radius = -axis.radius;
  }
}

void ZAXSkuEllipseManip::BuildRep() {
  for (int side = 1; side <= kEllipseSides; ++side) {
    const ZAXMathPoint2D middle = _axes[AxisOf(side)].ends[EndOf(side)];
    const Axis& across = _axes[1 - AxisOf(side)];
    const ZAXMathVector2D half = across.direction * across.radius;
    Figure(side, Look(IsHighlighted())).AddLine(middle + half, middle - half);
  }
}
