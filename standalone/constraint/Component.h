#pragma once

#include "host/sketch/Sketch.h"
#include "host/system/PointerSet.h"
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
  bool isUnsolved = false;                // no solve could place the geometry
  std::vector<solver::Source> conflicts;  // the restraints found to contradict each other, by index
  std::vector<double> demands;            // of the equations that no solve could meet
  std::vector<std::pair<model::Feature*, Verdict>> verdicts;
};

class Outcomes;

// Features with the stamps of their states.
using States = std::vector<std::pair<Handle<model::Feature>, std::uint64_t>>;

// Geometry that can only be solved together, and what restrains it. What cannot move connects nothing.
class Component {
 public:
  // Whether the feature belongs to a component at all.
  static bool TakesPart(model::Feature& feature);
  // All that is connected to the seeds.
  explicit Component(std::span<model::Feature* const> seeds);

  // The elements, then the restraints.
  std::vector<const model::Feature*> Listed() const;
  bool Contains(const model::Feature& feature) const { return _members.Contains(&feature); }
  std::size_t Elements() const { return _elements.size(); }
  std::size_t Size() const { return _members.Size(); }
  // The index of one of its restraints.
  solver::Source SourceOf(const model::Feature& restraint) const;
  // The states of the restraints named, of all that their formulas are made from, and of the curves built on the
  // geometry that they bind, whose own equations take it in.
  States PartOf(std::span<const solver::Source> conflicts) const;
  template <class Visitor>
  void ForEachMember(Visitor visit) const {
    for (model::Feature* element : _elements) visit(*element);
    for (model::Feature* restraint : _restraints) visit(*restraint);
  }

  // These two change the model if they succeed. The first answers the report of a failure; the restraints likely to
  // contradict each other are named by their indices. Where they were found to, with the part that they make as it
  // is still, they still do: the component fails without a solve.
  std::optional<Report> Solve(Outcomes& outcomes, const solver::Likely* likely = nullptr, const States* part = nullptr);
  bool Move(const std::vector<ZAXElementMove>& moves, Outcomes& outcomes);
  // Of the geometry as a solve would leave it.
  Report Diagnose(Outcomes& outcomes) const;
  void Translate(Translation& translation) const;

 private:
  void Visit(model::Feature& feature, std::vector<model::Feature*>& pending);
  bool HasNothingToSolve() const;
  void Commit(const Translation& translation, Numbers before);
  // Tells the restraints that the geometry meets them.
  void Commit();
  Report Describe(const Translation& translation, const solver::Outcome& outcome) const;
  // The report of a failure, if a known one lies within.
  std::optional<Report> FailureWithin(Outcomes& outcomes, const Translation& translation) const;

  // The elements and the binding restraints.
  PointerSet _members;
  // Oldest first. A restraint's index is its source.
  std::vector<model::Element*> _elements;
  std::vector<Restraint*> _restraints;
  std::vector<Restraint*> _onlookers;  // those that bind nothing
};

// What the last solves of some components came to, each known as long as none of its members has changed and it
// translates to the very same equations and values. A failing solve of a large component takes seconds, and so may
// one that succeeds; commands ask again and again about one that they leave as it was, or return to it, and a
// diagnosis solves what the solve that follows it solves again. Undo and redo may bring back a component as it was,
// or one with the same members and values but other formulas: an outcome is known only while the members, what they
// are built on and the restraints on those restraints are in the states that they were in when it was found. A
// component that grows round one that failed, as each new curve drawn onto it makes it, holds all of its equations and
// so fails as well.
class Outcomes {
 public:
  // A solve that succeeded: the values it came to, and the diagnosis of them once one has been asked for.
  struct Solution {
    std::vector<double> numbers;
    std::optional<Report> report;
  };

  const Report* FindFailure(const Component& component, const solver::System& system) const {
    return _failures.Find(component, system);
  }
  // Of a system that a failing solve left as it was.
  const Report& AddFailure(const Component& component, const solver::System& system, Report report) {
    return _failures.Add(component, system, system.numbers, std::move(report));
  }
  Solution* FindSolution(const Component& component, const solver::System& system) {
    return _solutions.Find(component, system);
  }
  // Of a system solved from the start given.
  Solution& AddSolution(const Component& component, const solver::System& system, Numbers start) {
    return _solutions.Add(component, system, start, {system.numbers, std::nullopt});
  }
  // A failure of the descents on the equations alone from the values of the system, whatever its preferences.
  const solver::Outcome* FindStall(const Component& component, const solver::System& system) const {
    return _stalls.Find(component, system);
  }
  void AddStall(const Component& component, const solver::System& system, solver::Outcome failure) {
    if (failure.suspects) _stalls.Add(component, system, system.numbers, std::move(failure));
  }
  // What contradicts itself, as the component numbers its restraints, in a known failure whose members all belong to
  // the component as they were: the equations of those members are among the component's, so it has no solution
  // either, whatever else it holds.
  std::optional<std::vector<solver::Source>> ConflictWithin(const Component& component) const;
  // Whether the component, translated to the system, is known to have no solution, as it is or round a part.
  bool IsUnsolvable(const Component& component, const solver::System& system) const {
    return FindFailure(component, system) || _failures.FindWithin(component);
  }
  // Whether a failure that is known has the feature among its members. Its component may have gained members since.
  bool IsUnsolvable(const model::Feature& feature) const;
  // A member has changed. The outcomes that it takes part in no longer hold, but are kept, since undo and redo may
  // bring back the state that they were found in.
  void NoteChange() { ++_changes; }
  // How many changes have been heard of.
  std::size_t Changes() const { return _changes; }
  // No outcome that the feature takes part in is to answer again.
  void Forget(const model::Feature& feature);

  using States = constraint::States;
  // Whether each is in that state still.
  static bool Hold(const States& states);

 private:
  template <class Value>
  class Memory {
   public:
    Value* Find(const Component& component, const solver::System& system);
    const Value* Find(const Component& component, const solver::System& system) const {
      return const_cast<Memory&>(*this).Find(component, system);
    }
    Value& Add(const Component& component, const solver::System& system, Numbers start, Value value);
    bool Involve(const model::Feature& feature) const;
    void Forget(const model::Feature& feature);

    struct Entry {
      bool Holds() const;

      std::vector<const model::Feature*> members;  // as the component lists them
      std::size_t elements = 0;                    // the first of them, before the restraints
      PointerSet lookup;
      std::vector<double> footprint;
      // All that decides the formulas, with the stamps of its states then. It keeps the members alive, so that no other
      // feature takes the place of one.
      States states;
      Value value;
    };
    // The latest entry whose members all belong to the component and are as they were, if any.
    const Entry* FindWithin(const Component& component) const;

   private:
    // A stall is known whatever the preferences were.
    static constexpr bool kByPreferences = !std::is_same_v<Value, solver::Outcome>;
    std::vector<Entry> _entries;  // the latest last
  };

  Memory<Report> _failures;
  Memory<Solution> _solutions;
  Memory<solver::Outcome> _stalls;
  std::size_t _changes = 0;
};

}  // namespace constraint
