// What the solid modeller does for a Brep: its topology, its mesh and its sections.

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_IntSS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "host/system/Status.h"
#include "standalone/part/Brep.h"

namespace solid {
namespace {

// In radians, the largest turn between neighbouring mesh pieces.
constexpr double kMeshAngle = 0.2;
// The allowed sag grows with the solid: a bounding radius of 50 gives 0.1.
constexpr double kMeshSagPerRadius = 2e-3;
constexpr int kFreeFormSamples = 48;

Point ToPoint(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
Vector ToVector(const gp_Dir& d) { return {d.X(), d.Y(), d.Z()}; }
gp_Pnt ToKernel(const Point& p) { return {p.x, p.y, p.z}; }
// gp_Dir scales its arguments to unit length, so a caller that needs the length must take it from
// the vector.
gp_Dir ToKernel(const Vector& v) { return {v.x, v.y, v.z}; }

// Runs the work and turns a Standard_Failure into a ZAXError, so that callers need not know the
// modeller's exceptions. Other exceptions pass through unchanged.
template <class Work>
auto Guarded(Work work) {
  try {
    return work();
  } catch (const Standard_Failure& failure) {
    throw ZAXError(std::string("the solid modeller failed: ") + failure.GetMessageString());
  }
}

// Lines, circles and ellipses stay exact and anything else is sampled. The range is first cut to
// kFar on both sides, because the intersection of two unbounded surfaces can be an endless line,
// whose ends could not be evaluated.
Piece PieceOf(const Adaptor3d_Curve& curve) {
  const geometry::Interval range{std::max(curve.FirstParameter(), -geometry::kFar),
                                 std::min(curve.LastParameter(), geometry::kFar)};
  const auto arc = [&](const gp_Ax2& frame, double major, double minor) {
    // The radii go into the lengths of the two axes, so a circle is an arc with equal axes, and
    // the range holds angles.
    return Arc{ToPoint(frame.Location()), ToVector(frame.XDirection()) * major, ToVector(frame.YDirection()) * minor,
               range};
  };
  switch (curve.GetType()) {
    case GeomAbs_Line:
      return Segment{ToPoint(curve.Value(range.first)), ToPoint(curve.Value(range.last))};
    case GeomAbs_Circle:
      return arc(curve.Circle().Position(), curve.Circle().Radius(), curve.Circle().Radius());
    case GeomAbs_Ellipse:
      return arc(curve.Ellipse().Position(), curve.Ellipse().MajorRadius(), curve.Ellipse().MinorRadius());
    default:
      Samples samples;
      // Both ends are included, which gives 49 points for 48 steps.
      for (int i = 0; i <= kFreeFormSamples; ++i) {
        samples.push_back(ToPoint(curve.Value(range.At(double(i) / kFreeFormSamples))));
      }
      return samples;
  }
}

// Spheres and cylinders are recognised and the rest is read as a plane. For another kind of
// surface Plane() raises a Standard_Failure, so this has to run inside Guarded, as it does when
// the factories below build a Brep.
decltype(Face::surface) SurfaceOf(const TopoDS_Face& face) {
  const BRepAdaptor_Surface surface(face);
  if (surface.GetType() == GeomAbs_Sphere) {
    return Sphere{ToPoint(surface.Sphere().Location()), surface.Sphere().Radius()};
  }
  if (surface.GetType() == GeomAbs_Cylinder) {
    const gp_Cylinder cylinder = surface.Cylinder();
    const ZAXMathLine axis(ToPoint(cylinder.Location()), ToVector(cylinder.Axis().Direction()));
    // V on a cylinder is the length along its axis, so the face's V bounds give the two ends of
    // the axis segment.
    return Cylinder{{axis.EvalPoint(surface.FirstVParameter()), axis.EvalPoint(surface.LastVParameter())},
                    cylinder.Radius()};
  }
  const gp_Ax3 frame = surface.Plane().Position();
  // A reversed face has its material on the other side of the surface. Negating one axis turns the
  // plane's normal round to match.
  return ZAXMathPlane{ToPoint(frame.Location()), ToVector(frame.XDirection()),
                      ToVector(frame.YDirection()) * (face.Orientation() == TopAbs_REVERSED ? -1 : 1)};
}

// Reads the mesh stored in the face, so the shape must have been meshed before; without a mesh the
// list is empty. The corner order is not turned for a reversed face, so it does not tell which
// side is outside.
std::vector<std::array<Point, 3>> TrianglesOf(const TopoDS_Face& face) {
  TopLoc_Location location;
  const auto mesh = BRep_Tool::Triangulation(face, location);
  std::vector<std::array<Point, 3>> triangles;
  for (int i = 1; !mesh.IsNull() && i <= mesh->NbTriangles(); ++i) {
    // Nodes are stored relative to the face's location and must be moved to their place in space.
    // Nodes and triangles count from 1.
    const auto corner = [&](int k) { return ToPoint(mesh->Node(mesh->Triangle(i)(k)).Transformed(location)); };
    triangles.push_back({corner(1), corner(2), corner(3)});
  }
  return triangles;
}

// The sphere goes round the bounding box: a box of 2 by 4 by 4 has the half diagonal (1, 2, 2) and
// so a radius of 3, plus the small gap that the modeller adds for tolerance.
Sphere BoundsOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  const Vector half = (ToPoint(box.CornerMax()) - ToPoint(box.CornerMin())) / 2;
  return {ToPoint(box.CornerMin()) + half, half.Norm()};
}

// Cuts the surface that carries the face and ignores the face's borders, which is what prolongs
// the section. It is empty if the two do not meet in a line.
Pieces SectionOfSurface(const TopoDS_Face& face, const gp_Pln& plane) {
  const GeomAPI_IntSS meeting(BRep_Tool::Surface(face), new Geom_Plane(plane), Precision::Confusion());
  Pieces pieces;
  for (int i = 1; meeting.IsDone() && i <= meeting.NbLines(); ++i) {
    pieces.push_back(PieceOf(GeomAdaptor_Curve(meeting.Line(i))));
  }
  return pieces;
}

Pieces SectionOfShape(const TopoDS_Shape& shape, const gp_Pln& plane) {
  // The last argument puts off the computation, so that the option below is set before Build runs.
  BRepAlgoAPI_Section section(shape, plane, false);
  // Without this the operation may raise tolerances in the shape it is given, and that shape is
  // shared by the whole Brep.
  section.SetNonDestructive(true);
  section.Build();
  Pieces pieces;
  if (!section.IsDone()) return pieces;
  for (TopExp_Explorer found(section.Shape(), TopAbs_EDGE); found.More(); found.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(found.Current());
    // A degenerated edge, such as a sphere's pole, has no curve in space to convert.
    if (!BRep_Tool::Degenerated(edge)) pieces.push_back(PieceOf(BRepAdaptor_Curve(edge)));
  }
  // Looks for vertices that belong to no edge: places where the plane merely touches the shape in
  // a point.
  for (TopExp_Explorer found(section.Shape(), TopAbs_VERTEX, TopAbs_EDGE); found.More(); found.Next()) {
    pieces.push_back(ToPoint(BRep_Tool::Pnt(TopoDS::Vertex(found.Current()))));
  }
  return pieces;
}

}  // namespace

// Numbers the faces of the solid. The modeller's map counts from 1 and the Brep from 0, so the two
// methods shift the index; a face that is not in the map gives -1.
struct Brep::Shapes {
  explicit Shapes(const TopoDS_Shape& shape) : solid(shape) { TopExp::MapShapes(solid, TopAbs_FACE, faces); }

