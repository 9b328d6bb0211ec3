#pragma once

#include <vector>

#include "host/sketch/Curves.h"

ZAX_HANDLE(ZAXI2DWFFactory)

// Makes the elements of a sketch; null for input that defines none. Points are born construction, and curves take the
// sketch's type for new elements. A limited curve comes with new end points, but no curve with a centre point.
class ZAXI2DWFFactory : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DWFFactory)

  virtual ZAXI2DPoint_var CreatePoint(ZAXMathPoint2D position) = 0;

  // It may have no length, as a preview does at first.
  virtual ZAXI2DLine_var CreateLine(ZAXMathPoint2D start, ZAXMathPoint2D end) = 0;
  // Shares the two points.
  virtual ZAXI2DLine_var CreateLineBetween(const ZAXI2DPoint_var& start, const ZAXI2DPoint_var& end) = 0;
  virtual ZAXI2DLine_var CreateUnlimitedLine(ZAXMathPoint2D origin, ZAXMathVector2D direction) = 0;

  virtual ZAXI2DCircle_var CreateCircle(ZAXMathPoint2D center, double radius) = 0;
  virtual ZAXI2DCircle_var CreateCircleThrough(ZAXMathPoint2D a, ZAXMathPoint2D b, ZAXMathPoint2D c) = 0;
  // Counterclockwise between the two angles.
  virtual ZAXI2DCircle_var CreateArc(ZAXMathPoint2D center, double radius, double startAngle, double endAngle) = 0;
  // These two run from `start` to `end`, clockwise if need be.
  virtual ZAXI2DCircle_var CreateArcThrough(ZAXMathPoint2D start, ZAXMathPoint2D middle, ZAXMathPoint2D end) = 0;
  virtual ZAXI2DCircle_var CreateTangentArc(ZAXMathPoint2D start, ZAXMathVector2D tangent, ZAXMathPoint2D end) = 0;

  // Whole; give it two end points for an arc, which runs counterclockwise.
  virtual ZAXI2DEllipse_var CreateEllipse(const ZAXEllipseData& data) = 0;
  // Between the places nearest to the two positions.
  virtual ZAXI2DParabola_var CreateParabola(const ZAXParabolaData& data, ZAXMathPoint2D start, ZAXMathPoint2D end) = 0;
  virtual ZAXI2DHyperbola_var CreateHyperbola(const ZAXHyperbolaData& data, ZAXMathPoint2D start,
                                              ZAXMathPoint2D end) = 0;
  virtual ZAXI2DConicCurve_var CreateConicCurve(const ZAXConicDefinition& definition) = 0;

  virtual ZAXI2DCstPoint_var CreateControlPoint(ZAXMathPoint2D position) = 0;
  // Through two points or more.
  virtual ZAXI2DSplineCurve_var CreateSpline(const ZAXList<ZAXI2DCstPoint_var>& points) = 0;
  virtual ZAXI2DConnectCurve_var CreateConnectCurve(const ZAXConnectDefinition& definition) = 0;
  // To the left for a positive offset. It has end points when the base is open.
  virtual ZAXI2DOffsetCurve_var CreateOffsetCurve(const ZAXI2DCurve_var& base, double offset) = 0;
  // Closed when the last vertex repeats the first.
  virtual ZAXI2DCurve_var CreatePolyline(const std::vector<ZAXMathPoint2D>& vertices) = 0;
  // One curve along curves that join end to end, given in any order and sense. They stay, and it does not follow them.
  virtual ZAXI2DCurve_var CreateConcatenatedCurve(const ZAXList<ZAXI2DCurve_var>& curves) = 0;
};
