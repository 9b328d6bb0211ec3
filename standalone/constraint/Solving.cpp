#include "standalone/constraint/Solving.h"

#include <array>
#include <span>
#include <unordered_set>

using model::Feature;

std::unique_ptr<model::SketchSolver> model::MakeSketchSolver(Sketch& sketch) {
  return std::make_unique<constraint::Solving>(sketch);
}

namespace constraint {
namespace {

// A point that nothing is built on and that stands on nothing mobile is a component of its own, with nothing to solve.
bool IsLonePoint(Feature& feature) {
  const model::Element* const element = feature.AsElement();
  const auto isMobile = [](const Handle<Feature>& input) { return input && Component::TakesPart(*input); };
  return element && element->GetKind() == model::Kind::Point && feature.UseCount() == 0 &&
         std::ranges::none_of(feature.Inputs(), isMobile);
}

// A line between points, or a whole circle or ellipse round its centre, that nothing is built on and whose points are
// its alone and stand on nothing, is a component whose elements imply nothing and that nothing restrains. Copies leave
// millions of them, and each would be gathered only to find that.
class LoneCurve {
 public:
  // Of the seed, if it is such a curve or one of its points; else empty.
  explicit LoneCurve(Feature& seed) {
    model::Element* element = seed.AsElement();
    if (element && element->GetKind() == model::Kind::Point && seed.UseCount() > 0) {
      Feature* user = nullptr;
      seed.ForEachUser([&](Feature& one) { user = &one; });
      element = user->AsElement();
    }
    if (!element || !ImpliesNothing(*element) || element->UseCount() > 0 || !Component::TakesPart(*element) ||
        element->Inputs().size() >= _members.size() ||
        !std::ranges::all_of(element->Inputs(), [&](const auto& input) { return IsPointOf(input, *element); })) {
      return;
    }
    _members[_count++] = element;
    for (const auto& input : element->Inputs()) {
      if (input && Component::TakesPart(*input) && std::ranges::find(Members(), input.Get()) == Members().end())
        _members[_count++] = input.Get();
    }
    std::ranges::sort(Members(), {}, &Feature::Id);
  }

  // Its mobile elements, oldest first, as a component lists them.
  std::span<Feature*> Members() { return {_members.data(), _count}; }

 private:
  // The ends of an arc lie on its support, which is an equation.
  static bool ImpliesNothing(const model::Element& element) {
    const model::Kind kind = element.GetKind();
    if (kind == model::Kind::Line) return true;
    const auto& curve = static_cast<const model::Curve&>(element);
    return (kind == model::Kind::Circle || kind == model::Kind::Ellipse) && !curve.Limit(model::Side::Start) &&
           !curve.Limit(model::Side::End);
  }

  static bool IsPointOf(const Handle<Feature>& input, const Feature& curve) {
    const model::Element* const point = input ? input->AsElement() : nullptr;
    if (!point) return !input;
    const auto isNull = [](const Handle<Feature>& one) { return !one; };
    bool isAlone = point->GetKind() == model::Kind::Point && std::ranges::all_of(point->Inputs(), isNull);
    point->ForEachUser([&](const Feature& user) { isAlone = isAlone && &user == &curve; });
    return isAlone;
  }

