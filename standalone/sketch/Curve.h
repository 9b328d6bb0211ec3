#pragma once

#include "host/sketch/Curves.h"
#include "standalone/geometry/Curve.h"
#include "standalone/sketch/Point.h"

namespace model {

class ControlPoint;
class Curve;

// Where a curve reads its inputs. These are the model's values; a solver overrides them with its trial ones.
class Values {
 public:
  virtual ~Values() = default;
  virtual geometry::Point PositionOf(const Point& point) const;
  virtual std::optional<geometry::Vector> TangentOf(const ControlPoint& point) const;
  virtual geometry::Curve ShapeOf(const Curve& curve) const;
  // The nearest point of a shape within its limits, which values that are tried again and again may remember.
  virtual geometry::Projection Project(const geometry::Curve& shape, geometry::Point p) const;
  // Where a solver takes differences: the values that these differ from by a little, from which the curves were built
  // just before. A curve may then be built the way it was built from those.
  virtual const Values* Near() const { return nullptr; }
};

enum class Side { Start, End };

// A support, which each kind builds in its own way, cut by up to two limit points. A line is defined by its limits;
// on every other kind they only belong on the support, and it is for the solver to keep them there.
class Curve : public Element, public virtual ZAXI2DCurve {
 public:
  static constexpr std::size_t kStartSlot = 1;
  static constexpr std::size_t kEndSlot = 2;
  static constexpr std::size_t kFirstOwnSlot = 3;

  // Within its limits. Cached; valid until the sketch changes.
  const geometry::Curve& Shape() const;
  virtual geometry::Curve BuildShape(const Values& values) const;
  // The part of a support that was built from the values, between the limits that they place.
  geometry::Curve CutShape(const geometry::Curve& support, const Values& values) const;
  virtual geometry::Curve BuildSupport(const Values& values) const = 0;
  // What its support is built from, which the solver sees as its shape's variables: its own inputs, unless it skips
  // some of them.
  virtual std::vector<Feature*> ShapeInputs() const;
  // Anything but valid only for a conic or a connect curve.
  virtual ZAXDefinitionStatus DefinitionStatus() const { return ZAXDefinitionStatus::Valid; }

  Point* Limit(Side side) const { return Input<Point>(SlotOf(side)); }
  // The limit, or else the point at which the support itself ends.
  Point* EndPoint(Side side) const { return Limit(side) ? Limit(side) : NaturalEnd(side); }
  virtual Point* CenterPoint() const { return nullptr; }
  // Unchecked, and the former point stays.
  void SetLimit(Side side, Point* point);

  // Cached with the shape.
  ZAXMathBox2D Box() const override;
  double DistanceTo(ZAXMathPoint2D position) const override { return Shape().Project(position).distance; }
  void ReplaceInput(const Feature& input, Feature& replacement) override;
  ZAXList<ZAXI2DPoint_var> GetPoints() const override;
  // The points of GetPoints in its order, without a list of them.
  template <class Visit>
  void ForEachPoint(Visit visit) const {
    Point* const start = EndPoint(Side::Start);
    Point* const end = EndPoint(Side::End);
    if (start) visit(*start);
    if (end && end != start) visit(*end);
    const Features& inputs = Inputs();
    for (auto input = inputs.begin(); input != inputs.end(); ++input) {
      auto* const point = dynamic_cast<Point*>(input->Get());
      if (point && point != start && point != end && std::find(inputs.begin(), input, *input) == input) visit(*point);
    }
  }

  ZAXI2DPoint_var GetStartPoint() const override { return EndPoint(Side::Start); }
  ZAXI2DPoint_var GetEndPoint() const override { return EndPoint(Side::End); }
  bool SetStartPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced) override {
    return SetEnd(Side::Start, point, replaced);
  }
  bool SetEndPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced) override {
    return SetEnd(Side::End, point, replaced);
  }
  ZAXI2DPoint_var PlaceStartPoint(ZAXMathPoint2D position) override { return PlaceEnd(Side::Start, position); }
  ZAXI2DPoint_var PlaceEndPoint(ZAXMathPoint2D position) override { return PlaceEnd(Side::End, position); }

  ZAXParamRange GetRange() const override { return {Shape().Limits().first, Shape().Limits().last}; }
  std::optional<double> GetPeriod() const override;
  bool IsClosed() const override { return Shape().IsClosed(); }
  ZAXMathBox2D GetBox() const override { return Box(); }
  ZAXMathPoint2D EvalPoint(double parameter) const override { return Shape().PointAt(parameter); }
  ZAXMathVector2D EvalDerivative(double parameter) const override { return Shape().Evaluate(parameter).d1; }
  double EvalCurvature(double parameter) const override { return Shape().Evaluate(parameter).Curvature(); }
  ZAXCurveProjection Project(ZAXMathPoint2D position, ZAXCurveExtent extent) const override;
  double GetLength(double from, double to) const override { return Shape().Length(from, to); }
  std::optional<double> GetParameterAtLength(double from, double length) const override;
  std::vector<ZAXMathPoint2D> Discretize(ZAXParamRange portion, double sag) const override;

  // The inputs of a curve without operator and limits.
  static Features Unlimited(Features own = {});

 protected:
  using Element::Element;

  static std::size_t SlotOf(Side side) { return side == Side::Start ? kStartSlot : kEndSlot; }
  virtual Point* NaturalEnd(Side /*side*/) const { return nullptr; }
  virtual bool CanBeDefinedBy(const Point& /*point*/) const { return true; }
  // An input is about to go: its own numbers must hold what that told.
  virtual void KeepShape() {}
  static void DropUnusedPoints(const Features& inputs);
  // Puts the point, or none, in a slot.
  bool SetPointInput(std::size_t slot, const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced);
  // Runs `reshape` and, if that succeeds, takes the limits to the parameters that they had.
  bool CarryLimits(const std::function<bool()>& reshape);

  void OnInputDeleted(Feature& input) override;
  void OnDeleted() override;
  void Invalidate() override {
    _shape.reset();
    _box = kUnknownBox;
  }

 private:
  // A point at the very end of the support takes over from the one there; as a limit it could slide along the curve.
  bool ShareNaturalEnd(Side side, Point* point);
  bool SetEnd(Side side, const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced);
  ZAXI2DPoint_var PlaceEnd(Side side, ZAXMathPoint2D position);

  // Not yet worked out: it takes less room than an optional. A box worked out with such a corner is worked out again.
  static constexpr ZAXMathBox2D kUnknownBox{{std::numeric_limits<double>::quiet_NaN(), 0}, {}};

  mutable std::optional<geometry::Curve> _shape;
  mutable ZAXMathBox2D _box = kUnknownBox;
};

// The kernel's curve for any curve of a sketch; none for null and for a deleted one.
std::optional<geometry::Curve> ShapeOf(const ZAXBaseUnknown_var& curve);

}  // namespace model
