#pragma once

#include "standalone/constraint/Component.h"
#include "standalone/sketch/FeatureList.h"
#include "standalone/sketch/Sketch.h"

namespace constraint {

// Follows the changes of a sketch, so that solving and diagnosis cost only the components that those have touched.
class Solving : public model::SketchSolver {
 public:
  explicit Solving(model::Sketch& sketch);
  static Solving& Of(const model::Sketch& sketch) { return static_cast<Solving&>(sketch.Solver()); }

  void Include(model::Element& element) override { _unsolved.Insert(element); }
  bool Solve() override;
  bool Transform(const std::vector<ZAXElementMove>& moves) override;

  ZAXSolvingStatus GetStatus() override;
  int GetFreedoms() override;
  Verdict VerdictOn(const model::Feature& feature);
  // Whether a diagnosis or a failing solve that still holds found that nothing places the feature's component. It
  // diagnoses nothing itself.
  bool IsUnsolved(const model::Feature& feature) const;

  // The verdict on the feature may be another from now on, though the feature has not changed. Listeners only take
  // note.
  ZAXEvent<model::Feature&> verdictLapsed;
  // A new value of a dimension waits for the next solve.
  bool isMultiEdition = false;
  // While the pointer drags, each step changes what a failing component is solved with, and the constraints that
  // contradicted each other at the step before are named again as long as they still do; at the first step, those
  // that the last solve before the drag named. At the end of the drag the components that still fail since a step are
  // solved again, and what they name is what a solve of them alone names.
  void Drag();
  void EndDrag();

 private:
  // A report as the features of its component share it. Most components have nothing that contradicts, and keep no
  // room for it: there is one for every few features.
  struct Filed {
    explicit Filed(Report report);
    solver::Likely Failure() const { return failure ? *failure : solver::Likely{}; }

    int freedoms;
    bool isOverDefined;
    bool isInconsistent;
    bool isUnsolved;
    std::unique_ptr<const solver::Likely> failure;  // the conflicts and demands, where there are any
    std::vector<std::pair<model::Feature*, Verdict>> verdicts;
  };
  // A feature's verdict, as its report holds it.
  struct Entry {
    std::shared_ptr<const Filed> report;
    std::uint32_t place;  // among the report's verdicts

    const Verdict& GetVerdict() const { return report->verdicts[place].second; }
  };

  struct DraggedFailure {
    std::vector<const model::Feature*> members;  // as the component lists them
    solver::Likely likely;
    // Of what was found to contradict itself at the step before, if a step found it.
    std::optional<Outcomes::States> part;
    bool isStepped = true;  // whether a step of the drag has solved the component, not only the solve before it
  };

  void OnChanged(model::Feature& feature, model::Change change);
  // False when the seed's component has no solution.
  bool SolveAround(model::Feature& seed);
  void Touch(model::Feature& feature);
  void Enter(Report report);
  void Count(const Filed& report, int sign);
  void DropReport(const model::Feature& feature);
  void DiagnoseAround(model::Feature& feature);
  void DiagnoseAll();

  model::FeatureList _unsolved{model::Listing::Unsolved};
  model::FeatureList _undiagnosed{model::Listing::Undiagnosed};
  model::FeatureMap<Entry> _entries{model::Listing::Diagnosed};
  // The elements that the last solve could not place.
  std::unordered_map<model::Feature*, Verdict> _failures;
  Outcomes _outcomes;
  // Over all reports.
  int _freedoms = 0;
  int _overDefined = 0;
  int _inconsistent = 0;

  bool _isSolving = false;
  bool _isDragging = false;
  std::vector<DraggedFailure> _dragged;
  ZAXSubscription _changes;
};

}  // namespace constraint
