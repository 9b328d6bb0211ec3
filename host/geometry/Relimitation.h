// The operators that cut, extend and join the curves of a sketch. None of them solves. Null and deleted curves give
// none, and then nothing has changed.
#pragma once

#include <array>

#include "host/sketch/Elements.h"

// Where one end of a curve is meant.
enum class ZAXCurveEnd { Start = -1, None = 0, End = 1 };

// Null for None.
ZAXI2DPoint_var GetCurveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end);
bool SetCurveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point,
                 ZAXReplacedPoint replaced = ZAXReplacedPoint::Drop);

constexpr ZAXCurveEnd Opposite(ZAXCurveEnd end) { return static_cast<ZAXCurveEnd>(-static_cast<int>(end)); }

// The curve's own start or end point when that is at the position, else null.
ZAXI2DPoint_var EndAt(const ZAXI2DCurve_var& curve, ZAXMathPoint2D position);
// Makes the point an end of the curve, which voids a constraint that held it there. Answers the former end if that
// lives on apart from the curve.
ZAXI2DPoint_var MoveEnd(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point);

// These add a coincidence unless it is there already, or goes without saying. Null and deleted elements get none.
void HoldOn(const ZAXI2DPoint_var& point, const ZAXI2DWFGeometry_var& holder);
void HoldOnOneSupport(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& piece);

// What a trim does with the portion of a curve between its two nearest limits.
enum class ZAXTrimMode { Remove = -1, KeepOnly = 0, Break = 1 };

// The pieces that a trim has made beside the curve itself, the first before the second; either may be null.
using ZAXTrimPieces = std::array<ZAXI2DCurve_var, 2>;

// The parameters between which a trim would cut; none where the portion runs on to the end. On a closed curve it runs
// forward from `low` to `high`, and a single limit is the low one.
struct ZAXTrimLimits {
  std::optional<double> low;
  std::optional<double> high;
};

// A curve and a parameter on it, on the side that is to stay.
struct ZAXPickedCurve {
  ZAXI2DCurve_var curve;
  double parameter = 0;
  bool mayGrow = false;  // A spline may be prolonged from an end that is not cut.
};

struct ZAXRelimitation {
  ZAXMathPoint2D position;
  std::array<ZAXCurveEnd, 2> movedEnds{};  // which end of each curve would go there
  std::array<bool, 2> grows{};             // It lies ahead of that end of a spline, which needs a control point there.
};

// What a corner or a chamfer does to a curve that it joins.
enum class ZAXCornerTrim {
  Refused = -1,  // left alone, like None
  None = 0,
  Trim = 1,
  StandardLine = 2,            // trimmed where the two curves meet
  ConstructionLine = 3,        // trimmed, with a construction piece on to where they meet
  ConstructionLineNoTrim = 4,  // trimmed, and what is cut off stays as construction
};

struct ZAXCornerSide {
  ZAXI2DCurve_var curve;
  ZAXCornerTrim trim = ZAXCornerTrim::Trim;
};

class ZAXSkmRelimitation {
 public:
  // Cuts the curve at the nearest shown curves on either side of `at`; the axes are no limits. Removing a curve that
  // has no limit deletes it, and so does removing from a closed curve that has one. `constrain` holds the new ends on
  // their limits and the pieces on one support.
  static std::optional<ZAXTrimPieces> Trim(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at, ZAXTrimMode mode,
                                           bool constrain);

  // Changes nothing. None for a curve that is alone in its sketch.
  static std::optional<ZAXTrimLimits> FindTrimLimits(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at);

  // The curve keeps its start and ends at the point, where the new piece that is answered starts. A whole closed curve
  // is also cut at its seam, with an end point for each arc. Null where the point is no inner point of the curve.
  static ZAXI2DCurve_var Break(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& point);

  // Where two curves would be cut or extended to meet, each keeping its picked side; changes nothing. Without a second
  // curve, `second.parameter` is the place on the first. A whole closed curve gets its start there.
  static std::optional<ZAXRelimitation> FindRelimitation(const ZAXPickedCurve& first, const ZAXPickedCurve& second);

  // An arc from the first curve to the second, tangent to both. With a radius it lies in the wedge of the point, or
  // without a point where the curves lie; with only a point it passes through it.
  static ZAXI2DCircle_var CreateCorner(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                                       std::optional<ZAXMathPoint2D> point, std::optional<double> radius);
  // The same for an arc that exists; without a point it stays in its wedge.
  static bool UpdateCorner(const ZAXI2DCircle_var& corner, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                           std::optional<ZAXMathPoint2D> point, std::optional<double> radius);

  // Relimits two curves at the ends of the corner arc or chamfer line between them, in either order. Each keeps the
  // side that runs on into `joint`, whose end points they then share; the end that faces the joint is answered for
  // each. A second curve may be null. `constrain` holds an end of the joint on a curve that does not share it, and
  // construction pieces on their curve's support. None where a curve to be trimmed lies wholly on the other side.
  static std::optional<std::array<ZAXCurveEnd, 2>> RelimitCorner(const ZAXI2DCurve_var& joint,
                                                                 const ZAXCornerSide& first,
                                                                 const ZAXCornerSide& second, bool constrain);
  // Whether that would succeed; changes nothing.
  static bool CanRelimitCorner(const ZAXI2DCurve_var& joint, const ZAXCornerSide& first, const ZAXCornerSide& second);
};
