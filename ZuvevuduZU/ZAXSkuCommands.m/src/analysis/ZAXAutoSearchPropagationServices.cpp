#include "ZAXAutoSearchPropagationServices.h"

#include "host/geometry/TopologicalAnalysis.h"

ZAXStatus QOV_AutoSearchTangentPropagation(const ZAXISketch_var& sketch, const ZAXBaseUnknown_var& element) {
  constexpr double kLargestKink = 0.5 * ZAXDegreeToRadian;
  if (!ZAXAssert(!sketch.IsNull(), Assertion::OnPointer, "NULL handler")) return E_UNEXPECTED;

  const auto chain = ZAXSkmTopologicalAnalysis(sketch).GetTangentChain(element.As<ZAXI2DCurve>(), kLargestKink);
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(chain);
  return StatusOf(!chain.empty());
}

ZAXStatus QOV_AutoSearchPropagGeom(const ZAXISketch_var& sketch, const ZAXListValZAXBaseUnknown_var& elements) {
  // Each chain would replace the one before, so only the last is worth finding.
  const auto last = std::find_if(elements.rbegin(), elements.rend(), [](const auto& one) { return one != nullptr; });
  return sketch && last != elements.rend() ? QOV_AutoSearchTangentPropagation(sketch, *last) : E_FAIL;
}
