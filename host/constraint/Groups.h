#pragma once

#include "host/constraint/Constraint.h"

// Whether a curve's ends, centre and defining points go with it.
enum class ZAXDependentPoints { Without, With };

// Geometry that moves as one rigid body. An element belongs to one set at most; an inactive set holds nothing.
ZAX_HANDLE(ZAXI2DFixTogether)
class ZAXI2DFixTogether : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DFixTogether)

  virtual ZAXList<ZAXI2DWFGeometry_var> GetGeometries() const = 0;
  virtual void AddGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries,
                             ZAXDependentPoints points = ZAXDependentPoints::With) = 0;
  virtual void RemoveGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries,
                                ZAXDependentPoints points = ZAXDependentPoints::With) = 0;
};

// Keeps each curve of a chain at one distance from its base, or at a local distance of its own. Its children are its
// dimensions: the global one, which is no ZAXI2DConstraint, and a distance constraint for each local value.
ZAX_HANDLE(ZAXI2DProfileOffset)
class ZAXI2DProfileOffset : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DProfileOffset)

  // Indices count from 1.
  virtual int GetCount() const = 0;
  virtual ZAXI2DWFGeometry_var GetBaseElement(int index) const = 0;
  virtual ZAXI2DWFGeometry_var GetOffsetElement(int index) const = 0;
  // Of a base or an offset element; 0 for any other.
  virtual int GetIndex(const ZAXI2DWFGeometry_var& geometry) const = 0;

  virtual ZAXIVqeParm_var GetGlobalParameter() = 0;
  // Null while the element follows the global value.
  virtual ZAXIVqeParm_var GetLocalParameter(const ZAXI2DWFGeometry_var& base) = 0;
  virtual ZAXIVqeParm_var CreateLocalParameter(const ZAXI2DWFGeometry_var& base) = 0;
  virtual void RemoveLocalParameter(const ZAXI2DWFGeometry_var& base) = 0;
};
