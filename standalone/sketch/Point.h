#pragma once

#include "standalone/sketch/Element.h"

namespace model {

class Point : public Element, public virtual ZAXI2DPoint {
 public:
  Point(Sketch& sketch, ZAXMathPoint2D position);

  void MoveTo(ZAXMathPoint2D position) { Assign(_position, position); }
  // Its own tangent line does not count.
  bool HasCurves() const;
  // Deletes it if it is a construction point that no curve is built on.
  void DropIfUnused();
  // A curve has given it up for `successor`; see ZAXReplacedPoint::Drop.
  void YieldTo(Point& successor);

  ZAXMathPoint2D GetPosition() const override { return *_position; }
  bool SetPosition(ZAXMathPoint2D position) override;
  ZAXMathBox2D Box() const override { return {*_position, *_position}; }
  double DistanceTo(ZAXMathPoint2D position) const override { return Distance(position, *_position); }
  void TransformOwn(const ZAXMathTransformation2D& similarity) override { MoveTo(similarity * *_position); }

 protected:
  Point(Sketch& sketch, ZAXMathPoint2D position, const ZAXMetaClass& type, std::string_view stem)
      : Element(sketch, Kind::Point, type, stem), _position(position) {}

  Handle<Element> Copy(Features inputs) const override;
  Handle<Element> CopyMoved(Features inputs, const ZAXMathTransformation2D& similarity) const override;

 private:
  bool IsSpare() const { return CanChange() && GetEltType() == EltType::Construction && !HasCurves(); }

  Journaled<ZAXMathPoint2D> _position;
};

}  // namespace model
