#include "standalone/inference/Subject.h"

#include "standalone/constraint/Component.h"
#include "standalone/constraint/Constraint.h"
#include "standalone/constraint/Equations.h"

namespace inference {
namespace {

void SortByAge(Geometries& elements) {
  std::ranges::sort(elements, {}, [](const Geometry& element) { return element->Id(); });
}

const model::Element* CenterOf(const Geometry& curve) { return curve ? CurveOf(curve).CenterPoint() : nullptr; }

// The ends of one arc meet by other equations than two points do.
bool AreEndsOfOneCurve(const Geometry& point, const Geometry& other) {
  return std::ranges::any_of(point->GetDependants().OfType<model::Curve>(), [&](const auto& curve) {
    const std::array<const model::Element*, 2> ends{curve->Limit(model::Side::Start), curve->Limit(model::Side::End)};
    return std::ranges::is_permutation(ends, std::array<const model::Element*, 2>{point.Get(), other.Get()});
  });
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

  if (IsRepeated(type, elements)) return nullptr;

  const constraint::Definition definition{{near}, type, elements};
  constraint::Impose(*_translation, definition, constraint::IsDimension(type) ? constraint::Measure(definition) : 0);
  if (!_independence->Admit()) return nullptr;
  if (type == Cst::Concentric) Tie(CenterOf(elements[0]), CenterOf(elements[1]));
  if (type == Cst::Coincident && KindOf(elements[0]) == Kind::Point && KindOf(elements[1]) == Kind::Point) {
    Tie(elements[0].Get(), elements[1].Get());
  }
  return constraint::Constraint::Create(type, elements, near);
}

// Such a relation is written on the gaps between the points, or on directions at a common point that only these gaps
// can change, or else it holds only while the circles are of one size and brings in the direction of their contact as
// a new variable: it takes no freedom.
bool Subject::IsRepeated(Cst type, const Geometries& elements) {
  if (elements.size() != 2) return false;
  const auto areTied = [&](const model::Element* point, const model::Element* other) {
    if (!point || !other) return false;
    const int representative = Representative(point);
    return representative >= 0 && representative == Representative(other);
  };
  switch (type) {
    case Cst::Coincident:
      return KindOf(elements[0]) == Kind::Point && KindOf(elements[1]) == Kind::Point &&
             areTied(elements[0].Get(), elements[1].Get()) && !AreEndsOfOneCurve(elements[0], elements[1]);
    case Cst::Concentric:
      return areTied(CenterOf(elements[0]), CenterOf(elements[1]));
    case Cst::Tangent:
      return std::ranges::all_of(elements,
                                 [](const Geometry& curve) {
                                   return KindOf(curve) == Kind::Circle && RadiusOf(curve) > geometry::kTouch;
                                 }) &&
             areTied(CenterOf(elements[0]), CenterOf(elements[1]));
    default:
      return false;
  }
}

int Subject::Representative(const model::Element* point) {
  const int* const tie = _tieOf.Find(point);
  if (!tie) return -1;
  int representative = *tie;
  while (_tiedTo[representative] != representative) representative = _tiedTo[representative];
  // Each point on the way now leads straight to it.
  for (int at = *tie; at != representative;) at = std::exchange(_tiedTo[at], representative);
  return representative;
}

void Subject::Tie(const model::Element* point, const model::Element* other) {
  if (!point || !other) return;
  for (const model::Element* const element : {point, other}) {
    if (_tieOf.Find(element)) continue;
    _tieOf.Emplace(element, static_cast<int>(_tiedTo.size()));
    _tiedTo.push_back(static_cast<int>(_tiedTo.size()));
  }
  const int first = Representative(point), second = Representative(other);
  _tiedTo[second] = first;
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
