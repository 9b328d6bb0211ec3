/*
 * Gathers the geometry to be constrained and admits new constraints one at a time, each only if it
 * passes a test of independence. The constructor collects the elements that may move and those
 * known around them, and Reread turns the known ones into a system of equations. Propose adds a
 * candidate to that system and creates the constraint in the sketch once it is admitted. It also
 * records ties between points, by which IsRepeated turns away later repeats without the test. The
 * extension at the end runs relations, then dimensions, then one solve.
 */
#include "standalone/inference/Subject.h"

#include "standalone/constraint/Component.h"
#include "standalone/constraint/Constraint.h"
#include "standalone/constraint/Equations.h"

namespace inference {
namespace {

void SortByAge(Geometries& elements) {
  std::ranges::sort(elements, {}, [](const Geometry& element) { return element->Id(); });
}

// Null for a null curve as well as for one without a centre; Tie and the test for ties both accept
// that.
const model::Point* CenterOf(const Geometry& curve) { return curve ? CurveOf(curve).CenterPoint() : nullptr; }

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
  // Choosing comes first because it may create centre points, which the loop below must then find.
  for (const Geometry& element : elements) Choose(element);
  SortByAge(chosen);
  // The references are read from the member, since the parameter has been moved from. `elements`
  // is listed beside `chosen` because those that cannot be modified are not chosen, yet still
  // count as known.
  for (const Geometries& group : {elements, chosen, this->references, symmetryLines, {origin, horizontal, vertical}}) {
    for (const Geometry& element : group) {
      Know(element);
      for (const Geometry& point : element->GetPoints().OfType<model::Element>()) Know(point);
    }
  }
  Reread();
}

void Subject::Choose(const Geometry& element) {
  // Inserting before going on to the neighbours ends the recursion where a point and its curve
  // lead back to each other.
  if (!element || !element->IsModifiable() || !_chosen.Insert(element.Get())) return;
  chosen.push_back(element);
  if (const auto centered = element.As<ZAXI2DCenteredCurve>()) centered->GetOrCreateCenterPoint();
  // There may be no tangent to choose; the call itself turns a null away.
  if (const auto control = element.As<ZAXI2DCstPoint>()) Choose(control->GetTangent().As<model::Element>());
  for (const Geometry& point : element->GetPoints().OfType<model::Element>()) Choose(point);
}

void Subject::Know(const Geometry& element) {
  // The set answers whether an element is known, while the list keeps the order in which they
  // came, so the seeds in Reread do not depend on addresses.
  if (_known.Insert(element.Get())) _knownInOrder.push_back(element);
}

void Subject::Reread() {
  std::vector<model::Feature*> seeds;
  for (const Geometry& element : _knownInOrder) seeds.push_back(element.Get());
  // The independence test works on the system inside the translation, so both are replaced
  // together and in this order. The ties and the cached answers stay.
  constraint::Component(seeds).Translate(_translation.emplace());
  _independence.emplace(_translation->system);
}

ZAXI2DConstraint_var Subject::Propose(Cst type, const Geometries& elements, std::optional<ZAXMathPoint2D> near) {
  const auto isChosen = [&](const Geometry& element) { return IsChosen(element); };
  // At least one element has to be a chosen one, as a constraint among the others could move
  // nothing that was asked for.
  if (!constraint::Suits(type, elements) || std::ranges::none_of(elements, isChosen)) return nullptr;

  // Refusing here spares the work of writing the equations and testing them.
  if (elements.size() == 2 && IsRepeated(type, elements[0], elements[1])) return nullptr;

  const constraint::Definition definition{{near}, type, elements};
  // A dimension is imposed at the value that it measures now, so the geometry meets it from the
  // start.
  constraint::Impose(*_translation, definition, constraint::IsDimension(type) ? constraint::Measure(definition) : 0);
  if (!_independence->Admit()) return nullptr;
  // Ties are noted only after admission, so a refused proposal cannot make later ones look
  // repeated.
  if (type == Cst::Concentric) Tie(CenterOf(elements[0]), CenterOf(elements[1]));
  if (type == Cst::Coincident && KindOf(elements[0]) == Kind::Point && KindOf(elements[1]) == Kind::Point) {
    Tie(elements[0].Get(), elements[1].Get());
  }
  return constraint::Constraint::Create(type, elements, near);
}

// Such a relation is written on the gaps between the points, or on directions at a common point that only these gaps
// can turn, or else it holds only while the circles are of one size and brings in the direction of their contact as a
// new variable: it takes no freedom. Nor does a point put on a line or a circle where one of its ends is.
bool Subject::IsRepeated(Cst type, const Geometry& first, const Geometry& second) {
  const auto areTied = [&](const model::Element* point, const model::Element* other) {
    if (!point || !other) return false;
    const int representative = Representative(point);
    // Two untied points both give -1, which must not count as a tie.
    return representative >= 0 && representative == Representative(other);
  };
  const auto isRound = [](const Geometry& curve) {
    return KindOf(curve) == Kind::Circle && RadiusOf(curve) > geometry::kTouch;
  };
  // Circles of one size to the last bit, the direction of whose contact changes nothing, as copies are. Their ends,
  // which a contact may be written at, lie where each other's do, far apart, and no other point is put on either.
  const auto areCopies = [&] {
    if (!isRound(first) || !isRound(second) || RadiusOf(first) != RadiusOf(second)) return false;
    // Both centres are sure to be there: the tangency case asks for their tie first, and that is
    // false for a null centre.
    if (CenterOf(first)->GetPosition() != CenterOf(second)->GetPosition()) return false;
    const auto endsOf = [](const Geometry& curve) {
      const model::Curve& shape = CurveOf(curve);
      const model::Point *start = shape.Limit(model::Side::Start), *end = shape.Limit(model::Side::End);
      return start && end ? std::optional(std::pair(start->GetPosition(), end->GetPosition())) : std::nullopt;
    };
    const auto ends = endsOf(first), otherEnds = endsOf(second);
    if (ends.has_value() != otherEnds.has_value() || HasPointsPutOn(first) || HasPointsPutOn(second)) return false;
    constexpr double kApart = 1e-3;
    // Curves that lack an end pass at once. Otherwise the ends must match exactly, in either
    // order: one from (1, 0) to (0, 1) matches one from (0, 1) to (1, 0).
    return !ends || (Distance(ends->first, ends->second) > kApart &&
                     (ends == otherEnds || *ends == std::pair(otherEnds->second, otherEnds->first)));
  };
  switch (type) {
    case Cst::Coincident: {
      if (KindOf(first) != Kind::Point) return false;
      // The two ends of one curve go on to the full test even when they are tied.
      if (KindOf(second) == Kind::Point) return areTied(first.Get(), second.Get()) && !AreEndsOfOneCurve(first, second);
      // A point tied to an end of a line or a circle, and just where that is, lies on it already.
      if (KindOf(second) != Kind::Line && KindOf(second) != Kind::Circle) return false;
      const auto isAtEnd = [&](model::Side side) {
        const model::Point* const end = CurveOf(second).Limit(side);
        return end && end->GetPosition() == PositionOf(first) && areTied(first.Get(), end);
      };
      return isAtEnd(model::Side::Start) || isAtEnd(model::Side::End);
    }
    case Cst::Concentric:
      return areTied(CenterOf(first), CenterOf(second));
    case Cst::Tangent:
      return areTied(CenterOf(first), CenterOf(second)) && areCopies();
    default:
      return false;
  }
}

int Subject::Representative(const model::Element* point) {
  const int* const tie = _tieOf.Find(point);
  if (!tie) return -1;
  // If place 3 leads to 2 and 2 to 0, the answer for 3 is 0, and afterwards both 3 and 2 lead
  // directly to 0, which keeps later lookups short.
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
    // A new point stands for itself: its place is the index that the next line appends.
    _tieOf.Emplace(element, static_cast<int>(_tiedTo.size()));
    _tiedTo.push_back(static_cast<int>(_tiedTo.size()));
  }
  const int first = Representative(point), second = Representative(other);
  // Joins the two groups, or writes back the same value if they were one already. After ties of P
  // with Q and of Q with R, places 0, 1 and 2 all lead to 0, so a coincidence of P and R is found
  // to be repeated.
  _tiedTo[second] = first;
}

