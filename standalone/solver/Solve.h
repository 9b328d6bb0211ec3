#pragma once

#include <optional>

#include "standalone/solver/System.h"

namespace solver {

struct Outcome {
  bool solved = false;
  std::vector<Source> conflicts;  // what contradicts each other when there is no solution, sorted
  // Of a failure in which every descent on the equations alone failed too: every source, those first that the plain
  // one left furthest from being met. Those descents take no preference, so from the same values they fail again.
  std::optional<std::vector<Source>> suspects;
};

// Whether the search for what contradicts itself is to stop narrowing it down. It is first asked when a solve has
// failed; without one, that search takes at most a second of the solving thread's processor time.
using Deadline = std::function<bool()>;

// What the equations and the held variables ask for, but the formulas: the targets of the equations and the values
// that are held, not the scales by which they weigh what is missed.
std::vector<double> Demands(const System& system);

// What contradicted itself in a failing solve at nearly the same values, as at the step of a drag before.
struct Likely {
  std::vector<Source> conflicts;
  std::vector<double> demands;  // of the system then, or none if they are not known
};

// Moves the variables as little as it can until every equation holds. On failure they stay as they are. The likely
// conflicts are named again without a search if they still contradict each other; there may be none, where what the
// shapes imply fails by itself. Where they were every source, that said no more than that it has no solution. Where the
// system demands what it did then, it has none still, which no descent from so near would find either, and they
// contradict each other as they did: it fails at once unless its equations hold as they are. A failure of the same
// equations from the same values, under other preferences, spares the descents on the equations alone.
Outcome Solve(System& system, const Deadline& isPast = nullptr, const Likely* likely = nullptr,
              const Outcome* failed = nullptr);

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
