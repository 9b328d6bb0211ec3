// Turns elements of a sketch into the variables of a system, and a solution back into the elements.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "standalone/constraint/Definition.h"
#include "standalone/geometry/Curve.h"
#include "standalone/solver/Shapes.h"

namespace constraint {

using Numbers = std::span<const double>;
using Direction = std::function<solver::Vec(const solver::Values&)>;

struct NumbersHash {
  std::size_t operator()(const std::vector<double>& numbers) const;
};

// The variables of one element.
struct Body {
  // A point that the support passes through whatever the values.
  struct Passage {
    solver::Point point;
    std::optional<double> parameter;  // if that is always the same
    solver::Variable tangentAngle = solver::kNone;
  };

  solver::Point AsPoint() const { return anchors.front(); }  // of a circle or a conic, the centre or the apex
  const solver::Line& AsLine() const { return std::get<solver::Line>(curve); }
  model::Curve& AsCurve() const { return static_cast<model::Curve&>(*element); }
  solver::Variable Radius() const { return lengths.front(); }
  std::vector<solver::Variable> SupportVariables() const;
  // Those of its ends too.
  std::vector<solver::Variable> Variables() const;
  // `near` as for a free form's shaper.
  geometry::Curve Support(Numbers numbers, Numbers near = {}) const;
  // Of a free form: its support as the curve builds it, with the limits that it gives.
  geometry::Curve BuiltSupport(Numbers numbers, Numbers near = {}) const;

  Geometry element;
  Kind kind = Kind::Point;
  bool isMobile = true;
  solver::Curve curve;
  // These three define the support.
  std::vector<solver::Point> anchors;
  std::vector<solver::Variable> lengths;
  std::vector<solver::Variable> angles;
  // What else the support depends on: the curves that it is built on, the offset of an unlimited line.
  std::vector<solver::Variable> inputs;
  // Limits that merely lie on the support.
  std::vector<solver::Point> ends;
  std::vector<Passage> passages;
  // Of a free form: its support, and where one that follows nothing has been carried.
  std::function<geometry::Curve(Numbers, Numbers near)> buildSupport;
  std::function<ZAXMathTransformation2D(Numbers)> motion;
  // Of a free form, once they are known: the variables of its support, and the supports last built, by their values.
  // Curves built on other curves ask for the same ones again and again.
  std::optional<std::vector<solver::Variable>> shapeVariables;
  mutable std::unordered_map<std::vector<double>, geometry::Curve, NumbersHash> built;
};

inline ZAXMathPoint2D PositionOf(solver::Point point, Numbers numbers) { return {numbers[point.x], numbers[point.y]}; }
inline ZAXMathPoint2D PositionOf(const solver::Vec& position) { return {position.x.value, position.y.value}; }

class Translation {
 public:
  Translation() = default;
  Translation(const Translation&) = delete;

  // Made at the first request, with the bodies it is built on and the equations that its shape implies.
  const Body& BodyOf(const Geometry& element);
  const Body* Find(const model::Element& element) const;

  ZAXMathPoint2D Position(solver::Point point) const { return PositionOf(point, system.numbers); }

  // A new variable for the place on the curve that is nearest to a position.
  // It slides `ease` times as readily as a point moves.
  solver::Variable AddParameter(const Body& curve, ZAXMathPoint2D near, double ease = 10);
  // A new variable that follows the foot of a point.
  solver::Variable AddFoot(const Body& curve, solver::Point point);
  void PutOn(const Body& curve, solver::Point point);
  // At a point that is put on the curve, or is one of its own.
  Direction TangentAt(const Body& curve, solver::Point point);

  // Ask that a solution leave these as they are, if it can. Of radii that is always asked.
  void KeepLength(const Body& body);
  void KeepDirection(const Body& line);
  void KeepSupport(const Body& body);
  void KeepWhole(const Body& body);

  // The arc whose two ends these points are; null if none.
  const Body* ArcEndedBy(const Body& a, const Body& b) const;
  // Its ends are no longer kept apart.
  void LetEndsMeet(const Body& arc);

  // Gives the elements the values that their variables have now, where those differ from before.
  void Apply(Numbers before) const;
  // The supports that trial shapes were last cut from.
  geometry::SampledSupports& Supports() const { return _supports; }

  solver::System system;

 private:
  solver::Variable AddVariable(const Body& body, double value, double size = 1);
  solver::Variable AddRadius(const Body& body, double value);
  solver::Point AddPoint(const Body& body, model::Point* point, ZAXMathPoint2D position);
  solver::Variable ParameterOf(const Body& curve, solver::Point point);

  void ShapePoint(Body& body);
  void ShapeLine(Body& body);
  void ShapeCentered(Body& body);
  void AddEnds(Body& body);
  void PinEnds(const Body& body, const std::vector<solver::Point>& ends);
  void ShapeFreeForm(Body& body);
  void ShapeFromInputs(Body& body);
  void ShapeRigid(Body& body);
  void AddPassages(Body& body);

  std::deque<Body> _bodies;
  std::unordered_map<const model::Element*, const Body*> _bodyOf;
  std::map<std::pair<const Body*, solver::Variable>, solver::Variable> _parameters;
  // Enough for a chain of curves built on each other, while the trials for one variable rebuild some of them.
  mutable geometry::SampledSupports _supports{32};
};

}  // namespace constraint
