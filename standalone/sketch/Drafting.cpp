/*
 * Copies the shape behind a host curve into a sketch as a new curve element.
 */
#include "host/sketch/Drafting.h"

#include "standalone/sketch/Sketch.h"

ZAXI2DCurve_var QOV_CreateUnspecifiedCurve(const ZAXISketch_var& sketch, const IDMCurve2D_var& curve) {
  const auto shape = model::ShapeOf(curve);
  if (!sketch || !shape) return nullptr;
  return sketch.As<model::Sketch>()->AddCurve(*shape);
}
