/*
 * Adds dimensions to the newest curve of a profile and takes back those that over-define the
 * sketch. DimensionLast chooses the types; CreateAutoConstraint filters each one through Suits,
 * creates it and tests it for conflict. For a distance, MakeRoomFor may first give up older
 * angles. All of them share _autoConstraints, whose order decides what goes first.
 */
#include "profiles/ProfileDimensions.h"

namespace {

bool IsInConflict(const ZAXICst_var& constraint) {
  return !constraint.IsNull() && constraint.As<ZAXI2DCstDiagnostic>()->GetDiagnostic() == ZAXElementStatus::OverDefined;
}

bool Suits(Cst type, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second) {
  const auto analysis = first->GetSketch().As<ZAXI2DConstraintAnalysis>();
  if (analysis->GetExistingTypes({first, second}).Contains(type) || !analysis->CanConstrain(type, {first, second})) {
    return false;
  }
  // A good answer for either curve is enough. The second is null for a radius or a length.
  return QOV_CheckDiagnosticOnElement(first, type) || (second && QOV_CheckDiagnosticOnElement(second, type));
}

}  // namespace

void ProfileDimensions::DimensionLast(const ZAXList<ZAXI2DCurve_var>& curves) {
  // Those of undone curves cannot come back once another is drawn.
  std::erase_if(_autoConstraints, [](const auto& constraint) { return constraint.IsNull(); });

  const auto line = curves.back().As<ZAXI2DLine>();
  if (!line) return CreateAutoConstraint(Cst::Radius, curves.back());

  // Positions count from 1, so this is the curve before the last. With four curves the loop
  // compares the line with 1 and 2, while 3 is left for the angle.
  const int previous = curves.Size() - 1;
  for (int position = 1; position < previous; ++position) {
    const auto earlier = curves.At(position).As<ZAXI2DLine>();
    if (earlier && earlier->GetDirection().IsParallel(line->GetDirection())) {
      CreateAutoConstraint(Cst::Distance, line, earlier);
    }
  }
  CreateAutoConstraint(Cst::Length, line);
  if (previous > 0 && curves.At(previous).Is<ZAXI2DLine>()) CreateAutoConstraint(Cst::Angle, line, curves.At(previous));
}

void ProfileDimensions::CreateAutoConstraint(Cst type, const ZAXI2DCurve_var& first, const ZAXI2DCurve_var& second) {
  if (!Suits(type, first, second)) return;
  const ZAXICst_var constraint = ZAXSketchFactoryToolbox::CreateConstraint(type, first, second);
  if (!constraint) return;
  _autoConstraints.push_back(constraint);

  if (type == Cst::Distance) MakeRoomFor(constraint, second);
  // Tested after MakeRoomFor, so a distance goes only if giving up angles did not help.
  if (IsInConflict(constraint)) return Remove(constraint);
  if (type != Cst::Radius) return;
  if (first->IsClosed()) constraint->SetDimensionAttribute(ZAXCstDimension::Diameter);
  QOV_ChangeDefaultRadiusCstPosition(constraint);
}

// A distance says more than the angles at the earlier line. The oldest dimension stays in any case.
void ProfileDimensions::MakeRoomFor(const ZAXICst_var& distance, const ZAXI2DCurve_var& earlierLine) {
  // Starts below the newest entry, which is the distance itself. With five entries it looks at 4,
  // 3 and 2; going down, a removal does not shift the positions still to come.
  for (int position = _autoConstraints.Size() - 1; position >= 2 && IsInConflict(distance); --position) {
    const ZAXICst_var older = _autoConstraints.At(position);
    if (older->GetCstType() == ZAXCstType::Angle && older->GetElements().Contains(earlierLine)) Remove(older);
  }
}

// Taken by value, so that the handle outlives its entry in the list.
void ProfileDimensions::Remove(ZAXICst_var constraint) {
  _autoConstraints.RemoveValue(constraint);
  ZAXSkmRestrictedServices::Delete(constraint);
}

void ProfileDimensions::RemoveConflicts(ZAXISketch& sketch) {
  while (!_autoConstraints.empty() && sketch.GetStatus() == ZAXSolvingStatus::OverDefined) {
    if (IsInConflict(_autoConstraints.back())) ZAXSkmRestrictedServices::Delete(_autoConstraints.back());
    // Dropped from the list even if it was not deleted, so the loop ends in any case. One without
    // a conflict stays in the sketch.
    _autoConstraints.pop_back();
  }
}
