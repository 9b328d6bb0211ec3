// The relations that the geometry meets already. These searches only narrow the field: the equations decide.
#include "standalone/inference/Subject.h"

namespace inference {
namespace {

using geometry::kTouch;

// Both corners of the box are the position itself. What this returns need not pass exactly through
// the position, hence the tests against kTouch in PutPointsOnCurves and AddSymmetries.
const Geometries& KnownAt(const Subject& subject, ZAXMathPoint2D position) {
  return subject.KnownIn({position, position});
}

// The order matters to RelateLines: whichever line comes first leads its family, so a reference
// leads wherever there is one.
Geometries ReferencesThenChosen(const Subject& subject, Kind kind) {
  ZAXList<Geometry> elements = OfKind(subject.references, kind);
  elements.Append(OfKind(subject.chosen, kind));
  return elements;
}

// Null for a point that is no centre.
Geometry CurveAround(const Geometry& point) {
  // The dependants may also be curves that merely end at the point, so the centre is compared by
  // identity.
  for (const auto& curve : point->GetDependants().OfType<model::Curve>()) {
    if (curve->CenterPoint() == point.Get()) return curve;
  }
  return nullptr;
}

// Two centres make a concentricity.
void JoinPoints(Subject& subject) {
  for (const Geometry& point : OfKind(subject.chosen, Kind::Point)) {
    const Geometry first = CurveAround(point);
    for (const Geometry& other : OfKind(KnownAt(subject, PositionOf(point)), Kind::Point)) {
      // So would their circles' concentricity be.
      if (subject.IsRepeated(Cst::Coincident, point, other)) continue;
      // A point that is no centre goes straight to coincidence. A centre tries concentricity first
      // and falls back to coincidence when that is not accepted.
      if (!first || !subject.Propose(Cst::Concentric, {first, CurveAround(other)}))
        subject.Propose(Cst::Coincident, {point, other});
    }
  }
}

void AlignWithAxes(Subject& subject) {
  for (const Geometry& element : subject.chosen) {
    if (!subject.Propose(Cst::Horizontal, {element})) subject.Propose(Cst::Vertical, {element});
  }
}

// A reference or a symmetry line counts beyond its ends.
void PutPointsOnCurves(Subject& subject) {
  ZAXList<Geometry> unlimited = OfKind(subject.references, Kind::Line);
  unlimited.Append(subject.symmetryLines);
  for (const Geometry& point : OfKind(subject.chosen, Kind::Point)) {
    const ZAXMathPoint2D position = PositionOf(point);
    for (const Geometry& curve : KnownAt(subject, position)) {
      // A curve that is built on the point is passed over, since the point belongs to it already.
      if (!curve->IsCurve() || curve->Uses(*point) || curve->DistanceTo(position) > kTouch) continue;
      // A midpoint also lies on its curve, so the stronger relation is tried first and plain
      // coincidence is the fallback.
      if (!subject.Propose(Cst::Midpoint, {point, curve})) subject.Propose(Cst::Coincident, {point, curve});
    }
    // No distance is tested here, because DistanceTo could stop at the ends of a line that counts
    // beyond them. Propose has to turn down the points that are off it.
    for (const Geometry& line : unlimited) subject.Propose(Cst::Coincident, {point, line});
  }
}

void AddTangencies(Subject& subject) {
  constexpr double kNearlyParallel = 1e-2;
  for (const Geometry& curve : subject.chosen) {
    if (!curve->IsCurve() || curve->GetKind() == model::Kind::Tangent) continue;
    for (const Geometry& other : subject.KnownIn(curve->Box())) {
      // Two chosen curves would come up twice, once from either side. With ids 3 and 5, the pair
      // is handled when curve is 3, and skipped when curve is 5 because 3 <= 5. Equality keeps a
      // curve from meeting itself. A curve that is not chosen never takes the outer role, so it is
      // never done.
      const bool isDone = subject.IsChosen(other) && other->Id() <= curve->Id();
      const bool areLines = KindOf(curve) == Kind::Line && KindOf(other) == Kind::Line;
      if (!other->IsCurve() || other->GetKind() == model::Kind::Tangent || isDone || areLines) continue;
      // That a round shape just reaches an axis is for its dimensions to say.
      if (other->IsOfAxisSystem() && std::ranges::count(subject.references, other) == 0) continue;
      // Copies piled on one place meet everywhere, each with every other.
      if (subject.IsRepeated(Cst::Tangent, curve, other)) continue;
      const IDMCurve2D_var first = &CurveOf(curve), second = &CurveOf(other);
      for (const auto& meeting : subject.sketch.Intersect(first, second, ZAXCurveExtent::Limits)) {
        // Curves that meet may cross at one point and touch at another, so the meetings are tried
        // in turn until one is accepted. The first accepted one ends the search for this pair.
        if (first->EvalTangent(meeting.onFirst).IsParallel(second->EvalTangent(meeting.onSecond), kNearlyParallel) &&
            subject.Propose(Cst::Tangent, {curve, other}, meeting.point)) {
          break;
        }
      }
    }
  }
}

void AddSymmetries(Subject& subject, const Geometry& axis) {
  const auto mirror = ZAXMathTransformation2D::Symmetry(LineOf(axis));
  for (const Kind kind : {Kind::Ellipse, Kind::Circle, Kind::Line, Kind::Point}) {
    for (const Geometry& element : OfKind(subject.chosen, kind)) {
      // One point stands for the whole element: the middle of a curve, or the position of a point.
      // A match therefore shows only that the other element passes through the image, not that it
      // has the mirrored shape.
      const ZAXMathPoint2D image =
          mirror * (element->IsCurve() ? CurveOf(element).Shape().Middle() : PositionOf(element));
      for (const Geometry& other : OfKind(KnownAt(subject, image), kind)) {
        if (other->DistanceTo(image) <= kTouch) subject.Propose(Cst::Symmetry, {element, other, axis});
      }
    }
  }
}

// Each line is tied to the first one on its support or else of its direction, and that to one at right angles.
void RelateLines(Subject& subject) {
  struct Known {
    Geometry line;
    ZAXMathLine2D support;
  };
  // A family holds lines of one direction and is never empty, so its first line can stand for it.
  // Take lines on y = 0, y = 0, y = 5 and x = 2, in that order: the second is proposed as
  // coincident with the first, the third as parallel to it, and the fourth as perpendicular to it.
  std::vector<std::vector<Known>> families;
  for (const Geometry& line : ReferencesThenChosen(subject, Kind::Line)) {
    const ZAXMathLine2D support = LineOf(line);
    const auto familyAlong = [&](ZAXMathVector2D direction) {
      return std::ranges::find_if(families,
                                  [&](const auto& one) { return one[0].support.direction.IsParallel(direction); });
    };
    const auto family = familyAlong(support.direction);
    if (family == families.end()) {
      const auto across = familyAlong(Perpendicular(support.direction));
      if (across != families.end()) subject.Propose(Cst::Perpendicular, {line, across->front().line});
      // The line founds a family even if the right angle was refused, so that later lines of its
      // direction find it.
      families.push_back({{line, support}});
      continue;
    }
    // The directions are parallel already, so the distance from one point of the line tells
    // whether the supports are the same.
    const auto twin = std::ranges::find_if(
        *family, [&](const Known& one) { return one.support.DistanceTo(support.origin) <= kTouch; });
    // A line tied to its twin stays out of the family, since the twin represents that support. If
    // the coincidence is refused, the line is treated as a parallel one.
    if (twin != family->end() && subject.Propose(Cst::Coincident, {line, twin->line})) continue;
    subject.Propose(Cst::Parallel, {line, family->front().line});
    family->push_back({line, support});
  }
}

// Holes of one size share a dimension, and so do fillets.
void EqualizeRadii(Subject& subject) {
  // The key keeps full circles apart from arcs and counts the radius in whole steps of kTouch, so
  // that it can be compared exactly.
  std::map<std::pair<bool, long long>, Geometry> firstOfSize;
  for (const Geometry& circle : OfKind(subject.chosen, Kind::Circle)) {
    const std::pair size(CurveOf(circle).IsClosed(), std::llround(RadiusOf(circle) / kTouch));
    // emplace leaves an existing entry alone, so the first circle of a size remains the model for
    // the rest. Three equal holes give two proposals, both to the first hole.
    const auto [first, isNew] = firstOfSize.emplace(size, circle);
    if (!isNew) subject.Propose(Cst::Equal, {circle, first->second});
  }
}

}  // namespace

void AddRelations(Subject& subject) {
  JoinPoints(subject);
  AlignWithAxes(subject);
  PutPointsOnCurves(subject);
  subject.Reread();
  AddTangencies(subject);
  for (const Geometry& axis : subject.symmetryLines) AddSymmetries(subject, axis);
  RelateLines(subject);
  EqualizeRadii(subject);
}

}  // namespace inference
