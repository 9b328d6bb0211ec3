#pragma once

#include <random>
#include <span>

#include "standalone/solver/Linear.h"

namespace solver {

// Judges what is added to a solved system, source by source. It keeps the derivatives fully reduced, each row free of
// the pivots of all others, so that a judgement costs the reduction of one row by a few others and no factorisation.
class Independence {
 public:
  explicit Independence(const System& system);

  // Whether what was added since the last call holds already, takes a freedom away and leaves every dimension free to
  // change. If not, it is ignored from now on.
  bool Admit();

 private:
  struct Row {
    std::vector<Slope> slopes;
    Slope pivot{kNone, 0};  // eliminated from every other row
    double steepest = 0;    // of its slopes, in size
    double change = 0;      // of its value, when every dimension changes at random
  };

  // Of the equations that it has not seen yet.
  struct News {
    std::vector<Row> rows;
    Vector residuals;
    int variables = 0;
  };

  // Whether each equation that it has not seen yet holds. If not, it has seen them all.
  bool Holds();
  // Without slopes, it only takes note that it has seen them.
  News TakeNews(bool isSloped = true);
  // What is left of the row once the kept rows, then the given ones in turn, have been eliminated from it.
  Row Reduced(const Row& row, std::span<const Row> pending);
  // Adds `factor` times `row` to the sums, noting each variable it reaches first.
  void Add(const Row& row, double factor);
  // Takes the sums back, leaving them zero.
  std::vector<Slope> Gather();
  void ChoosePivot(Row& row) const;
  void Keep(Row row);

  const System& _system;
  std::size_t _seenEquations = 0;
  std::size_t _seenHeld = 0;
  std::vector<Row> _rows;
  // For each variable.
  std::vector<int> _rowOfPivot;
  std::vector<std::vector<int>> _rowsWith;  // may name rows that have lost the variable since
  Vector _sums;
  std::vector<Variable> _touched;
  std::minstd_rand _random;
};

}  // namespace solver
