/*
 * Turns grip points and an optional typed eccentricity into a conic arc between two ends. The
 * grips are gathered into a Conditions object, which tests whether a convex arc can meet them,
 * counts whether they fix one, and solves for it. Draft takes those steps in that order and shows
 * guides while conditions are short; the other methods go straight to the solution through ArcOf,
 * and no solved arc is kept between calls.
 */
#include "host/assistant/Conics.h"
#include "host/sketch/Services.h"
#include "standalone/assistant/Shape.h"
#include "standalone/geometry/Constructions.h"

namespace {

using Assistant = ZAXSktAssistantConic;
using geometry::ConicArc;
using geometry::Point;

// What the grip points and a typed eccentricity ask of the arc. Both ends are among them.
class Conditions {
 public:
  // Both ends are read unconditionally, which is why ArcOf and Draft look for kEnd before they
  // construct this.
  Conditions(const Assistant::Grips& grips, std::optional<double> rho)
      : _start(grips.at(Assistant::kStart)), _end(grips.at(Assistant::kEnd)) {
    for (const int grip : {Assistant::kPassing1, Assistant::kPassing2, Assistant::kPassing3, Assistant::kShoulder}) {
      if (grips.contains(grip)) _passing.push_back(grips.at(grip));
    }
    // An intersection grip outranks an end's own tangent grip and serves both ends, so it alone
    // counts as two tangents.
    const auto tangent = [&](Point end, int own) -> std::optional<ZAXMathLine2D> {
      const int grip = grips.contains(Assistant::kIntersection) ? Assistant::kIntersection : own;
      return grips.contains(grip) ? std::optional(ZAXMathLine2D(end, grips.at(grip))) : std::nullopt;
    };
    _startTangent = tangent(_start, Assistant::kStartTangent);
    _endTangent = tangent(_end, Assistant::kEndTangent);
    // A typed eccentricity needs the point where the two tangents meet. Without one it is dropped,
    // so Solve may dereference the intersection whenever _rho is set.
    if (GetIntersection()) _rho = rho;
  }

  // Five conditions fix a conic and the ends supply two, so three more are needed, say two
  // tangents and one passing point. A rho, held only with both tangents, replaces the passing
  // point.
  bool Suffice() const { return _rho || _passing.size() + bool(_startTangent) + bool(_endTangent) == kNeeded; }

  // Whether some arc can still meet them: it is convex, and lies on one side of its chord.
  bool AreCompatible() const {
    if (Coincide(_start, _end) || !LieAside(ZAXMathLine2D(_start, _end), _passing)) return false;
    for (const auto& [tangent, otherEnd] : {std::pair(_startTangent, _end), std::pair(_endTangent, _start)}) {
      auto points = _passing;
      points.push_back(otherEnd);
      if (tangent && !LieAside(*tangent, points)) return false;
    }
    // Two passing points of a convex arc leave both ends on the same side of the line through
    // them.
    return _passing.size() != 2 ||
           (!Coincide(_passing[0], _passing[1]) && LieAside(ZAXMathLine2D(_passing[0], _passing[1]), {_start, _end}));
  }

  std::optional<ConicArc> Solve() const {
    if (!Suffice()) return std::nullopt;
    if (_rho) return geometry::ConicFromRho(_start, _end, *GetIntersection(), *_rho);
    const auto& p = _passing;
    // From here on exactly three conditions hold, so the tangents present tell how many points p
    // has: one, two or three.
    if (_startTangent && _endTangent) {
      return geometry::ConicFromTangents(_start, _startTangent->direction, _end, _endTangent->direction, p[0]);
    }
    if (_startTangent) return geometry::ConicThrough({_start, p[0], p[1], _end}, _startTangent->direction, 0);
    if (_endTangent) return geometry::ConicThrough({_start, p[0], p[1], _end}, _endTangent->direction, 3);
    return geometry::ConicThrough({_start, p[0], p[1], p[2], _end});
  }

  // From end to end, through the passing points.
  std::vector<Point> GetChain() const {
    std::vector<Point> chain = _passing;
    // Seen from the start of a convex arc, the angle to the chord shrinks along the way. With ends
    // at (0, 0) and (10, 0), (2, 3) lies at 56 degrees and (8, 3) at 21, so (2, 3) comes first.
    std::ranges::sort(chain, {}, [&](Point p) { return -std::abs((_end - _start).AngleTo(p - _start)); });
    chain.insert(chain.begin(), _start);
    chain.push_back(_end);
    return chain;
  }

