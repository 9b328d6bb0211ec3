#pragma once

// What a constraint is created as. Where two elements differ in kind, they may come in either order.
enum class ZAX2DCstType {
  Distance = 1,    // points, lines, circles; two lines also become parallel; two points may go along a direction
  Angle = 2,       // two lines
  Concentric = 3,  // circles, ellipses, points
  Radius = 4,      // shown as a radius or as a diameter
  Parallel = 5,
  Perpendicular = 6,  // two lines, or a line normal to any curve
  Coincident = 7,     // two points, a point on a curve, or two curves on one support
  Tangent = 8,
  Symmetry = 9,  // two elements of one kind about a line; of lines only the supports
  Length = 10,
  Fix = 11,
  Horizontal = 12,  // a line, a tangent direction or an ellipse
  Vertical = 100,
  MajorRadius = 101,
  MinorRadius = 102,
  Midpoint = 106,             // a point and a line
  Equidistant = 108,          // two lines or two points, and the point between them
  CurvilinearDistance = 130,  // from a point to a point, in the direction of a curve
  ProfileOffset = 132,
  Equal = 133,  // the lengths of two lines or the radii of two circles
};
using Cst = ZAX2DCstType;

// What ZAXICst calls a constraint: a coarser numbering, never to be compared with the one above.
enum class ZAXCstType {
  MinorRadius = -2,
  MajorRadius = -1,
  Fix = 1,
  Distance = 2,
  Coincident = 3,
  Concentric = 4,
  Tangent = 5,
  Length = 6,
  Angle = 7,
  Parallel = 9,  // also horizontal and vertical, whose second element is the sketch's axis
  Radius = 13,
  Perpendicular = 14,
  Symmetry = 16,
  Midpoint = 17,
  Equidistant = 18,
  Equal = 20,
  Curvilinear = 24,
};

enum class ZAX2DCstGenericType { Relation = 0, Dimension = 1 };

constexpr ZAX2DCstGenericType Get2DCstGenericType(Cst type) {
  switch (type) {
    case Cst::Distance:
    case Cst::Angle:
    case Cst::Radius:
    case Cst::Length:
    case Cst::MajorRadius:
    case Cst::MinorRadius:
    case Cst::CurvilinearDistance:
    case Cst::ProfileOffset:
      return ZAX2DCstGenericType::Dimension;
    default:
      return ZAX2DCstGenericType::Relation;
  }
}

// A constrained dimension drives the geometry; a measured one follows it.
enum class ZAXCstMode { Constrained, Measured };
inline constexpr auto ZAXCstVal_Mode_Constrained = ZAXCstMode::Constrained;
inline constexpr auto ZAXCstVal_Mode_Measured = ZAXCstMode::Measured;

enum class ZAXCstDimension { Radius, Diameter };

// Of a whole sketch.
enum class ZAXSolvingStatus { OverDefined = 1, Inconsistent = 2, UnderDefined = 3, WellDefined = 4 };

// Of one element or constraint.
enum class ZAXElementStatus {
  ByConstruction = -1,
  Unknown = 0,
  OverDefined = 1,
  Inconsistent = 2,
  NotChanged = 3,  // not solved because of a conflict elsewhere
  WellDefined = 4,
  UnderDefined = 5,
};

// What the constraints leave free of one element.
struct ZAXFreedoms {
  bool position = false;  // of a point or a centre, or of anything that defines another curve
  bool radius = false;
  bool majorRadius = false;
  bool minorRadius = false;
  bool angle = false;
};
