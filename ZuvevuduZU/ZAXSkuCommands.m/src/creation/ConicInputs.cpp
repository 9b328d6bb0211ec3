/*
 * Keeps the points and tangents given for a conic and works out from them what is still to be
 * asked. No step is stored: each query derives its answer from the modes and the inputs, so a
 * change of mode takes effect at once. The definition then picks out the inputs that count in the
 * current mode. Several geometric checks read the end points without a test, so both must be given
 * before those are called.
 */
#include "creation/ConicInputs.h"

// The tangent is replaced even when `curve` is null, so a point given anew does not keep the
// tangent of the former one.
void ConicInputs::SetPoint(Place place, const ZAXI2DPoint_var& point, const ZAXI2DCurve_var& curve) {
  points[place] = point;
  tangents[place] = curve;
  if (mode == Mode::FourPoints && tangentOn && curve) tangentPlace = place;
}

void ConicInputs::SetTangent(Place place, const ZAXI2DCurve_var& tangent) {
  tangents[place] = tangent;
  if (mode == Mode::FourPoints) tangentPlace = place;
}

ConicInputs::Place ConicInputs::GetLastPlace() const {
  return mode == Mode::TwoPoints ? kPass1 : mode == Mode::FourPoints ? kPass2 : kPass3;
}

bool ConicInputs::IsTangentPending(Place place) const {
  if (!points[place] || tangents[place]) return false;
  // Four points need one tangent as well. If the user has turned it off for each point and none is
  // set by kPass2, the last point has to carry it, whatever `tangentOn` says.
  if (mode == Mode::FourPoints) return tangentOn || (place == kPass2 && !tangentPlace);
  return UsesEndTangents() && place <= kEndPt;
}

bool ConicInputs::IsTangentIntersectionDue() const { return UsesTangentIntersection() && points[kEndPt] && !tgtIntPt; }

bool ConicInputs::IsParamStepDue() const {
  if (UsesTangentIntersection()) return bool(tgtIntPt);
  return UsesEndTangents() && tangents[kStartPt] && tangents[kEndPt];
}

bool ConicInputs::IsPassPointDue(Place place) const {
  // `place` must not be kStartPt, since the place before it is read. Passing points come strictly
  // in order: kPass2 is not due until kPass1 is done with its tangent.
  return mode != Mode::TwoPoints && place <= GetLastPlace() && IsDone(static_cast<Place>(place - 1)) && !points[place];
}

bool ConicInputs::Admits(Place place, ZAXMathPoint2D position) const {
  constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
  const auto isThere = [&](const ZAXI2DPoint_var& point) {
    return point && Distance(point->GetPosition(), position) <= kResolution;
  };
  if (std::ranges::any_of(points, isThere) || isThere(tgtIntPt)) return false;
  // The end may not lie on the tangent at the other end. With a horizontal tangent at (0, 0), an
  // end at (10, 0) is refused and one at (10, 5) is accepted.
  const auto other = GetOtherEnd(place);
  return !other || !tangents[*other] ||
         TangentLine(tangents[*other], points[*other]->GetPosition()).DistanceTo(position) > kResolution;
}

bool ConicInputs::AdmitsTangent(Place place, const ZAXMathLine2D& tangent) const {
  const auto other = GetOtherEnd(place);
  return !other || tangent.DistanceTo(points[*other]->GetPosition()) > ZAXZuvevuduZUTolerance::GetResolution();
}

bool ConicInputs::IsOffChord(ZAXMathPoint2D position) const {
  const ZAXMathLine2D chord(points[kStartPt]->GetPosition(), points[kEndPt]->GetPosition());
  return chord.DistanceTo(position) > ZAXZuvevuduZUTolerance::GetResolution();
}

bool ConicInputs::CanPreview() const {
  if (mode == Mode::TwoPoints) return IsParamStepDue();
  // With four points the tangent must be settled beforehand, because the moving last point has
  // none yet.
  return IsPassPointDue(GetLastPlace()) && (mode == Mode::FivePoints || tangentPlace);
}

ZAXI2DCurve_var ConicInputs::GetUsedTangent(Place place) const {
  // With four points a single tangent counts, even if several points lie on curves. The fallback
  // to kPass2 matches IsTangentPending, which asks for the tangent there last.
  const bool isUsed =
      mode == Mode::FourPoints ? tangentPlace.value_or(kPass2) == place : UsesEndTangents() && place <= kEndPt;
  return isUsed ? tangents[place] : nullptr;
}

std::optional<ConicInputs::Place> ConicInputs::GetOtherEnd(Place place) const {
  if (!UsesEndTangents() || place > kEndPt) return std::nullopt;
  const Place other = place == kStartPt ? kEndPt : kStartPt;
  return points[other] ? std::optional(other) : std::nullopt;
}

ZAXMathLine2D ConicInputs::TangentLine(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at) {
  return {at, curve->EvalTangent(curve->GetParameter(at))};
}

ZAXConicDefinition ConicInputs::GetDefinition() const {
  ZAXConicDefinition definition{.start = points[kStartPt],
                                .end = points[kEndPt],
                                .tangentIntersection = tgtIntPt,
                                .passingPoints = {points[kPass1], points[kPass2], points[kPass3]},
                                .startTangent = GetUsedTangent(kStartPt),
                                .endTangent = GetUsedTangent(kEndPt),
                                .passingTangents = {GetUsedTangent(kPass1), GetUsedTangent(kPass2)}};
  if (parameter) definition.parameter = *parameter;
  return definition;
}

ZAXList<ZAXI2DLine_var> ConicInputs::GetUnusedLines() const {
  const auto isUsed = [&](const ZAXI2DLine_var& line) {
    // With a tangent intersection, the lines that end in it are in use. Without one, just the
    // four-point mode has lines to spare: those other than its one tangent. The list is a copy, so
    // `createdLines` stays whole.
    if (tgtIntPt) return line->GetEndPoint() == tgtIntPt;
    return mode != Mode::FourPoints || line == tangents[tangentPlace.value_or(kPass2)];
  };
  auto unused = createdLines;
  std::erase_if(unused, isUsed);
  return unused;
}

// For ends (0, 0) and (10, 0), tangents that meet at (5, 10) and a position (5, 4), the distances
// from the middle are 10 and 4, which gives 0.4. Without `tgtIntPt` both end tangents must be set,
// as IsParamStepDue ensures.
std::optional<double> ConicInputs::ComputeParameter(ZAXMathPoint2D position) const {
  const ZAXMathPoint2D start = points[kStartPt]->GetPosition();
  const ZAXMathPoint2D end = points[kEndPt]->GetPosition();
  const auto apex = tgtIntPt ? std::optional(tgtIntPt->GetPosition())
                             : TangentLine(tangents[kStartPt], start).Intersect(TangentLine(tangents[kEndPt], end));
  if (!apex) return std::nullopt;

  constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
  const double toApex = Distance(Midpoint(start, end), *apex);
  const double toPosition = Distance(Midpoint(start, end), position);
  // Dividing makes sense only if the tangents meet away from the middle of the chord. Otherwise
  // the result is 1 or 0, by whether the position is away from it too.
  if (toApex > kResolution) return toPosition / toApex;
  return toPosition > kResolution + toApex ? 1 : 0;
}
