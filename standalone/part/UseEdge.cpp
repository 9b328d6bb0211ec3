/*
 * Creates sketch elements from solids or their cells and keeps them in step with their source.
 * Create computes a figure, adds an operator and lets Realize fit curves and points to it. The
 * operator keeps no list of these elements: each one names it in kOperatorSlot, and Linked gathers
 * them from there. A changed definition only marks the operator stale; StaleUseEdges remembers it
 * and has it updated when the sketch updates. While elements are being fitted or dropped,
 * _isRealizing keeps OnResultDeleted from answering the operator's own deletions.
 */
#include "standalone/part/UseEdge.h"

#include "host/geometry/UseEdgeArcs.h"
#include "standalone/geometry/Chains.h"
#include "standalone/part/Solid.h"
#include "standalone/sketch/Analytic.h"
#include "standalone/sketch/Derived.h"

namespace model {
namespace {

const ZAXMetaClass& kProjectionType = ElementType("Projected3DGeometrySet");
const ZAXMetaClass& kIntersectionType = ElementType("Intersected3DGeometrySet");
const ZAXMetaClass& kSilhouetteType = ElementType("Silhouette3DGeometrySet");

const ZAXMetaClass& LateTypeOf(ZAXOperatorType type) {
  if (type == ZAXOperatorType::Projection) return kProjectionType;
  return type == ZAXOperatorType::Intersection ? kIntersectionType : kSilhouetteType;
}

std::string_view StemOf(ZAXOperatorType type) {
  if (type == ZAXOperatorType::Projection) return "Projection";
  return type == ZAXOperatorType::Intersection ? "Intersection" : "Silhouette";
}

std::string ErrorText(const ZAXString& key, const ZAXString& name) {
  return ZAXMsgCatalog::BuildMessage("Part", key, {name}).GetText();
}

// The operators of a sketch that wait for its next update. Undo may make one stale again, so this listens.
class StaleUseEdges : ZAXEventSubscriber {
 public:
  explicit StaleUseEdges(Sketch& sketch) {
    AddCallback(sketch.changed, [this](Feature& feature, Change) {
      const Element* element = feature.AsElement();
      if (!element || element->GetKind() != Kind::Other) return;
      // An operator that changes several times before the update is entered once, as its Id is the
      // key.
      if (auto* useEdge = dynamic_cast<UseEdge*>(&feature)) _changed.emplace(feature.Id(), useEdge);
    });
    AddCallback(sketch.updating, [this] {
      // The map is emptied before the loop, because an update can itself report changes. Those
      // land in the new map and not in the one being walked.
      for (const auto& [id, useEdge] : std::exchange(_changed, {})) useEdge->UpdateIfStale();
    });
  }

 private:
  std::map<std::uint64_t, Handle<UseEdge>> _changed;
};

// None for a curve that is no line, circle or ellipse.
std::optional<std::pair<Kind, Numbers>> AnalyticOf(const geometry::Curve& shape) {
  if (const auto* line = shape.As<geometry::Line>()) return {{Kind::Line, {line->origin, line->direction}}};
  if (const auto* circle = shape.As<geometry::Circle>()) return {{Kind::Circle, NumbersOf(*circle).value()}};
  const auto* ellipse = shape.As<geometry::Ellipse>();
  if (!ellipse) return std::nullopt;
  return {{Kind::Ellipse, {ellipse->center, ellipse->axis, ellipse->major, ellipse->minor, ellipse->sense}}};
}

// One run of UseEdge::Realize: it takes what it can use from the former elements, and deletes the rest.
class Realization {
 public:
  // The type and the results are read here, before Run relinks or deletes anything, because both
  // are worked out from the links.
  Realization(UseEdge& owner, std::vector<Handle<Element>> former)
      : _owner(owner), _type(owner.GetEltType()), _results(owner.GetResults()), _former(std::move(former)) {}

  void Run(const Figure& figure) {
    for (const geometry::Curve& shape : figure.curves) PlaceCurve(shape);
    for (const geometry::Point position : figure.points) {
      // Only a point that was a result in its own right is reused here. The ends and centers of
      // former curves are not among the results, so they are left to the clean-up below.
      const auto lone =
          Take([this](Element& element) { return element.GetKind() == Kind::Point && _results.Contains(&element); });
      Point& point = lone ? static_cast<Point&>(*lone) : *_owner.Owner().AddPoint(position);
      point.MoveTo(position);
      Adopt(point);
    }
    // The curves first: a former point that other curves still stand on, as the copies that cut a former result do,
    // stays for them, free of the operator.
    std::ranges::stable_partition(_former, [](const auto& element) { return element->GetKind() != Kind::Point; });
    for (const auto& element : _former) {
      if (element->IsNull()) continue;  // a point that went with its curve
      if (element->GetKind() == Kind::Point && static_cast<Point&>(*element).HasCurves()) {
        element->LinkTo(nullptr);
      } else {
        element->Delete();
      }
    }
  }