bool Subject::HasPointsPutOn(const Geometry& curve) {
  // The pointer tells whether the curve was asked about before, and its target what the answer
  // was, so a `false` is remembered too.
  if (const bool* const known = _hasPointsPutOn.Find(curve.Get())) return *known;
  const auto partners = constraint::PartnersOf(curve, {Cst::Coincident, Cst::Midpoint});
  const bool has =
      std::ranges::any_of(partners, [](const Geometry& partner) { return KindOf(partner) == Kind::Point; });
  // The answer is not renewed, even by Reread, so it holds only while no further point is put on
  // the curve.
  _hasPointsPutOn.Emplace(curve.Get(), has);
  return has;
}

bool Subject::AreEndsOfOneCurve(const Geometry& point, const Geometry& other) {
  // The opposite ends are collected once for each point, from the curves that use it, so asking
  // again about the same point needs no walk over its users.
  if (!_otherEnds.Find(point.Get())) {
    std::vector<const model::Element*> ends;
    point->ForEachUser([&](model::Feature& user) {
      const model::Element* const element = user.AsElement();
      if (!element || !element->IsCurve()) return;
      const auto& curve = static_cast<const model::Curve&>(*element);
      const model::Element *start = curve.Limit(model::Side::Start), *end = curve.Limit(model::Side::End);
      if (start == point.Get()) ends.push_back(end);
      if (end == point.Get()) ends.push_back(start);
    });
    _otherEnds.Emplace(point.Get(), std::move(ends));
  }
  return std::ranges::count(*_otherEnds.Find(point.Get()), other.Get()) > 0;
}

const Geometries& Subject::KnownIn(const ZAXMathBox2D& box) const {
  // The key is the exact corners, so only an identical box finds its earlier answer. A map leaves
  // its entries in place, so the returned reference stays valid as others are added.
  const auto [at, isNew] = _knownIn.try_emplace({box.low.x, box.low.y, box.high.x, box.high.y});
  if (!isNew) return at->second;
  Geometries& found = at->second;
  // The box is widened by `kTouch` so that elements just outside its border are found too.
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
    // Relations come first, so the dimensions get only the freedoms that these leave.
    AddRelations(subject);
    AddDimensions(subject, mode);
    // Solving waits until the end, because the proposals are measured on, and the boxes cached
    // for, geometry that stands still.
    sketch.Solve();
  }

 private:
  // An operator stands for its results.
  ZAXList<Geometry> ShapesOf(const Geometries& objects) const {
    ZAXList<Geometry> shapes;
    for (const auto& object : objects) {
      model::Element* const element = Extended<model::Sketch>()->Own<model::Element>(object);
      if (element && element->GetKind() != model::Kind::Other) shapes.push_back(element);
      // Results may be operators themselves, so this goes down through them. An element reached
      // twice is listed twice; Choose and Know drop the repeats.
      if (const auto source = object.As<ZAXI2DOperator>()) shapes.Append(ShapesOf(source->GetResults()));
    }
    return shapes;
  }
};

ZAX_EXTENDS(SketchAutoConstraint, "PRTSketch")
ZAX_TIE(ZAXISketchAutoConstraint, SketchAutoConstraint)

}  // namespace inference
