/*
 * Builds each element of a handle's figure as a flat or a spatial primitive, as _is3D says, and
 * puts it into the rep with the attributes of this figure. Elements whose two primitives take
 * matching arguments go through Add, which lifts points and vectors onto the sketch plane. Arcs
 * and curves choose their branch themselves.
 */
#include "foundation/ManipFigure.h"

#include "foundation/FixedSizePrimitives.h"
#include "host/visualization/SketchReps.h"

namespace {

ZAXMathPoint Lift(const ZAXMathPlane& plane, ZAXMathPoint2D point) { return plane.EvalPoint(point); }
ZAXMathVector Lift(const ZAXMathPlane& plane, ZAXMathVector2D vector) { return plane.EvalVector(vector); }
// Whatever is neither a point nor a vector, such as a length, a text or an anchor, passes through
// unchanged, so Add can lift its whole argument list without knowing the types.
template <class Other>
const Other& Lift(const ZAXMathPlane&, const Other& other) {
  return other;
}

}  // namespace

// Both primitives take the same arguments, the spatial one with its points and vectors on the plane.
template <class Flat, class Spatial, class... Arguments>
void ManipFigure::Add(const Arguments&... arguments) const {
  if (_is3D) {
    _rep.AddGP(Make<Spatial>(Lift(_plane, arguments)...), _attributes);
  } else {
    _rep.AddGP(Make<Flat>(arguments...), _attributes);
  }
}

// The spatial arc takes a plane where the flat one takes a centre, which is why arcs cannot use
// Add. The plane has its origin at the centre and keeps the sketch axes, so the angles mean the
// same in both viewers.
Handle<ZAX3DArcEllipseGP> ManipFigure::Add3DArc(ZAXMathPoint2D center, const ZAXArcShape& shape) const {
  const auto arc = Make<ZAX3DArcEllipseGP>(ZAXMathPlane{_plane.EvalPoint(center), _plane.first, _plane.second}, shape);
  _rep.AddGP(arc, _attributes);
  return arc;
}

void ManipFigure::AddLine(ZAXMathPoint2D from, ZAXMathPoint2D to) const { Add<ZAX2DLineGP, ZAX3DLineGP>(from, to); }

void ManipFigure::AddArc(ZAXMathPoint2D center, double radius, double start, double end) const {
  const ZAXArcShape shape{radius, radius, start, end};
  if (_is3D) {
    Add3DArc(center, shape);
  } else {
    _rep.AddGP(Make<ZAX2DArcEllipseGP>(center, shape), _attributes);
  }
}

void ManipFigure::AddMarker(ZAXMathPoint2D at, ZAXMarkerSymbol symbol) const {
  Add<ZAX2DMarkerGP, ZAX3DMarkerGP>(at, symbol);
}

void ManipFigure::AddCurve(const IDMCurve2D_var& curve, ZAXParamRange portion) const {
  if (_is3D) {
    ZAXSktGraphicRepToolbox::Update3DRepForCurve(curve, _rep, portion, _attributes);
  } else {
    ZAXSktGraphicRepToolbox::Update2DRepForCurve(curve, _rep, portion, _attributes);
  }
}

void ManipFigure::AddFixedLine(ZAXMathPoint2D start, ZAXMathDirection2D direction, double length) const {
  Add<ZAXSkt2DFixedLineGP, ZAXSkt3DFixedLineGP>(start, direction, length);
}

void ManipFigure::AddFixedArc(ZAXMathPoint2D center, double radius, double start, double end) const {
  const ZAXArcShape shape{radius, radius, start, end};
  if (_is3D) {
    // The arc is in the rep already; the returned handle refers to that same primitive, so it can
    // still be switched to a fixed size.
    Add3DArc(center, shape)->FixArcGP();
  } else {
    _rep.AddGP(Make<ZAXSku2DFixedArcEllipseGP>(center, shape), _attributes);
  }
}

void ManipFigure::AddFixedArrow(ZAXMathPoint2D foot, ZAXMathDirection2D direction, const ZAXArrowShape& shape) const {
  Add<ZAX2DFixedArrowGP, ZAX3DFixedArrowGP>(foot, direction, shape);
}

void ManipFigure::AddFixedLabel(ZAXMathPoint2D point, ZAXMathDirection2D direction, const ZAXUnicodeString& text,
                                ZAXTextAnchor anchor, double offset) const {
  if (!text.IsEmpty())
    Add<ZAXSkt2DFixedAnnotationGP, ZAXSkt3DFixedAnnotationGP>(point, text, direction, anchor, offset);
}
