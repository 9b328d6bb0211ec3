#pragma once

#include <random>

#include "standalone/solver/Linear.h"

namespace solver {

// Judges what is added to a solved system, source by source. It keeps the derivatives in echelon form, so that a
// judgement costs the reduction of a few rows and no factorisation.
class Independence {
 public:
  explicit Independence(const System& system);

  // Whether what was added since the last call holds already, takes a freedom away and leaves every dimension free to
  // change. If not, it is ignored from now on.
  bool Admit();

 private:
  struct Row {
    std::vector<Slope> slopes;  // none by the pivots of earlier rows
    Slope pivot{kNone, 0};      // the steepest
    double change = 0;          // of its value, when every dimension changes at random
  };

  // Of the equations that it has not seen yet.
  struct News {
    std::vector<Row> rows;
    Vector residuals;
    int variables = 0;
  };

  News TakeNews();
  Row Reduced(const Row& row);
  void Push(Row row);
  void Truncate(std::size_t rank);

  const System& _system;
  std::size_t _seenEquations = 0;
  std::size_t _seenHeld = 0;
  std::vector<Row> _rows;
  // For each variable.
  std::vector<int> _rowOfPivot;
  Vector _sums;
  std::minstd_rand _random;
};

}  // namespace solver
