/*
 * Helpers for commands that make points from picked elements. The agents take the picks and filter
 * them, BringIntoSketch turns an element from elsewhere into a curve of the sketch, and the
 * results are created and selected here.
 */
#include "creation/DerivedPointsCommand.h"

#include "host/settings.h"
#include "host/sketch/UseEdges.h"

Owned<ZAXPathElementAgent> DerivedPointsCommand::MakePickAgent(const ZAXString& suffix) {
  const ZAXAgentSetup setup{.suffix = suffix, .behavior = Agent::Pick};
  if (ZAXSktUILevelManager::QOV16_4VK_PICKING_BACKGROUND_ELT) return MakeAgent<ZAXIndicatePathElement>(setup);
  return MakeAgent<ZAXPathElementAgent>(setup);
}

Owned<ZAXPathElementAgent> DerivedPointsCommand::MakeSetAgent(const ZAXString& suffix, ElementTest test) {
  auto agent = MakePickAgent(suffix);
  agent->SetBehavior(Agent::MultiPick);
  // Drops the paths whose leaf fails the test and writes the rest back. Of three picks with one
  // unfit, two stay and the set is accepted; an empty set is refused. The agent keeps this filter,
  // so the plain pointer to it lasts long enough.
  agent->SetFilter([agent = agent.Get(), test = std::move(test)] {
    ZAXPathList paths = agent->GetListOfValues();
    std::erase_if(paths, [&](const ZAXPathElement_var& path) { return !test(path->GetLeaf()); });
    agent->SetListOfValues(paths);
    return !paths.empty();
  });
  AddCSOClient(agent);
  return agent;
}

void DerivedPointsCommand::AcceptCurvesAndSolids(ZAXPathElementAgent& agent) {
  agent.SetElementType<IDMCurve2D, ZAXI2DImportedGeometrySet, ZAXIREdge, ZAXIRSur, ZAXGeometry, ZAXIMfZeroDimResult,
                       ZAXIMfMonoDimResult, ZAXIMfBiDimResult, ZAXIMfTriDimResult>();
  // A PRTSketch takes elements from outside, another sketch just its own. The filter refers to the
  // agent and must not outlive it.
  agent.SetFilter([this, &agent] { return GetSketch()->IsAKindOf("PRTSketch") || IsOwn(agent.GetElementValue()); });
}

ZAXI2DCurve_var DerivedPointsCommand::BringIntoSketch(const ZAXBaseUnknown_var& element) const {
  if (IsOwn(element)) return element.As<ZAXI2DCurve>();

  ZAXUseEdgeResult result = ZAXSkmUseEdges::Project(GetSketch(), element);
  // Intersection is tried only when projection yields no feature.
  if (!result.feature) result = ZAXSkmUseEdges::Intersect(GetSketch(), element);
  const auto curve = result.geometry.empty() ? nullptr : result.geometry.front().As<ZAXI2DCurve>();
  if (curve) {
    curve->SetEltType(EltType::Construction);
  } else {
    // The first result is no curve, so the feature goes too and the sketch keeps no leftover.
    ZAXSkmRestrictedServices::Delete(result.feature);
  }
  return curve;
}

ZAXI2DPoint_var DerivedPointsCommand::CreatePoint(ZAXMathPoint2D position) const {
  const auto point = GetSketch()->CreatePoint(position);
  point->SetEltType(GetSketch()->GetNewEltType());
  return point;
}

void DerivedPointsCommand::SelectAlone(const ZAXList<ZAXI2DPoint_var>& points) {
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(points);
}
