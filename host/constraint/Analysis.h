#pragma once

#include "host/constraint/Constraint.h"

// Answered by every element, constraint and group of a sketch. Asking moves nothing. An element that the last solve
// could not place says so until the next solve, even if constraints have been deleted since.
ZAX_HANDLE(ZAXI2DCstDiagnostic)
class ZAXI2DCstDiagnostic : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DCstDiagnostic)

  virtual ZAXElementStatus GetDiagnostic() const = 0;
  virtual ZAXFreedoms GetFreedoms() const = 0;
};

// Answered by a sketch. Elements are taken as any handle; those that are null are left out.
ZAX_HANDLE(ZAXI2DConstraintAnalysis)
class ZAXI2DConstraintAnalysis : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DConstraintAnalysis)

  using Elements = ZAXList<ZAXBaseUnknown_var>;

  // The types that suit these elements and that they do not have yet.
  virtual ZAXList<Cst> GetPossibleTypes(const Elements& elements) const = 0;
  // Whether the type suits these elements. A fix suits only what can still move.
  virtual bool CanConstrain(Cst type, const Elements& elements) const = 0;

  // What bears on all of these elements at once, oldest first.
  virtual ZAXList<ZAXI2DConstraint_var> GetConstraints(const Elements& elements) const = 0;
  virtual ZAXList<Cst> GetExistingTypes(const Elements& elements) const = 0;
};

// Whether the constraints leave the element some freedom.
bool QOV_GetUnderDefinedStatus(const ZAXBaseUnknown_var& element);
// Whether the element has a freedom that a dimension of this type could take.
bool QOV_CheckDiagnosticOnElement(const ZAXBaseUnknown_var& element, Cst type);
