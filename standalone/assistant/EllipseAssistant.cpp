/*
 * Defines an ellipse by its center, the end of a first axis and a second radius, where typed
 * values can stand in for the last two grips. GetFirstAxis and GetSecondRadius settle which source
 * counts, and the completeness test, the draft, the measures and the build all read the shape
 * through them. The first axis may turn out the shorter one; Build alone sorts that out.
 */
#include "host/assistant/Conics.h"
#include "standalone/assistant/Shape.h"

ZAXSktAssistantEllipseCtrRds::ZAXSktAssistantEllipseCtrRds() {
  _firstAxis.length = AddParameter("MajorRadius", ZAXQuantity::Length, kMajor);
  _secondRadius = AddParameter("MinorRadius", ZAXQuantity::Length, kMinor);
  _firstAxis.angle = AddParameter("Angle", ZAXQuantity::Angle, kMajor);
}

std::optional<ZAXMathVector2D> ZAXSktAssistantEllipseCtrRds::GetFirstAxis(const Grips& grips) const {
  if (grips.contains(kMajor)) return grips.at(kMajor) - grips.at(kCenter);
  // Length and angle must both be typed; they then fix the whole vector, so Apply has no need of a
  // real one.
  return _firstAxis.AreTyped() ? std::optional(_firstAxis.Apply({})) : std::nullopt;
}

std::optional<double> ZAXSktAssistantEllipseCtrRds::GetSecondRadius(const Grips& grips) const {
  // A typed radius wins over the grip. With neither, the empty typed value is what comes back.
  if (_secondRadius->IsTyped() || !grips.contains(kMinor)) return _secondRadius->GetTypedValue();
  // Only the distance to the axis line counts, not the place along it: with the axis from (0, 0)
  // to (5, 0), a grip at (3, 2) gives 2.
  return ZAXMathLine2D(grips.at(kCenter), grips.at(kMajor)).DistanceTo(grips.at(kMinor));
}

bool ZAXSktAssistantEllipseCtrRds::IsComplete() const {
  return Has(kCenter) && GetFirstAxis(GetGrips()) && GetSecondRadius(GetGrips());
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantEllipseCtrRds::GetReferencePoint() const {
  return GetStep() == kMajor ? Super::GetReferencePoint() : std::nullopt;
}

std::vector<ZAXSktLocus> ZAXSktAssistantEllipseCtrRds::GetLocks(ZAXMathPoint2D) const {
  return GetStep() == kMajor ? _firstAxis.GetLocks(At(kCenter)) : std::vector<ZAXSktLocus>();
}

ZAXMathPoint2D ZAXSktAssistantEllipseCtrRds::Place(ZAXMathPoint2D cursor) const {
  return GetStep() == kMajor ? At(kCenter) + _firstAxis.Apply(cursor - At(kCenter)) : cursor;
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantEllipseCtrRds::PlaceByValues(ZAXMathPoint2D cursor) const {
  if (GetStep() == kMajor && _firstAxis.AreTyped()) return cursor;
  const auto radius = _secondRadius->GetTypedValue();
  if (GetStep() != kMinor || !radius) return std::nullopt;
  // This point lies off the axis by exactly the typed radius, so measuring it as a grip would give
  // the same value.
  return At(kCenter) + Perpendicular(Unit(At(kMajor) - At(kCenter))) * *radius;
}

bool ZAXSktAssistantEllipseCtrRds::Draft(const Grips& grips, ShapeDraft& draft) const {
  const auto axis = GetFirstAxis(grips);
  if (!axis) return true;
  const ZAXMathPoint2D center = grips.at(kCenter);
  const auto second = GetSecondRadius(grips);
  // The 1 stands in for a radius not yet known, so that the axis alone decides then.
  if (std::min(axis->Norm(), second.value_or(1)) <= geometry::kResolution) return false;

  draft.AddGuide(center - *axis, center + *axis);
  // Until the second radius is known, half the first one serves for a preview, drawn as a guide
  // and not as the curve.
  const geometry::Curve ellipse(
      geometry::Ellipse{center, Unit(*axis), axis->Norm(), second.value_or(axis->Norm() / 2)});
  second ? draft.AddCurve(ellipse) : draft.AddGuide(ellipse);
  return true;
}

void ZAXSktAssistantEllipseCtrRds::Measure(const Grips& grips) {
  _firstAxis.Follow(GetFirstAxis(grips).value_or(ZAXMathVector2D()));
  _secondRadius->Follow(GetSecondRadius(grips).value_or(0));
}

void ZAXSktAssistantEllipseCtrRds::Build(ShapeBuilder& builder) const {
  ZAXMathVector2D axis = *GetFirstAxis(GetGrips());
  double ratio = *GetSecondRadius(GetGrips()) / axis.Norm();
  ZAXSktParameter_var major = _firstAxis.length, minor = _secondRadius;
  // The ellipse is created from its longer axis. A first axis of (3, 0) with a second radius of 6
  // gives ratio 2; the axis is turned and stretched to length 6, and the ratio becomes 0.5. The
  // parameters swap too, or a typed radius would dimension the wrong axis.
  if (ratio > 1) {
    axis = Perpendicular(axis) * ratio;
    ratio = 1 / ratio;
    std::swap(major, minor);
  }

  ZAXISketch& sketch = builder.GetSketch();
  const auto ellipse = builder.Add(sketch.CreateEllipse({At(kCenter), axis, ratio}));
  builder.Center(ellipse, kCenter);
  builder.DimensionIfTyped(*major, Cst::MajorRadius, ellipse);
  builder.DimensionIfTyped(*minor, Cst::MinorRadius, ellipse);
  if (!_firstAxis.angle->IsTyped()) return;
  // This tests the axis after any swap, so a typed angle of 90 degrees can end up as a horizontal
  // major axis.
  if (axis.IsParallel(ZAXMathI2D)) {
    builder.Constrain(Cst::Horizontal, ellipse);
  } else {
    builder.Constrain(Cst::Angle, sketch.GetAxisSystem()->GetHDirection(), ellipse);
  }
}
