// The curves beyond lines and circles. Those built on other elements follow them at once.
#pragma once

#include <array>

#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAXI2DEllipse)
ZAX_HANDLE(ZAXI2DParabola)
ZAX_HANDLE(ZAXI2DHyperbola)
ZAX_HANDLE(ZAXI2DCstPoint)
ZAX_HANDLE(ZAXI2DSplineCurve)
ZAX_HANDLE(ZAXIIsolate)
ZAX_HANDLE(ZAXI2DConicCurve)
ZAX_HANDLE(ZAXI2DConnectCurve)
ZAX_HANDLE(ZAXI2DOffset)
ZAX_HANDLE(ZAXI2DOffsetCurve)
ZAX_HANDLE(ZAXIVqeParm)

// The setters of the three conics carry the end points along, at the parameters they had.
class ZAXI2DEllipse : public virtual ZAXI2DCenteredCurve {
  ZAX_INTERFACE(ZAXI2DEllipse)

  virtual bool SetEllipseData(const ZAXEllipseData& data) = 0;
};

struct ZAXParabolaData {
  ZAXMathPoint2D apex;
  ZAXMathVector2D axis;  // towards the focus; of any length when given, a unit vector when read
  double focalDistance = 1;

  ZAXMathPoint2D GetFocus() const { return apex + Direction(axis) * focalDistance; }
};

class ZAXI2DParabola : public virtual ZAXI2DCurve {
  ZAX_INTERFACE(ZAXI2DParabola)

  virtual ZAXParabolaData GetParabolaData() const = 0;
  virtual bool SetParabolaData(const ZAXParabolaData& data) = 0;
};

// One branch.
struct ZAXHyperbolaData {
  ZAXMathPoint2D center;
  ZAXMathVector2D axis;  // towards the branch; of any length when given, a unit vector when read
  double a = 1;          // from the centre to the apex
  double b = 1;

  double GetEccentricity() const { return std::hypot(a, b) / a; }
  ZAXMathPoint2D GetFocus() const { return center + Direction(axis) * std::hypot(a, b); }
};

class ZAXI2DHyperbola : public virtual ZAXI2DCurve {
  ZAX_INTERFACE(ZAXI2DHyperbola)

  virtual ZAXHyperbolaData GetHyperbolaData() const = 0;
  virtual bool SetHyperbolaData(const ZAXHyperbolaData& data) = 0;
};

// A point that a spline passes through; the spline is its father.
class ZAXI2DCstPoint : public virtual ZAXI2DPoint {
  ZAX_INTERFACE(ZAXI2DCstPoint)

  // The imposed tangent, an element that takes constraints; null when there is none.
  virtual ZAXI2DDirection_var GetTangent() const = 0;
  virtual bool SetTangent(ZAXMathVector2D direction) = 0;
  // The curvature goes with it.
  virtual void RemoveTangent() = 0;
  // Towards the centre of curvature, and 1 / radius long.
  virtual std::optional<ZAXMathVector2D> GetCurvature() const = 0;
  // Needs a tangent. None removes it.
  virtual bool SetCurvature(std::optional<ZAXMathVector2D> curvature) = 0;
};

// Its parameter is 0 at the first control point.
class ZAXI2DSplineCurve : public virtual ZAXI2DCurve {
  ZAX_INTERFACE(ZAXI2DSplineCurve)

  virtual ZAXList<ZAXI2DCstPoint_var> GetControlPoints() const = 0;
  // Adding a point that it has already does nothing.
  virtual bool AddControlPoint(const ZAXI2DCstPoint_var& point) = 0;
  // After the point of this number, counted from 1; 0 puts it first.
  virtual bool InsertControlPoint(int after, const ZAXI2DCstPoint_var& point) = 0;
  // Deletes the point too, unless another curve uses it. Refused when fewer than two would be left.
  virtual bool RemoveControlPoint(const ZAXI2DCstPoint_var& point) = 0;
  // Whether it runs on from its last point back to its first, be it trimmed or not.
  virtual bool IsPeriodic() const = 0;
  virtual bool SetPeriodic(bool periodic) = 0;
};

