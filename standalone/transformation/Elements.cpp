// The geometry of a transformation: which elements go along, and how they part from those that stay.
#include "standalone/constraint/Constraint.h"
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/sketch/Spline.h"
#include "standalone/transformation/Transformation.h"

namespace transformation {
namespace {

using model::Kind;

// Of what the element is built on, but for its operator.
model::Element* PartIn(const Handle<model::Feature>& input) {
  model::Element* const part = input ? input->AsElement() : nullptr;
  return part && part->GetKind() != Kind::Other ? part : nullptr;
}

ZAXList<Geometry> PartsOf(const Geometry& element) {
  ZAXList<Geometry> parts;
  for (const auto& input : element->Inputs()) {
    if (model::Element* const part = PartIn(input)) parts.push_back(part);
  }
  return parts;
}

// The elements, and the construction lines that give a conic among them its tangents.
Images WithHelpers(const std::vector<Geometry>& elements) {
  Images taken;
  taken.Reserve(elements.size());
  for (const Geometry& element : elements) taken.Add(element, element);
  for (const Geometry& element : elements) {
    if (element->GetKind() != Kind::Conic) continue;
    for (const Geometry& part : PartsOf(element)) {
      const bool isHelper = part->GetKind() == Kind::Line && part->GetEltType() != EltType::Standard;
      if (isHelper && part->IsModifiable()) taken.Add(part, part);
    }
  }
  return taken;
}

// An offset has no place but beside its base.
std::vector<Geometry> WithOffsets(std::vector<Geometry> elements) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i]->IsCurve()) continue;
    for (const auto& user : elements[i]->Users()) {
      const Geometry curve = user->AsElement();
      if (curve && curve->GetKind() == Kind::Offset && curve->IsModifiable()) elements.push_back(curve);
    }
  }
  return elements;
}

// A curve cannot go on following curves that stay behind.
bool MustCutLoose(const Geometry& curve, const Images& taken) {
  const auto staysBehind = [&](const Geometry& part) { return part->IsCurve() && !taken.Has(part); };
  return curve.Is<model::DerivedCurve>() && std::ranges::any_of(PartsOf(curve), staysBehind);
}

void CutLooseFromOthers(const Geometry& curve, const Images& taken) {
  if (MustCutLoose(curve, taken)) curve.As<model::DerivedCurve>()->CutLoose();
}

Geometry Duplicate(const Geometry& element, model::Features inputs, const Similarity* similarity = nullptr) {
  const Geometry copy = element->DuplicateOn(std::move(inputs), similarity);
  if (element->IsOfAxisSystem()) copy->SetEltType(EltType::Construction);
  return copy;
}

// The imposed tangent of a control point takes constraints of its own. Asked of every point that a run takes, so it
// asks the class, which is cheaper than the interface.
Geometry TangentOf(const Geometry& point) {
  const auto* control = point->GetKind() == Kind::Point ? CastByTable<model::ControlPoint>(point.Get()) : nullptr;
  return control ? control->GetTangent().As<model::Element>() : nullptr;
}

class Copier {
 public:
  Copier(const std::vector<Geometry>& elements, const Similarity& similarity)
      : _taken(WithHelpers(elements)), _similarity(similarity) {
    // Most curves bring their two ends along.
    _copies.Reserve(3 * _taken.Sources().size());
    for (const Geometry& element : _taken.Sources()) CopyOnce(element);
  }
  const Images& Copies() const { return _copies; }
  Images TakeCopies() && { return std::move(_copies); }

 private:
  // A copy comes before the copies of its parts, which it is built on from the start. Its source stands among the
  // copies from the start too, with no image while its parts are copied.
  Geometry CopyOnce(const Geometry& source) {
    const auto [index, isNew] = _copies.Insert(source);
    if (!isNew) return _copies.ImageAt(index);
    Geometry copy = MustCutLoose(source, _taken) ? CopyCutLoose(source) : CopyOnParts(source);
    _copies.SetAt(index, copy);
    if (const Geometry tangent = TangentOf(source)) _copies.Add(tangent, TangentOf(copy));
    return copy;
  }

  Geometry CopyOnParts(const Geometry& source) {
    model::Features inputs;
    inputs.reserve(source->Inputs().size());
    for (const auto& input : source->Inputs()) {
      model::Element* const part = PartIn(input);
      inputs.push_back(part ? CopyOnce(part) : input);
    }
    return Duplicate(source, std::move(inputs), &_similarity);
  }