 private:
  // Strikes the element it returns from the former ones. So none serves twice, and whatever is
  // left at the end of Run is surplus.
  template <class Test>
  Handle<Element> Take(Test suits) {
    const auto found = std::ranges::find_if(_former, [&](const auto& element) { return suits(*element); });
    if (found == _former.end()) return nullptr;
    const Handle<Element> taken = *found;
    _former.erase(found);
    return taken;
  }

  // An element that is linked already keeps its own type, so a reused result does not lose one
  // that was set on it alone.
  void Adopt(Element& result) {
    if (result.IsLinked()) return;
    result.LinkTo(&_owner);
    result.SetEltType(_type);
  }

  void PlaceCurve(const geometry::Curve& shape) {
    const auto analytic = AnalyticOf(shape);
    const Kind kind = analytic ? analytic->first : Kind::Composite;
    // With true it accepts a former curve that has ends just when the shape has them, with false
    // the opposite. For a full circle, the first search takes a full circle and the second an arc.
    const auto ofKind = [&](bool sameEnds) {
      return [&, sameEnds](Element& element) {
        return element.GetKind() == kind &&
               (HasEnds(static_cast<Curve&>(element).Shape()) == HasEnds(shape)) == sameEnds;
      };
    };
    // An option that extends the results, or takes that back, keeps them and what is built on them.
    Handle<Element> reused = Take(ofKind(true));
    // Only analytic curves may gain or lose their ends. A composite without a match is created
    // anew.
    if (!reused && analytic) reused = Take(ofKind(false));
    const Handle<Curve> curve = reused ? reused.As<Curve>() : _owner.Owner().AddCurve(shape);
    if (!curve) return;
    if (const auto centered = curve.As<CenteredCurve>(); centered && !reused) centered->GetOrCreateCenterPoint();
    // The points of a new curve join the former ones, so that PlacePoint finds them free and Run
    // deletes those that a shared point replaces. The center has to exist by now to be among them.
    if (!reused) std::ranges::copy(curve->GetPoints().OfType<Element>(), std::back_inserter(_former));
    // An arc that becomes a full circle lets go of its end points. They are still among the former
    // elements, where Run deals with them.
    if (reused && !HasEnds(shape)) {
      for (const Side side : {Side::Start, Side::End}) curve->SetLimit(side, nullptr);
    }

    analytic ? curve.As<AnalyticCurve>()->SetNumbers(analytic->second) : curve.As<DerivedCurve>()->Keep(shape);
    if (HasEnds(shape)) PlaceEnds(*curve, shape);
    if (Point* center = curve->CenterPoint()) {
      // Circles about the same center end up sharing one point, as curves that meet share their
      // ends.
      Point& placed = PlacePoint(*center, analytic->second.origin);
      if (&placed != center) curve->ReplaceInput(*center, placed);
    }
    Adopt(*curve);
  }

  void PlaceEnds(Curve& curve, const geometry::Curve& shape) {
    const Handle<Point> start = EndOf(curve, Side::Start, shape.Start());
    const Handle<Point> end = EndOf(curve, Side::End, shape.End());
    Point& newStart = PlacePoint(*start, shape.Start());
    Point& newEnd = PlacePoint(*end, shape.End());
    // By way of a spare point, since the new start may be the former end.
    if (&newStart == end.Get()) {
      // Suppose the curve runs from P to Q, and a neighbor has already placed Q at the new start.
      // Putting Q in for P at once would make both ends Q, and the next replacement could no
      // longer tell them apart. With the spare at the end, Q can become the start first.
      const Handle<Point> spare = _owner.Owner().AddPoint(shape.End());
      curve.ReplaceInput(*end, *spare);
      curve.ReplaceInput(*start, newStart);
      curve.ReplaceInput(*spare, newEnd);
      spare->Delete();
    } else {
      curve.ReplaceInput(*start, newStart);
      curve.ReplaceInput(*end, newEnd);
    }
  }

  // A result keeps its ends: one whose end point the user deleted gets a new one, free to be placed.
  Handle<Point> EndOf(Curve& curve, Side side, geometry::Point position) {
    if (Point* end = curve.EndPoint(side)) return end;
    const Handle<Point> added = _owner.Owner().AddPoint(position);
    curve.SetLimit(side, added.Get());
    // Listed as a former element, it passes the test for a free point in PlacePoint.
    _former.push_back(added);
    return added;
  }

