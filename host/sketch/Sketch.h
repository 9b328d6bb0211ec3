#pragma once

#include <optional>
#include <vector>

#include "host/constraint/Types.h"
#include "host/sketch/Factory.h"

ZAX_HANDLE(ZAXISketchProperties)
ZAX_HANDLE(ZAXISketchAdvancedEdition)
ZAX_HANDLE(ZAXI2DGeometricOperators)
ZAX_HANDLE(ZAXI2DTopologicalOperators)

class ZAXISketchProperties : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchProperties)

  // Standard or construction.
  virtual EltType GetNewEltType() const = 0;
  virtual void SetNewEltType(EltType type) = 0;
};

class ZAXISketchAdvancedEdition : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXISketchAdvancedEdition)

  // While it is off, Solve and Update leave their work for Evaluate.
  virtual bool IsAutomaticEvaluation() const = 0;
  virtual void SetAutomaticEvaluation(bool automatic) = 0;
  virtual bool Evaluate() = 0;
};

// Where two curves overlap, the two ends of the overlap follow each other.
enum class ZAXIntersectionKind { OverlapStart = -1, Point = 0, OverlapEnd = 1 };

struct ZAXCurveIntersection {
  ZAXMathPoint2D point;
  double onFirst = 0;  // the parameters
  double onSecond = 0;
  ZAXIntersectionKind kind = ZAXIntersectionKind::Point;
};

// Projection is the curve's own: IDMCurve2D::Project.
class ZAXI2DGeometricOperators : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DGeometricOperators)

  // In the order of the first curve. Touching and meeting at an end count. Empty when a curve is null or deleted.
  virtual std::vector<ZAXCurveIntersection> Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second,
                                                      ZAXCurveExtent extent) const = 0;
  // The curves that may reach into the box, oldest first, without the axes. It costs what it finds.
  virtual ZAXList<ZAXI2DCurve_var> GetCurvesIn(const ZAXMathBox2D& box) const = 0;
  // One curve, support, limits and parameters, to within `tolerance` at each parameter: a line, circle or ellipse that
  // copies left on one another, a little apart after transformations that went round. With no tolerance, to the last
  // bit, and whatever is computed from one holds for the other. False when either is null or deleted.
  virtual bool IsSameCurve(const IDMCurve2D_var& first, const IDMCurve2D_var& second, double tolerance) const = 0;
};

enum class ZAXIncidence {
  Ending = 1,
  EndingOrCentered = 2,
  // Whatever curve passes through its position, axes and hidden curves left out.
  Passing = 3,
  // Ending there, centred on it, defined by it, or holding it by a constraint.
  Connected = 4,
};

class ZAXI2DTopologicalOperators : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DTopologicalOperators)

  // Oldest first.
  virtual ZAXList<ZAXI2DCurve_var> GetCurvesAt(const ZAXI2DPoint_var& point, ZAXIncidence incidence) const = 0;
};

// Where an editor wants one element to go.
struct ZAXElementMove {
  ZAXI2DWFGeometry_var element;
  ZAXMathTransformation2D transformation;
  std::optional<double> radius;  // of a circle, or the major one of an ellipse
  std::optional<double> minorRadius;
};

// Of late type "PRTSketch". Its children are all that it holds, the axis system included.
class ZAXISketch : public virtual ZAXIAlias,
                   public virtual ZAXIDescendants,
                   public virtual ZAXISketchProperties,
                   public virtual ZAXISketchAdvancedEdition,
                   public virtual ZAXI2DWFFactory,
                   public virtual ZAXI2DGeometricOperators,
                   public virtual ZAXI2DTopologicalOperators {
  ZAX_INTERFACE(ZAXISketch)

  virtual ZAXMathPlane GetPlane() const = 0;
  virtual ZAXI2DAxis_var GetAxisSystem() const = 0;
  // Makes the line the sketch's one axis of revolution; the former one becomes a construction line.
  virtual bool SetAxis(const ZAXI2DLine_var& line) = 0;
  // True for anything of this sketch that is not deleted.
  virtual bool Contains(const ZAXBaseUnknown_var& element) const = 0;

  // Satisfies the constraints on what has changed. False where there is no solution; that geometry does not move.
  virtual bool Solve() = 0;
  // Solves these elements with it, changed or not.
  virtual bool Solve(const ZAXList<ZAXI2DWFGeometry_var>& elements) = 0;
  // Recomputes linked geometry that is out of date, then solves.
  virtual bool Update() = 0;
  virtual ZAXSolvingStatus GetStatus() = 0;
  // Takes the elements as near to their targets as the constraints allow; shared points follow. False, with nothing
  // moved, for a radius that is not positive or when there is no solution.
  virtual bool Transform(const std::vector<ZAXElementMove>& moves) = 0;
};
