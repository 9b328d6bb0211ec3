#include "standalone/solver/Independence.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace solver {
namespace {

constexpr double kHolds = 1e-6;
constexpr double kRounding = 1e-13;
constexpr double kDependent = 1e-7;
// An equation that all but follows from the others would hold the geometry too loosely.
constexpr double kFirm = 1e-3;
constexpr double kNoChange = 1e-6;

}  // namespace

Independence::Independence(const System& system) : _system(system) {
  for (const Row& row : TakeNews().rows) {
    if (Row rest = Reduced(row); std::abs(rest.pivot.value) > kDependent) Push(std::move(rest));
  }
}

bool Independence::Admit() {
  const News news = TakeNews();
  if (MaxNorm(news.residuals) > kHolds) return false;

  const std::size_t rank = _rows.size();
  const bool isSound = std::ranges::all_of(news.rows, [&](const Row& row) {
    Row rest = Reduced(row);
    const double slope = std::abs(rest.pivot.value);
    if (slope <= kDependent) return std::abs(rest.change) < kNoChange;
    Push(std::move(rest));
    return slope >= kFirm;
  });
  if (isSound && _rows.size() > rank + news.variables) return true;
  Truncate(rank);
  return false;
}

Independence::News Independence::TakeNews() {
  News news;
  news.variables =
      std::ranges::count_if(std::span(_system.units).subspan(_sums.size()), [](double u) { return u > 0; });
  _sums.resize(_system.numbers.size());
  _rowOfPivot.resize(_system.numbers.size(), kNone);

  std::map<Source, double> changes;
  Jacobian jacobian;
  for (; _seenEquations < _system.equations.size(); ++_seenEquations) {
    const Equation& equation = _system.equations[_seenEquations];
    jacobian.Clear();
    news.residuals.push_back(jacobian.AddRow(equation, _system.numbers, _system.units));
    Row& row = news.rows.emplace_back();
    for (std::size_t i = 0; i < jacobian.columns.size(); ++i)
      row.slopes.push_back({jacobian.columns[i], jacobian.values[i]});
    if (equation.isDimension) {
      row.change = changes.emplace(equation.source, std::uniform_real_distribution(1.0, 3.0)(_random)).first->second;
    }
  }
  for (; _seenHeld < _system.held.size(); ++_seenHeld) news.rows.push_back({{{_system.held[_seenHeld].variable, 1}}});
  return news;
}

// What is left of the row once the pivots have been eliminated from it, oldest first.
Independence::Row Independence::Reduced(const Row& row) {
  Row rest{.change = row.change};
  std::vector<Variable> touched;
  std::set<int> pending;
  const auto add = [&](const Row& other, double factor) {
    for (const auto [variable, value] : other.slopes) {
      if (_sums[variable] == 0) {
        touched.push_back(variable);
        if (_rowOfPivot[variable] != kNone) pending.insert(_rowOfPivot[variable]);
      }
      _sums[variable] += factor * value;
    }
  };

  add(row, 1);
  for (; !pending.empty(); pending.erase(pending.begin())) {
    const Row& earlier = _rows[*pending.begin()];
    double& sum = _sums[earlier.pivot.variable];
    if (std::abs(sum) > kRounding) {
      const double factor = -sum / earlier.pivot.value;
      add(earlier, factor);
      rest.change += factor * earlier.change;
    }
    sum = 0;
  }
  for (const Variable variable : touched) {
    const Slope slope{variable, std::exchange(_sums[variable], 0)};
    if (std::abs(slope.value) <= kRounding) continue;
    rest.slopes.push_back(slope);
    if (std::abs(slope.value) > std::abs(rest.pivot.value)) rest.pivot = slope;
  }
  return rest;
}

void Independence::Push(Row row) {
  _rowOfPivot[row.pivot.variable] = static_cast<int>(_rows.size());
  _rows.push_back(std::move(row));
}

void Independence::Truncate(std::size_t rank) {
  for (; _rows.size() > rank; _rows.pop_back()) _rowOfPivot[_rows.back().pivot.variable] = kNone;
}

}  // namespace solver
