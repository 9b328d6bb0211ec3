/*
 * Decides which constraint types fit which elements, and finds the geometry related to an element.
 * Suits first rejects unusable lists, then hands over by element count to SuitsOne, SuitsTwo or
 * SuitsThree. These compare the coarse kinds that KindOf gives, and several tests rely on the
 * order of the Kind enumerators, so reordering them changes which constraints are accepted.
 */
#include "standalone/constraint/Definition.h"

#include <algorithm>

#include "standalone/constraint/Constraint.h"

namespace constraint {
namespace {

// The kind must be that of a curve, as the cast relies on the comparison before it.
bool IsLimited(const Geometry& element, model::Kind kind) {
  if (element->GetKind() != kind) return false;
  const auto& curve = static_cast<const model::Curve&>(*element);
  return curve.Limit(model::Side::Start) && curve.Limit(model::Side::End);
}

bool HasLength(const Geometry& element) { return IsLimited(element, model::Kind::Line); }
bool IsCentered(Kind kind) { return kind == Kind::Point || kind == Kind::Circle || kind == Kind::Ellipse; }
bool HasDirection(Kind kind) { return kind == Kind::Line || kind == Kind::Ellipse; }
// FreeForm gathers several model kinds, so two free forms must also be of the same class to be
// alike.
bool AreAlike(const Geometry& a, const Geometry& b) {
  return KindOf(a) == KindOf(b) && (KindOf(a) != Kind::FreeForm || a->IsA() == b->IsA());
}

bool SuitsOne(Cst type, const Geometry& element) {
  const Kind kind = KindOf(element);
  switch (type) {
    case Cst::Fix:
      return true;
    case Cst::Length:
      return HasLength(element);
    case Cst::Radius:
      return kind == Kind::Circle;
    case Cst::Angle:
      // A circle without both limits has no sweep to measure.
      return IsLimited(element, model::Kind::Circle);
    case Cst::MajorRadius:
    case Cst::MinorRadius:
      return kind == Kind::Ellipse;
    case Cst::Horizontal:
    case Cst::Vertical:
      return HasDirection(kind);
    default:
      return false;
  }
}

bool SuitsTwo(Cst type, const Geometry& a, const Geometry& b) {
  // Sorting makes the order of the arguments irrelevant: a circle and a line give Line as simpler
  // and Circle as other. The braces matter, since the list form of minmax returns copies rather
  // than references to temporaries.
  const auto [simpler, other] = std::minmax({KindOf(a), KindOf(b)});
  switch (type) {
    case Cst::Distance:
      // Testing the more general kind covers both: each is a point, a line or a circle.
      return other <= Kind::Circle;
    case Cst::Angle:
    case Cst::Parallel:
      return HasDirection(simpler) && HasDirection(other);
    case Cst::Perpendicular:
      return simpler == Kind::Line;
    case Cst::Concentric:
      // Two points are refused here; they can be made coincident instead.
      return IsCentered(simpler) && IsCentered(other) && other != Kind::Point;
    case Cst::Coincident:
      return simpler == Kind::Point || AreAlike(a, b);
    case Cst::Tangent:
      return simpler != Kind::Point;
    case Cst::Midpoint:
      // The midpoint needs a line with both ends limited, on either side of the pair.
      return simpler == Kind::Point && (HasLength(a) || HasLength(b));
    case Cst::Equal:
      return (HasLength(a) && HasLength(b)) || (simpler == Kind::Circle && other == Kind::Circle);
    default:
      return false;
  }
}

// Order counts here, unlike for pairs: the third element is the reference, such as the axis of a
// symmetry.
bool SuitsThree(Cst type, const Geometry& a, const Geometry& b, Kind third) {
  const bool arePoints = KindOf(a) == Kind::Point && KindOf(b) == Kind::Point;
  switch (type) {
    case Cst::Distance:
      return arePoints && third == Kind::Line;
    case Cst::Symmetry:
      return AreAlike(a, b) && third == Kind::Line;
    case Cst::Equidistant:
      return AreAlike(a, b) && KindOf(a) <= Kind::Line && third == Kind::Point;
    case Cst::CurvilinearDistance:
      return arePoints && third != Kind::Point;
    default:
      return false;
  }
}

}  // namespace

Kind KindOf(const Geometry& element) {
  switch (element->GetKind()) {
    case model::Kind::Point:
      return Kind::Point;
    case model::Kind::Line:
    case model::Kind::Tangent:
      return Kind::Line;
    case model::Kind::Circle:
      return Kind::Circle;
    case model::Kind::Ellipse:
      return Kind::Ellipse;
    case model::Kind::Parabola:
      return Kind::Parabola;
    case model::Kind::Hyperbola:
      return Kind::Hyperbola;
    default:
      return Kind::FreeForm;
  }
}

bool Suits(Cst type, const std::vector<Geometry>& elements) {
  for (const Geometry& element : elements) {
    // Null is tested before the owner is read, and the first element passes here before the later
    // ones are compared with its owner.
    if (element.IsNull() || &element->Owner() != &elements[0]->Owner()) return false;
    // KindOf would turn Other into FreeForm, so it has to be refused before the kinds are
    // compared.
    if (element->GetKind() == model::Kind::Other || std::ranges::count(elements, element) > 1) return false;
  }
  switch (elements.size()) {
    case 1:
      return SuitsOne(type, elements[0]);
    case 2:
      return SuitsTwo(type, elements[0], elements[1]);
    case 3:
      return SuitsThree(type, elements[0], elements[1], KindOf(elements[2]));
    default:
      return false;
  }
}

ZAXList<Geometry> OwnPointsOn(const Geometry& curve) {
  auto points = curve->GetPoints();
  // The centre and the intersection of the end tangents help define a curve but do not lie on it,
  // so they are taken out.
  if (const auto centered = curve.As<ZAXI2DCenteredCurve>()) points.RemoveValue(centered->GetCenterPoint());
  if (const auto conic = curve.As<ZAXI2DConicCurve>()) points.RemoveValue(conic->GetDefinition().tangentIntersection);
  return points.OfType<model::Element>();
}

ZAXList<Geometry> PartnersOf(const Geometry& element, std::initializer_list<Cst> types) {
  ZAXList<Geometry> partners;
  for (const auto& constraint : ConstraintsOn(*element)) {
    if (std::ranges::count(types, constraint->GetCreationCode()) == 0) continue;
    // A constraint on three elements yields two partners, and one on a lone element none. Partners
    // tied by several constraints are listed once for each.
    for (const Geometry& partner : constraint->Elements()) {
      if (partner != element) partners.push_back(partner);
    }
  }
  return partners;
}

}  // namespace constraint
