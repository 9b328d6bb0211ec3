/*
 * Turns a pointer movement into a transformation of a handle's bag. Drag gets from GetStep the
 * step that the manipulation style allows, and MakeStep applies it and notifies the handle's
 * father. In 3D, Drag first lifts both sketch positions into model space.
 */
#include "host/visualization/Handles.h"

namespace {

template <class Transformation>
void MakeStep(ZAXVisuHandle& handle, ZAXPlacedBagRep<Transformation>& bag, const Transformation& step) {
  // The step goes on the left, so it acts after the bag's present placement. The matrix is set
  // before the notification, so that its receiver finds the bag already moved.
  bag.SetMatrix(step * bag.GetMatrix());
  handle.SendNotification(handle.GetFather(), Make<ZAXDragNotification<Transformation>>(step));
}

}  // namespace

ZAXMathTransformation2D ZAX2DVisuHandle::GetStep(ZAXMathPoint2D from, ZAXMathPoint2D to) const {
  switch (GetStyle()) {
    case ZAXManipulationStyle::AlongDirection:
      // Keeps the part of the movement along the direction: with (1, 0), from (2, 1) to (5, 7)
      // gives (3, 0). A direction of another length than one would scale the step by its square.
      return ZAXMathTransformation2D::Translation(_direction * Dot(to - from, _direction));
    case ZAXManipulationStyle::InPlane:
      return ZAXMathTransformation2D::Translation(to - from);
    case ZAXManipulationStyle::AboutPoint:
      return ZAXMathTransformation2D::Rotation(_pivot, (from - _pivot).AngleTo(to - _pivot));
    default:
      return {};
  }
}

void ZAX2DVisuHandle::Drag(const ZAXMathPlane&, ZAXMathPoint2D from, ZAXMathPoint2D to) {
  MakeStep(*this, *_bag, GetStep(from, to));
}

ZAXMathTransformation ZAX3DVisuHandle::GetStep(const ZAXMathPoint& from, const ZAXMathPoint& to) const {
  switch (GetStyle()) {
    case ZAXManipulationStyle::AlongDirection:
      return ZAXMathTransformation::Translation(_direction * Dot(to - from, _direction));
    case ZAXManipulationStyle::InPlane:
      return ZAXMathTransformation::Translation(_plane.EvalVector(_plane.Project(to - from)));
    case ZAXManipulationStyle::AboutLine: {
      const ZAXMathVector before = from - _axis.Project(from);
      const ZAXMathVector after = to - _axis.Project(to);
      // The angle is signed about the axis: from X to Y about Z gives atan2(1, 0), 90 degrees, and
      // the way back gives -90.
      const double angle = std::atan2(Dot(Cross(before, after), _axis.direction), Dot(before, after));
      return ZAXMathTransformation::Rotation(_axis, angle);
    }
    default:
      return {};
  }
}

void ZAX3DVisuHandle::Drag(const ZAXMathPlane& plane, ZAXMathPoint2D from, ZAXMathPoint2D to) {
  MakeStep(*this, *_bag, GetStep(plane.EvalPoint(from), plane.EvalPoint(to)));
}
