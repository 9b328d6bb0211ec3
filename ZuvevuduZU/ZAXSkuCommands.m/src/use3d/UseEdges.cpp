/*
 * Services for the use-edge commands: they set up the agents, test and split the picked elements,
 * and finish what an import has created. They keep no state; the sketch, the plane or the feature
 * is passed in on each call.
 */
#include "use3d/UseEdges.h"

#include "host/dialog/MessageBox.h"
#include "host/settings.h"
#include "use3d/ZAXSkuAxisFilteringAgent.h"

namespace use_edges {

void ConfigureReferenceAgent(ZAXMmuPartAgent& agent, Accepted accepted) {
  // Wire elements are added in two steps, around the surface and volume types that are accepted in
  // any case.
  if (accepted.wireElements) {
    agent.SetElementType<ZAXIMfPoint, ZAXI2DPoint, ZAXIMfZeroDimResult, ZAXPoint, ZAXIMfLine, ZAXIMfMonoDimResult,
                         ZAXLine, ZAXCurve, ZAXIREdge, ZAXEdge>();
  }
  agent.SetElementType<ZAXIMfPlane, ZAXIMfBiDimResult, ZAXPlane, ZAXSurface, ZAXFace, ZAXShell, ZAXIRSur,
                       ZAXIMfTriDimResult, ZAXVolume, ZAXLump>();
  if (accepted.wireElements) {
    agent.SetElementType<ZAXISketch, ZAXI2DImportedGeometrySet, ZAXI2DWFGeometry, ZAXGeometry>();
  }
  if (accepted.bodies) agent.SetElementType<ZAXIBodyRequest>();
  if (ZAXSkuFLAGS::QOV7_FEATURE_SELECTION) agent.SetOrderedTypeList<>();
  agent.SetAgentBehavior(MfNoFeaturization);
}

Owned<ZAXMmuPartAgent> MakeIntersectionAgent(ZAXStateCommand& command, const ZAXAgentSetup& setup,
                                             const ZAXMathPlane& plane) {
  // With the flag off, a plain import agent is used and the plane plays no part.
  if (!ZAXSkuFLAGS::QOV12_PERFO_INTERSECT) return command.MakeAgent<ZAXSku2DImportAgent>(setup);
  auto agent = command.MakeAgent<ZAXSkuAxisFilteringAgent>(setup);
  agent->SetPlaneIntersectionOp(plane);
  return agent;
}

// Null does not count as outside, and neither does geometry that the sketch contains.
bool ComesFromOutside(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch) {
  return element && !(element.Is<ZAXI2DWFGeometry>() && sketch->Contains(element));
}

bool IsParallelPlane(const ZAXBaseUnknown_var& element, const ZAXMathPlane& plane) {
  const auto other = element.As<ZAXPlane>();
  // Compares directions only, so a plane that coincides with the given one counts as parallel too.
  // Anything but a plane answers false.
  return other && other->GetMathPlane().GetNormal().IsParallel(plane.GetNormal());
}

ZAXListValZAXBaseUnknown_var SplitIntoBodies(const ZAXBaseUnknown_var& element) {
  const auto request = element.As<ZAXIBodyRequest>();
  const auto bodies = request ? request->GetResults() : ZAXListValZAXBaseUnknown_var();
  // The list is never empty: a request with two results gives those two, while one without
  // results, or any other element, gives the element itself.
  return bodies.empty() ? ZAXListValZAXBaseUnknown_var{element} : bodies;
}

void CopySourceColour(const ZAXBaseUnknown_var& source, const ZAXList<ZAXI2DWFGeometry_var>& created) {
  const auto cell = source.As<ZAXIBRepAccess>();
  // A cell has its colour from the feature it belongs to; other sources are asked directly.
  const auto look = (cell ? ZAXBaseUnknown_var(cell->GetFeature()) : source).As<ZAXIVisProperties>();
  if (!ZAXUILevelManager::WRQ_SECTION_PROJECT || !look) return;
  for (const auto& element : created) element->SetColor(look->GetColor());
}

void AdoptAxis(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& source,
               const ZAXList<ZAXI2DWFGeometry_var>& created) {
  // With several results there would be no telling which is the axis, so the sketch keeps the one
  // it has.
  if (source.Is<ZAXICharacteristicAxis>() && created.size() == 1) sketch->SetAxis(created.front().As<ZAXI2DLine>());
}

// A failed update is reported to the user and not passed on, so the caller continues and the
// sketch is solved in either case.
void InstantUpdate(const ZAXI2DUseEdgeOperator_var& feature) {
  try {
    feature->InstantUpdate();
  } catch (const ZAXError& error) {
    const ZAXString key = ZAX_FRAMEWORK ".ZAXComQOVUseEdgeBase.UpdateError";
    ZAXDlgNotify(Box::Information)
        .DisplayBlocked(ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, key + ".Message", {error.what()}),
                        ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, key + ".Title"));
  }
  feature->GetSketch()->Solve();
}

}  // namespace use_edges
