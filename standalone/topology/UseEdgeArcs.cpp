/*
 * Lets a linked curve be stood for by an arc that can be cut in its place. CreateArcOnUseEdge
 * copies the curve and ties the copy to it with an ArcLink, DeleteArc undoes this, and the lookups
 * search the users of a curve for that link.
 */
#include "host/geometry/UseEdgeArcs.h"

#include "host/geometry/Relimitation.h"
#include "standalone/sketch/Sketch.h"

namespace {

const ZAXMetaClass& kLinkType = model::FeatureType("2DArcLink");

// Says which linked curve an arc stands for, and goes with either.
class ArcLink : public model::Feature {
 public:
  static constexpr std::size_t kArcSlot = 0;
  static constexpr std::size_t kSupportSlot = 1;

  ArcLink(model::Sketch& sketch, model::Curve& arc, model::Curve& support)
      : Feature(sketch, kLinkType, "ArcLink", {&arc, &support}) {}

  // The linked curve of the link that has the object in that slot. Null without one, and once the curve is isolated.
  static model::Curve* FindSupport(ZAXBaseUnknown* object, std::size_t slot) {
    const auto* curve = QueryPointer<model::Curve>(object);
    model::Curve* support = nullptr;
    if (!curve) return nullptr;
    curve->ForEachUser([&](const Feature& user) {
      // The slot tells the two roles apart: the same link is found from its arc or from its
      // support.
      if (user.GetLateType() == &kLinkType && user.Input(slot) == curve)
        support = user.Input<model::Curve>(kSupportSlot);
    });
    return support && support->IsLinked() ? support : nullptr;
  }
};

class ArcExtension : public ZAXExtension, public ZAXI2DArc {
  ZAX_CLASS(ArcExtension, ZAXExtension)

  ZAXI2DCurve_var GetSupportCurve() const override { return ArcLink::FindSupport(GetImpl(), ArcLink::kArcSlot); }
};

// Null unless a link exists, so other curves do not present themselves as arcs.
ZAXBaseUnknown* PresentIfArc(ZAXBaseUnknown* object) {
  return ArcLink::FindSupport(object, ArcLink::kArcSlot) ? PresentAs<ZAXI2DArc, ArcExtension>(object) : nullptr;
}

const ZAXFillDictionary kArcTie(ArcExtension::MetaObject(), ZAXI2DArc::MetaObject(), PresentIfArc);
ZAX_EXTENDS(ArcExtension, "SketchElement")

}  // namespace

ZAXI2DCurve_var ZAXSkmUseEdgeArcs::CreateArcOnUseEdge(const ZAXI2DCurve_var& curve) {
  const auto support = curve.As<model::Curve>();
  if (support.IsNull() || !support->IsLinked()) return nullptr;
  const auto arc = support->Duplicate().As<model::Curve>();
  support->Owner().Add<ArcLink>(*arc, *support);
  // Changed after the copy is made, so the arc is copied from the curve as it was.
  support->SetEltType(EltType::Construction);
  HoldOnOneSupport(curve, arc);
  return arc;
}

void ZAXSkmUseEdgeArcs::DeleteArc(const ZAXI2DCurve_var& arc) {
  model::Curve* const support = ArcLink::FindSupport(arc.GetImpl(), ArcLink::kArcSlot);
  if (!support) return;
  // Read before the arc is deleted: the support takes over whatever type the arc has by now.
  support->SetEltType(arc->GetEltType());
  ZAXSkmRestrictedServices::Delete(arc);
}

bool ZAXSkmUseEdgeArcs::HasArc(const ZAXBaseUnknown_var& element) {
  return element.Is<ZAXI2DImportedGeometry>() && ArcLink::FindSupport(element.GetImpl(), ArcLink::kSupportSlot);
}
