/*
 * Turns an element into a plain curve, copies that curve into the sketch and fixes the copy so
 * that a solve does not move it. Each step that fails is reported and ends the replacement, except
 * the fixing.
 */
#include "creation/ZAXSkuDraftingEltReplacer.h"

#include "host/constraint.h"
#include "host/sketch/Drafting.h"

namespace {

// The default argument is evaluated at the call, so the report names the check that failed and not
// this function.
bool Check(bool holds, std::string_view message, std::source_location where = std::source_location::current()) {
  return ZAXAssert(holds, "", message, where);
}

IDMCurve2D_var GetEquivalentCurve(const ZAXBaseUnknown_var& element) {
  const auto equivalent = element.As<ZAXI2DEquivalentGeometry>();
  if (!Check(bool(equivalent), "Elements does not implement ZAXI2DEquivalentGeometry!")) return nullptr;
  const auto pieces = equivalent->CreateEquivalentGeometry();
  if (!Check(pieces.has_value(), "Failed to create an equivalent geometry")) return nullptr;
  if (!Check(pieces->Size() == 1, "More than one geometry: not supported, todo?")) return nullptr;
  const auto curve = pieces->front().As<IDMCurve2D>();
  Check(bool(curve), "Equivalent geometry is not a PCurve, todo?");
  return curve;
}

}  // namespace

bool ZAXSkuDraftingEltReplacer::Replace(const ZAXISketch_var& sketch, ZAXBaseUnknown_var& element) {
  if (!ZAXAssert(element && sketch, Assertion::OnPointer, "NULL handler") || element.Is<ZAXI2DWFGeometry>()) {
    return false;
  }
  const auto curve = GetEquivalentCurve(element);
  if (!curve) return false;
  const auto copy = QOV_CreateUnspecifiedCurve(sketch, curve);
  if (!Check(bool(copy), "Failed to create the Unspec geometry from curve")) return false;

  // Overwritten only now that the copy exists, so a refusal leaves the caller's element as it was.
  element = copy;
  if (Check(sketch.Is<ZAXI2DConstraintFactory>(), "View should implement ZAXI2DConstraintFactory!")) {
    const auto fix = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, copy);
    ZAXAssert(bool(fix), Assertion::BoolIsFalse, "Failed to Fix the temporary geometry!");
  }
  // True even if the copy could not be fixed, because it is in the sketch and the caller has to
  // delete it.
  return true;
}
