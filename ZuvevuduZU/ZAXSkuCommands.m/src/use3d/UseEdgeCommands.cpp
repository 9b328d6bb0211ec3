/*
 * Implements the commands that bring outside geometry into a sketch by intersection, projection or
 * silhouette. The base class runs the dialogue and calls back into these classes for the panel,
 * the agents, the test of a candidate and the import itself. Each import goes through
 * ImportElement with its own operator type. Intersection and projection also provide a store from
 * which options carry over to the next command.
 */
#include "use3d/UseEdgeCommands.h"
#include "host/frame/Remembered.h"

#include "ZAXSkuCmdServices.h"
#include "foundation/LoadOptions.h"

namespace {

// Refuses null and the sketch itself, and accepts whatever is not a plane. A plane that is also a
// surface cell passes only if it is finite, so a planar face is accepted; any other plane passes
// unless it is a ZAXIMfPlane.
bool AcceptForProjection(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch) {
  if (!element || element == sketch) return false;
  if (!element.Is<ZAXPlane>()) return true;
  const auto face = element.As<ZAXIRSur>();
  return face ? !face->IsInfinite() : !element.Is<ZAXIMfPlane>();
}

// Only the extrapolation comes from the load options; the other options keep their defaults.
ZAXUseEdgeOptions InitialOptions() { return {.extrapolated = GetLoadOptions().extrapolate}; }

}  // namespace

// The name of the selection state, the owner of the messages and the suffix of their keys:
// "PartialFail" becomes "PartialFailInt" here and "PartialFailProj" for a projection.
const ZAXComQOVUseEdgeBase::Texts ZAXComQOVUseEdgeIntersection::kTexts{"SelRefElemToIntersectState",
                                                                       "ZAXComQOVUseEdgeIntersection", "Int"};

ZAXComQOVUseEdgeIntersection::ZAXComQOVUseEdgeIntersection(const ZAXCommandArgument& argument)
    : Super(kTexts, argument.Get<int>() == 0) {}

ZAXComQOVUseEdgeIntersection::ZAXComQOVUseEdgeIntersection(const ZAXI2DUseEdgeOperator_var& edited,
                                                           const ZAXI2DWFGeometry_var& result)
    : Super(kTexts, edited, result) {}

Owned<ZAXPanelEdit2DUseEdgeBase> ZAXComQOVUseEdgeIntersection::CreatePanel() {
  return MakeOwned<ZAXPanelEdit2DIntersection>(this, IsEditMode());
}

void ZAXComQOVUseEdgeIntersection::CreateSelectionAgents() {
  _refAgent = use_edges::MakeIntersectionAgent(*this, {"_SelRefElt"}, _sketch->GetPlane());
  _nearAgent = MakeAgent<ZAXSku2DImportAgent>({"_SelNearElt"});
}

bool ZAXComQOVUseEdgeIntersection::IsElementAccepted(const ZAXBaseUnknown_var& element) const {
  // A plane parallel to the sketch's has no line in common with it, so it could not give a result.
  return !use_edges::IsParallelPlane(element, _sketch->GetPlane()) && element != _sketch;
}

ZAXUseEdgeOptions* ZAXComQOVUseEdgeIntersection::GetOptionStore() const {
  // Static, so all instances of the command share it and the returned pointer stays valid after
  // the command ends. CondCreate writes the options used back through it.
  static ZAXRemembered<ZAXUseEdgeOptions> options{InitialOptions};
  return &*options;
}

ZAXUseEdgeResult ZAXComQOVUseEdgeIntersection::CreateFromElement(const ZAXBaseUnknown_var& element) {
  return ImportElement(ZAXOperatorType::Intersection, element);
}

const ZAXComQOVUseEdgeBase::Texts ZAXComQOVUseEdgeProjection::kTexts{"SelRefElemToProjectState",
                                                                     "ZAXComQOVUseEdgeProjection", "Proj"};

ZAXComQOVUseEdgeProjection::ZAXComQOVUseEdgeProjection(const ZAXCommandArgument& argument)
    : Super(kTexts, argument.Get<int>() == 0) {}

ZAXComQOVUseEdgeProjection::ZAXComQOVUseEdgeProjection(const ZAXI2DUseEdgeOperator_var& edited,
                                                       const ZAXI2DWFGeometry_var& result)
    : Super(kTexts, edited, result) {}

Owned<ZAXPanelEdit2DUseEdgeBase> ZAXComQOVUseEdgeProjection::CreatePanel() {
  return MakeOwned<ZAXPanelEdit2DProjection>(this, IsEditMode());
}

void ZAXComQOVUseEdgeProjection::ConfigurePartAgents() {
  Super::ConfigurePartAgents();
  const auto followPreferences = [this] {
    ZAXSkuCmdServices::ConfigureFeaturizationModeAgent(_refAgent.Get(), ZAXSkuCmdServices::GetIntersectionEdgeMode());
  };
  // Called once by hand for the current setting; the callback then repeats it whenever the
  // preferences change.
  followPreferences();
  AddCallback(ZAXMmuPartInfrastructurePreferences::Get().changed, followPreferences);
}

bool ZAXComQOVUseEdgeProjection::IsElementAccepted(const ZAXBaseUnknown_var& element) const {
  return AcceptForProjection(element, _sketch);
}

ZAXUseEdgeOptions* ZAXComQOVUseEdgeProjection::GetOptionStore() const {
  static ZAXRemembered<ZAXUseEdgeOptions> options{InitialOptions};
  return &*options;
}

ZAXUseEdgeResult ZAXComQOVUseEdgeProjection::CreateFromElement(const ZAXBaseUnknown_var& element) {
  const auto result = ImportElement(ZAXOperatorType::Projection, element);
  // Only a result that stays linked through a feature can become the sketch's axis, not a datum.
  if (result.feature) use_edges::AdoptAxis(_sketch, element, result.geometry);
  return result;
}

// Takes the outline of faces and solids. It speaks with the projection's messages.
class ZAXComQOVUseEdgeSilhouette : public ZAXComQOVUseEdgeBase {
  ZAX_CLASS(ZAXComQOVUseEdgeSilhouette, ZAXComQOVUseEdgeBase)
  ZAX_RESOURCES(ZAXComQOVUseEdgeSilhouette)

  ZAXComQOVUseEdgeSilhouette() : Super(ZAXComQOVUseEdgeProjection::kTexts, true) {}

 private:
  Owned<ZAXPanelEdit2DUseEdgeBase> CreatePanel() override { return MakeOwned<ZAXPanelEdit2DSilhouette>(this, false); }
  // Restricts the selection to surfaces and solids, as points and curves have no outline to take.
  bool AcceptWireElements() const override { return false; }
  bool IsElementAccepted(const ZAXBaseUnknown_var& element) const override {
    return AcceptForProjection(element, _sketch);
  }
  ZAXUseEdgeResult CreateFromElement(const ZAXBaseUnknown_var& element) override {
    // ImportElement stores the current datum mode in _datumMode, so the assignment below has to
    // follow it. With On stored, CondCreate sees no wish for links and does not offer to drop
    // unlinked geometry.
    const auto result = ImportElement(ZAXOperatorType::Silhouette, element);
    _datumMode = ZAXDatumMode::On;  // It never asks whether to keep a datum.
    return result;
  }
};

ZAX_COMMAND(ZAXComQOVUseEdgeIntersection)
ZAX_COMMAND(ZAXComQOVUseEdgeProjection)
ZAX_COMMAND(ZAXComQOVUseEdgeSilhouette)
