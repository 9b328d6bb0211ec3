// What the two generations of use-edge commands share.
#pragma once

#include "host/part/ImportAgents.h"
#include "host/sketch.h"
#include "host/sketch/UseEdges.h"

namespace use_edges {

struct Accepted {
  bool bodies = true;
  bool wireElements = true;
};

// The agent picks what can be brought into a sketch, as it is.
void ConfigureReferenceAgent(ZAXMmuPartAgent& agent, Accepted accepted);
// For an intersection with the plane; `setup` names it.
Owned<ZAXMmuPartAgent> MakeIntersectionAgent(ZAXStateCommand& command, const ZAXAgentSetup& setup,
                                             const ZAXMathPlane& plane);

// A pick that is not null, nor geometry of the sketch itself.
bool ComesFromOutside(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch);
bool IsParallelPlane(const ZAXBaseUnknown_var& element, const ZAXMathPlane& plane);
// The bodies that the element stands for, or else the element itself.
ZAXListValZAXBaseUnknown_var SplitIntoBodies(const ZAXBaseUnknown_var& element);

// In the section environment, a copy looks like its source.
void CopySourceColour(const ZAXBaseUnknown_var& source, const ZAXList<ZAXI2DWFGeometry_var>& created);
// The projection of an axis becomes the axis of the sketch.
void AdoptAxis(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& source,
               const ZAXList<ZAXI2DWFGeometry_var>& created);

// Recomputes an operator that was edited, and tells the user if that fails.
void InstantUpdate(const ZAXI2DUseEdgeOperator_var& feature);

}  // namespace use_edges
