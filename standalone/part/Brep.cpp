/*
 * Derives curves, outlines, plane cuts and distances from the stored boundary of a solid. A
 * request names a cell, which is resolved to face indices or to wires; the helpers then treat one
 * surface or curve at a time, and their pieces are gathered in space. The queries leave the solid
 * unchanged and build their result afresh. Distances go through sampled points and triangles,
 * while horizons and cuts of edges are points, segments and arcs.
 */
#include "standalone/part/Brep.h"

#include <numeric>

#include "standalone/geometry/Overloaded.h"

namespace solid {
namespace {

using geometry::kTouch;
using geometry::Overloaded;
using Kind = Cell::Kind;

constexpr int kSamplesPerTurn = 128;

void Append(Pieces& pieces, const Pieces& more) { pieces.insert(pieces.end(), more.begin(), more.end()); }

// The helper axis changes once the normal comes within 60 degrees of x, so the cross product
// cannot vanish. The two radius vectors are perpendicular and equally long, as Arc::At needs to
// give a circle.
Arc CircleAround(const Point& center, const Vector& normal, double radius) {
  const Vector u = Unit(Cross(normal, std::abs(Unit(normal).x) < 0.5 ? ZAXMathI : ZAXMathJ));
  return {center, u * radius, Unit(Cross(normal, u)) * radius};
}

Pieces HorizonOf(const Face& face, const Vector& toEye) {
  if (const auto* sphere = std::get_if<Sphere>(&face.surface)) {
    return {CircleAround(sphere->center, toEye, sphere->radius)};
  }
  const auto* cylinder = std::get_if<Cylinder>(&face.surface);
  if (!cylinder) return {};
  const auto& [start, end] = cylinder->axis;
  if (toEye.IsParallel(end - start)) return {};
  // An axis along z seen from x gives an offset along y, so the lines lie at y = +radius and y =
  // -radius. Seen along the axis the product would vanish, hence the return before it.
  const Vector aside = Unit(Cross(end - start, toEye)) * cylinder->radius;
  return {Segment{start + aside, end + aside}, Segment{start - aside, end - aside}};
}

// The parts of an edge along which neither of its faces turns to or from the eye, each with a point of it.
std::vector<std::pair<Piece, Point>> SteadyParts(const Piece& edge, const Vector& toEye) {
  const auto* circle = std::get_if<Arc>(&edge);
  if (!circle) return {{edge, Sample(edge).front()}};
  // The angle at which the circle reaches furthest towards the eye. A radial normal changes sides
  // a quarter turn from it: with u along x, v along y and the eye at +x it is 0, and the halves
  // run from -90 to 90 and from 90 to 270 degrees.
  const double nearest = std::atan2(Dot(circle->v, toEye), Dot(circle->u, toEye));
  const auto half = [&](double middle) {
    return std::pair<Piece, Point>(Arc{circle->center, circle->u, circle->v, {middle - ZAXPIBY2, middle + ZAXPIBY2}},
                                   circle->At(middle));
  };
  return {half(nearest), half(nearest + ZAXPI)};
}

Pieces Cut(const Point& point, const ZAXMathPlane& plane, bool /*prolonged*/) {
  return std::abs(plane.SignedDistanceTo(point)) <= kTouch ? Pieces{point} : Pieces();
}

Pieces Cut(const Segment& segment, const ZAXMathPlane& plane, bool prolonged) {
  const double from = plane.SignedDistanceTo(segment.start);
  const double to = plane.SignedDistanceTo(segment.end);
  if (std::abs(from - to) <= kTouch) return std::abs(from) <= kTouch ? Pieces{segment} : Pieces();
  if (!prolonged && (std::min(from, to) > kTouch || std::max(from, to) < -kTouch)) return {};
  // Signed distances 3 and -1 put the cut 3/4 along the segment; prolonged, 3 and 1 put it at 1.5,
  // beyond the end. The parallel case has returned already, so the divisor is not zero.
  return {segment.start + (segment.end - segment.start) * (from / (from - to))};
}

// The round edges of a solid are whole circles.
Pieces Cut(const Arc& circle, const ZAXMathPlane& plane, bool /*prolonged*/) {
  const double height = plane.SignedDistanceTo(circle.center);
  const ZAXMathVector2D rise{Dot(circle.u, plane.GetNormal()), Dot(circle.v, plane.GetNormal())};
  if (std::abs(height) > rise.Norm() + kTouch) return {};
  if (rise.Norm() <= kTouch) return {circle};
  // Solves height + |rise| cos(t - angle) = 0. Height 1 and rise 2 give acos(-0.5), so the cuts
  // lie 120 degrees either side of the highest point. The clamp serves a circle that misses the
  // plane by at most kTouch; its two points coincide.
  const double spread = std::acos(std::clamp(-height / rise.Norm(), -1.0, 1.0));
  return {circle.At(rise.Angle() - spread), circle.At(rise.Angle() + spread)};
}

// Only sections are of free form, and they are not cut again.
Pieces Cut(const Samples&, const ZAXMathPlane&, bool) { return {}; }

double DistanceToPolyline(const Samples& points, const Point& point) {
  double distance = point.DistanceTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    distance = std::min(distance, point.DistanceTo(Foot({points[i - 1], points[i]}, point)));
  }
  return distance;
}

double DistanceToTriangle(const std::array<Point, 3>& triangle, const Point& point) {
  const auto& [a, b, c] = triangle;
  const Vector normal = Unit(Cross(b - a, c - a));
  const auto isInside = [&](const Point& from, const Point& to) {
    return Dot(Cross(to - from, point - from), normal) > 0;
  };
  // Strictly inside all three sides the height over the plane is the distance; otherwise the
  // closed outline decides.
  if (isInside(a, b) && isInside(b, c) && isInside(c, a)) return std::abs(Dot(point - a, normal));
  return DistanceToPolyline({a, b, c, a}, point);
}

}  // namespace