 private:
  static constexpr std::size_t kNeeded = 3;

  // All on one side of the line, and off it.
  static bool LieAside(const ZAXMathLine2D& line, const std::vector<Point>& points) {
    return std::ranges::all_of(points, [&](Point p) {
      // The first point's sign sets the side: distances -3 and -2 become 3 and 2 and pass, while
      // -3 and 2 become 3 and -2 and fail. An empty list passes without points[0] being read.
      return line.SignedDistanceTo(p) * std::copysign(1.0, line.SignedDistanceTo(points[0])) > geometry::kResolution;
    });
  }

  std::optional<Point> GetIntersection() const {
    if (!_startTangent || !_endTangent || _startTangent->direction.IsParallel(_endTangent->direction)) return {};
    return _startTangent->Intersect(*_endTangent);
  }

  Point _start;
  Point _end;
  std::vector<Point> _passing;
  std::optional<ZAXMathLine2D> _startTangent;
  std::optional<ZAXMathLine2D> _endTangent;
  std::optional<double> _rho;
};

std::optional<ConicArc> ArcOf(const Assistant::Grips& grips, const ZAXISktParameter& eccentricity) {
  return grips.contains(Assistant::kEnd) ? Conditions(grips, eccentricity.GetTypedValue()).Solve() : std::nullopt;
}

}  // namespace

ZAXSktAssistantConic::ZAXSktAssistantConic()
    : _eccentricity(AddParameter("Eccentricity", ZAXQuantity::Real, kPassing1, ZAXSktRange{0.001, 0.999})) {}

bool ZAXSktAssistantConic::IsComplete() const { return ArcOf(GetGrips(), *_eccentricity).has_value(); }

std::optional<ZAXMathPoint2D> ZAXSktAssistantConic::PlaceByValues(ZAXMathPoint2D) const {
  const auto arc = ArcOf(GetGrips(), *_eccentricity);
  return arc ? std::optional(arc->shoulder) : std::nullopt;
}

bool ZAXSktAssistantConic::Draft(const Grips& grips, ShapeDraft& draft) const {
  constexpr std::pair<Grip, Grip> kTangents[]{
      {kStart, kStartTangent}, {kEnd, kEndTangent}, {kStart, kIntersection}, {kEnd, kIntersection}};
  for (const auto& [end, toward] : kTangents) {
    if (!grips.contains(toward)) continue;
    // A grip on its own end gives no tangent direction, and Conditions below builds its lines from
    // these same pairs.
    if (Coincide(grips.at(end), grips.at(toward))) return false;
    draft.AddGuide(grips.at(end), grips.at(toward));
  }
  if (!grips.contains(kEnd)) return true;

  const Conditions conditions(grips, _eccentricity->GetTypedValue());
  if (!conditions.AreCompatible()) return false;
  if (!conditions.Suffice()) {
    draft.AddGuide(geometry::Polyline(conditions.GetChain()));
    return true;
  }
  const auto arc = conditions.Solve();
  if (!arc || Distance(arc->start, arc->shoulder) > geometry::kFar) return false;
  draft.AddCurve(geometry::Conic(*arc));
  return true;
}

void ZAXSktAssistantConic::Measure(const Grips& grips) {
  if (const auto arc = ArcOf(grips, *_eccentricity)) _eccentricity->Follow(arc->Rho());
}

// The factory wants a definition; the three points that give it one go when the curve is cut loose.
void ZAXSktAssistantConic::Build(ShapeBuilder& builder) const {
  ZAXISketch& sketch = builder.GetSketch();
  // ArcOf is dereferenced unchecked, so IsComplete must hold before this is called.
  const geometry::Curve shape = geometry::Conic(*ArcOf(GetGrips(), *_eccentricity));
  const auto pointAt = [&](double parameter) { return sketch.CreatePoint(shape.PointAt(parameter)); };
  const ZAXConicDefinition definition{.start = sketch.CreatePoint(At(kStart)),
                                      .end = sketch.CreatePoint(At(kEnd)),
                                      .passingPoints = {pointAt(0.25), pointAt(0.5), pointAt(0.75)}};
  if (const auto conic = sketch.CreateConicCurve(definition)) {
    conic->Isolate();
    builder.Add(conic);
  } else {
    // Without a conic nothing owns up to these five points, so they are removed rather than left
    // in the sketch.
    ZAXSkmRestrictedServices::DeleteAll(definition.passingPoints);
    ZAXSkmRestrictedServices::DeleteAll(std::array{definition.start, definition.end});
  }
}
