#pragma once

#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAXModelForRep)

// Shows which way a curvilinear dimension runs.
class ZAXSkt2DCurvilinearCstServices {
 public:
  // Draws the curve from one point to the other with an arrow at its end, in place of what `rep` has shown.
  static void CreateRepForCurvilinearCst(ZAXModelForRep_var& rep, const ZAXI2DCurve_var& curve,
                                         const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to);
  static void Remove3DRepFromISO(ZAXModelForRep_var& rep);
};
