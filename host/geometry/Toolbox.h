// Plane geometry for the commands. Curves count with their supports unless said otherwise; what has no solution gives
// none.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/sketch/Curves.h"

struct ZAXCircleData {
  ZAXMathPoint2D center;
  double radius = 0;
};

struct ZAXTangentCircle : ZAXCircleData {
  ZAXMathPoint2D tangency;
};

struct ZAXLineIntersection {
  enum class Kind { Crossing, Parallel, Coincident };

  Kind kind = Kind::Crossing;
  std::optional<ZAXMathPoint2D> point;  // of crossing lines
};

class ZAXSktGeometricToolbox {
 public:
  // Counterclockwise, in [0, 2π).
  static double AngleVectVect(ZAXMathVector2D from, ZAXMathVector2D to) { return NormalizeAngle(from.AngleTo(to)); }

  static ZAXLineIntersection IntersectLnLn(const ZAXMathLine2D& first, const ZAXMathLine2D& second);
  // In the order of the line; one point where it touches.
  static std::vector<ZAXMathPoint2D> IntersectLnCir(const ZAXMathLine2D& line, const ZAXCircleData& circle);

  // Within the limits and the resolution.
  static bool IsPointOnCurve(const IDMCurve2D_var& curve, ZAXMathPoint2D point);
  // The same for each of the points, the curve looked at once for all of them.
  static std::vector<bool> ArePointsOnCurve(const IDMCurve2D_var& curve, std::span<const ZAXMathPoint2D> points);

  static std::optional<ZAXCircleData> CircleFrom3Pts(ZAXMathPoint2D a, ZAXMathPoint2D b, ZAXMathPoint2D c);
  static std::optional<ZAXCircleData> CircleFrom2PtsAndTgt(ZAXMathPoint2D start, ZAXMathVector2D tangent,
                                                           ZAXMathPoint2D end);
  // Of several circles, these three give the one that touches nearest `reference`.
  static std::optional<ZAXTangentCircle> CircleFromLnAnd2Pts(const ZAXMathLine2D& line, ZAXMathPoint2D a,
                                                             ZAXMathPoint2D b, ZAXMathPoint2D reference);
  static std::optional<ZAXTangentCircle> CircleFromTgtCurveAnd2Pts(const IDMCurve2D_var& curve, ZAXMathPoint2D a,
                                                                   ZAXMathPoint2D b, ZAXMathPoint2D reference);
  static std::optional<ZAXTangentCircle> CircleFromRadiusPointAndTgtCurve(const IDMCurve2D_var& curve, double radius,
                                                                          ZAXMathPoint2D through,
                                                                          ZAXMathPoint2D reference);

  // The orientations with which a connection leaves each curve away from it. From a point that is no end of its curve,
  // it leaves toward the other point.
  static std::array<int, 2> EvalOrientConnect(const ZAXConnectDefinition& definition);
};