  // What it keeps of the curves that stay behind is only their shape.
  Geometry CopyCutLoose(const Geometry& source) {
    const Geometry copy = Duplicate(source, source->Inputs());
    CutLooseFromOthers(copy, _taken);
    copy->TransformOwn(_similarity);
    for (const Geometry& part : PartsOf(copy)) copy->ReplaceInput(*part, *CopyOnce(part));
    return copy;
  }

  const Images _taken;
  const Similarity _similarity;
  Images _copies;
};

class Mover {
 public:
  Mover(const std::vector<Geometry>& elements, const Similarity& similarity)
      : _taken(WithHelpers(WithOffsets(elements))), _similarity(similarity) {
    for (const Geometry& element : _taken.Sources()) {
      CutLooseFromOthers(element, _taken);
      if (element->IsCurve()) LeaveConicsBehind(element);
    }
    for (const Geometry& element : _taken.Sources()) {
      _moving.Add(element, element);
      for (const Geometry& part : PartsOf(element)) {
        if (!part->IsCurve() && !_moving.Has(part)) TakePoint(part);
      }
    }
    HandOverToStandIns();
  }

  Images Move() const {
    Images moved;
    for (const Geometry& source : _moving.Sources()) {
      const Geometry element = _moving.Of(source);
      element->TransformOwn(_similarity);
      moved.Add(element, element);
      if (const Geometry tangent = TangentOf(element)) moved.Add(tangent, tangent);
    }
    return moved;
  }

 private:
  // A conic that stays keeps its shape when one of its tangents goes.
  void LeaveConicsBehind(const Geometry& curve) const {
    for (const auto& conic : ZAXList(curve->Users()).OfType<model::ConicCurve>()) {
      if (!_taken.Has(conic)) conic->CutLoose();
    }
  }

  // Where a point must stay, the curves that leave get a stand-in for it.
  void TakePoint(const Geometry& point) {
    if (_taken.Has(point) || !MustStay(point)) {
      _moving.Add(point, point);
    } else if (!IsInvariant(point, _similarity) || TangentOf(point)) {
      _moving.Add(point, Duplicate(point, point->Inputs()));
    }
  }

  bool MustStay(const Geometry& point) const {
    const auto holdsBack = [&](const Handle<model::Feature>& user) {
      const Geometry curve = user->AsElement();
      if (curve) return curve->IsCurve() && curve->GetKind() != Kind::Tangent && !GoesAlong(curve);
      const auto constraint = user.As<ZAXI2DConstraint>();
      return constraint && constraint->GetCreationCode() == Cst::Fix;
    };
    return !point->IsModifiable() || std::ranges::any_of(point->Users(), holdsBack);
  }

  // A connection follows the curves that it is built on.
  bool GoesAlong(const Geometry& curve) const {
    const auto leads = [&](const Geometry& part) { return part->IsCurve() && GoesAlong(part); };
    return _taken.Has(curve) || std::ranges::any_of(PartsOf(curve), leads);
  }

  void HandOverToStandIns() const {
    std::vector<std::pair<Handle<model::Feature>, Geometry>> leaving;
    for (const Geometry& point : _moving.Sources()) {
      if (_moving.Of(point) == point) continue;
      for (const auto& user : point->Users()) {
        if (Leaves(user)) leaving.emplace_back(user, point);
      }
    }
    for (const auto& [user, point] : leaving) user->ReplaceInput(*point, *_moving.Of(point));
  }

  bool Leaves(const Handle<model::Feature>& user) const {
    if (const Geometry curve = user->AsElement()) return curve->IsCurve() && GoesAlong(curve);
    const auto constraint = user.As<constraint::Constraint>();
    return constraint && constraint->GetCreationCode() != Cst::Fix &&
           std::ranges::all_of(constraint->Elements(), [&](const Geometry& element) { return _moving.Has(element); });
  }

  const Images _taken;
  const Similarity _similarity;
  Images _moving;  // the image of a point that stays is its stand-in
};

}  // namespace

Images Copy(const std::vector<Geometry>& elements, const Similarity& similarity, const ZAXTransfo2DOptions& options) {
  Copier copier(elements, similarity);
  CopyConstraints(copier.Copies(), similarity, options);
  return std::move(copier).TakeCopies();
}

Images Move(const std::vector<Geometry>& elements, const Similarity& similarity) {
  const Images moved = Mover(elements, similarity).Move();
  AdaptConstraints(moved, similarity);
  return moved;
}

}  // namespace transformation