// A curve that can be cut loose from the curves that it follows.
class ZAXIIsolate : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIIsolate)

  // It keeps its shape and its identity.
  virtual bool Isolate() = 0;
};

// Besides its two ends a conic takes one of: two end tangents or their intersection, with a passing point or else the
// parameter; two passing points and any one tangent; three passing points.
struct ZAXConicDefinition {
  ZAXI2DPoint_var start;
  ZAXI2DPoint_var end;
  ZAXI2DPoint_var tangentIntersection;
  std::array<ZAXI2DPoint_var, 3> passingPoints;
  // Any curves: their direction at the point counts, with either sign.
  ZAXI2DCurve_var startTangent;
  ZAXI2DCurve_var endTangent;
  std::array<ZAXI2DCurve_var, 2> passingTangents;
  // Where the shoulder lies from the middle of the chord (0) to the intersection of the tangents (1).
  double parameter = 0.5;
};

enum class ZAXDefinitionStatus { Valid, Incomplete, OverDefined, NoSolution };

class ZAXI2DConicCurve : public virtual ZAXI2DCurve, public virtual ZAXIIsolate {
  ZAX_INTERFACE(ZAXI2DConicCurve)

  virtual ZAXConicDefinition GetDefinition() const = 0;
  // Takes a faulty definition too, and keeps its last shape then. Refuses inputs that are built on the curve itself.
  virtual bool SetDefinition(const ZAXConicDefinition& definition) = 0;
  virtual ZAXDefinitionStatus GetDefinitionStatus() const = 0;
  // The definition's parameter, for an editor: each follows the other.
  virtual ZAXIVqeParm_var GetLiteralParameter() const = 0;
};

enum class ZAXContinuity { Point = 0, Tangency = 1, Curvature = 2 };

struct ZAXConnectEnd {
  ZAXI2DCurve_var curve;
  ZAXI2DPoint_var point;
  ZAXContinuity continuity = ZAXContinuity::Curvature;
  // 1: the connection leaves the point the way that the curve's parameter rises; -1: the other way.
  int orientation = 1;
  double tension = 1;
};

using ZAXConnectDefinition = std::array<ZAXConnectEnd, 2>;

class ZAXI2DConnectCurve : public virtual ZAXI2DCurve, public virtual ZAXIIsolate {
  ZAX_INTERFACE(ZAXI2DConnectCurve)

  // An input that was deleted reads as null.
  virtual ZAXConnectDefinition GetDefinition() const = 0;
  // Refuses a tension that is not positive and inputs that are built on the curve itself.
  virtual bool SetDefinition(const ZAXConnectDefinition& definition) = 0;
  virtual ZAXDefinitionStatus GetDefinitionStatus() const = 0;
  // The two tensions, for editors: they and the definition follow each other.
  virtual std::array<ZAXIVqeParm_var, 2> GetTensionParameters() const = 0;
};

class ZAXI2DOffset : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DOffset)

  virtual ZAXBaseUnknown_var GetOffsetElement() const = 0;
  // Refuses what is built on the offset itself.
  virtual bool SetOffsetElement(const ZAXBaseUnknown_var& element) = 0;
  // Positive to the left of the element.
  virtual double GetOffsetValue() const = 0;
  virtual bool SetOffsetValue(double offset) = 0;
  // The value, for an editor: each follows the other.
  virtual ZAXIVqeParm_var GetOffsetParameter() const = 0;
};

class ZAXI2DOffsetCurve : public virtual ZAXI2DCurve, public virtual ZAXI2DOffset {
  ZAX_INTERFACE(ZAXI2DOffsetCurve)

  // Null once that was deleted: the offset then keeps its shape.
  ZAXI2DCurve_var GetBaseCurve() const { return GetOffsetElement().As<ZAXI2DCurve>(); }
};
