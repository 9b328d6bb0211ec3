/*
 * Collects the variables, equations and preferences that a solve works on, and takes derivatives
 * of formulas by walking a tape backwards. Begin sets the source that later equations and held
 * variables carry. Every equation passes through AddEquation, which turns angles into distances
 * and tests the residual at the present numbers, so the variables need their values first. The
 * largest magnitude seen so far sets the tolerance of that test.
 */
#include "standalone/solver/System.h"

#include <algorithm>
#include <numbers>

namespace solver {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// Converts to the largest index, so the bounds check on a row fails for it.
constexpr std::size_t kNoPreference = -1;

// A variable's own value, told apart from other measures.
struct ValueOf {
  Real operator()(const Values& values) const { return values[variable]; }

  Variable variable;
};

// Sorts by variable and adds up repeats in place: slopes 1 and 4 of variable 2 and 3 of variable 0
// become 3 for 0 and 5 for 2.
void MergeSlopes(std::vector<Slope>& gradient) {
  std::ranges::sort(gradient, {}, &Slope::variable);
  std::size_t count = 0;
  for (const Slope slope : gradient) {
    if (count > 0 && gradient[count - 1].variable == slope.variable) {
      gradient[count - 1].value += slope.value;
    } else {
      gradient[count++] = slope;
    }
  }
  gradient.resize(count);
}

}  // namespace

// The minimum lets an empty tape grow, as twice zero would stay zero.
void Tape::Grow() { _entries.resize(std::max<std::size_t>(64, 2 * _entries.size())); }

// Passes slopes from the result down to the variables. One backward pass is enough only if
// operands stand before the entries that use them.
void TakeGradient(const Real& result, Tape& tape, std::vector<Slope>& gradient) {
  struct Influence {
    double slope = 0;
    bool reached = false;  // even with a slope of zero, so that a formula always lists the same variables
  };
  static thread_local std::vector<Influence> influences;
  influences.assign(result.entry + 1, {});
  // A result without a tape is constant: nothing is reached and the gradient stays empty.
  if (result.tape) influences.back() = {1, true};

  gradient.clear();
  for (int i = result.entry; i >= 0; --i) {
    const auto [slope, reached] = influences[i];
    if (!reached) continue;
    const TapeEntry& entry = tape[i];
    if (entry.first == kNone) {
      gradient.push_back({entry.second, slope});
      continue;
    }
    // The two operands are added one after the other, so an entry that uses the same operand twice
    // gets both shares.
    influences[entry.first] = {influences[entry.first].slope + slope * entry.byFirst, true};
    if (entry.second != kNone)
      influences[entry.second] = {influences[entry.second].slope + slope * entry.bySecond, true};
  }
  tape.clear();
  MergeSlopes(gradient);
}

Variable System::Add(double value, double unit) {
  numbers.push_back(value);
  units.push_back(unit);
  _extent = std::max(_extent, std::abs(value));
  return static_cast<Variable>(numbers.size()) - 1;
}

double System::DifferenceStep(Variable variable, double proposed) {
  if (_steps.size() <= static_cast<std::size_t>(variable)) _steps.resize(variable + 1, 0);
  if (_steps[variable] == 0) _steps[variable] = proposed;
  return _steps[variable];
}

void System::Begin(Source source) {
  _source = source;
  _sourceViolated = false;
}

void System::RequireAngle(Measure measure, double target, double period) {
  AddEquation({std::move(measure), target, period}, Quantity::Angle);
}

void System::Drive(Measure measure, double value, Quantity quantity) {
  // Comes before AddEquation, whose tolerance must already allow for the target: 1e6 raises it to
  // about 2.1e-9.
  _extent = std::max(_extent, std::abs(value));
  const double period = quantity == Quantity::Angle ? kFullTurn : 0;
  AddEquation({.measure = std::move(measure), .target = value, .period = period, .isDimension = true}, quantity);
}

void System::Hold(Variable variable) {
  if (units[variable] > 0) held.push_back({variable, _source});
}

void System::Prefer(Measure measure, double value, Quantity quantity) {
  const bool angular = quantity == Quantity::Angle;
  // Taken before the measure is moved away below.
  const double scale = angular ? LeverOf(measure) : 1;
  preferences.push_back({std::move(measure), value, angular ? kFullTurn : 0, scale});
}

void System::Prefer(Variable variable, double value) {
  if (units[variable] == 0) return;
  const double scale = 1 / units[variable];
  if (_keeping.size() <= static_cast<std::size_t>(variable)) _keeping.resize(variable + 1, kNoPreference);
  std::size_t& row = _keeping[variable];
  // The preferences may have been cleared or taken away since.
  const auto isSame = [&](const Equation& kept) {
    const auto* measure = kept.measure.target<ValueOf>();
    return measure && measure->variable == variable && kept.target == value && kept.scale == scale;
  };
  // Only the latest preference of a variable is compared: values 5, 5 give one of weight 2, but 5,
  // 7, 5 give three.
  if (row < preferences.size() && isSame(preferences[row])) {
    ++preferences[row].weight;
    return;
  }
  row = preferences.size();
  preferences.push_back({ValueOf{variable}, value, 0, scale});
}

void System::KeepIfFree(Measure length) {
  constexpr double kWeight = 1e-3;
  Keep(std::move(length));
  // Relies on Keep having just appended its preference at the back.
  preferences.back().scale *= kWeight;
}

void System::Keep(Measure measure, Quantity quantity) {
  const double value = Evaluate(measure);
  Prefer(std::move(measure), value, quantity);
}

void System::AddEquation(Equation equation, Quantity quantity) {
  equation.source = _source;
  if (quantity == Quantity::Angle) equation.scale = LeverOf(equation.measure);
  _sourceViolated |= std::abs(equation.Residual(Current()).value) > 100 * Tolerance();
  equations.push_back(std::move(equation));
}

// The least movement that changes the angle by one radian.
double System::LeverOf(const Measure& angle) const {
  static thread_local Tape tape;
  static thread_local std::vector<Slope> gradient;
  TakeGradient(angle({numbers, &tape}), tape, gradient);
  double square = 0;
  // Slopes of 0.03 and 0.04 at unit 1 give a square of 0.0025, hence a lever of 20. Constants have
  // unit 0 and add nothing.
  for (const auto [variable, slope] : gradient) square += slope * slope * units[variable] * units[variable];
  constexpr double kNoSlope = 1e-8;
  return square > kNoSlope * kNoSlope ? 1 / std::sqrt(square) : 1;
}

}  // namespace solver
