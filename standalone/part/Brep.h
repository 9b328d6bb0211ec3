// The boundary of a solid as plain values, and the curves in space that it gives.
#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "standalone/geometry/Curve.h"

namespace solid {

using Point = ZAXMathPoint;
using Vector = ZAXMathVector;

struct Segment {
  Point start;
  Point end;
};
// center + u cos t + v sin t
struct Arc {
  Point center;
  Vector u;
  Vector v;
  geometry::Interval range{0, ZAX2PI};

  Point At(double t) const { return center + u * std::cos(t) + v * std::sin(t); }
};
// Any other curve, by points along it.
using Samples = std::vector<Point>;
using Piece = std::variant<Point, Segment, Arc, Samples>;
using Pieces = std::vector<Piece>;

// Close enough to draw and to pick.
Samples Sample(const Piece& piece);

struct Cylinder {
  Segment axis;
  double radius;
};
struct Sphere {
  Point center;
  double radius;
};

struct Face {
  // The normal of a plane points out of the solid.
  std::variant<ZAXMathPlane, Cylinder, Sphere> surface;
  std::vector<int> edges;
  std::vector<std::array<Point, 3>> triangles;

  // Of unit length, out of the solid.
  Vector NormalAt(const Point& point) const;
};

struct Edge {
  Piece curve;
  std::array<int, 2> faces;
};

// The solid, or one of its cells. An axis has the index of its face.
struct Cell {
  enum class Kind { Vertex, Edge, Axis, Face, Solid };

  Kind kind = Kind::Solid;
  int index = 0;
};

// Seams, poles and the vertices of closed edges are no cells: the user does not see them.
class Brep {
 public:
  // These raise a ZAXError for sizes that make no solid.
  static Brep MakeBox(const Point& corner, const Vector& size);
  static Brep MakeCylinder(const Cylinder& cylinder);
  static Brep MakeSphere(const Sphere& sphere);

  const std::vector<Point>& Vertices() const { return _vertices; }
  const std::vector<Edge>& Edges() const { return _edges; }
  const std::vector<Face>& Faces() const { return _faces; }
  const Sphere& Bounds() const { return _bounds; }

  // A face itself, all faces of the solid, and none of any other cell.
  std::vector<int> FacesOf(Cell cell) const;
  // A vertex, an edge or an axis itself; the edges of a face or of the solid.
  Pieces Wires(Cell cell) const;
  // Where its round faces turn away from an eye in that direction.
  Pieces Horizons(Cell cell, const Vector& toEye) const;
  // The outline that it shows to that eye.
  Pieces Silhouette(Cell cell, const Vector& toEye) const;
  // What it has in the plane. A face or an edge that is `prolonged` stands for its whole surface or curve.
  Pieces Section(Cell cell, const ZAXMathPlane& plane, bool prolonged = false) const;
  double DistanceTo(Cell cell, const Point& point) const;

 private:
  // The modeller's own shapes.
  struct Shapes;

  explicit Brep(std::shared_ptr<Shapes> shapes);
  Pieces SectionOfFace(int face, const ZAXMathPlane& plane, bool prolonged) const;

  std::shared_ptr<const Shapes> _shapes;
  std::vector<Point> _vertices;
  std::vector<Edge> _edges;
  std::vector<Face> _faces;
  Sphere _bounds;
};

// The point of the segment nearest to `point`.
Point Foot(const Segment& segment, const Point& point);

}  // namespace solid
