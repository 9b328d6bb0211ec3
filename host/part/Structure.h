// Where a sketch can stand in a part, and what other products make of it. The sketch of the standalone host stands
// right under its part and answers none of these.
#pragma once

#include "host/part/Features.h"

// A container of features.
ZAX_HANDLE(ZAXIBasicTool)
class ZAXIBasicTool : public virtual ZAXISpecObject {
  ZAX_INTERFACE(ZAXIBasicTool)

  virtual bool IsAMechanicalTool() const = 0;
  virtual bool IsAGeometricalSet() const = 0;
  // In these two the order of the features matters.
  virtual bool IsShapeBody() const = 0;
  virtual bool IsAnHybridTool() const = 0;
};

// A section through an assembly, the father of its sketch.
class ZAXIHVNSection : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIHVNSection)
};

// A sketch that a control of its own edits.
class ZAXIQRFSketch : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIQRFSketch)
};

// A sketch whose result in the part can take in its construction geometry.
ZAX_HANDLE(ZAXISketchAlternateResultAccess)
class ZAXISketchAlternateResultAccess : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchAlternateResultAccess)

  virtual bool HasConstructionInResult() const = 0;
};
