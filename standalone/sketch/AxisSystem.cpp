/*
 * Builds the absolute axis system from one point at the origin and two lines along the unit
 * vectors. The local classes differ from ordinary points and lines in that they report themselves
 * as axis system parts and as construction elements.
 */
#include "standalone/sketch/AxisSystem.h"

#include "standalone/sketch/Sketch.h"

namespace model {
namespace {

class OriginPoint : public Point {
 public:
  explicit OriginPoint(Sketch& sketch) : Point(sketch, ZAXMathO2D, ElementType("2DAxis_Origin"), "Origin") {}

  bool IsOfAxisSystem() const override { return true; }
  EltType GetEltType() const override { return EltType::Construction; }
};

class AxisLine : public Line, public virtual ZAXI2DDirection {
 public:
  // The name serves twice: "HDirection" gives the type "2DAxis_HDirection" and the stem
  // "HDirection".
  AxisLine(Sketch& sketch, geometry::Vector direction, const ZAXString& name)
      : Line(sketch, {ZAXMathO2D, direction}, ElementType("2DAxis_" + name), name) {}

  bool IsOfAxisSystem() const override { return true; }
  EltType GetEltType() const override { return EltType::Construction; }
};

}  // namespace

AxisSystem::AxisSystem(Sketch& sketch)
    : Feature(sketch, FeatureType("2DAxis"), "AbsoluteAxis"),
      _origin(sketch.Add<OriginPoint>()),
      _h(sketch.Add<AxisLine>(ZAXMathI2D, "HDirection")),
      _v(sketch.Add<AxisLine>(ZAXMathJ2D, "VDirection")) {
  _origin->SetAlias("Origin");
  _h->SetAlias("HDirection");
  _v->SetAlias("VDirection");
}

}  // namespace model
