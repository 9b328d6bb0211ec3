// What a drawing's view shows beside the geometry of its sketch.
#pragma once

#include "host/sketch/Sketch.h"

// Background geometry that exists only while it is pointed at.
class ZAXISktTransientGeom2D : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISktTransientGeom2D)
};

// Generated geometry of a view, which takes no constraints.
class ZAXI2DEquivalentGeometry : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DEquivalentGeometry)

  // Its shape, piece by piece. None when that cannot be computed.
  virtual std::optional<ZAXListValZAXBaseUnknown_var> CreateEquivalentGeometry() const = 0;
};

// A curve of the sketch with the shape of any other, to which nothing binds it. Null when that has no shape.
ZAXI2DCurve_var QOV_CreateUnspecifiedCurve(const ZAXISketch_var& sketch, const IDMCurve2D_var& curve);
