// What the assistant detects under the pointer, before any of it is in the model.
#pragma once

#include <variant>

#include "host/sketch/Geometry.h"

class ZAXISketchingElement;

// The aspects of a sketching element that can be constrained: the point under the pointer, and the line or the circle
// that the pointer steers.
enum class ZAXSktAccess { Point = 1, Line = 2, Circle = 3 };

// The assistant's own numbering of constraints.
enum class ZAXSktCstType {
  Grid = -3,
  Horizontal = 1,  // from the element's reference point
  Vertical = 2,
  Coordinate = 3,    // at a typed distance from an axis
  ThroughPoint = 4,  // of a line or a circle
  OnCurve = 5,
  Perpendicular = 6,
  Tangent = 9,
  Midpoint = 10,
  Coincident = 12,
};

struct ZAXSktCircleData {
  ZAXMathPoint2D center;
  double radius = 0;
};

// The positions of the pointer that satisfy a constraint.
using ZAXSktLocus = std::variant<ZAXMathPoint2D, ZAXMathLine2D, ZAXSktCircleData, IDMCurve2D_var>;

// A snap or a lock.
struct ZAXSktConstraint {
  ZAXSktCstType type = ZAXSktCstType::Grid;
  ZAXSktLocus locus;
  ZAXBaseUnknown_var parent = nullptr;  // the element of the sketch that it rests on
  ZAXSktAccess access = ZAXSktAccess::Point;
  ZAXMathPoint2D position = {};  // where it was detected

  // The two usual locks.
  static ZAXSktConstraint OnCurve(const IDMCurve2D_var& curve) { return {ZAXSktCstType::OnCurve, curve, curve}; }
  static ZAXSktConstraint Perpendicular(const ZAXBaseUnknown_var& curve, const ZAXMathLine2D& normal) {
    return {ZAXSktCstType::Perpendicular, normal, curve, ZAXSktAccess::Line};
  }

  // Makes it a constraint on what the element has in the model. Null where the user's options rule that out, where it
  // no longer holds, and where it says nothing new.
  ZAXBaseUnknown_var CreateModel(ZAXISketchingElement& element) const;
};

using ZAXListPtrZAXSktConstraint = std::vector<ZAXSktConstraint>;

// A position, and why it is there.
struct ZAXSktModel {
  ZAXMathPoint2D position;
  ZAXListPtrZAXSktConstraint locks = {};
  ZAXListPtrZAXSktConstraint snaps = {};

  // The elements that hold it: those of the locks, then those of the snaps.
  ZAXListValZAXBaseUnknown_var GetCstParents() const;
};

// The usual answers to ZAXISketchingElement::GetPossibleCst.
class ZAXSketchingElementToolbox {
 public:
  static std::optional<ZAXSktConstraint> GetCstOnPtAccess(ZAXISketchingElement& element, ZAXSktCstType type,
                                                          ZAXMathPoint2D cursor, const ZAXBaseUnknown_var& other);
  // For a line that turns about the element's reference point.
  static std::optional<ZAXSktConstraint> GetCstOnLineAccess(ZAXISketchingElement& element, ZAXSktCstType type,
                                                            const ZAXBaseUnknown_var& other);
  // For a circle that grows about its centre.
  static std::optional<ZAXSktConstraint> GetCstOnCircleAccess(ZAXISketchingElement& element, ZAXSktCstType type,
                                                              ZAXMathPoint2D cursor, const ZAXBaseUnknown_var& other);
};
