// Variables and the equations between them. Lengths are millimetres, angles radians.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "standalone/solver/Real.h"

namespace solver {

struct Point {
  Variable x = kNone;
  Variable y = kNone;

  bool operator==(const Point&) const = default;
};

// What a formula reads its variables from. Without a tape it computes no derivatives.
struct Values {
  Real operator[](Variable variable) const {
    return tape ? Real(numbers[variable], *tape, {kNone, variable, 0, 0}) : Real(numbers[variable]);
  }
  Vec operator[](Point point) const { return {(*this)[point.x], (*this)[point.y]}; }

  std::span<const double> numbers;
  Tape* tape = nullptr;
  // The units of the variables, where derivatives by those of unit 0 are not wanted.
  std::span<const double> units = {};
};

using Measure = std::function<Real(const Values&)>;

// The caller's number for what an equation comes from; solving and diagnosis answer in these.
using Source = int;
// The source of equations that only say what a shape is.
inline constexpr Source kImplied = -1;

enum class Quantity { Length, Angle };

// Holds when `scale * measure` equals `scale * target`. The scale makes that a distance by which something must move.
struct Equation {
  Measure measure;
  double target = 0;
  double period = 0;  // of an angle: whole multiples of it do not count
  double scale = 1;
  Source source = kImplied;
  bool isDimension = false;
  // Of a preference: how many preferences alike it stands for. They weigh together as much as it does.
  double weight = 1;

  Real Residual(const Values& values) const {
    const Real off = measure(values) - target;
    return (period > 0 ? Remainder(off, period) : off) * scale;
  }
};

struct Slope {
  Variable variable;
  double value;
};
// The derivatives of a result that was computed on a tape, by rising variable. The tape is emptied.
void TakeGradient(const Real& result, Tape& tape, std::vector<Slope>& gradient);

class System {
 public:
  // `unit` is the change of the variable that counts as much as moving a point by a millimetre.
  Variable Add(double value, double unit = 1);
  Variable AddConstant(double value) { return Add(value, 0); }
  Point AddPoint(double x, double y, double unit = 1) { return {Add(x, unit), Add(y, unit)}; }

  // What follows comes from this source.
  void Begin(Source source);
  // The measure must be zero.
  void Require(Measure measure) { AddEquation({std::move(measure)}, Quantity::Length); }
  void RequireAngle(Measure measure, double target, double period);
  // A dimension: the measure must have a value that the user may change. Those of one source change together.
  void Drive(Measure measure, double value, Quantity quantity = Quantity::Length);
  // The variable must stay as it is.
  void Hold(Variable variable);
  // Whether something required since Begin does not hold yet.
  bool IsSourceViolated() const { return _sourceViolated; }

  // Among the solutions, one that meets these is preferred.
  void Prefer(Measure measure, double value, Quantity quantity = Quantity::Length);
  // The same again, as for a variable that shapes many curves built on each other, adds to the weight of the first.
  void Prefer(Variable variable, double value);
  void Keep(Measure measure, Quantity quantity = Quantity::Length);
  void Keep(Variable variable) { Prefer(variable, numbers[variable]); }
  // Yields to all other preferences.
  void KeepIfFree(Measure length);

  void KeepPositive(Variable variable) { positives.push_back(variable); }
  // From 0 to 1.
  void KeepFraction(Variable variable) { fractions.push_back(variable); }
  // The points never meet, and pass through each other only if there is no other way.
  void KeepApart(Point a, Point b) { spans.push_back({a, b}); }

  Values Current() const { return {numbers}; }
  double Evaluate(const Measure& measure) const { return measure(Current()).value; }
  // Residuals below this are rounding.
  double Tolerance() const { return 1e-10 + 2e-15 * _extent; }
  // The step of central differences by a variable. The first to ask sets it, so that curves built on each other ask
  // for the same neighbours of what they share, and one can reuse what another has built.
  double DifferenceStep(Variable variable, double proposed);

  // Room for numbers near the system's, which its free forms share to build the neighbours of their shapes: each brings
  // only the numbers that it reads to the values that it is given.
  struct Neighbour {
    std::vector<double> numbers;
    bool isInUse = false;
  };
  const std::shared_ptr<Neighbour>& SharedNeighbour() const { return _neighbour; }

  struct Held {
    Variable variable;
    Source source;
  };
  struct Span {
    Point a;
    Point b;
  };

  std::vector<double> numbers;
  std::vector<double> units;
  std::vector<Equation> equations;
  std::vector<Equation> preferences;
  std::vector<Held> held;
  std::vector<Variable> positives;
  std::vector<Variable> fractions;
  std::vector<Span> spans;
  // The preferences are the user's own wish, which may take the ends of a span past each other.
  bool isDragged = false;

 private:
  void AddEquation(Equation equation, Quantity quantity);
  double LeverOf(const Measure& angle) const;

  std::vector<double> _steps;
  std::shared_ptr<Neighbour> _neighbour = std::make_shared<Neighbour>();
  // By variable: the last preference that it keep its value, if any.
  std::vector<std::size_t> _keeping;
  Source _source = kImplied;
  bool _sourceViolated = false;
  double _extent = 0;
};

}  // namespace solver
