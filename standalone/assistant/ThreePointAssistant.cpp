#include "standalone/assistant/Shape.h"
#include "standalone/geometry/Constructions.h"

namespace {

using Assistant = ZAXSktAssistant3PtsCircle;

// Its sense is that of the travel. None where it would be as good as straight.
std::optional<geometry::Circle> CircleOf(const Assistant::Grips& grips, std::optional<ZAXMathVector2D> tangent) {
  const ZAXMathPoint2D start = grips.at(Assistant::kStart);
  const ZAXMathPoint2D end = grips.at(Assistant::kEnd);
  const auto circle = tangent ? geometry::CircleFromTangent(start, *tangent, end)
                              : geometry::CircleThrough(start, grips.at(Assistant::kMiddle), end);
  return circle && circle->radius < geometry::kFar ? circle : std::nullopt;
}

bool AreDistinct(const Assistant::Grips& grips) {
  for (const auto& [grip, position] : grips) {
    for (const auto& [other, otherPosition] : grips) {
      if (other < grip && Coincide(position, otherPosition)) return false;
    }
  }
  return true;
}

}  // namespace

// No grip point ends the typing of the radius: which of them comes last is the command's choice.
ZAXSktAssistant3PtsCircle::ZAXSktAssistant3PtsCircle(bool isArc) : Super(isArc, ZAXSketchingAssistant::kNoGrip) {}

bool ZAXSktAssistant3PtsCircle::Suffice(const Grips& grips) const {
  return grips.contains(kStart) && grips.contains(kEnd) && (_tangent || grips.contains(kMiddle));
}

bool ZAXSktAssistant3PtsCircle::IsComplete() const { return Suffice(GetGrips()); }

// From the middle of the chord between the two grip points that are given, towards the side of the cursor.
std::optional<ZAXMathLine2D> ZAXSktAssistant3PtsCircle::GetChordBisector(ZAXMathPoint2D cursor) const {
  const int other = GetStep() == kEnd ? kMiddle : kEnd;
  if (GetStep() == kStart || !Has(kStart) || !Has(other)) return std::nullopt;
  const ZAXMathVector2D normal = Perpendicular(At(other) - At(kStart));
  return ZAXMathLine2D(Midpoint(At(kStart), At(other)), Dot(cursor - At(kStart), normal) < 0 ? -normal : normal);
}

// A typed radius leaves two circles. The pointer is held on the nearer one.
std::vector<ZAXSktLocus> ZAXSktAssistant3PtsCircle::GetLocks(ZAXMathPoint2D cursor) const {
  const auto radius = _radius->GetTypedValue();
  if (!radius || !Has(kStart)) return {};

  std::optional<ZAXMathLine2D> centers = GetChordBisector(cursor);
  if (_tangent) centers = ZAXMathLine2D(At(kStart), Perpendicular(*_tangent));
  if (!centers) return {};
  const double halfChord = Distance(centers->origin, At(kStart));
  if (halfChord > *radius) return {};

  const double offset = std::sqrt(*radius * *radius - halfChord * halfChord);
  const auto gap = [&](ZAXMathPoint2D center) { return std::abs(Distance(center, cursor) - *radius); };
  return {
      ZAXSktCircleData{std::ranges::min(centers->EvalPoint(-offset), centers->EvalPoint(offset), {}, gap), *radius}};
}

// Only the end of an arc needs the pointer once the circle is known.
std::optional<ZAXMathPoint2D> ZAXSktAssistant3PtsCircle::PlaceByValues(ZAXMathPoint2D cursor) const {
  const auto locks = GetLocks(cursor);
  const auto bisector = GetChordBisector(cursor);
  if (locks.empty() || !bisector || (_isArc && GetStep() == kEnd)) return std::nullopt;
  const auto& circle = std::get<ZAXSktCircleData>(locks.front());
  return circle.center + bisector->direction * circle.radius;
}

bool ZAXSktAssistant3PtsCircle::Draft(const Grips& grips, ShapeDraft& draft) const {
  if (!AreDistinct(grips)) return false;
  const auto radius = _radius->GetTypedValue();
  if (!Suffice(grips)) {
    if (grips.size() < 2) return true;
    const ZAXMathPoint2D a = grips.begin()->second;
    const ZAXMathPoint2D b = grips.rbegin()->second;
    draft.AddGuide(a, b);
    return !radius || Distance(a, b) <= 2 * *radius;
  }

  const auto circle = CircleOf(grips, _tangent);
  if (!circle || (radius && std::abs(circle->radius - *radius) > geometry::kResolution)) return false;
  const geometry::Curve whole(*circle);
  draft.AddCurve(_isArc ? whole.Between(grips.at(kStart), grips.at(kEnd)) : whole);
  return true;
}

void ZAXSktAssistant3PtsCircle::Measure(const Grips& grips) {
  if (!Suffice(grips)) return;
  if (const auto circle = CircleOf(grips, _tangent)) _radius->Follow(circle->radius);
}

void ZAXSktAssistant3PtsCircle::Build(ShapeBuilder& builder) const {
  ZAXISketch& sketch = builder.GetSketch();
  const auto circle = builder.Add(_tangent ? sketch.CreateTangentArc(At(kStart), *_tangent, At(kEnd))
                                  : _isArc ? sketch.CreateArcThrough(At(kStart), At(kMiddle), At(kEnd))
                                           : sketch.CreateCircleThrough(At(kStart), At(kMiddle), At(kEnd)));
  builder.DimensionIfTyped(*_radius, Cst::Radius, circle);
}