  // The point that is there already, else `former` if that is still free, else a new one.
  Point& PlacePoint(Point& former, geometry::Point position) {
    for (Point* placed : _points) {
      if (placed->DistanceTo(position) <= geometry::kResolution) return *placed;
    }
    // A former corner of two curves can be claimed once. If the curves now part, the first keeps
    // the point and the second gets a new one.
    const bool isFree = Take([&](Element& element) { return &element == &former; }) != nullptr;
    Point& point = isFree ? former : *_owner.Owner().AddPoint(position);
    point.MoveTo(position);
    point.LinkTo(&_owner);
    return *_points.emplace_back(&point);
  }

  UseEdge& _owner;
  const EltType _type;
  const ZAXList<ZAXI2DWFGeometry_var> _results;
  std::vector<Handle<Element>> _former;
  // The ends and centers placed in this run, which later curves may share. Lone points are not
  // entered.
  std::vector<Point*> _points;
};

}  // namespace

UseEdge::UseEdge(Sketch& sketch, ZAXOperatorType type, Definition definition)
    : UseEdge(sketch, type, LateTypeOf(type), StemOf(type), std::move(definition)) {}

UseEdge::UseEdge(Sketch& sketch, ZAXOperatorType type, const ZAXMetaClass& lateType, std::string_view stem,
                 Definition definition)
    : Element(sketch, Kind::Other, lateType, stem), _type(type), _state(State{std::move(definition)}) {
  sketch.Service<StaleUseEdges>();
}

// Takes the definition as an argument, so that CheckInput can try another source without touching
// the state.
Figure UseEdge::Compute(const Definition& definition) const {
  return FigureOf(_type, definition.source, Owner().GetPlane(), definition.nearElement, definition.options);
}

void UseEdge::Realize(const Figure& figure) {
  const ScopedValue realizing(_isRealizing, true);
  // Stores the type that the present results show. GetEltType falls back on the stored one when no
  // result can tell it.
  Element::SetEltType(GetEltType());
  Realization(*this, Linked()).Run(figure);
}

void UseEdge::MarkStale() {
  _state.Edit(*this).stale = true;
  NotifyChanged();
}

void UseEdge::UpdateIfStale() {
  // An inactive operator stays stale although the list of waiting ones has been emptied.
  // SetInactive reports a change, which enters it again.
  if (IsNull() || !_state->stale || IsInactive()) return;
  // Computed before the state is edited, so an exception from here leaves the operator stale.
  const Figure figure = Compute(_state->definition);
  State& state = _state.Edit(*this);
  state.stale = false;
  // With an empty figure the former results stay as they are. Nothing is tried again until the
  // operator is marked stale once more.
  state.failed = figure.IsEmpty();
  if (!state.failed) Realize(figure);
}

void UseEdge::InstantUpdate() {
  UpdateIfStale();
  // The failure is part of the state, so this also throws when nothing was stale but the last
  // update had failed.
  if (HasUpdateError()) throw ZAXMfErrUpdate(ErrorText("NoResult", GetName()));
}

std::vector<Handle<Element>> UseEdge::Linked() const {
  std::vector<Handle<Element>> linked;
  for (const auto& user : Users()) {
    if (user->AsElement() && user->Input(kOperatorSlot) == this) linked.push_back(user->AsElement());
  }
  return linked;
}

// Tells the ends and centers of linked curves from points that are results themselves: the former
// are used by another element of this operator.
bool UseEdge::IsPointOfResult(const Element& element) const {
  bool isUsed = false;
  element.ForEachUser([&](Feature& user) { isUsed |= user.AsElement() && user.Input(kOperatorSlot) == this; });
  return isUsed && element.GetKind() == Kind::Point;
}

// For one projected line, Linked gives three elements, the line and its two ends, and this gives
// one.
ZAXList<ZAXI2DWFGeometry_var> UseEdge::GetResults() const {
  auto results = Linked();
  std::erase_if(results, [this](const auto& element) { return IsPointOfResult(*element); });
  return results;
}

// With the arcs that stand for parts of its results.
ZAXList<ZAXISpecObject_var> UseEdge::GetAllChildren() const {
  ZAXList<ZAXISpecObject_var> children;
  for (const auto& element : Linked()) {
    children.push_back(element);
    // Such an arc is not linked to the operator. It is found as the first input of a feature that
    // uses the result, and several features may lead to the same arc.
    element->ForEachUser([&](Feature& link) {
      const auto arc = Query<ZAXI2DArc>(link.Input(0));
      if (arc && arc->GetSupportCurve() == element) children.AppendUnique(link.Input(0));
    });
  }
  return children;
}

ZAXList<ZAXI2DWFGeometry_var> UseEdge::IsolateResults() {
  // Must come before the links are cut, since afterwards there is nothing left to gather the
  // results from. The elements are freed before Delete so that they outlast the operator.
  const auto results = GetResults();
  for (const auto& element : Linked()) element->LinkTo(nullptr);
  Delete();
  return results;
}

// A result that a cut copy stands for is construction because of that copy.
EltType UseEdge::GetEltType() const {
  const auto results = GetResults();
  // When arcs stand for all the results, or there are none, the type stored in the operator
  // answers.
  const auto own = std::ranges::find_if(results, [](const auto& result) { return !ZAXSkmUseEdgeArcs::HasArc(result); });
  return own == results.end() ? Element::GetEltType() : (*own)->GetEltType();
}

bool UseEdge::SetEltType(EltType type) {
  for (const auto& result : GetResults()) result->SetEltType(type);
  return Element::SetEltType(type);
}

ZAXStatus UseEdge::CheckInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) const {
  if (Owner().Contains(element) || element == GetSketch()) return E_UPDATECYCLE;
  if (IsNull() || element.As<Shape>().IsNull()) return E_FAIL;
  // A near element need only be a solid or a cell, while a source must also give a figure that is
  // not empty.
  if (role == ZAXOperatorRole::NearElem) return S_OK;
  Definition definition = _state->definition;
  definition.source = element;
  return StatusOf(!Compute(definition).IsEmpty());
}

