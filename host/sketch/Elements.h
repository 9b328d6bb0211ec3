// Points, lines and circles, and what all elements of a sketch have in common. An operation that answers bool
// changes nothing when it answers false, as it does on a deleted element and for a value that is not finite.
#pragma once

#include <cstdint>

#include "host/part/Features.h"
#include "host/sketch/Geometry.h"

ZAX_HANDLE(ZAXISketch)
ZAX_HANDLE(ZAXISketchElement)
ZAX_HANDLE(ZAXI2DProperties)
ZAX_HANDLE(ZAXI2DWFGeometry)
ZAX_HANDLE(ZAXISketchParentChildren)
ZAX_HANDLE(ZAXIMove2D)
ZAX_HANDLE(ZAXI2DPoint)
ZAX_HANDLE(ZAXI2DCurve)
ZAX_HANDLE(ZAXI2DLine)
ZAX_HANDLE(ZAXI2DDirection)
ZAX_HANDLE(ZAXI2DAxis)
ZAX_HANDLE(ZAXI2DCenteredCurve)
ZAX_HANDLE(ZAXI2DCircle)

// Anything that a sketch holds: geometry, constraints, operators, outputs.
class ZAXISketchElement : public virtual ZAXIAlias {
  ZAX_INTERFACE(ZAXISketchElement)

  virtual ZAXISketch_var GetSketch() const = 0;
};

class ZAXISketchParentChildren : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchParentChildren)

  // What is built on it, oldest first: the curves of a point, the constraints of any element.
  virtual ZAXList<ZAXISketchElement_var> GetDependants() const = 0;
};

enum class EltType : std::uint8_t { Standard = 0, Construction = 2, Axis = 4, Phantom = 32 };

class ZAXI2DProperties : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DProperties)

  virtual EltType GetEltType() const = 0;
  virtual bool SetEltType(EltType type) = 0;
  // False for what the user may not reshape: the sketch's axes and origin, and linked geometry.
  virtual bool IsModifiable() const = 0;

  bool IsPhantom() const { return GetEltType() == EltType::Phantom; }
  // The two types between which the user may switch.
  bool IsStandardOrConstruction() const {
    return GetEltType() == EltType::Standard || GetEltType() == EltType::Construction;
  }
};

class ZAXI2DWFGeometry : public virtual ZAXISketchElement,
                         public virtual ZAXISketchParentChildren,
                         public virtual ZAXI2DProperties,
                         public virtual ZAXIVisProperties {
  ZAX_INTERFACE(ZAXI2DWFGeometry)

  // The points it has at present: start, end, centre, then any others that define it.
  virtual ZAXList<ZAXI2DPoint_var> GetPoints() const = 0;
  // A new element of the same kind, shape and type, without constraints. A curve's copy shares its points.
  virtual ZAXI2DWFGeometry_var Duplicate() = 0;
};

// What a transformation may take: points and curves.
class ZAXIMove2D : public virtual ZAXI2DWFGeometry {
  ZAX_INTERFACE(ZAXIMove2D)
};

class ZAXI2DPoint : public virtual ZAXIMove2D, public virtual IDMPoint2D {
  ZAX_INTERFACE(ZAXI2DPoint)

  // The curves built on it follow.
  virtual bool SetPosition(ZAXMathPoint2D position) = 0;
};

// What becomes of the point that a curve gives up for another.
enum class ZAXReplacedPoint {
  // A construction point that no curve uses any more goes. Where the new point is in the same place, that one takes
  // over its constraints; elsewhere a constrained point stays.
  Drop = 0,
  Keep = 1,
};

// A curve shares its points with its neighbours. It has no end points while it is whole or unlimited.
class ZAXI2DCurve : public virtual ZAXIMove2D, public virtual IDMCurve2D {
  ZAX_INTERFACE(ZAXI2DCurve)

  virtual ZAXI2DPoint_var GetStartPoint() const = 0;
  virtual ZAXI2DPoint_var GetEndPoint() const = 0;
  // Null takes the limit away and leaves the point. A closed support is whole until it has both ends; a spline falls
  // back on its first or last control point.
  virtual bool SetStartPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced = ZAXReplacedPoint::Drop) = 0;
  virtual bool SetEndPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced = ZAXReplacedPoint::Drop) = 0;
  // Move the end point there, or make one, and answer it.
  virtual ZAXI2DPoint_var PlaceStartPoint(ZAXMathPoint2D position) = 0;
  virtual ZAXI2DPoint_var PlaceEndPoint(ZAXMathPoint2D position) = 0;
};

class ZAXI2DLine : public virtual ZAXI2DCurve, public virtual IDMLine2D {
  ZAX_INTERFACE(ZAXI2DLine)

  // Puts it on this support: its end points go to their projections. The direction may have any length and sign.
  virtual bool SetLineData(ZAXMathPoint2D origin, ZAXMathVector2D direction) = 0;
};

// An axis of the sketch, or the tangent imposed at a point of a spline, which is then its father.
class ZAXI2DDirection : public virtual ZAXI2DLine {
  ZAX_INTERFACE(ZAXI2DDirection)
};

// The sketch's axis system, and the father of these three.
class ZAXI2DAxis : public virtual ZAXISketchElement {
  ZAX_INTERFACE(ZAXI2DAxis)

  virtual ZAXI2DPoint_var GetOrigin() const = 0;
  virtual ZAXI2DDirection_var GetHDirection() const = 0;
  virtual ZAXI2DDirection_var GetVDirection() const = 0;
  // True for the origin and the two directions.
  virtual bool Contains(const ZAXBaseUnknown_var& element) const = 0;
};

// What circles and ellipses share.
class ZAXI2DCenteredCurve : public virtual ZAXI2DCurve, public virtual IDMEllipse2D {
  ZAX_INTERFACE(ZAXI2DCenteredCurve)

  // Null until one is made or given.
  virtual ZAXI2DPoint_var GetCenterPoint() const = 0;
  virtual ZAXI2DPoint_var GetOrCreateCenterPoint() = 0;
  virtual bool SetCenterPoint(const ZAXI2DPoint_var& point, ZAXReplacedPoint replaced = ZAXReplacedPoint::Drop) = 0;
  // The other arc between the same start and end: the sense turns round.
  virtual bool Complement() = 0;
};

class ZAXI2DCircle : public virtual ZAXI2DCenteredCurve, public virtual IDMCircle2D {
  ZAX_INTERFACE(ZAXI2DCircle)

  // Moves its centre point too, but not its end points.
  virtual bool SetCircleData(ZAXMathPoint2D center, double radius) = 0;
};
