/*
 * Answers which picked elements can be cut, what to cut in their place, and where they were
 * picked. A command that asks for a relimitable curve and then gives up has to hand both curves to
 * DropIfCopy, which removes the arc made for it.
 */
#include "operations/Picks.h"

#include <numeric>

#include "host/frame.h"
#include "host/frame/GraphicPath.h"
#include "host/geometry/UseEdgeArcs.h"

bool IsRelimitable(const ZAXBaseUnknown_var& element) {
  const auto curve = element.As<ZAXI2DCurve>();
  return ZAXSktEditorToolbox::IsInActiveSketch(curve) && !curve->IsPhantom() && !curve.Is<ZAXI2DDirection>() &&
         ZAXSkmUseEdgeArcs::IsAnAuthorizedRelimitingCurve(curve);
}

ZAXI2DCurve_var MakeRelimitable(const ZAXI2DCurve_var& curve) {
  const auto arc = ZAXSkmUseEdgeArcs::CreateArcOnUseEdge(curve);
  return arc ? arc : curve;
}

// When both are the same curve no arc was made, and deleting it would take the user's own curve.
void DropIfCopy(const ZAXI2DCurve_var& relimitable, const ZAXI2DCurve_var& curve) {
  if (relimitable != curve) ZAXSkmUseEdgeArcs::DeleteArc(relimitable);
}

ZAXMathPoint2D PickPositionOf(const ZAXIndicatePathElement& agent) {
  if (const auto position = agent.Get2DCoord()) return *position;
  const auto curve = agent.GetElementValue<IDMCurve2D>();
  for (const auto& path : CurrentSelection().GetElements().OfType<ZAXGraphicPathElement>()) {
    if (path->GetLeaf() == curve) return path->GetPosition();
  }
  // The middle is that of the parameter range, not of the length: a range from 0 to 10 is
  // evaluated at 5.
  return curve->EvalPoint(std::midpoint(curve->GetRange().start, curve->GetRange().end));
}
