/*
 * Answers questions about sketch objects that arrive as general handles: a service finds the
 * feature, shape or sketch behind the handle and passes the question on to it. A null feature or
 * sketch yields null, false, an empty name or the usual background. Ownership is asked of the
 * sketch itself, so a deleted element belongs to none.
 */
#include "standalone/part/Solid.h"
#include "standalone/sketch/Sketch.h"

using model::Feature;

ZAXISketch_var ZAXSketchDataToolbox::GetSketchOnGeometry(const ZAXBaseUnknown_var& element) {
  const auto feature = element.As<Feature>();
  return feature.IsNull() ? nullptr : feature->GetSketch();
}

bool ZAXSketchDataToolbox::IsOwner(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch) {
  return sketch && sketch->Contains(element);
}

bool ZAXSketchDataToolbox::IsInsideSketch(const ZAXBaseUnknown_var& element, const ZAXISketch_var& sketch) {
  // The ownership test comes first since it also rules out a null sketch, whose axis system is
  // read next.
  return IsOwner(element, sketch) && element != sketch->GetAxisSystem() && !sketch->GetAxisSystem()->Contains(element);
}

bool ZAXSkmRestrictedServices::Delete(const ZAXBaseUnknown_var& element) {
  const auto feature = element.As<Feature>();
  return feature && feature->Delete();
}

ZAXString ZAXSkmRestrictedServices::GetName(const ZAXBaseUnknown_var& element) {
  if (const auto shape = element.As<model::Shape>()) return shape->GetLabel();
  const auto feature = element.As<ZAXISpecObject>();
  return feature ? feature->GetName() : ZAXString();
}

ZAX3DBackground ZAXSkmRestrictedServices::Get3DBackground(const ZAXISketch_var& sketch) {
  return sketch ? sketch.As<model::Sketch>()->GetBackground() : ZAX3DBackground::Usual;
}

void ZAXSkmRestrictedServices::Set3DBackground(const ZAXISketch_var& sketch, ZAX3DBackground background) {
  if (sketch) sketch.As<model::Sketch>()->SetBackground(background);
}

ZAXList<ZAXI2DCurve_var> QOV_SearchIncidentCrvs(const ZAXI2DCurve_var& curve) {
  if (curve.IsNull() || curve->IsClosed()) return {};
  const model::Sketch& sketch = curve.As<Feature>()->Owner();
  auto incident = sketch.GetCurvesThrough(curve->GetStartPosition());
  // An arc over the same two ends is found at both and listed once. The curve can find itself too,
  // so it is taken out last.
  for (const auto& other : sketch.GetCurvesThrough(curve->GetEndPosition())) incident.AppendUnique(other);
  incident.RemoveValue(curve);
  return incident;
}
