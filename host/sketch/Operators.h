// Geometry that an operator brings into the sketch, and geometry that the sketch publishes.
#pragma once

#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAXI2DOperator)
ZAX_HANDLE(ZAXI2DImportedGeometrySet)
ZAX_HANDLE(ZAXI2DOutParameters)
ZAX_HANDLE(ZAXI2DImportedGeometry)
ZAX_HANDLE(ZAXI2DArc)
ZAX_HANDLE(ZAXI2DOutput)
ZAX_HANDLE(ZAXI2DProfile)

enum class ZAXOperatorType { Projection = 1, Intersection = 2, Silhouette = 3, Offset = 5 };

// The father of its results.
class ZAXI2DOperator : public virtual ZAXI2DWFGeometry {
  ZAX_INTERFACE(ZAXI2DOperator)

  virtual ZAXOperatorType GetOperatorType() const = 0;
  virtual ZAXList<ZAXBaseUnknown_var> GetInputs() const = 0;
  virtual ZAXList<ZAXI2DWFGeometry_var> GetResults() const = 0;
};

class ZAXI2DImportedGeometrySet : public virtual ZAXI2DOperator {
  ZAX_INTERFACE(ZAXI2DImportedGeometrySet)

  // The results stay as plain elements, and are answered; the operator goes.
  virtual ZAXList<ZAXI2DWFGeometry_var> IsolateResults() = 0;
};

// An element answers these two as long as it is the result of an operator. It cannot be moved then.
class ZAXI2DOutParameters : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DOutParameters)

  virtual ZAXI2DOperator_var GetOperator() const = 0;
};

class ZAXI2DImportedGeometry : public virtual ZAXI2DOutParameters {
  ZAX_INTERFACE(ZAXI2DImportedGeometry)
};

// A part of a linked curve, which can be relimited where the linked curve cannot.
class ZAXI2DArc : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DArc)

  virtual ZAXI2DCurve_var GetSupportCurve() const = 0;
};

class ZAXI2DOutput : public virtual ZAXISketchElement {
  ZAX_INTERFACE(ZAXI2DOutput)

  // Null for a profile.
  virtual ZAXI2DWFGeometry_var GetGeometry() const = 0;
};

class ZAXI2DProfile : public virtual ZAXI2DOutput {
  ZAX_INTERFACE(ZAXI2DProfile)

  virtual ZAXList<ZAXI2DWFGeometry_var> GetOutputGeometry() const = 0;
};
