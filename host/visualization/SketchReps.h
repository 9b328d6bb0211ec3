// Drawings of sketch geometry. Whole points and curves answer ZAXI2DGeoVisu and ZAXI3DGeoVisu.
#pragma once

#include "host/sketch/Geometry.h"
#include "host/visualization/Reps.h"

class ZAXSktGraphicRepToolbox {
 public:
  // Both add a portion of the curve, as it is now, to the representation.
  static void Update2DRepForCurve(const IDMCurve2D_var& curve, ZAXCustomRep& rep, ZAXParamRange portion,
                                  const ZAXGraphicAttributeSet& attributes);
  static void Update3DRepForCurve(const IDMCurve2D_var& curve, ZAXCustomRep& rep, ZAXParamRange portion,
                                  const ZAXGraphicAttributeSet& attributes);
};
