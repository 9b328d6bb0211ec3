// The curves that a few numbers define.
#pragma once

#include "standalone/sketch/Curve.h"

namespace model {

struct Numbers {
  geometry::Point origin;              // a point of a line, a centre, the apex of a parabola
  geometry::Vector axis = ZAXMathI2D;  // of unit length; a circle has none
  double major = 0;                    // the radius, the major radius, the focal distance of a parabola
  double minor = 0;
  int sense = 1;  // -1: clockwise

  bool operator==(const Numbers&) const = default;
};

// None for data that define no such curve.
std::optional<Numbers> LineNumbers(geometry::Point origin, geometry::Vector direction);
std::optional<Numbers> NumbersOf(const geometry::Circle& circle);
std::optional<Numbers> NumbersOf(const ZAXEllipseData& data);
std::optional<Numbers> NumbersOf(const ZAXParabolaData& data);
std::optional<Numbers> NumbersOf(const ZAXHyperbolaData& data);

geometry::Curve SupportOf(Kind kind, const Numbers& numbers);

class AnalyticCurve : public Curve {
 public:
  // Where it has points that say more (the ends of a line, a centre point), those count.
  Numbers GetNumbers(const Values& values = {}) const { return WithPoints(*_numbers, values); }
  // Moves none of its points.
  void SetNumbers(const Numbers& numbers) { Assign(_numbers, numbers); }

  geometry::Curve BuildSupport(const Values& values) const override { return SupportOf(GetKind(), GetNumbers(values)); }
  void TransformOwn(const ZAXMathTransformation2D& similarity) override;

 protected:
  AnalyticCurve(Sketch& sketch, Kind kind, const ZAXMetaClass& type, std::string_view stem, const Numbers& numbers,
                Features inputs)
      : Curve(sketch, kind, type, stem, std::move(inputs)), _numbers(numbers) {}

  virtual Numbers WithPoints(Numbers numbers, const Values& /*values*/) const { return numbers; }
  // Where the similarity takes them.
  Numbers Moved(const Numbers& numbers, const ZAXMathTransformation2D& similarity) const;
  // A new curve of this kind with these numbers, on `inputs`.
  virtual Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const = 0;
  Handle<Element> Copy(Features inputs) const final { return CopyWith(GetNumbers(), std::move(inputs)); }
  // Made where it goes.
  Handle<Element> CopyMoved(Features inputs, const ZAXMathTransformation2D& similarity) const final {
    return CopyWith(Moved(GetNumbers(), similarity), std::move(inputs));
  }
  // Takes the numbers, but for their sense, and moves the centre point.
  bool Redefine(std::optional<Numbers> numbers);
  bool RedefineCarryingLimits(const std::optional<Numbers>& numbers);
  void KeepShape() override { SetNumbers(GetNumbers()); }

 private:
  Journaled<Numbers> _numbers;
};

// With two limits it runs from one to the other; with one it passes through that in its own direction.
class Line : public AnalyticCurve, public virtual ZAXI2DLine {
 public:
  Line(Sketch& sketch, const Numbers& numbers, Features inputs = {});

  geometry::Curve BuildShape(const Values& values) const override;
  ZAXMathLine2D GetLineData() const override;
  bool SetLineData(ZAXMathPoint2D origin, ZAXMathVector2D direction) override;

 protected:
  Line(Sketch& sketch, const Numbers& numbers, const ZAXMetaClass& type, std::string_view stem)
      : AnalyticCurve(sketch, Kind::Line, type, stem, numbers, {}) {}

  Numbers WithPoints(Numbers numbers, const Values& values) const override;
  Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const override;
};

class CenteredCurve : public AnalyticCurve, public virtual ZAXI2DCenteredCurve {
 public:
  static constexpr std::size_t kCenterSlot = kFirstOwnSlot;

  Point* CenterPoint() const override { return Input<Point>(kCenterSlot); }

  ZAXEllipseData GetEllipseData() const override;
  bool IsDirect() const override { return GetNumbers().sense > 0; }
  ZAXI2DPoint_var GetCenterPoint() const override { return CenterPoint(); }
  ZAXI2DPoint_var GetOrCreateCenterPoint() override;
  bool SetCenterPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced) override {
    return SetPointInput(kCenterSlot, point, replaced);
  }
  bool Complement() override;

 protected:
  using AnalyticCurve::AnalyticCurve;

  Numbers WithPoints(Numbers numbers, const Values& values) const override;
};

class Circle : public CenteredCurve, public virtual ZAXI2DCircle {
 public:
  Circle(Sketch& sketch, const Numbers& numbers, Features inputs = {});

  double GetRadius() const override { return GetNumbers().major; }
  bool SetCircleData(ZAXMathPoint2D center, double radius) override {
    return Redefine(NumbersOf(geometry::Circle{center, radius}));
  }

 protected:
  Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const override;
};

class Ellipse : public CenteredCurve, public virtual ZAXI2DEllipse {
 public:
  Ellipse(Sketch& sketch, const Numbers& numbers, Features inputs = {});

  bool SetEllipseData(const ZAXEllipseData& data) override { return RedefineCarryingLimits(NumbersOf(data)); }

 protected:
  Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const override;
};

class Parabola : public AnalyticCurve, public virtual ZAXI2DParabola {
 public:
  Parabola(Sketch& sketch, const Numbers& numbers, Features inputs = {});

  ZAXParabolaData GetParabolaData() const override;
  bool SetParabolaData(const ZAXParabolaData& data) override { return RedefineCarryingLimits(NumbersOf(data)); }

 protected:
  Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const override;
};

class Hyperbola : public AnalyticCurve, public virtual ZAXI2DHyperbola {
 public:
  Hyperbola(Sketch& sketch, const Numbers& numbers, Features inputs = {});

  ZAXHyperbolaData GetHyperbolaData() const override;
  bool SetHyperbolaData(const ZAXHyperbolaData& data) override { return RedefineCarryingLimits(NumbersOf(data)); }

 protected:
  Handle<Element> CopyWith(const Numbers& numbers, Features inputs) const override;
};

}  // namespace model
