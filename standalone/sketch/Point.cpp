/*
 * Moves and copies sketch points, and clears away construction points once no curve needs them. A
 * refused position, not finite or on a point that cannot change, leaves the point untouched and
 * answers false.
 */
#include "standalone/sketch/Point.h"

#include "standalone/geometry/Curve.h"
#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

const ZAXMetaClass& kPointType = ElementType("2DPoint");

}  // namespace

Point::Point(Sketch& sketch, ZAXMathPoint2D position) : Point(sketch, position, kPointType, "Point") {}

bool Point::SetPosition(ZAXMathPoint2D position) {
  if (!CanChange() || !IsFinite(position)) return false;
  MoveTo(position);
  return true;
}

bool Point::HasCurves() const {
  bool used = false;
  ForEachUser([&](Feature& user) {
    const Element* element = user.AsElement();
    used = used || (element && element->IsCurve() && element->GetKind() != Kind::Tangent);
  });
  return used;
}

void Point::DropIfUnused() {
  if (IsSpare()) Delete();
}

// Constraints and other users may remain on a spare point. They pass to a successor within the
// resolution, before the deletion, so that they keep an input; with a successor farther off, the
// point stays for them.
void Point::YieldTo(Point& successor) {
  if (!IsSpare()) return;
  if (successor.DistanceTo(GetPosition()) <= geometry::kResolution) {
    for (const auto& user : Users()) {
      if (!user->IsNull()) user->ReplaceInput(*this, successor);
    }
    Delete();
  } else if (UseCount() == 0) {
    Delete();
  }
}

Handle<Element> Point::Copy(Features) const { return Owner().Add<Point>(GetPosition()); }

Handle<Element> Point::CopyMoved(Features, const ZAXMathTransformation2D& similarity) const {
  return Owner().Add<Point>(similarity * GetPosition());
}

}  // namespace model
