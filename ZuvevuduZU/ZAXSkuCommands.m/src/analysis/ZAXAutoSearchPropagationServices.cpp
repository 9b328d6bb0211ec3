/*
 * Replaces the selection by the curves that run on tangentially from an element.
 * QOV_AutoSearchPropagGeom reduces a list to its last element that is not null, and
 * QOV_AutoSearchTangentPropagation does the search.
 */
#include "ZAXAutoSearchPropagationServices.h"

#include "host/geometry/TopologicalAnalysis.h"

namespace {

// The chain of a curve; for a point, those of the curves that end at it, each once.
ZAXList<ZAXI2DCurve_var> GetTangentChains(const ZAXSkmTopologicalAnalysis& analysis,
                                          const ZAXBaseUnknown_var& element) {
  // Half a degree, in radians: curves that meet at a larger angle end the chain.
  constexpr double kLargestKink = 0.5 * ZAXDegreeToRadian;
  const auto point = element.As<ZAXI2DPoint>();
  if (!point) return analysis.GetTangentChain(element.As<ZAXI2DCurve>(), kLargestKink);

  // A domain of the point also holds curves that do not touch it, so both ends are compared within
  // the resolution.
  const auto endsAtPoint = [&, at = point->GetPosition()](const ZAXI2DCurve_var& curve) {
    return Distance(curve->GetStartPosition(), at) <= analysis.GetResolution() ||
           Distance(curve->GetEndPosition(), at) <= analysis.GetResolution();
  };
  ZAXList<ZAXI2DCurve_var> chains;
  for (const int number : analysis.GetDomains(point)) {
    for (const ZAXSkmEdge& edge : analysis.GetDomain(number).edges) {
      // Two tangent curves that meet at the point share one chain; the second is already in the
      // list and is skipped.
      if (!endsAtPoint(edge.curve) || std::ranges::find(chains, edge.curve) != chains.end()) continue;
      std::ranges::copy(analysis.GetTangentChain(edge.curve, kLargestKink), std::back_inserter(chains));
    }
  }
  return chains;
}

}  // namespace

// The selection is emptied even when no chain is found, and the status then tells of the empty
// result.
ZAXStatus QOV_AutoSearchTangentPropagation(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element) {
  if (!ZAXAssert(!sketch.IsNull(), Assertion::OnPointer, "NULL handler")) return E_UNEXPECTED;

  const auto chain = GetTangentChains(ZAXSkmTopologicalAnalysis(sketch), element);
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(chain);
  return StatusOf(!chain.empty());
}

ZAXStatus QOV_AutoSearchPropagGeom(const ZAXISketch_var& sketch, const ZAXListValZAXBaseUnknown_var& elements) {
  // Each chain would replace the one before, so only the last is worth finding.
  const auto last = std::find_if(elements.rbegin(), elements.rend(), [](const auto& one) { return one != nullptr; });
  return sketch && last != elements.rend() ? QOV_AutoSearchTangentPropagation(sketch, *last) : E_FAIL;
}
