#include "standalone/solver/Independence.h"

#include <algorithm>
#include <map>
#include <utility>

namespace solver {
namespace {

constexpr double kHolds = 1e-6;
constexpr double kRounding = 1e-13;
constexpr double kDependent = 1e-7;
// An equation that all but follows from the others would hold the geometry too loosely.
constexpr double kFirm = 1e-3;
constexpr double kNoChange = 1e-6;
// A pivot may be this much less steep than the steepest slope of its row if it is shared by fewer rows.
constexpr double kPivotShare = 0.1;

}  // namespace

Independence::Independence(const System& system) : _system(system) {
  for (const Row& row : TakeNews().rows) {
    if (Row rest = Reduced(row, {}); rest.steepest > kDependent) Keep(std::move(rest));
  }
}

bool Independence::Admit() {
  if (!Holds()) return false;
  const News news = TakeNews();
  if (MaxNorm(news.residuals) > kHolds) return false;

  std::vector<Row> added;
  for (const Row& row : news.rows) {
    Row rest = Reduced(row, added);
    if (rest.steepest <= kDependent) {
      if (std::abs(rest.change) >= kNoChange) return false;
    } else if (rest.steepest < kFirm) {
      return false;
    } else {
      added.push_back(std::move(rest));
    }
  }
  if (std::cmp_less_equal(added.size(), news.variables)) return false;
  for (Row& row : added) Keep(std::move(row));
  return true;
}

// Most proposals that are refused do not hold, which their values alone tell. Their news is taken all the same.
bool Independence::Holds() {
  Vector residuals;
  for (std::size_t i = _seenEquations; i < _system.equations.size(); ++i) {
    residuals.push_back(_system.equations[i].Residual({_system.numbers}).value);
  }
  if (MaxNorm(residuals) <= kHolds) return true;
  TakeNews(/*isSloped=*/false);
  return false;
}

Independence::News Independence::TakeNews(bool isSloped) {
  News news;
  news.variables =
      std::ranges::count_if(std::span(_system.units).subspan(_sums.size()), [](double u) { return u > 0; });
  _sums.resize(_system.numbers.size());
  _rowOfPivot.resize(_system.numbers.size(), kNone);
  _rowsWith.resize(_system.numbers.size());

  std::map<Source, double> changes;
  Jacobian jacobian;
  for (; _seenEquations < _system.equations.size(); ++_seenEquations) {
    const Equation& equation = _system.equations[_seenEquations];
    if (!isSloped) {
      if (equation.isDimension) std::uniform_real_distribution(1.0, 3.0)(_random);  // as many draws as ever
      continue;
    }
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

void Independence::Add(const Row& row, double factor) {
  for (const auto [variable, value] : row.slopes) {
    if (_sums[variable] == 0) _touched.push_back(variable);
    _sums[variable] += factor * value;
  }
}

std::vector<Slope> Independence::Gather() {
  std::vector<Slope> slopes;
  for (const Variable variable : _touched) {
    const Slope slope{variable, std::exchange(_sums[variable], 0)};
    if (std::abs(slope.value) > kRounding) slopes.push_back(slope);
  }
  _touched.clear();
  return slopes;
}

Independence::Row Independence::Reduced(const Row& row, std::span<const Row> pending) {
  Row rest{.change = row.change};
  const auto eliminate = [&](const Row& other) {
    double& sum = _sums[other.pivot.variable];
    if (std::abs(sum) <= kRounding) return;
    const double factor = -sum / other.pivot.value;
    Add(other, factor);
    rest.change += factor * other.change;
    sum = 0;
  };

  Add(row, 1);
  // A kept row holds no other pivot, so only those of the row itself are to be eliminated.
  for (const Slope& slope : row.slopes) {
    if (const int kept = _rowOfPivot[slope.variable]; kept != kNone) eliminate(_rows[kept]);
  }
  for (const Row& other : pending) eliminate(other);
  rest.slopes = Gather();
  ChoosePivot(rest);
  return rest;
}

// The steepest slope, unless one nearly as steep is shared by fewer rows, which keeps the rows short.
void Independence::ChoosePivot(Row& row) const {
  for (const Slope& slope : row.slopes) row.steepest = std::max(row.steepest, std::abs(slope.value));
  std::size_t sharing = 0;
  for (const Slope& slope : row.slopes) {
    if (std::abs(slope.value) < kPivotShare * row.steepest) continue;
    const std::size_t rows = _rowsWith[slope.variable].size();
    if (row.pivot.variable == kNone || rows < sharing) {
      row.pivot = slope;
      sharing = rows;
    }
  }
}

void Independence::Keep(Row row) {
  const Variable pivot = row.pivot.variable;
  const int index = static_cast<int>(_rows.size());
  for (const int k : std::exchange(_rowsWith[pivot], {})) {
    Row& other = _rows[k];
    const auto at = std::ranges::find(other.slopes, pivot, &Slope::variable);
    if (at == other.slopes.end()) continue;
    const double factor = -at->value / row.pivot.value;
    Add(other, 1);
    for (const auto [variable, value] : row.slopes) {
      if (_sums[variable] == 0) {
        _touched.push_back(variable);
        _rowsWith[variable].push_back(k);
      }
      _sums[variable] += factor * value;
    }
    _sums[pivot] = 0;
    other.slopes = Gather();
    other.change += factor * row.change;
  }
  for (const Slope& slope : row.slopes) _rowsWith[slope.variable].push_back(index);
  _rowOfPivot[pivot] = index;
  _rows.push_back(std::move(row));
}

}  // namespace solver
