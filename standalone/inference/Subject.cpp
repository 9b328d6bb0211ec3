#include "standalone/inference/Subject.h"

#include "standalone/constraint/Component.h"
#include "standalone/constraint/Constraint.h"
#include "standalone/constraint/Equations.h"

namespace inference {
namespace {

void SortByAge(Geometries& elements) {
  std::ranges::sort(elements, {}, [](const Geometry& element) { return element->Id(); });
}

}  // namespace

Geometries OfKind(const Geometries& elements, Kind kind) {
  Geometries matches;
  std::ranges::copy_if(elements, std::back_inserter(matches), [&](const Geometry& one) { return KindOf(one) == kind; });
  return matches;
}

Subject::Subject(model::Sketch& sketch, const Geometries& elements, Geometries references,
                 const Geometries& symmetryLines)
    : sketch(sketch),
      origin(sketch.GetAxisSystem()->GetOrigin().As<model::Element>()),
      horizontal(sketch.GetAxisSystem()->GetHDirection().As<model::Element>()),
      vertical(sketch.GetAxisSystem()->GetVDirection().As<model::Element>()),
      references(std::move(references)),
      symmetryLines(OfKind(symmetryLines, Kind::Line)) {
  for (const Geometry& element : elements) Choose(element);
  SortByAge(chosen);
  for (const Geometries& group : {elements, chosen, this->references, symmetryLines, {origin, horizontal, vertical}}) {
    for (const Geometry& element : group) {
      Know(element);
      for (const Geometry& point : element->GetPoints().OfType<model::Element>()) Know(point);
    }
  }
  Reread();
}

void Subject::Choose(const Geometry& element) {
  if (!element || !element->IsModifiable() || !_chosen.Insert(element.Get())) return;
  chosen.push_back(element);
  if (const auto centered = element.As<ZAXI2DCenteredCurve>()) centered->GetOrCreateCenterPoint();
  if (const auto control = element.As<ZAXI2DCstPoint>()) Choose(control->GetTangent().As<model::Element>());
  for (const Geometry& point : element->GetPoints().OfType<model::Element>()) Choose(point);
}

void Subject::Know(const Geometry& element) {
  if (_known.Insert(element.Get())) _knownInOrder.push_back(element);
}

void Subject::Reread() {
  std::vector<model::Feature*> seeds;
  for (const Geometry& element : _knownInOrder) seeds.push_back(element.Get());
  constraint::Component(seeds).Translate(_translation.emplace());
  _independence.emplace(_translation->system);
}

ZAXI2DConstraint_var Subject::Propose(Cst type, const Geometries& elements, std::optional<ZAXMathPoint2D> near) {
  const auto isChosen = [&](const Geometry& element) { return IsChosen(element); };
  if (!constraint::Suits(type, elements) || std::ranges::none_of(elements, isChosen)) return nullptr;

  const constraint::Definition definition{{near}, type, elements};
  constraint::Impose(*_translation, definition, constraint::IsDimension(type) ? constraint::Measure(definition) : 0);
  return _independence->Admit() ? constraint::Constraint::Create(type, elements, near) : nullptr;
}

Geometries Subject::KnownIn(const ZAXMathBox2D& box) const {
  Geometries found;
  for (const Geometry element : sketch.ElementsIn(box.Inflated(geometry::kTouch))) {
    if (_known.Contains(element.Get())) found.push_back(element);
  }
  SortByAge(found);
  return found;
}

class SketchAutoConstraint : public ZAXExtension, public ZAXISketchAutoConstraint {
  ZAX_CLASS(SketchAutoConstraint, ZAXExtension)

  void CreateConstraints(const Geometries& references, const Geometries& symmetryLines, const Geometries& elements,
                         ZAXAutoConstraintMode mode) override {
    model::Sketch& sketch = *Extended<model::Sketch>();
    Subject subject(sketch, ShapesOf(elements), ShapesOf(references), ShapesOf(symmetryLines));
    AddRelations(subject);
    AddDimensions(subject, mode);
    sketch.Solve();
  }

 private:
  // An operator stands for its results.
  ZAXList<Geometry> ShapesOf(const Geometries& objects) const {
    ZAXList<Geometry> shapes;
    for (const auto& object : objects) {
      model::Element* const element = Extended<model::Sketch>()->Own<model::Element>(object);
      if (element && element->GetKind() != model::Kind::Other) shapes.push_back(element);
      if (const auto source = object.As<ZAXI2DOperator>()) shapes.Append(ShapesOf(source->GetResults()));
    }
    return shapes;
  }
};

ZAX_EXTENDS(SketchAutoConstraint, "PRTSketch")
ZAX_TIE(ZAXISketchAutoConstraint, SketchAutoConstraint)

}  // namespace inference
