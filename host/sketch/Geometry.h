// Read-only views of 2D geometry. Every point and curve of a sketch is one.
#pragma once

#include <optional>
#include <vector>

#include "host/math.h"
#include "host/system.h"

ZAX_HANDLE(IDMPoint2D)
ZAX_HANDLE(IDMCurve2D)
ZAX_HANDLE(IDMLine2D)
ZAX_HANDLE(IDMEllipse2D)
ZAX_HANDLE(IDMCircle2D)
ZAX_HANDLE(IDMPolyline2D)

class IDMPoint2D : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(IDMPoint2D)

  virtual ZAXMathPoint2D GetPosition() const = 0;
};

// A curve within its limits, or the whole curve that carries it: the unlimited line, the full circle.
enum class ZAXCurveExtent { Support = 0, Limits = 1 };

struct ZAXParamRange {
  double start = 0;
  double end = 0;
};

struct ZAXCurveProjection {
  double parameter = 0;
  ZAXMathPoint2D point;
  double distance = 0;
};

// The parameter always rises from the start to the end, on a clockwise arc too: no curve is "reversed". It is a
// length on a line and an angle on a circle. Evaluation works beyond the limits.
class IDMCurve2D : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(IDMCurve2D)

  // An unlimited line ends at ZAXZuvevuduZUTolerance::GetInfinite() on either side.
  virtual ZAXParamRange GetRange() const = 0;
  // Of the support; none unless that is closed.
  virtual std::optional<double> GetPeriod() const = 0;
  virtual bool IsClosed() const = 0;
  virtual ZAXMathBox2D GetBox() const = 0;

  virtual ZAXMathPoint2D EvalPoint(double parameter) const = 0;
  virtual ZAXMathVector2D EvalDerivative(double parameter) const = 0;
  ZAXMathDirection2D EvalTangent(double parameter) const { return Direction(EvalDerivative(parameter)); }
  // Positive where the curve turns left.
  virtual double EvalCurvature(double parameter) const = 0;
  ZAXMathPoint2D GetStartPosition() const { return EvalPoint(GetRange().start); }
  ZAXMathPoint2D GetEndPosition() const { return EvalPoint(GetRange().end); }

  // The nearest place. On a closed support, its parameter is the one within the limits or nearest to them.
  virtual ZAXCurveProjection Project(ZAXMathPoint2D position,
                                     ZAXCurveExtent extent = ZAXCurveExtent::Support) const = 0;
  double GetParameter(ZAXMathPoint2D position) const { return Project(position).parameter; }

  // Negative when `to` comes before `from`.
  virtual double GetLength(double from, double to) const = 0;
  double GetLength() const { return GetLength(GetRange().start, GetRange().end); }
  // After a signed length along the curve: none past the end of an open curve; a closed one wraps.
  virtual std::optional<double> GetParameterAtLength(double from, double length) const = 0;
  // A polyline of the portion that strays by at most `sag`.
  virtual std::vector<ZAXMathPoint2D> Discretize(ZAXParamRange portion, double sag) const = 0;
};

class IDMLine2D : public virtual IDMCurve2D {
  ZAX_INTERFACE(IDMLine2D)

  // The direction is a unit vector, from the start to the end.
  virtual ZAXMathLine2D GetLineData() const = 0;
  ZAXMathDirection2D GetDirection() const { return GetLineData().direction; }
};

struct ZAXEllipseData {
  ZAXMathPoint2D center;
  ZAXMathVector2D majorAxis;  // as long as the major radius
  double ratio = 1;           // minor radius / major radius
};

// Circles are ellipses too.
class IDMEllipse2D : public virtual IDMCurve2D {
  ZAX_INTERFACE(IDMEllipse2D)

  virtual ZAXEllipseData GetEllipseData() const = 0;
  ZAXMathPoint2D GetCenter() const { return GetEllipseData().center; }
  // True when it runs counterclockwise.
  virtual bool IsDirect() const = 0;
};

class IDMCircle2D : public virtual IDMEllipse2D {
  ZAX_INTERFACE(IDMCircle2D)

  virtual double GetRadius() const = 0;
  // The angle that it covers, up to 2π.
  double GetSweep() const { return GetRange().end - GetRange().start; }
};

class IDMPolyline2D : public virtual IDMCurve2D {
  ZAX_INTERFACE(IDMPolyline2D)

  // A closed polyline does not repeat its first vertex.
  virtual std::vector<ZAXMathPoint2D> GetVertices() const = 0;
};
