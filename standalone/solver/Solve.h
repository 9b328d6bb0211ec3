#pragma once

#include "standalone/solver/System.h"

namespace solver {

struct Outcome {
  bool solved = false;
  std::vector<Source> conflicts;  // what contradicts each other when there is no solution, sorted
};

// Whether the search for what contradicts itself is to stop narrowing it down. It is first asked when a solve has
// failed; without one, that search takes at most a second of the solving thread's processor time.
using Deadline = std::function<bool()>;

// Moves the variables as little as it can until every equation holds. On failure they stay as they are. The sources
// that contradicted each other at nearly these values, as at the step of a drag before, are named again without a
// search if they still do; there may be none, where what the shapes imply fails by itself.
Outcome Solve(System& system, const Deadline& isPast = nullptr, const std::vector<Source>* likely = nullptr);

// Whether every equation holds as the variables are.
bool IsSolved(const System& system);

struct Diagnosis {
  int freedoms = 0;
  std::vector<bool> isFree;  // for each variable
  // The dimensions that the other equations leave no choice, and those equations; sorted. Relations that merely repeat
  // each other are not among them.
  std::vector<Source> overDefining;
};

// Of a system that is solved.
Diagnosis Diagnose(const System& system);

}  // namespace solver
