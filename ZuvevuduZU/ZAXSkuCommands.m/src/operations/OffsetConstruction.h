#pragma once

#include "host/constraint/Constraint.h"
#include "host/sketch/Elements.h"

// What keeps the line from an end of a base to the end of its offset square to both.
enum class OffsetLink {
  BetweenLines,   // It is perpendicular to each.
  ThroughCenter,  // It passes through the centre of the base.
  Normal,         // It is normal to the base.
  OnTangent,      // It is perpendicular to a second hidden line, which is tangent to the base.
};

// Joins the ends of the two curves by hidden lines, so that the offset ends where its base does. The lines go with
// either curve, and with any of the constraints that `hold` the pair, which then go together.
void LinkOffsetEnds(const ZAXI2DCurve_var& base, const ZAXI2DCurve_var& offset, OffsetLink link,
                    const ZAXList<ZAXI2DConstraint_var>& hold = {});
