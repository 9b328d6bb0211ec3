#pragma once

#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAXGeometry)
ZAX_HANDLE(ZAXBody)

// Whatever has a shape in space.
class ZAXGeometry : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXGeometry)
};

// An oriented chain of curves in space.
struct ZAXWire {
  ZAXList<ZAXI2DCurve_var> curves;
  bool closed = false;
  ZAXMathPoint start;
  ZAXMathDirection startTangent;
};

// The domains of a feature, found when it is asked for. It answers ZAXI3DGeoVisu.
class ZAXBody : public virtual ZAXGeometry {
  ZAX_INTERFACE(ZAXBody)

  // The standard geometry of a sketch, or what an output publishes. Null when there is none.
  static ZAXBody_var Of(const ZAXBaseUnknown_var& feature);
  // Some geometry of one sketch, joined where it meets. Null when none of it has a shape.
  static ZAXBody_var Assemble(const ZAXList<ZAXI2DWFGeometry_var>& elements);

  // One for each domain of curves, in their order.
  virtual const std::vector<ZAXWire>& GetWires() const = 0;
};