  std::array<Feature*, 5> _members{};  // the curve, and what stands in its few slots
  std::size_t _count = 0;
};

}  // namespace

Solving::Solving(model::Sketch& sketch)
    : _changes(
          sketch.changed.Subscribe([this](Feature& feature, model::Change change) { OnChanged(feature, change); })) {}

void Solving::OnChanged(Feature& feature, model::Change change) {
  if (change == model::Change::Appearance) return;
  // A new user changes the members of a component, which the failures are known by. The outcomes known tell for
  // themselves whether undo and redo have left them standing.
  const bool isRestoring = Journal::Get().IsRestoring();
  if (change != model::Change::Users || isRestoring) _failures.erase(&feature);
  if (change != model::Change::Users && !isRestoring) _outcomes.NoteChange();
  if (feature.IsNull()) {
    const auto involves = [&](const DraggedFailure& failure) {
      return std::ranges::find(failure.members, &feature) != failure.members.end();
    };
    std::erase_if(_dragged, involves);
  }
  Touch(feature);
  // A restraint that binds nothing is in no component, but may have been, or may hold a value for one that is.
  if (_isSolving || feature.AsElement() || change != model::Change::Modified || Component::TakesPart(feature)) return;
  for (const auto& input : feature.Inputs()) {
    if (input) Touch(*input);
  }
}

void Solving::Touch(Feature& feature) {
  DropReport(feature);
  if (feature.IsNull()) {
    _unsolved.Erase(feature);
    _undiagnosed.Erase(feature);
    return;
  }
  _undiagnosed.Insert(feature);
  if (!_isSolving) _unsolved.Insert(feature);
}

bool Solving::Solve() {
  const ScopedValue solving(_isSolving, true);
  for (const auto& [feature, verdict] : std::exchange(_failures, {})) verdictLapsed(*feature);
  bool solved = true;
  // While it solves, nothing joins the list.
  while (!_unsolved.Empty()) {
    Feature* const seed = &_unsolved.Back();
    _unsolved.Erase(*seed);
    if (!Component::TakesPart(*seed) || IsLonePoint(*seed)) continue;
    // While a drag goes on, every component is looked up among the failures that it steps.
    if (!_isDragging) {
      LoneCurve curve(*seed);
      for (Feature* member : curve.Members()) _unsolved.Erase(*member);
      if (!curve.Members().empty()) continue;
    }
    solved &= SolveAround(*seed);
  }
  return solved;
}

bool Solving::SolveAround(Feature& seed) {
  Feature* const start = &seed;
  Component component({&start, 1});
  component.ForEachMember([&](Feature& member) { _unsolved.Erase(member); });
  const auto dragged =
      _isDragging ? std::ranges::find(_dragged, component.Listed(), &DraggedFailure::members) : _dragged.end();
  const bool isKnown = dragged != _dragged.end();
  if (isKnown) dragged->isStepped = true;
  const bool isPartKnown = isKnown && dragged->part;
  auto failure =
      component.Solve(_outcomes, isKnown ? &dragged->likely : nullptr, isPartKnown ? &*dragged->part : nullptr);
  if (!failure) return true;
  if (isKnown) {
    dragged->likely = {failure->conflicts, failure->demands};
    dragged->part = component.PartOf(failure->conflicts);
  } else if (_isDragging) {
    _dragged.push_back(
        {component.Listed(), {failure->conflicts, failure->demands}, component.PartOf(failure->conflicts)});
  }
  for (const auto& [feature, verdict] : failure->verdicts) {
    if (feature->AsElement()) _failures.insert_or_assign(feature, verdict);
  }
  Enter(*std::move(failure));
  return false;
}

void Solving::Drag() {
  // A failure is inconsistent, so without an inconsistent report there is none to look for.
  if (std::exchange(_isDragging, true) || _inconsistent == 0) return;
  // The failures that stand, each with its members in the order of the component's list: elements, then restraints.
  std::unordered_set<const Filed*> seen;
  std::vector<const Filed*> failures;
  _entries.ForEachValue([&](const Entry& entry) {
    if (entry.report->isUnsolved && seen.insert(entry.report.get()).second) failures.push_back(entry.report.get());
  });
  for (const Filed* failure : failures) {
    std::vector<const Feature*> members;
    for (const bool elements : {true, false}) {
      for (const auto& [feature, verdict] : failure->verdicts) {
        if ((feature->AsElement() != nullptr) == elements) members.push_back(feature);
      }
    }
    _dragged.push_back({std::move(members), failure->Failure(), std::nullopt, false});
  }
}

void Solving::EndDrag() {
  _isDragging = false;
  const ScopedValue solving(_isSolving, true);
  for (const DraggedFailure& failure : std::exchange(_dragged, {})) {
    if (!failure.isStepped) continue;
    // A component changed since waits for the next solve, which takes nothing on trust.
    const auto isChanged = [&](const Feature* member) { return _unsolved.Contains(*member); };
    const Entry* const entry = _entries.Find(*failure.members.front());
    const bool stands = entry && entry->report->isUnsolved;
    // What a step named is remembered no longer, lest it answer a solve after the drag.
    for (const Feature* member : failure.members) _outcomes.Forget(*member);
    if (!stands || std::ranges::any_of(failure.members, isChanged)) continue;
    SolveAround(const_cast<Feature&>(*failure.members.front()));
  }
}

bool Solving::Transform(const std::vector<ZAXElementMove>& moves) {
  const ScopedValue solving(_isSolving, true);
  std::vector<Feature*> seeds;
  for (const ZAXElementMove& move : moves) {
    model::Element* const element = move.element.As<model::Element>().Get();
    if (element->GetKind() == model::Kind::Other) return false;
    seeds.push_back(element);
  }
  return Component(seeds).Move(moves, _outcomes);
}

Solving::Filed::Filed(Report report)
    : freedoms(report.freedoms),
      isOverDefined(report.isOverDefined),
      isInconsistent(report.isInconsistent),
      isUnsolved(report.isUnsolved),
      verdicts(std::move(report.verdicts)) {
  if (!report.conflicts.empty() || !report.demands.empty()) {
    failure = std::make_unique<const solver::Likely>(std::move(report.conflicts), std::move(report.demands));
  }
}

void Solving::Enter(Report entered) {
  const auto report = std::make_shared<const Filed>(std::move(entered));
  for (const auto& [feature, verdict] : report->verdicts) DropReport(*feature);
  for (std::uint32_t place = 0; place < report->verdicts.size(); ++place) {
    Feature& feature = *report->verdicts[place].first;
    _entries.Emplace(feature, Entry{report, place});
    _undiagnosed.Erase(feature);
  }
  Count(*report, 1);
}

void Solving::Count(const Filed& report, int sign) {
  _freedoms += sign * report.freedoms;
  _overDefined += sign * report.isOverDefined;
  _inconsistent += sign * report.isInconsistent;
}

void Solving::DropReport(const Feature& feature) {
  const Entry* const found = _entries.Find(feature);
  if (!found) return;
  const auto report = found->report;
  Count(*report, -1);
  for (const auto& [member, verdict] : report->verdicts) {
    _entries.Erase(*member);
    if (member->IsNull()) continue;
    _undiagnosed.Insert(*member);
    verdictLapsed(*member);
  }
}

void Solving::DiagnoseAround(Feature& feature) {
  Feature* const seed = &feature;
  _undiagnosed.Erase(feature);
  if (Component::TakesPart(feature)) Enter(Component({&seed, 1}).Diagnose(_outcomes));
}

void Solving::DiagnoseAll() {
  while (!_undiagnosed.Empty()) DiagnoseAround(_undiagnosed.Back());
}

ZAXSolvingStatus Solving::GetStatus() {
  DiagnoseAll();
  if (_inconsistent > 0) return ZAXSolvingStatus::Inconsistent;
  if (_overDefined > 0) return ZAXSolvingStatus::OverDefined;
  return _freedoms > 0 ? ZAXSolvingStatus::UnderDefined : ZAXSolvingStatus::WellDefined;
}

int Solving::GetFreedoms() {
  DiagnoseAll();
  return _freedoms;
}

Verdict Solving::VerdictOn(const Feature& feature) {
  if (feature.IsNull()) return {};
  auto& subject = const_cast<Feature&>(feature);
  if (const auto failure = _failures.find(&subject); failure != _failures.end()) return failure->second;
  const Entry* found = _entries.Find(feature);
  if (!found) {
    DiagnoseAround(subject);
    found = _entries.Find(feature);
  }
  return found ? found->GetVerdict() : Verdict{ZAXElementStatus::WellDefined};
}

bool Solving::IsUnsolved(const Feature& feature) const {
  const Entry* const found = _entries.Find(feature);
  return found ? found->report->isUnsolved : _outcomes.IsUnsolvable(feature);
}

}  // namespace constraint

void ZAXSkmRestrictedServices::ConstraintMultiEdition(const ZAXISketch_var& sketch, bool on) {
  if (sketch) constraint::Solving::Of(*sketch.As<model::Sketch>()).isMultiEdition = on;
}