  const TopoDS_Face& FaceAt(int index) const { return TopoDS::Face(faces(index + 1)); }
  int IndexOf(const TopoDS_Shape& face) const { return faces.FindIndex(face) - 1; }

  TopoDS_Shape solid;
  TopTools_IndexedMapOfShape faces;
};

Brep::Brep(std::shared_ptr<Shapes> shapes) : _shapes(shapes), _bounds(BoundsOf(shapes->solid)) {
  // The mesh is stored in the faces themselves, so it must exist before TrianglesOf is called in
  // the loop below.
  BRepMesh_IncrementalMesh(shapes->solid, _bounds.radius * kMeshSagPerRadius, false, kMeshAngle);
  for (int i = 0; i < shapes->faces.Extent(); ++i) {
    _faces.push_back({SurfaceOf(shapes->FaceAt(i)), {}, TrianglesOf(shapes->FaceAt(i))});
  }

  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndUniqueAncestors(shapes->solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  TopTools_IndexedMapOfShape corners;
  for (int i = 1; i <= facesOfEdges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(facesOfEdges.FindKey(i));
    // Keeps edges between two different faces. The seam of a cylinder borders the same face twice,
    // is listed with one face and drops out.
    if (facesOfEdges(i).Extent() != 2) continue;
    const std::array faces{shapes->IndexOf(facesOfEdges(i).First()), shapes->IndexOf(facesOfEdges(i).Last())};
    // The current size is the index that the new edge is about to get, so this must come before
    // the push.
    for (const int face : faces) _faces[face].edges.push_back(static_cast<int>(_edges.size()));
    _edges.push_back({PieceOf(BRepAdaptor_Curve(edge)), faces});
    // The vertex of a closed edge, such as a full circle, only marks where the curve starts and is
    // no corner. The map keeps a corner shared by several edges once, so a box ends up with 8.
    if (!BRep_Tool::IsClosed(edge)) TopExp::MapShapes(edge, TopAbs_VERTEX, corners);
  }
  for (int i = 1; i <= corners.Extent(); ++i) _vertices.push_back(ToPoint(BRep_Tool::Pnt(TopoDS::Vertex(corners(i)))));
}

Brep Brep::MakeBox(const Point& corner, const Vector& size) {
  return Guarded([&] {
    // The Brep is built inside the guard too, so a failure in meshing or in reading the surfaces
    // is also reported as a ZAXError.
    return Brep(std::make_shared<Shapes>(BRepPrimAPI_MakeBox(ToKernel(corner), size.x, size.y, size.z).Shape()));
  });
}

Brep Brep::MakeCylinder(const Cylinder& cylinder) {
  return Guarded([&] {
    // One vector supplies both the direction of the frame and, by its norm, the height.
    const Vector height = cylinder.axis.end - cylinder.axis.start;
    const gp_Ax2 frame(ToKernel(cylinder.axis.start), ToKernel(height));
    return Brep(std::make_shared<Shapes>(BRepPrimAPI_MakeCylinder(frame, cylinder.radius, height.Norm()).Shape()));
  });
}

Brep Brep::MakeSphere(const Sphere& sphere) {
  return Guarded([&] {
    return Brep(std::make_shared<Shapes>(BRepPrimAPI_MakeSphere(ToKernel(sphere.center), sphere.radius).Shape()));
  });
}

Pieces Brep::SectionOfFace(int face, const ZAXMathPlane& plane, bool prolonged) const {
  return Guarded([&] {
    const gp_Pln knife(ToKernel(plane.origin), ToKernel(plane.GetNormal()));
    const Pieces whole = prolonged ? SectionOfSurface(_shapes->FaceAt(face), knife) : Pieces();
    // A prolonged section that finds nothing falls back to the section of the bounded face.
    return whole.empty() ? SectionOfShape(_shapes->FaceAt(face), knife) : whole;
  });
}

}  // namespace solid
