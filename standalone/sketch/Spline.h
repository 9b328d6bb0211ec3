#pragma once

#include "standalone/geometry/FreeForms.h"
#include "standalone/sketch/Curve.h"

namespace model {

class TangentLine;

class ControlPoint : public Point, public virtual ZAXI2DCstPoint {
 public:
  ControlPoint(Sketch& sketch, ZAXMathPoint2D position);

  // Of unit length.
  std::optional<geometry::Vector> Tangent() const { return _imposed->tangent; }
  // Positive to the left of the tangent, so it turns with that.
  std::optional<double> Curvature() const { return _imposed->curvature; }

  ZAXI2DDirection_var GetTangent() const override;
  bool SetTangent(ZAXMathVector2D direction) override;
  void RemoveTangent() override;
  std::optional<ZAXMathVector2D> GetCurvature() const override;
  bool SetCurvature(std::optional<ZAXMathVector2D> curvature) override;
  ZAXISpecObject_var GetFather() const override;
  void TransformOwn(const ZAXMathTransformation2D& similarity) override;

 protected:
  Handle<Element> Copy(Features inputs) const override;
  Handle<Element> CopyMoved(Features inputs, const ZAXMathTransformation2D& similarity) const override {
    return Element::CopyMoved(std::move(inputs), similarity);
  }

 private:
  struct Imposed {
    std::optional<geometry::Vector> tangent;
    std::optional<double> curvature;
    bool operator==(const Imposed&) const = default;
  };

  Journaled<Imposed> _imposed;
};

// Shows the tangent of its control point as a short line, and takes constraints for it.
class TangentLine : public Curve, public virtual ZAXI2DDirection {
 public:
  TangentLine(Sketch& sketch, ControlPoint& anchor);

  ControlPoint& Anchor() const { return *Input<ControlPoint>(kFirstOwnSlot); }

  geometry::Curve BuildSupport(const Values& values) const override;
  ZAXMathLine2D GetLineData() const override { return {Anchor().GetPosition(), Shape().TangentAt(0)}; }
  // Only the direction counts.
  bool SetLineData(ZAXMathPoint2D origin, ZAXMathVector2D direction) override;
  ZAXISpecObject_var GetFather() const override { return &Anchor(); }
  // It belongs to its own point and to no other.
  void ReplaceInput(const Feature& /*input*/, Feature& /*replacement*/) override { Delete(); }

 protected:
  void OnInputDeleted(Feature& /*input*/) override { Delete(); }
  void OnDeleted() override { Anchor().RemoveTangent(); }
};

// Its own inputs are its control points.
class Spline : public Curve, public virtual ZAXI2DSplineCurve {
 public:
  static constexpr std::size_t kFewestPoints = 2;

  Spline(Sketch& sketch, Features inputs, bool periodic = false);

  std::vector<ControlPoint*> ControlPoints() const;
  // What the support is built from.
  std::vector<geometry::SplinePoint> SplinePoints(const Values& values) const;
  geometry::Curve BuildSupport(const Values& values) const override;

  ZAXList<ZAXI2DCstPoint_var> GetControlPoints() const override;
  bool AddControlPoint(const ZAXI2DCstPoint_var& point) override;
  bool InsertControlPoint(int after, const ZAXI2DCstPoint_var& point) override;
  bool RemoveControlPoint(const ZAXI2DCstPoint_var& point) override;
  bool IsPeriodic() const override { return *_periodic; }
  bool SetPeriodic(bool periodic) override;

 protected:
  Point* NaturalEnd(Side side) const override;
  bool CanBeDefinedBy(const Point& point) const override { return dynamic_cast<const ControlPoint*>(&point); }
  void OnInputDeleted(Feature& input) override;
  Handle<Element> Copy(Features inputs) const override;

 private:
  std::size_t PointCount() const { return Inputs().size() - kFirstOwnSlot; }
  // False when it is no control point, or one that cannot be spared.
  bool TakeOut(const Feature& point);

  Journaled<bool> _periodic;
};

}  // namespace model
