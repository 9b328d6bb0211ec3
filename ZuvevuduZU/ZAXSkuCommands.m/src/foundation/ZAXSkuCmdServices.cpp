/*
 * Groups helpers for sketch commands: reading and writing the datum and intersection-edge modes,
 * configuring part agents and intersection edges, and changing the type of an element. The modes
 * live in two places, the part infrastructure preferences and the tools options repository, and
 * are read afresh on each call.
 */
#include "ZAXSkuCmdServices.h"

#include <ranges>

#include "ZAXSkuCSOServices.h"
#include "host/geometry/UseEdgeArcs.h"
#include "host/part/Featurization.h"

namespace {

constexpr char kAssociativeUseEdges[] = "CreateAssociativeUseEdges";

ZAXSysSettingRepository& ToolsOptions() { return ZAXSysSettingRepository::GetRepository("ZAX4VKToolsOptions"); }

// A result that only carries a relimited arc stays construction: the arc is what the user sees of it.
ZAXStatus SetTypeOfResults(const ZAXI2DOperator_var& feature, EltType type) {
  // S_FALSE survives when no result qualifies, which tells "nothing to change" from a failure. A
  // refusal midway returns at once, and the results handled before it keep their new type.
  ZAXStatus status = S_FALSE;
  const auto results = feature->GetResults();
  for (const auto& result : results | std::views::reverse) {
    if (!result.Is<ZAXI2DOutParameters>() || (type == EltType::Standard && ZAXSkmUseEdgeArcs::HasArc(result))) continue;
    if (!result->SetEltType(type)) return E_FAIL;
    status = S_OK;
  }
  return status;
}

}  // namespace

ZAXDatumMode ZAXSkuCmdServices::GetDatumMode() { return ZAXMmuPartInfrastructurePreferences::Get().datumMode; }

ZAXStatus ZAXSkuCmdServices::ManageDatumModeAfterUse() {
  // E_FAIL only reports that the mode was not the one-shot one, which is then left as it is.
  if (GetDatumMode() != ZAXDatumMode::Once) return E_FAIL;
  ZAXMmuPartInfrastructurePreferences::Get().datumMode = ZAXDatumMode::Off;
  return S_OK;
}

ZAXSkuCmdServices::DatumSetting ZAXSkuCmdServices::Get4VKDatumMode() {
  // The stored option is the inverse of the datum mode: 1 gives datum false, while 0 or a missing
  // option gives datum true.
  return {.datum = ToolsOptions().ReadAttr(kAssociativeUseEdges).value_or(0) == 0,
          .locked = ToolsOptions().IsLocked(kAssociativeUseEdges)};
}

ZAXStatus ZAXSkuCmdServices::Set4VKDatumMode(bool datum) {
  return ToolsOptions().WriteAttr(kAssociativeUseEdges, !datum);
}

ZAXSkuCmdServices::IntersectEdgeMode ZAXSkuCmdServices::GetIntersectionEdgeMode() {
  const auto& preferences = ZAXMmuPartInfrastructurePreferences::Get();
  // This preference wins when both are set.
  if (preferences.intersectionEdges) return IntersectEdgeMode::Featurized;
  return preferences.c1IntersectionEdges ? IntersectEdgeMode::C1 : IntersectEdgeMode::None;
}

ZAXStatus ZAXSkuCmdServices::ConfigureFeaturizationModeAgent(ZAXMmuPartAgent* agent, IntersectEdgeMode mode) {
  if (!agent) return E_FAIL;
  constexpr ZAXMfBehavior kFeaturize = MfRelimitedFeaturization | MfMonoFond | MfPermanentBody;
  // MfNoFeaturization stands alone instead of joining the common flags. It is the bit that
  // IsNoFeaturizationModeAgent looks for.
  agent->SetAgentBehavior(mode == IntersectEdgeMode::Featurized ? kFeaturize | MfFeaturizeIntersection
                          : mode == IntersectEdgeMode::C1       ? kFeaturize | MfFeaturizeC1Intersection
                                                                : MfNoFeaturization);
  return S_OK;
}

bool ZAXSkuCmdServices::IsNoFeaturizationModeAgent(const ZAXMmuPartAgent* agent) {
  return agent && (agent->GetAgentBehavior() & MfNoFeaturization) != 0;
}

ZAXStatus ZAXSkuCmdServices::ConfigureTangentPropagationMode(const ZAXBaseUnknown_var& element) {
  const auto edge = element.As<ZAXIMfIntersectionEdge>();
  if (!edge) return E_INVALIDARG;
  // An edge in another mode is refused before anything on it is touched.
  if (edge->GetMode() != ZAXIMfIntersectionEdge::Mode::C1) return E_FAIL;
  edge->SetPropagation(ZAXIMfIntersectionEdge::Propagation::Tangent);
  try {
    edge->Update();
  } catch (const ZAXError&) {
    return E_FAIL;
  }
  return S_OK;
}

// A cell goes by the name of its feature; an intersection edge is a feature itself.
std::optional<ZAXUnicodeString> ZAXSkuCmdServices::GetNameFromSupport(const ZAXBaseUnknown_var& element) {
  const ZAXString name = ZAXSkmRestrictedServices::GetName(element);
  if (name.empty()) return std::nullopt;
  return name;
}

bool ZAXSkuCmdServices::IsAVertexSelection(const ZAXPathElement_var& path) {
  return path && path->Search<ZAXIFVertexAccess>();
}

ZAXBaseUnknown_var ZAXSkuCmdServices::GetNextFatherElementFrom4VKMark(const ZAXPathElement_var& path) {
  return ZAXSkuCSOServices::OutParamBRepFilter(path);
}

ZAXStatus ZAXSkuCmdServices::SetNewEltType(const ZAXBaseUnknown_var& element, EltType type) {
  const auto properties = element.As<ZAXI2DProperties>();
  if (!properties || (type != EltType::Standard && type != EltType::Construction)) return E_INVALIDARG;
  // An operator is typed through its results, so the environment variable below has no say in its
  // case.
  if (const auto feature = element.As<ZAXI2DOperator>()) return SetTypeOfResults(feature, type);

  // Read once, by the first call that gets here, so a later change of the environment has no
  // effect. When it is set, Construction becomes Phantom and Standard stays Standard.
  static const bool forcePhantom = ZAXGetEnv("QOV_FORCE_PHANTOM_GEOM_FOR_PLQ") != nullptr;
  return StatusOf(properties->SetEltType(forcePhantom && type == EltType::Construction ? EltType::Phantom : type));
}
