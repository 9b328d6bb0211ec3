// The services that look at a sketch from outside, as a feature of its part.

#include <numeric>

#include "host/sketch.h"

// This host has one kind of sketch, and never freezes it.
int ZAXSkmRestrictedServices::GetVersion(const ZAXISketch_var& /*sketch*/) { return 42200; }
ZAXSketchDatum ZAXSkmRestrictedServices::GetDatumInformations(const ZAXISketch_var& /*sketch*/) {
  return ZAXSketchDatum::None;
}

bool ZAXSkmRestrictedServices::ToIsolate(const ZAXISketch_var& sketch) {
  return !sketch.IsNull() && !sketch->GetChildren<ZAXI2DImportedGeometrySet>().empty();
}

// No answer for a null sketch, which differs from false, the answer for a sketch without outputs.
std::optional<bool> ZAXSkmRestrictedServices::IsSketchUsed(const ZAXISketch_var& sketch) {
  if (sketch.IsNull()) return std::nullopt;
  return !sketch->GetChildren<ZAXI2DOutput>().empty();
}

void ZAXSkmRestrictedServices::ExplodeDatumSketch(const ZAXISketch_var& sketch) {
  if (sketch.IsNull()) return;
  // These are the children that ToIsolate looks for: where it answers false, nothing happens here.
  for (const auto& linked : sketch->GetChildren<ZAXI2DImportedGeometrySet>()) linked->IsolateResults();
}

std::optional<ZAXMathLine> ZAXSkmRestrictedServices::GetDirectionAndPoint(const ZAXBaseUnknown_var& element) {
  const ZAXISketch_var sketch = ZAXSketchDataToolbox::GetSketchOnGeometry(element);
  // Something that is not a feature has no sketch, and so ends here as well.
  if (!sketch || element.IsNull()) return std::nullopt;
  const ZAXMathPlane plane = sketch->GetPlane();
  const auto normalAt = [&](ZAXMathPoint2D position) {
    return ZAXMathLine(plane.EvalPoint(position), plane.GetNormal());
  };

  if (const auto point = element.As<IDMPoint2D>()) return normalAt(point->GetPosition());
  const auto curve = element.As<IDMCurve2D>();
  if (!curve) return std::nullopt;
  // Halfway in parameter, not in length: a range from 2 to 10 is evaluated at 6, which need not
  // halve the curve where the parameter runs unevenly.
  return normalAt(curve->EvalPoint(std::midpoint(curve->GetRange().start, curve->GetRange().end)));
}
