#pragma once

#include <unordered_set>

#include "host/sketch/Sketch.h"
#include "standalone/constraint/Restraint.h"
#include "standalone/constraint/Translation.h"
#include "standalone/solver/Solve.h"

namespace constraint {

struct Verdict {
  ZAXElementStatus status = ZAXElementStatus::Unknown;
  ZAXFreedoms freedoms;
};

// What diagnosis has found in one component.
struct Report {
  int freedoms = 0;
  bool isOverDefined = false;
  bool isInconsistent = false;
  std::vector<std::pair<model::Feature*, Verdict>> verdicts;
};

// Geometry that can only be solved together, and what restrains it. What cannot move connects nothing.
class Component {
 public:
  // Whether the feature belongs to a component at all.
  static bool TakesPart(model::Feature& feature);
  // All that is connected to the seeds.
  explicit Component(std::span<model::Feature* const> seeds);

  const std::unordered_set<model::Feature*>& Members() const { return _members; }

  // These two change the model if they succeed. The first answers the report of a failure.
  std::optional<Report> Solve();
  bool Move(const std::vector<ZAXElementMove>& moves);
  // Of the geometry as a solve would leave it.
  Report Diagnose() const;
  void Translate(Translation& translation) const;

 private:
  void Visit(model::Feature& feature, std::vector<model::Feature*>& pending);
  void Commit(const Translation& translation, Numbers before);
  Report Describe(const Translation& translation, const solver::Outcome& outcome) const;

  std::unordered_set<model::Feature*> _members;
  // Oldest first. A restraint's index is its source.
  std::vector<model::Element*> _elements;
  std::vector<Restraint*> _restraints;
  std::vector<Restraint*> _onlookers;  // those that bind nothing
};

}  // namespace constraint
