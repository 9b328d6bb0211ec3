// A linked curve cannot be cut. An arc, which answers ZAXI2DArc, is cut in its place.
#pragma once

#include "host/sketch/Operators.h"

class ZAXSkmUseEdgeArcs {
 public:
  // A copy of a linked curve that shares its points and is held on it; the linked curve becomes construction. Null
  // for any other curve.
  static ZAXI2DCurve_var CreateArcOnUseEdge(const ZAXI2DCurve_var& curve);
  // Takes that back. Any other curve is left alone.
  static void DeleteArc(const ZAXI2DCurve_var& arc);

  static bool HasArc(const ZAXBaseUnknown_var& element);
  // False for a linked curve that an arc stands for already.
  static bool IsAnAuthorizedRelimitingCurve(const ZAXBaseUnknown_var& element) { return !HasArc(element); }
};
