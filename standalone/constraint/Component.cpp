/*
 * Gathers the geometry and restraints that hang together, turns them into one system of equations,
 * and solves, moves or diagnoses it. The constructor walks out from the seeds and sorts what it
 * finds, so that a restraint's index can serve as the source of its equations and as its name in
 * every conflict. Solving and diagnosing ask the remembered outcomes for a failure or a solution
 * before they run the solver, and add what they find. The solver works on the numbers of the
 * translation; the geometry takes them over in the commit, which follows success alone.
 */
#include "standalone/constraint/Component.h"

#include <ranges>
#include <unordered_set>

#include "standalone/constraint/Moves.h"
#include "standalone/sketch/Derived.h"

namespace constraint {
namespace {

using model::Feature;

// Both TakesPart and Visit go by this test, so they agree on which elements are members.
bool IsMobile(const model::Element& element) {
  return element.GetKind() != model::Kind::Other && element.IsModifiable();
}

ZAXFreedoms FreedomsOf(const Body& body, const std::vector<bool>& isFree) {
  const auto anyFree = [&](const std::vector<solver::Variable>& variables) {
    return std::ranges::any_of(variables, [&](solver::Variable variable) { return isFree[variable]; });
  };
  // For a circle or an ellipse, position means the centre alone; for other kinds it means any of
  // the variables. A circle with a held centre and a free radius thus has radius but not position,
  // while a line with one free variable has position.
  const bool isCentered = body.kind == Kind::Circle || body.kind == Kind::Ellipse;
  if (!isCentered) return {.position = anyFree(body.Variables()), .angle = anyFree(body.angles)};
  const bool isEllipse = body.kind == Kind::Ellipse;
  return {.position = anyFree({body.AsPoint().x, body.AsPoint().y}),
          .radius = !isEllipse && isFree[body.Radius()],
          .majorRadius = isEllipse && isFree[body.lengths.front()],
          .minorRadius = isEllipse && isFree[body.lengths.back()],
          .angle = anyFree(body.angles)};
}

// What a conic or a connect curve says of its own definition. One that was cut loose needs none.
std::optional<ZAXElementStatus> FaultOf(const model::Element& element) {
  // With no input from the first source slot on, the curve is built on nothing and is not asked
  // for its status.
  if (!element.IsCurve() || element.Inputs().size() <= model::DerivedCurve::kFirstSourceSlot) return std::nullopt;
  switch (static_cast<const model::Curve&>(element).DefinitionStatus()) {
    case ZAXDefinitionStatus::NoSolution:
      return ZAXElementStatus::Inconsistent;
    case ZAXDefinitionStatus::OverDefined:
      return ZAXElementStatus::OverDefined;
    case ZAXDefinitionStatus::Incomplete:
      return ZAXElementStatus::NotChanged;
    default:
      return std::nullopt;
  }
}

// All that the solver is given but the formulas, which the members decide; or all but the preferences too, which the
// descents on the equations alone take no notice of.
std::vector<double> Footprint(const solver::System& system, Numbers numbers, bool withPreferences = true) {
  std::vector<double> footprint;
  const auto add = [&](auto... values) { (footprint.push_back(static_cast<double>(values)), ...); };
  // The counts keep different systems apart once they are flattened: without them, one held pair
  // of variable 3 and source 7 would read the same as the two positives 3 and 7.
  add(system.numbers.size(), system.equations.size(), system.held.size(), system.positives.size(),
      system.fractions.size(), system.spans.size());
  if (withPreferences) add(system.preferences.size(), system.isDragged);
  // The numbers are handed in apart from the system because a solution is filed under the values
  // that the solve started from, while the system holds those it came to.
  footprint.insert(footprint.end(), numbers.begin(), numbers.end());
  footprint.insert(footprint.end(), system.units.begin(), system.units.end());
  for (const auto* equations : {&system.equations, &system.preferences}) {
    if (equations == &system.preferences && !withPreferences) break;
    for (const solver::Equation& e : *equations) add(e.target, e.period, e.scale, e.source, e.isDimension, e.weight);
  }
  for (const auto& [variable, source] : system.held) add(variable, source);
  for (const solver::Variable variable : system.positives) add(variable);
  for (const solver::Variable variable : system.fractions) add(variable);
  for (const auto& [a, b] : system.spans) add(a.x, a.y, b.x, b.y);
  return footprint;
}

// The features, all that they are built on, and the restraints on the restraints among those, such as a dimension
// that gives a chain of offsets its distance: what their formulas are made from.
States StatesFrom(std::vector<Feature*> pending) {
  States states;
  PointerSet seen;
  while (!pending.empty()) {
    Feature* const feature = pending.back();
    pending.pop_back();
    // Skipping what has been seen keeps each feature to one entry and ends the walk where features
    // lead back to each other.
    if (!feature || !seen.Insert(feature)) continue;
    states.emplace_back(feature, feature->Stamp());
    for (const auto& input : feature->Inputs()) pending.push_back(input.Get());
    // Users are followed from restraints but not from elements, whose users would lead on to
    // everything that is connected to them.
    if (!feature->AsElement()) feature->ForEachUser([&](Feature& user) { pending.push_back(&user); });
  }
  return states;
}

States StatesOf(const Component& component) {
  std::vector<Feature*> members;
  component.ForEachMember([&](Feature& member) { members.push_back(&member); });
  return StatesFrom(std::move(members));
}

}  // namespace

bool Outcomes::Hold(const States& states) {
  // One feature that is null or has another stamp spoils the whole list. A feature noted with
  // stamp 12 that now has 13 fails, and passes again once its stamp is 12.
  return std::ranges::all_of(states, [](const auto& state) {
    const auto& [feature, stamp] = state;
    return !feature->IsNull() && feature->Stamp() == stamp;
  });
}

template <class Value>
bool Outcomes::Memory<Value>::Entry::Holds() const {
  return Hold(states);
}

template <class Value>
Value* Outcomes::Memory<Value>::Find(const Component& component, const solver::System& system) {
  // The pointer answered leads into _entries, so it must not be used after a later Add or Forget
  // on the same memory.
  if (_entries.empty()) return nullptr;
  const auto members = component.Listed();
  std::optional<std::vector<double>> footprint;
  for (Entry& entry : _entries) {
    if (entry.members != members) continue;
    // The footprint is worked out once at most, and not at all if no entry has the same members.
    if (!footprint) footprint = Footprint(system, system.numbers, kByPreferences);
    if (entry.footprint == *footprint && entry.Holds()) return &entry.value;
  }
  return nullptr;
}

template <class Value>
Value& Outcomes::Memory<Value>::Add(const Component& component, const solver::System& system, Numbers start,
                                    Value value) {
  constexpr std::size_t kKept = 4;
  auto members = component.Listed();
  // An outcome of the same members in a state that an edit has left is kept while there is room: undo brings that
  // state back, as a cancelled edition does, and the outcome with it. One that holds is what this one replaces.
  std::erase_if(_entries, [&](const Entry& entry) { return entry.members == members && entry.Holds(); });
  // When four entries are held, the oldest that no longer holds makes room, or the oldest of all
  // if each still does. With A, B, C and D of which only C has lapsed, C goes.
  if (_entries.size() >= kKept) {
    const auto left = std::ranges::find_if(_entries, [](const Entry& entry) { return !entry.Holds(); });
    _entries.erase(left != _entries.end() ? left : _entries.begin());
  }
  PointerSet lookup;
  for (const Feature* member : members) lookup.Insert(member);
  const std::size_t elements = component.Elements();
  return _entries
      .emplace_back(std::move(members), elements, std::move(lookup), Footprint(system, start, kByPreferences),
                    StatesOf(component), std::move(value))
      .value;
}

template <class Value>
auto Outcomes::Memory<Value>::FindWithin(const Component& component) const -> const Entry* {
  // The same members again are known only by the same equations and values.
  const auto isWithin = [&](const Entry& entry) {
    // The cheap comparison of sizes comes first, and the stamps are checked last.
    return entry.members.size() < component.Size() &&
           std::ranges::all_of(entry.members, [&](const Feature* member) { return component.Contains(*member); }) &&
           entry.Holds();
  };
  // Entries are added at the back, so the reversed search meets the latest first.
  const auto found = std::ranges::find_if(_entries | std::views::reverse, isWithin);
  return found == std::ranges::rend(_entries) ? nullptr : &*found;
}

template <class Value>
bool Outcomes::Memory<Value>::Involve(const Feature& feature) const {
  return std::ranges::any_of(_entries,
                             [&](const Entry& entry) { return entry.lookup.Contains(&feature) && entry.Holds(); });
}

template <class Value>
void Outcomes::Memory<Value>::Forget(const Feature& feature) {
  // Entries that do not hold at present go too; otherwise an undo could make them answer again.
  std::erase_if(_entries, [&](const Entry& entry) { return entry.lookup.Contains(&feature); });
}

std::optional<std::vector<solver::Source>> Outcomes::ConflictWithin(const Component& component) const {
  const auto* const part = _failures.FindWithin(component);
  if (!part) return std::nullopt;
  std::vector<solver::Source> conflicts;
  for (const solver::Source source : part->value.conflicts) {
    // In the part, the restraints follow the elements: with 5 elements, source 2 is members[7].
    // That restraint is then looked up anew, since its index in the larger component may differ.
    conflicts.push_back(component.SourceOf(*part->members[part->elements + source]));
  }
  std::ranges::sort(conflicts);
  return conflicts;
}

bool Outcomes::IsUnsolvable(const Feature& feature) const { return _failures.Involve(feature); }

void Outcomes::Forget(const Feature& feature) {
  _failures.Forget(feature);
  _solutions.Forget(feature);
  _stalls.Forget(feature);
}

// Agrees with Visit on what becomes a member, after turning down null features. An onlooker is
// kept by the component but takes no part in it.
bool Component::TakesPart(Feature& feature) {
  if (feature.IsNull()) return false;
  if (const model::Element* element = feature.AsElement()) return IsMobile(*element);
  const auto* restraint = CastByTable<Restraint>(feature.GetImpl());
  return restraint && restraint->IsBinding();
}

Component::Component(std::span<Feature* const> seeds) {
  std::vector<Feature*> pending(seeds.begin(), seeds.end());
  while (!pending.empty()) {
    Feature* const feature = pending.back();
    pending.pop_back();
    // A feature can be pending several times over, as an input of one and a user of another; one
    // that is a member already is passed by.
    if (!_members.Contains(feature)) Visit(*feature, pending);
  }
  // Sorting makes the order independent of the seeds and of the walk. Listed can then be compared
  // entry by entry with a remembered list, and SourceOf can search by halves.
  std::ranges::sort(_elements, {}, &Feature::Id);
  std::ranges::sort(_restraints, {}, &Feature::Id);
}

void Component::Visit(Feature& feature, std::vector<Feature*>& pending) {
  if (model::Element* element = feature.AsElement()) {
    // An element that cannot move ends the walk here. Two circles bound to the same fixed line,
    // and to nothing else in common, therefore belong to two components.
    if (!IsMobile(*element)) return;
    _elements.push_back(element);
    feature.ForEachUser([&](Feature& user) { pending.push_back(&user); });
  } else if (auto* restraint = CastByTable<Restraint>(feature.GetImpl())) {
    (restraint->IsBinding() ? _restraints : _onlookers).push_back(restraint);
    // What does not bind is noted for OnSolved, but its inputs are not followed, so it joins
    // nothing together.
    if (!restraint->IsBinding()) return;
  } else {
    return;
  }
  _members.Insert(&feature);
  for (const auto& input : feature.Inputs()) {
    if (input) pending.push_back(input.Get());
  }
}

void Component::Translate(Translation& translation) const {
  // Bodies come in the order of the elements and equations in that of the restraints, because
  // footprints compare systems place by place.
  for (model::Element* element : _elements) translation.BodyOf(element);
  for (std::size_t source = 0; source < _restraints.size(); ++source) {
    // The equations that follow belong to this index, by which the solver's conflicts lead back to
    // the restraint.
    translation.system.Begin(source);
    _restraints[source]->Impose(translation);
  }
}

void Component::Commit(const Translation& translation, Numbers before) {
  translation.Apply(before);
  Commit();
}

void Component::Commit() {
  // The onlookers are told as well, although they put nothing into the system.
  for (Restraint* restraint : _restraints) restraint->OnSolved();
  for (Restraint* onlooker : _onlookers) onlooker->OnSolved();
}

solver::Source Component::SourceOf(const Feature& restraint) const {
  // The feature must be one of the restraints: for any other, the search would answer the index of
  // a neighbour or one past the end.
  const auto found = std::ranges::lower_bound(_restraints, restraint.Id(), {}, &Feature::Id);
  return static_cast<solver::Source>(found - _restraints.begin());
}

std::vector<const Feature*> Component::Listed() const {
  std::vector<const Feature*> listed(_elements.begin(), _elements.end());
  listed.insert(listed.end(), _restraints.begin(), _restraints.end());
  return listed;
}

// Where the shapes imply no equation and the restraints hold as the geometry stands, a solve would change nothing.
bool Component::HasNothingToSolve() const {
  const auto impliesNothing = [](const model::Element* element) {
    switch (element->GetKind()) {
      case model::Kind::Point:
      case model::Kind::Line:
      case model::Kind::Tangent:
        return true;
      case model::Kind::Circle:
      case model::Kind::Ellipse: {
        const auto& curve = static_cast<const model::Curve&>(*element);
        // An end point has to lie on its curve, which is an equation; a full circle or ellipse has
        // none to meet.
        return !curve.Limit(model::Side::Start) && !curve.Limit(model::Side::End);
      }
      case model::Kind::Polyline:
      case model::Kind::Composite:
      case model::Kind::Spline: {
        // The kept shape of a polyline or a composite, stretched between its two ends, passes through them wherever
        // they are; a spline goes through all its control points wherever they are, and so may end at any of them.
        const auto& curve = static_cast<const model::Curve&>(*element);
        const std::vector<Feature*> inputs = curve.ShapeInputs();
        const auto endsAtAnInput = [&](model::Side side) {
          Feature* const limit = curve.Limit(side);
          return !limit || std::ranges::count(inputs, limit) > 0;
        };
        // A composite with two inputs that ends at both needs no solve, while one with three
        // inputs goes to the solver.
        const bool isStretched = curve.GetKind() == model::Kind::Spline || inputs.size() == 2;
        return isStretched && endsAtAnInput(model::Side::Start) && endsAtAnInput(model::Side::End);
      }
      default:
        // A kind that is not listed counts as implying equations, which costs a solve but skips
        // none.
        return false;
    }
  };
  return std::ranges::all_of(_restraints, &Restraint::HoldsAsPlaced) && std::ranges::all_of(_elements, impliesNothing);
}

States Component::PartOf(std::span<const solver::Source> conflicts) const {
  std::vector<Feature*> seeds;
  for (const solver::Source source : conflicts) seeds.push_back(_restraints[source]);
  std::vector<Feature*> built;
  // This first walk finds the geometry under the restraints. The curves built on it become seeds
  // too, and the second walk takes in their states and what they stand on.
  for (const auto& [feature, stamp] : StatesFrom(seeds)) {
    // A user that is no element is pushed as null, which StatesFrom passes over.
    if (feature->AsElement())
      feature->ForEachUser([&](Feature& user) { built.push_back(user.AsElement() ? &user : nullptr); });
  }
  seeds.insert(seeds.end(), built.begin(), built.end());
  return StatesFrom(std::move(seeds));
}

// An empty answer means success, with the geometry committed. The known answers are tried from the
// cheapest on, and the solver runs last.
std::optional<Report> Component::Solve(Outcomes& outcomes, const solver::Likely* likely, const States* part) {
  for (Restraint* restraint : _restraints) restraint->Prepare();
  if (HasNothingToSolve()) {
    // There are no values to write back, but the restraints still have to hear that they are met.
    Commit();
    return std::nullopt;
  }
  Translation translation;
  Translate(translation);
  if (const Report* known = outcomes.FindFailure(*this, translation.system)) return *known;
  // The failure is filed although nothing was solved, so that the next call on the same system
  // finds it at once.
  if (likely && part && Outcomes::Hold(*part)) {
    return outcomes.AddFailure(*this, translation.system, Describe(translation, {false, likely->conflicts}));
  }
  // The solver writes its result over the numbers, so the start is copied first; the commit and
  // the filing of the solution both need it.
  const std::vector<double> before = translation.system.numbers;
  const Outcomes::Solution* const known = outcomes.FindSolution(*this, translation.system);
  if (known) {
    translation.system.numbers = known->numbers;
  } else if (const auto failure = FailureWithin(outcomes, translation)) {
    return *failure;
  } else if (solver::Outcome outcome =
                 solver::Solve(translation.system, nullptr, likely, outcomes.FindStall(*this, translation.system));
             !outcome.solved) {
    // The stall is filed beside the failure because it is found again even where the preferences
    // differ, which the failure is not.
    outcomes.AddStall(*this, translation.system, outcome);
    return outcomes.AddFailure(*this, translation.system, Describe(translation, outcome));
  }
  // If this reads 8 and the count is 9 after the commit, a member has changed and the solution is
  // not filed.
  const std::size_t changes = outcomes.Changes();
  Commit(translation, before);
  // A solve may move only values that the solver alone knows, such as where a point's foot lies on a curve, which the
  // next translation finds anew. If the commit changed nothing, the component translates to this very system again.
  if (!known && translation.system.numbers != before && outcomes.Changes() == changes) {
    outcomes.AddSolution(*this, translation.system, before);
  }
  return std::nullopt;
}

bool Component::Move(const std::vector<ZAXElementMove>& moves, Outcomes& outcomes) {
  Translation translation;
  Translate(translation);
  // The bodies of the moved elements are asked for before the numbers are copied, so that the copy
  // covers their values too.
  for (const ZAXElementMove& move : moves) translation.BodyOf(move.element.As<model::Element>());
  const std::vector<double> before = translation.system.numbers;
  solver::Outcome failure;
  if (!SolveMoved(translation, moves, outcomes.IsUnsolvable(*this, translation.system), failure)) {
    // The solve that follows a failing move starts from the same values.
    if (failure.suspects) outcomes.AddStall(*this, translation.system, std::move(failure));
    // Nothing has been committed, so the geometry stays where it was.
    return false;
  }
  Commit(translation, before);
  return true;
}

Report Component::Diagnose(Outcomes& outcomes) const {
  Translation translation;
  Translate(translation);
  if (const Report* known = outcomes.FindFailure(*this, translation.system)) return *known;
  Outcomes::Solution* known = outcomes.FindSolution(*this, translation.system);
  if (known && known->report) return *known->report;
  // A known solution needs no solve, and this outcome, solved and without conflicts, stands for it
  // in the description.
  solver::Outcome outcome{true};
  if (known) {
    translation.system.numbers = known->numbers;
  } else if (const auto failure = FailureWithin(outcomes, translation)) {
    return *failure;
  } else {
    // A failing solve leaves the values as they were.
    const std::vector<double> before = translation.system.numbers;
    outcome = solver::Solve(translation.system, nullptr, nullptr, outcomes.FindStall(*this, translation.system));
    if (!outcome.solved) {
      outcomes.AddStall(*this, translation.system, outcome);
      return outcomes.AddFailure(*this, translation.system, Describe(translation, outcome));
    }
    // What it came to serves the solve that may follow.
    if (translation.system.numbers != before) known = &outcomes.AddSolution(*this, translation.system, before);
  }
  Report report = Describe(translation, outcome);
  if (known) known->report = report;
  return report;
}

std::optional<Report> Component::FailureWithin(Outcomes& outcomes, const Translation& translation) const {
  auto conflicts = outcomes.ConflictWithin(*this);
  if (!conflicts) return std::nullopt;
  // Filed under the larger component as well, so that FindFailure answers for it directly from
  // then on.
  return outcomes.AddFailure(*this, translation.system, Describe(translation, {false, *std::move(conflicts)}));
}

Report Component::Describe(const Translation& translation, const solver::Outcome& outcome) const {
  // The diagnosis is made at the numbers as they stand, so a solution has to be in the system
  // before this is called.
  const solver::Diagnosis diagnosis = solver::Diagnose(translation.system);
  Report report{.freedoms = diagnosis.freedoms,
                .isOverDefined = outcome.solved && !diagnosis.overDefining.empty(),
                .isInconsistent = !outcome.solved,
                .isUnsolved = !outcome.solved,
                .conflicts = outcome.conflicts};
  if (!outcome.solved) report.demands = solver::Demands(translation.system);

  std::unordered_set<const Feature*> blamed;
  for (const solver::Source source : outcome.solved ? diagnosis.overDefining : outcome.conflicts) {
    blamed.insert(_restraints[source]);
    // Blame passes from a restraint to what it binds: if two dimensions on one line contradict
    // each other, both of them and the line are marked.
    for (const auto& input : _restraints[source]->Inputs()) blamed.insert(input.Get());
  }
  const auto statusOf = [&](const Feature* feature, bool isFree) {
    if (blamed.contains(feature))
      return outcome.solved ? ZAXElementStatus::OverDefined : ZAXElementStatus::Inconsistent;
    // After a failure, what is not blamed is neither free nor defined, since no solution exists to
    // judge it by.
    if (!outcome.solved) return ZAXElementStatus::NotChanged;
    return isFree ? ZAXElementStatus::UnderDefined : ZAXElementStatus::WellDefined;
  };

  // Restraints are passed as not free, so they never come out as under-defined.
  for (Restraint* restraint : _restraints) report.verdicts.emplace_back(restraint, Verdict{statusOf(restraint, false)});
  for (model::Element* element : _elements) {
    // Translate has asked for the body of every element, so there is one to find.
    const Body& body = *translation.Find(*element);
    const bool isFree = std::ranges::any_of(body.Variables(), [&](solver::Variable v) { return diagnosis.isFree[v]; });
    const auto fault = FaultOf(*element);
    report.isOverDefined |= fault == ZAXElementStatus::OverDefined;
    report.isInconsistent |= fault == ZAXElementStatus::Inconsistent;
    // A curve's own fault outranks what the equations say of it. It also marks the report above,
    // which can thus be inconsistent although the solve succeeded.
    report.verdicts.emplace_back(
        element, Verdict{fault.value_or(statusOf(element, isFree)), FreedomsOf(body, diagnosis.isFree)});
  }
  return report;
}

}  // namespace constraint
