// What the host tells the analyses about a sketch, beside its topology and its diagnosis.
#pragma once

#include "host/sketch/Operators.h"
#include "host/sketch/Sketch.h"
#include "host/visualization/Reps.h"

// Geometry is out of scale when it is so small, or so far out, that the sketch's resolution does not suit it.
enum class ZAXScaleStatus { InScale = 0, OutOfScale = 1, NotApplicable = 2, Error = 3 };

// Answered by a sketch.
ZAX_HANDLE(ZAXI2DAnalysis)
class ZAXI2DAnalysis : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DAnalysis)

  // Applies to points and to curves of finite length.
  virtual ZAXScaleStatus CheckScale(const ZAXBaseUnknown_var& element) const = 0;
  // Marks all that is out of scale at present, in model coordinates.
  virtual ZAXRep_var BuildScaleCheckRep() const = 0;
};

// A release has a hundred sketch versions.
int QOV_GetReleaseLevel(const ZAXISketch_var& sketch);
// Operators are upgraded with their sketch.
ZAXString QOV_GetOperatorVersion(const ZAXI2DOperator_var& feature);
