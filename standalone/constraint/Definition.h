// What a constraint says, apart from the feature that holds it.
#pragma once

#include "host/constraint.h"
#include "standalone/sketch/Curve.h"

namespace constraint {

using Geometry = Handle<model::Element>;

// From the simplest to the most general.
enum class Kind { Point, Line, Circle, Ellipse, Parabola, Hyperbola, FreeForm };
Kind KindOf(const Geometry& element);

// A constraint keeps its elements on the sides where it finds them, so sides are not stored and survive any
// transformation of the geometry. This is the little that cannot be read from the geometry.
struct Placement {
  bool operator==(const Placement&) const = default;

  // Where the elements are to touch, until they first do.
  std::optional<ZAXMathPoint2D> near;
  // The next solve changes sides.
  bool swap = false;
  // An angle's sector, from 1 to 4, the sense in which it turns there, 1 or -1, and the value that the geometry last
  // had. Every constraint has them, so they take no more room than they need.
  std::int8_t sector = 1;
  std::int8_t turn = 1;
  double solvedAngle = 0;
  // What a distance between two circles, or a point and a circle, last had: the sign of the first radius less the
  // second, whether it was measured from the inner one outwards, 1, or across the gap between them, -1, and whether
  // that gap was clear, 1, or overlapping, -1; 0 before the first solve. No transformation changes them, but a circle
  // that jumps may briefly cross the other, or land beside it.
  std::int8_t radiiSide = 0;
  std::int8_t roundSide = 0;
  std::int8_t gapSide = 0;
};

struct Definition : Placement {
  Cst type = Cst::Fix;
  // A distance's third is the line along which it is measured. An angle on a lone arc is its sweep.
  std::vector<Geometry> elements;
};

std::vector<Cst> AllTypes();
inline bool IsDimension(Cst type) { return Get2DCstGenericType(type) == ZAX2DCstGenericType::Dimension; }

// Whether the type can be put on these elements, in this order.
bool Suits(Cst type, const std::vector<Geometry>& elements);

// The points that a curve passes through by its own definition.
ZAXList<Geometry> OwnPointsOn(const Geometry& curve);
// What constraints of these types tie to the element, oldest first.
ZAXList<Geometry> PartnersOf(const Geometry& element, std::initializer_list<Cst> types);

}  // namespace constraint
