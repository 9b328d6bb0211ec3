/*
 * Finds out whether a point is shared, and parts the curves that share it. Coincidences are
 * deleted, and curves that end or are centred at the point are moved to new points at the same
 * place, except those that keep it.
 */
#include "operations/SharedPoints.h"

#include "host/constraint.h"

namespace {

ZAXList<ZAXI2DConstraint_var> CoincidencesOn(const ZAXI2DPoint_var& point) {
  auto constraints = point.As<ZAXIBloc>()->ListConstraints();
  std::erase_if(constraints, [](const auto& constraint) { return constraint->GetCreationCode() != Cst::Coincident; });
  return constraints;
}

ZAXList<ZAXI2DCurve_var> CurvesOn(const ZAXI2DPoint_var& point) {
  return point->GetSketch()->GetCurvesAt(point, ZAXIncidence::EndingOrCentered);
}

bool IsOrigin(const ZAXI2DPoint_var& point) { return point == point->GetSketch()->GetAxisSystem()->GetOrigin(); }

void GiveOwnPoint(const ZAXI2DCurve_var& curve, const ZAXI2DPoint_var& shared, OwnPoint kind) {
  // Only a control point can take the place of one, and only a spline takes one.
  const bool copies =
      shared.Is<ZAXI2DCstPoint>() ? curve.Is<ZAXI2DSplineCurve>() : kind == OwnPoint::Copy && !IsOrigin(shared);
  const auto own =
      copies ? shared->Duplicate().As<ZAXI2DPoint>() : curve->GetSketch()->CreatePoint(shared->GetPosition());
  if (curve->GetStartPoint() == shared) {
    curve->SetStartPoint(own);
  } else if (curve->GetEndPoint() == shared) {
    curve->SetEndPoint(own);
  } else {
    // The curves come from CurvesOn, so one that neither starts nor ends here is centred here.
    curve.As<ZAXI2DCenteredCurve>()->SetCenterPoint(own);
  }
}

}  // namespace

// An ordinary point is shared from its second curve on. The origin belongs to the axes already, so
// a single curve is enough there.
bool IsSharedPoint(const ZAXI2DPoint_var& point) {
  return ZAXSktEditorToolbox::IsInActiveSketch(point) &&
         (CurvesOn(point).Size() > (IsOrigin(point) ? 0 : 1) || !CoincidencesOn(point).empty());
}

void Disconnect(const ZAXI2DPoint_var& point, OwnPoint kind) {
  ZAXSkmRestrictedServices::DeleteAll(CoincidencesOn(point));
  auto curves = CurvesOn(point);
  // Linked curves cannot be given another point, so they leave the list and keep this one.
  const bool isLinked = std::erase_if(curves, [](const ZAXI2DCurve_var& curve) { return !curve->IsModifiable(); });
  // Someone has to keep the point. Of three free curves A, B and C, C keeps it and the other two
  // get their own. With a linked curve there, or at the origin, it is kept already and every free
  // curve gets a new one.
  if (!curves.empty() && !isLinked && !IsOrigin(point)) curves.pop_back();
  for (const auto& curve : curves) GiveOwnPoint(curve, point, kind);
}
