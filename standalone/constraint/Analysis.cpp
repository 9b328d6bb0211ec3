// What sketches and their elements answer about constraints.
#include "standalone/constraint/Groups.h"
#include "standalone/constraint/Solving.h"

namespace constraint {
namespace {

// What is no feature gets a default verdict, whose status is Unknown, so the callers that compare
// with UnderDefined answer false for it.
Verdict VerdictOn(const ZAXBaseUnknown_var& object) {
  const auto feature = object.As<model::Feature>();
  return feature ? Solving::Of(feature->Owner()).VerdictOn(*feature) : Verdict{};
}

// An object that is no geometry gives a null entry, which nothing suits.
ZAXList<Geometry> GeometryOf(const ZAXList<ZAXBaseUnknown_var>& objects) {
  ZAXList<Geometry> elements;
  for (const auto& object : objects) {
    // A null object leaves no entry at all, so the result may be shorter than the list given:
    // three objects of which one is null count as two elements.
    if (object) elements.push_back(object.As<model::Element>());
  }
  return elements;
}

ZAXList<Handle<Constraint>> ConstraintsOnAll(const ZAXList<Geometry>& elements) {
  // This must come before the search below, which dereferences the entries and needs at least one
  // of them.
  if (elements.empty() || std::ranges::any_of(elements, &AnyHandle::IsNull)) return {};
  // What uses all of the elements also uses the least used one, so the search starts there: with
  // use counts of 7, 2 and 5, the constraints on the second are listed and then tested against the
  // others.
  auto constraints =
      ConstraintsOn(*std::ranges::min(elements, {}, [](const Geometry& element) { return element->UseCount(); }));
  std::erase_if(constraints, [&](const auto& constraint) {
    return !std::ranges::all_of(elements, [&](const Geometry& element) { return constraint->Uses(*element); });
  });
  return constraints;
}

}  // namespace

class ElementConstraints : public ZAXExtension, public ZAXIBloc, public ZAXI2DCstDiagnostic {
  ZAX_CLASS(ElementConstraints, ZAXExtension)

  ZAXList<ZAXI2DConstraint_var> ListConstraints(std::optional<ZAXCstMode> mode) const override {
    auto constraints = ConstraintsOn(*Extended<model::Feature>());
    // Without a mode nothing is erased, and the whole list is answered.
    std::erase_if(constraints, [&](const auto& constraint) { return mode && constraint->GetMode() != mode; });
    return constraints;
  }
  ZAXElementStatus GetDiagnostic() const override { return VerdictOn(Extended()).status; }
  ZAXFreedoms GetFreedoms() const override { return VerdictOn(Extended()).freedoms; }
};

class SketchConstraints : public ZAXExtension, public ZAXI2DConstraintAnalysis, public ZAXI2DConstraintFactory {
  ZAX_CLASS(SketchConstraints, ZAXExtension)

  ZAXList<Cst> GetPossibleTypes(const Elements& objects) const override {
    const auto elements = GeometryOf(objects);
    ZAXList<Cst> types = AllTypes();
    // Suits has to be asked first, since it turns down the null entries that CanAnyMove would
    // dereference. If no element can move, no type is left.
    std::erase_if(types, [&](Cst type) { return !Suits(type, elements) || !CanAnyMove(elements); });
    for (const auto& constraint : ConstraintsOnAll(elements)) {
      // With two lines given, a constraint on just these two takes its type off the list, while
      // one that binds a third element as well leaves it on offer.
      if (constraint->Elements().size() == elements.size()) types.RemoveValue(constraint->GetCreationCode());
    }
    return types;
  }

  bool CanConstrain(Cst type, const Elements& objects) const override {
    const auto elements = GeometryOf(objects);
    if (!Suits(type, elements) || !CanAnyMove(elements)) return false;
    if (type != Cst::Fix) return true;
    // There is a first element here, because CanAnyMove has answered false for an empty list.
    const auto [status, freedoms] = VerdictOn(elements[0]);
    // An element that is not under-defined can still be fixed while its position or its radius is
    // free.
    return status == ZAXElementStatus::UnderDefined || freedoms.position || freedoms.radius;
  }

  ZAXList<ZAXI2DConstraint_var> GetConstraints(const Elements& objects) const override {
    return ConstraintsOnAll(GeometryOf(objects));
  }

  ZAXList<Cst> GetExistingTypes(const Elements& objects) const override {
    ZAXList<Cst> types;
    // Each type is listed once, in the order in which the constraints first show it.
    for (const auto& constraint : GetConstraints(objects)) types.AppendUnique(constraint->GetCreationCode());
    return types;
  }

  ZAXI2DFixTogether_var CreateFixTogether(const ZAXList<ZAXI2DWFGeometry_var>& geometries,
                                          ZAXDependentPoints points) override {
    const auto set = Extended<model::Sketch>()->Add<FixTogether>();
    set->AddGeometries(geometries, points);
    return set;
  }

  ZAXI2DProfileOffset_var CreateProfileOffset(const ZAXList<ZAXI2DWFGeometry_var>& bases,
                                              const ZAXList<ZAXI2DWFGeometry_var>& offsets) override {
    return ProfileOffset::Create(*Extended<model::Sketch>(), bases, offsets);
  }

 private:
  static bool CanAnyMove(const ZAXList<Geometry>& elements) {
    return std::ranges::any_of(elements, [](const Geometry& element) { return element->IsModifiable(); });
  }
};

ZAX_EXTENDS(ElementConstraints, "SketchElement")
ZAX_TIE(ZAXIBloc, ElementConstraints)
ZAX_TIE(ZAXI2DCstDiagnostic, ElementConstraints)
ZAX_EXTENDS(SketchConstraints, "PRTSketch")
ZAX_TIE(ZAXI2DConstraintAnalysis, SketchConstraints)
ZAX_TIE(ZAXI2DConstraintFactory, SketchConstraints)

}  // namespace constraint

bool QOV_GetUnderDefinedStatus(const ZAXBaseUnknown_var& element) {
  return constraint::VerdictOn(element).status == ZAXElementStatus::UnderDefined;
}

// The three radius types need that very radius to be free; for other types it is enough that the
// element is under-defined. A circle with a free centre and a held radius gives false for Radius
// and true for the rest but the two ellipse radii.
bool QOV_CheckDiagnosticOnElement(const ZAXBaseUnknown_var& element, Cst type) {
  const auto [status, freedoms] = constraint::VerdictOn(element);
  if (status != ZAXElementStatus::UnderDefined) return false;
  if (type == Cst::MajorRadius) return freedoms.majorRadius;
  if (type == Cst::MinorRadius) return freedoms.minorRadius;
  return type != Cst::Radius || freedoms.radius;
}

// An element that cannot be modified counts as well defined, and so does a connect curve or an
// offset even where it can be. What is no element does not.
bool ZAXSkmRestrictedServices::IsWellDefinedByConstruction(const ZAXBaseUnknown_var& object) {
  const auto element = object.As<model::Element>();
  if (element.IsNull()) return false;
  const model::Kind kind = element->GetKind();
  return !element->IsModifiable() || kind == model::Kind::Connect || kind == model::Kind::Offset;
}
