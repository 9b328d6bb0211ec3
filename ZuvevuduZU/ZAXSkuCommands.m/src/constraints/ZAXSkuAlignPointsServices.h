#pragma once

#include "host/command.h"
#include "host/constraint.h"
#include "host/sketch.h"

// Puts points on one line.
class ZAXSkuAlignPointsServices {
 public:
  using Points = ZAXList<ZAXI2DPoint_var>;

  enum class Direction { Horizontal = 1, Vertical = 2 };
  // How many of the points cannot be aligned.
  enum class Rejection { None = 0, Partial = 1, Complete = 2, CompleteContextual = 3 };

  static constexpr Cst ConstraintOf(Direction direction) {
    return direction == Direction::Horizontal ? Cst::Horizontal : Cst::Vertical;
  }

  // Unlimited lines; null when none can be made. The first keeps its direction if geometric constraints are on.
  static ZAXI2DLine_var CreateHVLine(const ZAXISketch_var& sketch, const ZAXI2DPoint_var& point, Direction direction);
  static ZAXI2DLine_var CreateLineThroughPoints(const ZAXISketch_var& sketch, ZAXMathPoint2D first,
                                                ZAXMathPoint2D second);

  // Removes the points that a curve or a constraint depends on, and those that cannot move but the first. An empty list
  // counts as rejected completely.
  static Rejection FilterAlignablePoints(Points& points);
  static void DisplayEmptyAlignWarning(Rejection rejection, const ZAXCommand& command);

  // Moves the points onto the line. Without `keep` no constraint is left, nor with `deleteLine` the line.
  static void CreateAlignConstraints(const ZAXISketch_var& sketch, const ZAXI2DLine_var& line, const Points& points,
                                     bool keep, bool deleteLine);
};
