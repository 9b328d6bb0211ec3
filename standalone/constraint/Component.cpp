#include "standalone/constraint/Component.h"

#include "standalone/constraint/Moves.h"
#include "standalone/sketch/Derived.h"

namespace constraint {
namespace {

using model::Feature;

bool IsMobile(const model::Element& element) {
  return element.GetKind() != model::Kind::Other && element.IsModifiable();
}

ZAXFreedoms FreedomsOf(const Body& body, const std::vector<bool>& isFree) {
  const auto anyFree = [&](const std::vector<solver::Variable>& variables) {
    return std::ranges::any_of(variables, [&](solver::Variable variable) { return isFree[variable]; });
  };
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

}  // namespace

bool Component::TakesPart(Feature& feature) {
  if (feature.IsNull()) return false;
  if (const model::Element* element = feature.AsElement()) return IsMobile(*element);
  const auto* restraint = dynamic_cast<Restraint*>(&feature);
  return restraint && restraint->IsBinding();
}

Component::Component(std::span<Feature* const> seeds) {
  std::vector<Feature*> pending(seeds.begin(), seeds.end());
  while (!pending.empty()) {
    Feature* const feature = pending.back();
    pending.pop_back();
    if (!_members.contains(feature)) Visit(*feature, pending);
  }
  std::ranges::sort(_elements, {}, &Feature::Id);
  std::ranges::sort(_restraints, {}, &Feature::Id);
}

void Component::Visit(Feature& feature, std::vector<Feature*>& pending) {
  if (model::Element* element = feature.AsElement()) {
    if (!IsMobile(*element)) return;
    _elements.push_back(element);
    feature.ForEachUser([&](Feature& user) { pending.push_back(&user); });
  } else if (auto* restraint = dynamic_cast<Restraint*>(&feature)) {
    (restraint->IsBinding() ? _restraints : _onlookers).push_back(restraint);
    if (!restraint->IsBinding()) return;
  } else {
    return;
  }
  _members.insert(&feature);
  for (const auto& input : feature.Inputs()) {
    if (input) pending.push_back(input.Get());
  }
}

void Component::Translate(Translation& translation) const {
  for (model::Element* element : _elements) translation.BodyOf(element);
  for (std::size_t source = 0; source < _restraints.size(); ++source) {
    translation.system.Begin(source);
    _restraints[source]->Impose(translation);
  }
}

void Component::Commit(const Translation& translation, Numbers before) {
  translation.Apply(before);
  for (Restraint* restraint : _restraints) restraint->OnSolved();
  for (Restraint* onlooker : _onlookers) onlooker->OnSolved();
}

std::optional<Report> Component::Solve() {
  for (Restraint* restraint : _restraints) restraint->Prepare();
  Translation translation;
  Translate(translation);
  const std::vector<double> before = translation.system.numbers;
  const solver::Outcome outcome = solver::Solve(translation.system);
  if (!outcome.solved) return Describe(translation, outcome);
  Commit(translation, before);
  return std::nullopt;
}

bool Component::Move(const std::vector<ZAXElementMove>& moves) {
  Translation translation;
  Translate(translation);
  for (const ZAXElementMove& move : moves) translation.BodyOf(move.element.As<model::Element>());
  const std::vector<double> before = translation.system.numbers;
  if (!SolveMoved(translation, moves)) return false;
  Commit(translation, before);
  return true;
}

Report Component::Diagnose() const {
  Translation translation;
  Translate(translation);
  return Describe(translation, solver::Solve(translation.system));
}

Report Component::Describe(const Translation& translation, const solver::Outcome& outcome) const {
  const solver::Diagnosis diagnosis = solver::Diagnose(translation.system);
  Report report{diagnosis.freedoms, outcome.solved && !diagnosis.overDefining.empty(), !outcome.solved};

  std::unordered_set<const Feature*> blamed;
  for (const solver::Source source : outcome.solved ? diagnosis.overDefining : outcome.conflicts) {
    blamed.insert(_restraints[source]);
    for (const auto& input : _restraints[source]->Inputs()) blamed.insert(input.Get());
  }
  const auto statusOf = [&](const Feature* feature, bool isFree) {
    if (blamed.contains(feature))
      return outcome.solved ? ZAXElementStatus::OverDefined : ZAXElementStatus::Inconsistent;
    if (!outcome.solved) return ZAXElementStatus::NotChanged;
    return isFree ? ZAXElementStatus::UnderDefined : ZAXElementStatus::WellDefined;
  };

  for (Restraint* restraint : _restraints) report.verdicts.emplace_back(restraint, Verdict{statusOf(restraint, false)});
  for (model::Element* element : _elements) {
    const Body& body = *translation.Find(*element);
    const bool isFree = std::ranges::any_of(body.Variables(), [&](solver::Variable v) { return diagnosis.isFree[v]; });
    const auto fault = FaultOf(*element);
    report.isOverDefined |= fault == ZAXElementStatus::OverDefined;
    report.isInconsistent |= fault == ZAXElementStatus::Inconsistent;
    report.verdicts.emplace_back(
        element, Verdict{fault.value_or(statusOf(element, isFree)), FreedomsOf(body, diagnosis.isFree)});
  }
  return report;
}

}  // namespace constraint