bool UseEdge::ReplaceInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) {
  if (Failed(CheckInput(role, element))) return false;
  Redefine(role == ZAXOperatorRole::NearElem ? &Definition::nearElement : &Definition::source, element);
  return true;
}

void UseEdge::SetInactive(bool inactive) {
  if (IsNull() || inactive == IsInactive()) return;
  _state.Edit(*this).inactive = inactive;
  // Also brings an operator that went stale while inactive back to the next update.
  NotifyChanged();
}

// A result that the user deletes takes its points along, and the last one the operator.
void UseEdge::OnResultDeleted(Element& result) {
  if (_isRealizing || IsNull()) return;
  {
    const ScopedValue realizing(_isRealizing, true);
    for (const auto& point : result.GetPoints().OfType<Point>()) {
      // Passes over points of other operators, and those that a linked element still uses, such as
      // the corner of two projected edges.
      if (point->Input(kOperatorSlot) != this || IsPointOfResult(*point)) continue;
      point->LinkTo(nullptr);
      point->DropIfUnused();
    }
  }
  if (Linked().empty()) Delete();
}

}  // namespace model

ZAXUseEdgeResult ZAXSkmUseEdges::Create(const ZAXISketch_var& sketch, ZAXOperatorType type,
                                        const ZAXBaseUnknown_var& element, const ZAXUseEdgeRequest& request) {
  // Has to precede the general test below, which would also catch this case but only return a
  // diagnosis.
  if (sketch->Contains(element) && element.Is<ZAXI2DOutput>()) {
    throw ZAXMfErrSelfDescendingImport(model::ErrorText("SelfDescending", element.As<ZAXISpecObject>()->GetName()));
  }
  if (sketch->Contains(element) || element == sketch) return {.diagnosis = E_UPDATECYCLE};
  const model::Figure figure = model::FigureOf(type, element, sketch->GetPlane(), request.nearElement, request.options);
  // Nothing has been added to the sketch yet, so a failed attempt leaves no operator behind.
  if (figure.IsEmpty()) return {};

  const auto feature = sketch.As<model::Sketch>()->Add<model::UseEdge>(
      type, model::UseEdge::Definition{element, request.nearElement, request.options});
  // Must precede Realize, which gives new elements the type of the operator. Without results, that
  // is the stored one.
  feature->SetEltType(sketch->GetNewEltType());
  feature->Realize(figure);
  // A datum keeps the geometry alone: the operator is deleted, so no feature is returned.
  if (request.datum) return {.geometry = feature->IsolateResults()};
  return {feature, feature->GetResults()};
}

ZAXI2DWFGeometry_var ZAXSkmUseEdges::Import3DGeometryForConstraint(const ZAXISketch_var& sketch,
                                                                   const ZAXBaseUnknown_var& element) {
  for (const auto& feature : sketch->GetChildren<ZAXI2DUseEdgeOperator>()) {
    if (feature->IsPhantom() && feature->GetInputs().front() == element) return feature->GetResults().front();
  }
  const auto [feature, geometry, diagnosis] = Project(sketch, element);
  // A constraint needs exactly one element. If the projection gives four curves, the operator is
  // deleted again and the answer is null.
  if (geometry.size() != 1) {
    ZAXSkmRestrictedServices::Delete(feature);
    return nullptr;
  }
  feature->SetEltType(EltType::Phantom);
  return geometry.front();
}
