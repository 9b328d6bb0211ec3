#include "analysis/Closing.h"

#include "host/constraint.h"
#include "host/sketch.h"

namespace analysis {
namespace {

// The point where the chain enters the curve, or leaves it. In a chain of several curves a missing one is made.
ZAXI2DPoint_var PointOf(const ZAXSkmDomain& domain, const ZAXSkmEdge& edge, bool leaving) {
  const auto& curve = edge.curve;
  const bool atEnd = leaving != edge.reversed;
  const auto point = atEnd ? curve->GetEndPoint() : curve->GetStartPoint();
  if (point || domain.edges.size() == 1) return point;
  return atEnd ? curve->PlaceEndPoint(curve->GetEndPosition()) : curve->PlaceStartPoint(curve->GetStartPosition());
}

// Whether moving the point would tear its curve from the neighbour that it only touches.
bool IsUnshared(const ZAXISketch_var& sketch, const ZAXI2DPoint_var& point) {
  return sketch->GetCurvesAt(point, ZAXIncidence::EndingOrCentered).size() < 2;
}

}  // namespace

bool IsClosable(const ZAXSkmDomain& domain) {
  return !domain.closed && domain.HasCurves() &&
         (domain.edges.size() > 1 || !domain.edges.front().curve.Is<ZAXI2DLine>());
}

void CloseDomain(const ZAXISketch_var& sketch, const ZAXSkmDomain& domain) {
  constexpr bool kEntering = false;
  constexpr bool kLeaving = true;
  const auto start = PointOf(domain, domain.edges.front(), kEntering);
  const auto end = PointOf(domain, domain.edges.back(), kLeaving);
  if (!start || !end) return;

  ZAXList<ZAXI2DConstraint_var> temporaryFixes;
  for (const auto& inner :
       {PointOf(domain, domain.edges.front(), kLeaving), PointOf(domain, domain.edges.back(), kEntering)}) {
    if (!inner || inner == start || inner == end || !IsUnshared(sketch, inner)) continue;
    temporaryFixes.push_back(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, inner));
  }
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, start, end);
  sketch->Solve();
  ZAXSkmRestrictedServices::DeleteAll(temporaryFixes);
}

}  // namespace analysis
