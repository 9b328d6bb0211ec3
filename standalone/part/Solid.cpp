/*
 * Presents a solid and its vertices, edges, faces and axes as selectable objects. Each cell holds
 * a reference to its solid and an index into the solid's Brep, and looks its geometry up there.
 * The class of a cell is chosen from its curve or surface, so that a straight edge is also a line
 * and a flat face also a plane. Outlines serve both for drawing and for finding a cell's middle.
 */
#include "standalone/part/Solid.h"

#include "host/part/Featurization.h"

namespace model {
namespace {

using CellKind = solid::Cell::Kind;

// The selection filters know these by name alone, which works once they are declared.
[[maybe_unused]] const std::array kFilteredTypes{&ZAXPoint::MetaObject(),    &ZAXCurve::MetaObject(),
                                                 &ZAXSurface::MetaObject(),  &ZAXVolume::MetaObject(),
                                                 &ZAXGeometry::MetaObject(), &ZAXIMfTriDimResult::MetaObject()};

// Common base of the cells: the feature behind a cell is the solid that it belongs to.
class CellOf : public Shape, public virtual ZAXIBRepAccess {
 public:
  ZAXISpecObject_var GetFeature() const override { return &GetSolid(); }

 protected:
  CellOf(Solid& solid, CellKind kind, int index) : Shape(solid, {kind, index}) {}
};

class Vertex : public CellOf, public virtual ZAXPoint, public virtual ZAXIFVertexAccess {
  ZAX_CLASS(Vertex, ZAXBaseUnknown)

  Vertex(Solid& solid, int index) : CellOf(solid, CellKind::Vertex, index) {}
};

class Edge : public CellOf,
             public virtual ZAXCurve,
             public virtual ZAXEdge,
             public virtual ZAXIREdge,
             public virtual ZAXIREdgeAccess {
  ZAX_CLASS(Edge, ZAXBaseUnknown)

  Edge(Solid& solid, int index) : CellOf(solid, CellKind::Edge, index) {}
};

class StraightEdge : public Edge, public virtual ZAXLine {
 public:
  using Edge::Edge;
};

// The index is that of the cylindrical face whose axis this is.
class Axis : public CellOf, public virtual ZAXLine {
  ZAX_CLASS(Axis, ZAXBaseUnknown)

  Axis(Solid& solid, int face) : CellOf(solid, CellKind::Axis, face) {}
};

// Pairs the axis with a plain line object on the same face, which is what GetGeometry returns. The
// line is made once, so callers get the same object each time.
class CharacteristicAxis : public Axis, public virtual ZAXICharacteristicAxis {
 public:
  CharacteristicAxis(Solid& solid, int face) : Axis(solid, face), _line(Make<Axis>(solid, face)) {}

  ZAXBaseUnknown_var GetGeometry() const override { return _line; }

 private:
  const ZAXBaseUnknown_var _line;
};

class Face : public CellOf, public virtual ZAXIRSur, public virtual ZAXFace, public virtual ZAXSurface {
  ZAX_CLASS(Face, ZAXBaseUnknown)

  Face(Solid& solid, int index) : CellOf(solid, CellKind::Face, index) {}

  bool IsInfinite() const override { return false; }
  ZAXICharacteristicAxis_var GetAxis() const override { return nullptr; }
  ZAXListValZAXBaseUnknown_var GetEdges() const override {
    ZAXListValZAXBaseUnknown_var edges;
    // The Brep's edge numbers serve directly as positions in the solid's list of cells, which is
    // built in the same order.
    for (const int edge : Data().edges) edges.push_back(GetSolid().Cells(CellKind::Edge)[edge]);
    return edges;
  }

 protected:
  const solid::Face& Data() const { return GetBrep().Faces()[GetCell().index]; }
};

class PlanarFace : public Face, public virtual ZAXPlane {
 public:
  using Face::Face;

  // std::get would throw for any other surface; MakeFace creates this class only for planes.
  ZAXMathPlane GetMathPlane() const override { return std::get<ZAXMathPlane>(Data().surface); }
};

class CylindricalFace : public Face, public virtual ZAXCylinder {
 public:
  // The axis is made along with the face and kept, so repeated calls of GetAxis return one object.
  CylindricalFace(Solid& solid, int index) : Face(solid, index), _axis(Make<CharacteristicAxis>(solid, index)) {}

  ZAXICharacteristicAxis_var GetAxis() const override { return _axis; }

