// The line of a chamfer. ZAXSkmRelimitation::RelimitCorner cuts the two curves at it.
#pragma once

#include "host/sketch/Elements.h"

// What the two values of a chamfer are. Lengths from the corner are straight distances; the angle, in radians, lies
// between the line and the piece that it cuts off the first curve.
enum class ZAXChamferType { HypotenuseAndAngle = 1, TwoLengths = 2, LengthAndAngle = 3 };

// A missing length comes from `through`. Failing that, and for the angle, a chamfer keeps its proportions, and a new
// one takes equal lengths or 45 degrees.
struct ZAXChamferRequest {
  ZAXChamferType type = ZAXChamferType::TwoLengths;
  std::optional<double> first;
  std::optional<double> second;
  std::optional<ZAXMathPoint2D> through;
  // In the wedge that is meant. Without a position a chamfer stays in its wedge, and a new one goes where the curves
  // are.
  std::optional<ZAXMathPoint2D> inside;
};

class ZAXSkmChamfer {
 public:
  // A line from the first curve to the second. Null where there is none, and for a value that is not positive.
  static ZAXI2DLine_var Create(const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                               const ZAXChamferRequest& request);
  static bool Update(const ZAXI2DLine_var& chamfer, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second,
                     const ZAXChamferRequest& request);

  // Where the lengths are measured from on each curve: the nearest crossing of the two supports or, when there is
  // none, the curve's nearer end. The three elements must exist.
  static std::array<ZAXMathPoint2D, 2> GetCorners(const ZAXI2DLine_var& chamfer, const ZAXI2DCurve_var& first,
                                                  const ZAXI2DCurve_var& second);
};
