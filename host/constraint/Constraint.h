#pragma once

#include <optional>

#include "host/constraint/Types.h"
#include "host/math.h"
#include "host/system.h"

ZAX_HANDLE(ZAXI2DWFGeometry)
ZAX_HANDLE(ZAXISketch)
ZAX_HANDLE(ZAXIVqeParm)

ZAX_HANDLE(ZAXICst)
class ZAXICst : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXICst)

  virtual ZAXCstType GetCstType() const = 0;
  // From 1; null beyond the last.
  virtual ZAXI2DWFGeometry_var GetElement(int index) const = 0;
  virtual ZAXList<ZAXI2DWFGeometry_var> GetElements() const = 0;

  virtual ZAXCstMode GetMode() const = 0;
  // Only a dimension can be measured.
  virtual void SetMode(ZAXCstMode mode) = 0;

  // Millimetres or radians; the diameter of a radius shown as one; 0 for a relation. The setter does not solve.
  virtual double GetValue() const = 0;
  virtual void SetValue(double value) = 0;

  // Of a radius. A change moves nothing: the value is doubled or halved.
  virtual ZAXCstDimension GetDimensionAttribute() const = 0;
  virtual void SetDimensionAttribute(ZAXCstDimension dimension) = 0;

  // Of an angle, 1 to 4: sectors 1 and 3 lie between the lines' directions, 2 and 4 are their supplements. A change
  // moves nothing: the angle is measured again.
  virtual int GetSector() const = 0;
  virtual void SetSector(int sector) = 0;
};

ZAX_HANDLE(ZAXI2DConstraint)
class ZAXI2DConstraint : public ZAXICst {
  ZAX_INTERFACE(ZAXI2DConstraint)

  virtual Cst GetCreationCode() const = 0;
  // Has the next solve put the elements of a distance, an angle or a tangency on each other's other side. False
  // for a constraint without sides.
  virtual bool SwapLocation() = 0;
};

// Answered by dimensions only.
ZAX_HANDLE(ZAXIDimCst)
class ZAXIDimCst : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIDimCst)

  // Valuating it solves the sketch at once, except during a multi-edition.
  virtual ZAXIVqeParm_var GetParameter() = 0;
  // Takes over the parameter of another dimension, with its value and its relations.
  virtual void SetParameter(const ZAXIVqeParm_var& parameter) = 0;
  virtual bool IsAngular() const = 0;

  // Where the value is written; none while that is left to the viewer.
  virtual std::optional<ZAXMathPoint2D> GetLabelPosition() const = 0;
  virtual void SetLabelPosition(std::optional<ZAXMathPoint2D> position) = 0;
};

// The constraints on one element, oldest first.
ZAX_HANDLE(ZAXIBloc)
class ZAXIBloc : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIBloc)

  virtual ZAXList<ZAXI2DConstraint_var> ListConstraints(std::optional<ZAXCstMode> mode = {}) const = 0;
};
