// Automatic constraints are proposed in the order in which a draughtsman would think of them, and each is made only if
// it still takes a freedom away.
#pragma once

#include <array>
#include <map>

#include "host/constraint/AutoConstraint.h"
#include "host/system/PointerMap.h"
#include "host/system/PointerSet.h"
#include "standalone/constraint/Translation.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/solver/Independence.h"

namespace inference {

using constraint::Geometry;
using constraint::Kind;
using constraint::KindOf;
using Geometries = std::vector<Geometry>;

Geometries OfKind(const Geometries& elements, Kind kind);
inline ZAXMathPoint2D PositionOf(const Geometry& point) { return static_cast<model::Point&>(*point).GetPosition(); }
inline model::Curve& CurveOf(const Geometry& curve) { return static_cast<model::Curve&>(*curve); }
inline ZAXMathLine2D LineOf(const Geometry& line) { return line.As<IDMLine2D>()->GetLineData(); }
inline double RadiusOf(const Geometry& circle) { return circle.As<IDMCircle2D>()->GetRadius(); }
inline bool AreParallel(const Geometry& a, const Geometry& b) {
  return LineOf(a).direction.IsParallel(LineOf(b).direction);
}

// The geometry to constrain, and what it may be tied to.
class Subject {
 public:
  Subject(model::Sketch& sketch, const Geometries& elements, Geometries references, const Geometries& symmetryLines);

  // Makes the constraint if the geometry meets it and it takes a freedom without over-defining. Null otherwise.
  ZAXI2DConstraint_var Propose(Cst type, const Geometries& elements, std::optional<ZAXMathPoint2D> near = {});
  // Reads the constraints afresh: a new coincidence may change the equations of an older tangency.
  void Reread();

  bool IsChosen(const Geometry& element) const { return _chosen.Contains(element.Get()); }
  // Whether the proposal is sure to be refused, as one that only repeats what the relations made so far say: a
  // coincidence of points, or of a point and a line or circle that ends at one of them, a concentricity, or a tangency
  // of circles of one size, whose points or centres the coincidences and concentricities made here tie together.
  bool IsRepeated(Cst type, const Geometry& first, const Geometry& second);
  // Of the chosen elements, the references, the symmetry lines and the axis system, with their points; oldest first.
  // Nothing moves while relations are sought, and copies piled on one place ask for the same box again and again.
  const Geometries& KnownIn(const ZAXMathBox2D& box) const;

  model::Sketch& sketch;
  const Geometry origin, horizontal, vertical;
  const Geometries references;
  const Geometries symmetryLines;
  // Those that can move, with their points and tangents; oldest first.
  Geometries chosen;

 private:
  void Choose(const Geometry& element);
  void Know(const Geometry& element);
  // Of the points that the coincidences and concentricities made here tie together, the place of the one that stands
  // for all; -1 for a point that none ties.
  int Representative(const model::Element* point);
  void Tie(const model::Element* point, const model::Element* other);
  // The ends of one arc meet by other equations than two points do.
  bool AreEndsOfOneCurve(const Geometry& point, const Geometry& other);
  // By a coincidence or a midpoint. Asked only while tangencies are sought, when no point is put on a curve.
  bool HasPointsPutOn(const Geometry& curve);

  PointerSet _chosen;
  PointerSet _known;
  // A place in `_tiedTo` for each point that has been tied, where the place of the next point towards the one that
  // stands for them is, or its own.
  PointerMap<int> _tieOf;
  std::vector<int> _tiedTo;
  // Of a point, the other ends of the curves that it ends.
  PointerMap<std::vector<const model::Element*>> _otherEnds;
  PointerMap<bool> _hasPointsPutOn;
  Geometries _knownInOrder;
  mutable std::map<std::array<double, 4>, Geometries> _knownIn;
  std::optional<constraint::Translation> _translation;
  std::optional<solver::Independence> _independence;
};

void AddRelations(Subject& subject);
void AddDimensions(Subject& subject, ZAXAutoConstraintMode mode);

}  // namespace inference
