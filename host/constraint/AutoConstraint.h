#pragma once

#include "host/sketch/Elements.h"

// Whether each dimension starts at a reference, or where the one before it ends.
enum class ZAXAutoConstraintMode { Stacked = 1, Chained = 2 };

// Answered by a sketch.
ZAX_HANDLE(ZAXISketchAutoConstraint)
class ZAXISketchAutoConstraint : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchAutoConstraint)

  using Geometries = ZAXList<ZAXI2DWFGeometry_var>;

  // Adds the relations that the elements meet already, then dimensions until they are defined. What the references
  // leave open is measured from the sketch's axes. Nothing moves, and nothing becomes over-defined.
  virtual void CreateConstraints(const Geometries& references, const Geometries& symmetryLines,
                                 const Geometries& elements, ZAXAutoConstraintMode mode) = 0;
};