Point Foot(const Segment& segment, const Point& point) {
  const Vector along = segment.end - segment.start;
  if (along.SquareNorm() == 0) return segment.start;
  return segment.start + along * std::clamp(Dot(point - segment.start, along) / along.SquareNorm(), 0.0, 1.0);
}

Samples Sample(const Piece& piece) {
  const auto alongArc = [](const Arc& arc) {
    // A half turn gets 64 steps and thus 65 points, both ends included. Tiny arcs still get a
    // point between their ends.
    const int steps = std::max(2, static_cast<int>(std::ceil(arc.range.Span() / ZAX2PI * kSamplesPerTurn)));
    Samples points;
    for (int i = 0; i <= steps; ++i) points.push_back(arc.At(arc.range.At(double(i) / steps)));
    return points;
  };
  return std::visit(Overloaded{[](const Point& point) { return Samples{point}; },
                               [](const Segment& segment) {
                                 return Samples{segment.start, segment.end};
                               },
                               alongArc, [](const Samples& points) { return points; }},
                    piece);
}

Vector Face::NormalAt(const Point& point) const {
  if (const auto* sphere = std::get_if<Sphere>(&surface)) return Unit(point - sphere->center);
  if (const auto* cylinder = std::get_if<Cylinder>(&surface)) return Unit(point - Foot(cylinder->axis, point));
  return std::get<ZAXMathPlane>(surface).GetNormal();
}

std::vector<int> Brep::FacesOf(Cell cell) const {
  if (cell.kind == Kind::Face) return {cell.index};
  std::vector<int> faces(cell.kind == Kind::Solid ? _faces.size() : 0);
  std::iota(faces.begin(), faces.end(), 0);
  return faces;
}

Pieces Brep::Wires(Cell cell) const {
  if (cell.kind == Kind::Vertex) return {_vertices[cell.index]};
  if (cell.kind == Kind::Edge) return {_edges[cell.index].curve};
  if (cell.kind == Kind::Axis) return {std::get<Cylinder>(_faces[cell.index].surface).axis};
  Pieces wires;
  for (const auto& [curve, faces] : _edges) {
    if (cell.kind == Kind::Solid || faces[0] == cell.index || faces[1] == cell.index) wires.push_back(curve);
  }
  return wires;
}

Pieces Brep::Horizons(Cell cell, const Vector& toEye) const {
  Pieces horizons;
  for (const int face : FacesOf(cell)) Append(horizons, HorizonOf(_faces[face], toEye));
  return horizons;
}

// The solids are convex: nothing of an outline is hidden.
Pieces Brep::Silhouette(Cell cell, const Vector& toEye) const {
  Pieces outline = Horizons(cell, toEye);
  if (cell.kind != Kind::Solid) return outline.empty() ? Wires(cell) : outline;
  for (const Edge& edge : _edges) {
    for (const auto& part : SteadyParts(edge.curve, toEye)) {
      const auto isSeen = [&](int face) {
        // A face seen edge-on counts as unseen. Straight from above, a box therefore shows its
        // four top edges, where top and side differ, and not the bottom ones as well.
        return Dot(_faces[face].NormalAt(part.second), toEye) > ZAXMathAngularEpsilon;
      };
      if (isSeen(edge.faces[0]) != isSeen(edge.faces[1])) outline.push_back(part.first);
    }
  }
  return outline;
}

Pieces Brep::Section(Cell cell, const ZAXMathPlane& plane, bool prolonged) const {
  if (cell.kind != Kind::Face && cell.kind != Kind::Solid) {
    return std::visit([&](const auto& wire) { return Cut(wire, plane, prolonged); }, Wires(cell).front());
  }
  Pieces section;
  for (const int face : FacesOf(cell)) {
    // The faces of a solid keep their bounds even when prolonged, since their whole surfaces also
    // meet the plane outside the solid.
    Append(section, SectionOfFace(face, plane, prolonged && cell.kind == Kind::Face));
  }
  return section;
}

double Brep::DistanceTo(Cell cell, const Point& point) const {
  double distance = ZAXMathInfinite;
  // Only the boundary is measured, so a point inside a solid gets its distance to the nearest wire
  // or triangle, not zero.
  for (const Piece& wire : Wires(cell)) distance = std::min(distance, DistanceToPolyline(Sample(wire), point));
  for (const int face : FacesOf(cell)) {
    for (const auto& triangle : _faces[face].triangles) {
      distance = std::min(distance, DistanceToTriangle(triangle, point));
    }
  }
  return distance;
}

}  // namespace solid