 private:
  const ZAXICharacteristicAxis_var _axis;
};

Handle<Shape> MakeEdge(Solid& solid, int index, const solid::Edge& edge) {
  if (std::holds_alternative<solid::Segment>(edge.curve)) return Make<StraightEdge>(solid, index);
  return Make<Edge>(solid, index);
}

Handle<Shape> MakeFace(Solid& solid, int index, const solid::Face& face) {
  if (std::holds_alternative<ZAXMathPlane>(face.surface)) return Make<PlanarFace>(solid, index);
  if (std::holds_alternative<solid::Cylinder>(face.surface)) return Make<CylindricalFace>(solid, index);
  // Other surfaces, such as a sphere, get the general class and so have no axis.
  return Make<Face>(solid, index);
}

// Draws the outline afresh each time, because the horizons of a round face depend on the direction
// of view.
class OutlineGP : public ZAXDynamicGP {
 public:
  explicit OutlineGP(Shape& shape) : _shape(&shape) {}

  void ImmediateDraw(const ZAXRender& render) const override {
    // The sight direction runs from the eye into the scene; Outline wants the opposite.
    for (const solid::Piece& piece : _shape->Outline(-render.GetSightDirection())) {
      const solid::Samples points = solid::Sample(piece);
      // A piece with a single sample is a point, which a polyline could not show.
      points.size() == 1 ? render.DrawMarker(points.front(), ZAXMarkerSymbol::Disc) : render.DrawPolyline(points);
    }
  }

 private:
  // A handle, so that the shape lives at least as long as its graphic.
  const Handle<Shape> _shape;
};

}  // namespace

const solid::Brep& Shape::GetBrep() const { return _solid._brep; }

bool Shape::IsNull() const { return _solid.IsNull(); }

ZAXString Shape::GetLabel() const {
  if (this == &_solid) return _solid.GetName();
  // Labels count from 1, so index 0 is shown as 1.
  return _solid.GetName() + "/" + IsA() + "." + std::to_string(_cell.index + 1);
}

// Joins the fixed wires of the cell with the horizons that a curved surface shows from this side.
solid::Pieces Shape::Outline(const solid::Vector& toEye) const {
  solid::Pieces pieces = GetBrep().Wires(_cell);
  std::ranges::move(GetBrep().Horizons(_cell, toEye), std::back_inserter(pieces));
  return pieces;
}

// The mean of the sampled outline points, not a true centroid: stretches with more samples weigh
// more. The fixed viewing direction makes the result independent of the current view.
solid::Point Shape::GetMiddle() const {
  solid::Vector sum;
  double count = 0;
  for (const solid::Piece& piece : Outline(ZAXMathK)) {
    for (const solid::Point& point : solid::Sample(piece)) {
      sum = sum + (point - ZAXMathO);
      ++count;
    }
  }
  return ZAXMathO + sum / count;
}

ZAXRep_var Shape::BuildRep() { return Make<ZAXPrimitiveRep<OutlineGP>>(*this); }

// The base is handed a reference to the solid before its members exist, so it may only store it.
// The empty cell stands for the solid as a whole.
Solid::Solid(ZAXISpecObject& part, ZAXString name, solid::Brep brep)
    : Shape(*this, {}), _part(part), _name(std::move(name)), _brep(std::move(brep)) {
  auto& vertices = _cells[CellKind::Vertex];
  auto& edges = _cells[CellKind::Edge];
  auto& faces = _cells[CellKind::Face];
  // The cells are made in the Brep's order, so position and index agree; lookups by number rely on
  // this. They come after _brep is in place, since the class of a cell depends on its geometry.
  for (int i = 0; i < std::ssize(_brep.Vertices()); ++i) vertices.push_back(Make<Vertex>(*this, i));
  for (int i = 0; i < std::ssize(_brep.Edges()); ++i) edges.push_back(MakeEdge(*this, i, _brep.Edges()[i]));
  for (int i = 0; i < std::ssize(_brep.Faces()); ++i) faces.push_back(MakeFace(*this, i, _brep.Faces()[i]));
}

// Compares all cells of the kind. On a tie the first one wins, and a solid without such cells
// gives null, as a sphere does for edges.
Handle<Shape> Solid::FindNearest(CellKind kind, const solid::Point& point) const {
  const auto& cells = Cells(kind);
  const auto nearest = std::ranges::min_element(cells, {}, [&](const auto& cell) { return cell->DistanceTo(point); });
  return nearest == cells.end() ? nullptr : *nearest;
}

}  // namespace model
