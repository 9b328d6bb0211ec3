/*
 * Works out circles and arcs from a center, a start and an end grip together with a typed radius
 * and typed angles. GetRadius, GetStartAngle and GetSweep prefer a typed value to the grips and
 * answer nothing while neither settles it; the other methods build on these three to guide the
 * pointer, preview the shape, show its values and create it. Measure also records the sweep
 * travelled so far, from which the next GetSweep tells the direction of the arc.
 */
#include "standalone/assistant/Shape.h"

using geometry::Circle;
using geometry::Curve;

ZAXSktAssistantRound::ZAXSktAssistantRound(bool isArc, int lastGripOfRadius)
    : _isArc(isArc), _radius(AddParameter("Radius", ZAXQuantity::Length, lastGripOfRadius)) {}

void ZAXSktAssistantRound::SetRadialType(ZAXSktRadialType type) {
  const bool isDiameter = type == ZAXSktRadialType::Diameter;
  // The parameter goes on holding the radius and only its display is scaled, so a radius of 25
  // appears as a diameter of 50.
  _radius->ShowAs(isDiameter ? "Diameter" : "Radius", isDiameter ? 2 : 1);
}

ZAXSktAssistantCircle::ZAXSktAssistantCircle(bool isArc)
    : Super(isArc, kStart),
      _startAngle(AddParameter("StartAngle", ZAXQuantity::Angle, kStart)),
      _sweep(AddParameter("Sweep", ZAXQuantity::Angle, kEnd, ZAXSktRange{-ZAX2PI, ZAX2PI})) {}

ZAXList<ZAXISktParameter_var> ZAXSktAssistantCircle::GetParams() {
  return _isArc ? Super::GetParams() : ZAXList<ZAXISktParameter_var>{_radius};
}

std::optional<double> ZAXSktAssistantCircle::GetRadius(const Grips& grips) const {
  if (_radius->IsTyped()) return _radius->GetValue();
  // The center has to be among the grips whenever a start or an end is, as it is read without a
  // test.
  for (const int grip : {kStart, kEnd}) {
    if (grips.contains(grip)) return Distance(grips.at(kCenter), grips.at(grip));
  }
  return std::nullopt;
}

std::optional<double> ZAXSktAssistantCircle::GetStartAngle(const Grips& grips) const {
  if (_startAngle->IsTyped() || !grips.contains(kStart)) return _startAngle->GetTypedValue();
  return (grips.at(kStart) - grips.at(kCenter)).Angle();
}

// Signed. Of all the turns that lead to the end, it is the one nearest to what the pointer has travelled.
std::optional<double> ZAXSktAssistantCircle::GetSweep(const Grips& grips) const {
  const auto start = GetStartAngle(grips);
  std::optional<double> sweep = _sweep->GetTypedValue();
  if (!sweep && start && grips.contains(kEnd)) {
    const double end = (grips.at(kEnd) - grips.at(kCenter)).Angle();
    // With start 0 and 3.0 travelled, an end at angle -3.0 lies 0.283 further on, so the sweep
    // grows to 3.283 instead of flipping to -3.0. Past a full turn fmod begins again from zero and
    // keeps the sign.
    sweep = std::fmod(_travelled + SignedAngle(end - *start - _travelled), ZAX2PI);
  }
  return sweep ? std::optional(std::clamp(*sweep, -_maxAngle, _maxAngle)) : std::nullopt;
}

bool ZAXSktAssistantCircle::IsDirect() const { return !Has(kCenter) || GetSweep(GetGrips()).value_or(1) > 0; }

