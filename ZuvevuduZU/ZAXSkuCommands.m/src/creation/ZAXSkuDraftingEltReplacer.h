#pragma once

#include "host/sketch.h"

// Lets a constraint reach generated geometry of a drawing's view, through a fixed copy in the view's sketch.
class ZAXSkuDraftingEltReplacer {
 public:
  // True when `element` has become such a copy, which the caller deletes after its solve. Geometry of a sketch needs
  // none; any other refusal is logged.
  static bool Replace(const ZAXISketch_var& sketch, ZAXBaseUnknown_var& element);
};
