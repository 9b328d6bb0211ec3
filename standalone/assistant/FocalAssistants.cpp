// The parabola and the hyperbola.
#include "host/assistant/Conics.h"
#include "standalone/assistant/Shape.h"

using geometry::Curve;

// From the start grip on, positions are projected onto the full support of the bend, so both ends
// of the arc lie on the curve. Earlier grips stay where the cursor is.
ZAXMathPoint2D ZAXSktAssistantFocalArc::Place(ZAXMathPoint2D cursor) const {
  const auto bend = GetStep() >= _startGrip ? GetBend(GetGrips()) : std::nullopt;
  return bend ? bend->ProjectOnSupport(cursor).point : cursor;
}

bool ZAXSktAssistantFocalArc::Draft(const Grips& grips, ShapeDraft& draft) const {
  if (grips.size() == 1) return true;
  const auto bend = GetBend(grips);
  if (!bend) return false;
  draft.AddGuide(grips.at(1), bend->Middle());

  std::vector<double> ends;
  // The guide starts at the bend's own limit and widens to the farthest end placed. With a limit
  // of 5 and ends at 2 and -8, it runs from -8 to 8.
  double reach = bend->Limits().last;
  for (const int grip : {_startGrip, _startGrip + 1}) {
    if (!grips.contains(grip)) continue;
    ends.push_back(bend->ProjectOnSupport(grips.at(grip)).parameter);
    reach = std::max(reach, std::abs(ends.back()));
  }
  draft.AddGuide(bend->Support().Trimmed(-reach, reach));
  if (ends.size() < 2) return true;
  if (Coincide(bend->PointAt(ends[0]), bend->PointAt(ends[1]))) return false;
  // Trimmed from the first end to the second, in the order they were placed in the list.
  draft.AddCurve(bend->Support().Trimmed(ends[0], ends[1]));
  return true;
}

std::optional<Curve> ZAXSktAssistantParabolaFocus::GetBend(const Grips& grips) const {
  constexpr double kHalfWidthInFocals = 5;
  const ZAXMathVector2D axis = grips.at(kFocus) - grips.at(kApex);
  if (axis.Norm() <= geometry::kResolution) return std::nullopt;
  // The extent grows with the focal length: an apex 2 away from the focus gives limits of -10 and
  // 10. An apex on the focus has no axis and was turned away above.
  const double halfWidth = kHalfWidthInFocals * axis.Norm();
  return Curve(geometry::Parabola{grips.at(kApex), Unit(axis), axis.Norm()}).Trimmed(-halfWidth, halfWidth);
}

void ZAXSktAssistantParabolaFocus::Build(ShapeBuilder& builder) const {
  const ZAXMathVector2D axis = At(kFocus) - At(kApex);
  builder.Add(builder.GetSketch().CreateParabola({At(kApex), axis, axis.Norm()}, At(kStart), At(kEnd)));
}

// The eccentricity of a hyperbola exceeds 1, hence the lower bound just above it. The value
// belongs to the apex grip, whose place it can take.
ZAXSktAssistantHyperbolaFocus::ZAXSktAssistantHyperbolaFocus()
    : Super(kStart), _eccentricity(AddParameter("Eccentricity", ZAXQuantity::Real, kApex, ZAXSktRange{1.001, 1000})) {}

std::optional<Curve> ZAXSktAssistantHyperbolaFocus::GetBend(const Grips& grips) const {
  constexpr double kReach = 2;
  const ZAXMathLine2D axis(grips.at(kCenter), grips.at(kFocus));
  const double focal = axis.ParameterOf(grips.at(kFocus));
  const auto typed = _eccentricity->GetTypedValue();
  if (!typed && !grips.contains(kApex)) return std::nullopt;

  // A typed eccentricity outranks the apex grip, which otherwise counts by its projection on the
  // axis.
  const double a = typed ? focal / *typed : axis.ParameterOf(grips.at(kApex));
  // The vertex must lie strictly between center and focus. An apex behind the center gives a
  // negative a, and one beyond the focus would put a negative number under the root. With focal 5
  // and a 3, b is 4.
  if (std::min(a, focal - a) <= geometry::kResolution) return std::nullopt;
  const double b = std::sqrt(focal * focal - a * a);
  return Curve(geometry::Hyperbola{axis.origin, axis.direction, a, b}).Trimmed(-kReach, kReach);
}

std::vector<ZAXSktLocus> ZAXSktAssistantHyperbolaFocus::GetLocks(ZAXMathPoint2D) const {
  if (GetStep() != kApex) return {};
  // Holding the apex to the axis makes its distance from the center equal to a, which Measure
  // relies on.
  return {ZAXMathLine2D(At(kCenter), At(kFocus))};
}

std::optional<ZAXMathPoint2D> ZAXSktAssistantHyperbolaFocus::PlaceByValues(ZAXMathPoint2D) const {
  // Before the apex is placed, only a typed eccentricity yields a bend. Its limits are symmetric,
  // so its middle is the vertex.
  const auto bend = GetStep() == kApex ? GetBend(GetGrips()) : std::nullopt;
  return bend ? std::optional(bend->Middle()) : std::nullopt;
}

bool ZAXSktAssistantHyperbolaFocus::Draft(const Grips& grips, ShapeDraft& draft) const {
  if (!grips.contains(kCenter)) return true;
  draft.AddGuide(grips.at(kCenter), grips.at(kFocus));
  // The inherited draft refuses grips that give no bend, so it is entered only once an apex or an
  // eccentricity can supply one. Until then distinct center and focus are enough.
  if (grips.contains(kApex) || _eccentricity->IsTyped()) return Super::Draft(grips, draft);
  return !Coincide(grips.at(kCenter), grips.at(kFocus));
}

void ZAXSktAssistantHyperbolaFocus::Measure(const Grips& grips) {
  if (!grips.contains(kApex)) return;
  const ZAXMathPoint2D center = grips.at(kCenter);
  // A focus 5 away and an apex 3 away from the center give 1.67.
  _eccentricity->Follow(Distance(center, grips.at(kFocus)) / Distance(center, grips.at(kApex)));
}

void ZAXSktAssistantHyperbolaFocus::Build(ShapeBuilder& builder) const {
  // Reading the branch back from the bend lets a typed eccentricity and a placed apex share one
  // computation. It is copied because the bend is gone when the statement ends, and the grips must
  // be complete.
  const auto branch = *GetBend(GetGrips()).value().As<geometry::Hyperbola>();
  const ZAXHyperbolaData data{branch.center, branch.axis, branch.major, branch.minor};
  builder.Add(builder.GetSketch().CreateHyperbola(data, At(kStart), At(kEnd)));
}