bool ZAXSktAssistantCircle::IsComplete() const {
  const Grips grips = GetGrips();
  return Has(kCenter) && GetRadius(grips) && (!_isArc || (GetStartAngle(grips) && GetSweep(grips)));
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantCircle::GetReferencePoint() const {
  return _isArc && Has(kCenter) ? std::optional(At(kCenter)) : std::nullopt;
}

std::vector<ZAXSktLocus> ZAXSktAssistantCircle::GetLocks(ZAXMathPoint2D) const {
  if (GetStep() == kCenter || !Has(kCenter)) return {};
  const auto radius = GetRadius(GetGrips());
  if (!radius) return {};
  return {ZAXSktCircleData{At(kCenter), *radius}};
}

ZAXMathPoint2D ZAXSktAssistantCircle::Place(ZAXMathPoint2D cursor) const {
  if (!_isArc || GetStep() == kCenter || !Has(kCenter)) return cursor;
  Grips grips = GetGrips();
  // The cursor stands in for the current grip, so GetRadius has something to measure, and typed
  // values override it. For a start around (0, 0) with only a radius of 10 typed, a cursor at (3,
  // 4) gives (6, 8).
  grips[GetStep()] = cursor;
  const double sweep = GetStep() == kEnd ? GetSweep(grips).value_or(0) : 0;
  return At(kCenter) + Polar(*GetRadius(grips), GetStartAngle(grips).value_or(0) + sweep);
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantCircle::PlaceByValues(ZAXMathPoint2D cursor) const {
  if (GetStep() == kCenter || !Has(kCenter)) return std::nullopt;
  const auto radius = GetRadius(GetGrips());
  const bool isAngleTyped = (GetStep() == kEnd ? _sweep : _startAngle)->IsTyped();
  if (!radius || (_isArc && !isAngleTyped)) return std::nullopt;
  return At(kCenter) + Direction(cursor - At(kCenter)) * *radius;
}

// True means that nothing speaks against the shape so far, not that it is complete: a center alone
// draws nothing and still answers true.
bool ZAXSktAssistantCircle::Draft(const Grips& grips, ShapeDraft& draft) const {
  if (!grips.contains(kCenter)) return false;
  const ZAXMathPoint2D center = grips.at(kCenter);
  const auto radius = GetRadius(grips);
  if (!radius) return true;
  if (*radius <= geometry::kResolution || *radius < _minRadius) return false;

  const Curve circle(Circle{center, *radius});
  if (!_isArc) {
    draft.AddCurve(circle);
    return true;
  }
  draft.AddGuide(circle);
  const auto start = GetStartAngle(grips);
  if (!start) return true;
  draft.AddGuide(center, circle.PointAt(*start));
  const auto sweep = GetSweep(grips);
  if (!sweep) return true;
  const double end = *start + *sweep;
  draft.AddGuide(center, circle.PointAt(end));
  // The lower angle goes first, here and in Build, whichever way the arc was drawn: a start of 1
  // with a sweep of -0.5 runs from 0.5 to 1.
  draft.AddCurve(circle.Trimmed(std::min(*start, end), std::max(*start, end)));
  // No sweep at all and a full turn both bring the end back to the start, and neither makes an
  // arc.
  return !Coincide(circle.PointAt(*start), circle.PointAt(end));
}

void ZAXSktAssistantCircle::Measure(const Grips& grips) {
  _travelled = GetSweep(grips).value_or(0);
  _radius->Follow(GetRadius(grips).value_or(0));
  _startAngle->Follow(NormalizeAngle(GetStartAngle(grips).value_or(0)));
  _sweep->Follow(_travelled);
}

void ZAXSktAssistantCircle::Build(ShapeBuilder& builder) const {
  const Grips grips = GetGrips();
  // IsComplete has to hold before this is called, as the radius and the angles are dereferenced
  // untested.
  const double radius = *GetRadius(grips);
  ZAXI2DCircle_var circle;
  if (_isArc) {
    const double start = *GetStartAngle(grips);
    const double end = start + *GetSweep(grips);
    circle = builder.GetSketch().CreateArc(At(kCenter), radius, std::min(start, end), std::max(start, end));
  } else {
    circle = builder.GetSketch().CreateCircle(At(kCenter), radius);
  }
  builder.Center(builder.Add(circle), kCenter);
  builder.DimensionIfTyped(*_radius, Cst::Radius, circle);
  if (_sweep->IsTyped() && builder.MakesDimensions()) builder.Keep(QOV_CreateAutoSectorCstOnArcElts(circle));
}
