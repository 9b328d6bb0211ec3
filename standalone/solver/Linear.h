// The linear algebra under solving and diagnosis.
#pragma once

#include <memory>

#include "standalone/solver/System.h"

namespace solver {

using Vector = std::vector<double>;

double MaxNorm(std::span<const double> vector);

// The derivatives of some equations, row by row.
struct Jacobian {
  int Rows() const { return static_cast<int>(starts.size()) - 1; }
  void Clear() { starts.assign(1, 0), columns.clear(), values.clear(); }
  // Keeps the first rows.
  void Truncate(int rows) {
    starts.resize(rows + 1);
    columns.resize(starts.back());
    values.resize(starts.back());
  }
  // By each variable in its unit; those of unit 0 are left out. Returns the residual.
  double AddRow(const Equation& equation, const Vector& numbers, const Vector& units);
  void AddUnitRow(Variable variable);
  // Makes the slopes by a variable zero, so that no motion moves it, and leaves the rows their variables.
  void Hold(Variable variable);

  Vector Times(const Vector& motion) const;
  Vector TransposedTimes(const Vector& rowWeights) const;

  int width = 0;
  std::vector<int> starts{0};
  std::vector<int> columns;
  Vector values;
};

// Finds the least motion that changes the equations by a given amount.
class LeastMotion {
 public:
  // Dense for a small system, sparse for a large one.
  static std::unique_ptr<LeastMotion> For(const Jacobian& jacobian);
  virtual ~LeastMotion() = default;

  // Each row may be missed: the larger its damping, the more. Call again whenever the Jacobian has changed.
  virtual void Factor(const Vector& damping) = 0;
  // No row is missed but for those that depend on others. Returns the rank.
  virtual int FactorExactly() = 0;
  virtual Vector Solve(const Vector& change) const = 0;
  // After FactorExactly: the part of a change that no motion brings about.
  virtual Vector Unreachable(const Vector& change) const = 0;
};

}  // namespace solver
