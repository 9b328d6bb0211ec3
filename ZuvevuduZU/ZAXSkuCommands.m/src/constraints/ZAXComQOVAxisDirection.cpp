#include "constraints/ZAXSkuAlignPointsServices.h"
#include "host/frame.h"

// Turns the selected lines and ellipses along one of the sketch's axes or, when there are none, lines up the points.
class ZAXComQOVAxisDirection : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVAxisDirection, ZAXStateCommand)
  using Services = ZAXSkuAlignPointsServices;
  using Direction = Services::Direction;

  ZAXComQOVAxisDirection(ZAXString name, Direction direction) : Super(std::move(name)), _direction(direction) {}

  void Activate(ZAXActivation activation) override;

 private:
  void ConstrainCurve(const ZAXI2DCurve_var& curve);
  void AlignPoints(Services::Points points);

  Direction _direction;
  ZAXISketch_var _sketch;
};

void ZAXComQOVAxisDirection::Activate(ZAXActivation) {
  RequestDelayedDestruction();
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!_sketch) return;

  auto curves = CurrentSelection().GetLeaves<ZAXI2DCurve>();
  std::erase_if(curves,
                [](const ZAXI2DCurve_var& curve) { return !curve.Is<ZAXI2DLine>() && !curve.Is<ZAXI2DEllipse>(); });
  for (const auto& curve : curves) ConstrainCurve(curve);
  const auto points = CurrentSelection().GetLeaves<ZAXI2DPoint>();
  if (curves.empty() && !points.empty()) AlignPoints(points);
  _sketch->Update();
}

void ZAXComQOVAxisDirection::ConstrainCurve(const ZAXI2DCurve_var& curve) {
  const auto block = curve.As<ZAXIBloc>();
  // The sketch's own axes and linked geometry cannot turn: a direction would only make the sketch inconsistent.
  if (!block || !curve->IsModifiable()) return;
  const auto axes = _sketch->GetAxisSystem();
  const bool isHorizontal = _direction == Direction::Horizontal;
  const auto ownAxis = isHorizontal ? axes->GetHDirection() : axes->GetVDirection();
  const auto otherAxis = isHorizontal ? axes->GetVDirection() : axes->GetHDirection();
  // The axis may have been picked first or second when the relation was made.
  const auto isTo = [](const auto& relation, const auto& axis) {
    return relation->GetElement(1) == axis || relation->GetElement(2) == axis;
  };
  // What holds it along the other direction: parallel to the other axis, or perpendicular to its own.
  const auto holdsAcross = [&](const ZAXI2DConstraint_var& relation) {
    return (relation->GetCstType() == ZAXCstType::Parallel && isTo(relation, otherAxis)) ||
           (relation->GetCstType() == ZAXCstType::Perpendicular && isTo(relation, ownAxis));
  };
  const Cst wanted = Services::ConstraintOf(_direction);
  bool hasDirection = false;
  for (const auto& constraint : block->ListConstraints()) {
    if (constraint->GetCreationCode() == wanted) {
      hasDirection = true;
    } else if (holdsAcross(constraint)) {
      ZAXSkmRestrictedServices::Delete(constraint);
    }
  }
  // A second one would only hold it twice.
  if (!hasDirection) ZAXSketchFactoryToolbox::CreateConstraint(wanted, curve);
}

void ZAXComQOVAxisDirection::AlignPoints(Services::Points points) {
  Services::DisplayEmptyAlignWarning(Services::FilterAlignablePoints(points), *this);
  if (points.empty()) return;
  if (const auto line = Services::CreateHVLine(_sketch, points.front(), _direction)) {
    const bool keep = AreRelationsEnabled();
    Services::CreateAlignConstraints(_sketch, line, points, keep, /*deleteLine=*/true);
  }
}

class ZAXComQOVHorizontal : public ZAXComQOVAxisDirection {
  ZAX_CLASS(ZAXComQOVHorizontal, ZAXComQOVAxisDirection)
  ZAX_RESOURCES(ZAXComQOVHorizontal)

  ZAXComQOVHorizontal() : Super("ZAXComQOVHorizontalImpl", Direction::Horizontal) {}
};

class ZAXComQOVVertical : public ZAXComQOVAxisDirection {
  ZAX_CLASS(ZAXComQOVVertical, ZAXComQOVAxisDirection)
  ZAX_RESOURCES(ZAXComQOVVertical)

  ZAXComQOVVertical() : Super("ZAXComQOVVerticalImpl", Direction::Vertical) {}
};

ZAX_COMMAND(ZAXComQOVHorizontal)
ZAX_COMMAND(ZAXComQOVVertical)
