#pragma once

#include "host/constraint.h"
#include "host/sketch.h"

// The automatic dimensions of a profile that is being drawn. None that over-defines the sketch is kept.
class ProfileDimensions {
 public:
  // Dimensions the last of the profile's curves: an arc by its radius; a line by its distances to earlier parallel
  // lines, its length and its angle to the line before.
  void DimensionLast(const ZAXList<ZAXI2DCurve_var>& curves);
  // While the sketch is over-defined, deletes those that take part in that, the newest first.
  void RemoveConflicts(ZAXISketch& sketch);

 private:
  void CreateAutoConstraint(Cst type, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second = nullptr);
  void MakeRoomFor(const ZAXICst_var& distance, const ZAXI2DCurve_var& earlierLine);
  void Remove(ZAXICst_var constraint);

  ZAXList<ZAXICst_var> _autoConstraints;  // oldest first
};
