/*
 * Edits the tangent and the curvature imposed at one point, both from a panel frame and by
 * dragging a manipulator. Panel input passes through ValueChangedCallback to ApplyValues, while a
 * drag goes through BeginManipulateAction and then ManipulateAction, straight into the point. Both
 * ways call NoteChange, so that undo and redo run ShowModel and Cancel knows that there is
 * something to keep. InitActiveSketch must have found the sketch before a manipulator is created,
 * because the sketch's plane places it in space.
 */
#include "edition/ZAXComGenericEditCstPoint.h"

#include "host/constraint.h"
#include "host/frame.h"
#include "host/settings.h"
#include "use3d/ZAXComEdit2DOutputSelector.h"

namespace {

// Of angles, radii and curvatures alike.
constexpr double kNegligible = ZAXZuvevuduZUTolerance::GetAngle();

// Between a radius and a curvature. Zero stands for a straight stretch in both.
double Reciprocal(double value) { return std::abs(value) < kNegligible ? 0 : 1 / value; }

// The curvature is given as a vector across the tangent, with the reciprocal of the radius as its
// signed length. A radius of 50 gives a length of 0.02. A radius of 0 gives a zero vector, which
// still counts as an imposed curvature.
void ImposeRadius(const ZAXI2DCstPoint_var& point, ZAXMathDirection2D tangent, double radius) {
  point->SetCurvature(Perpendicular(tangent) * Reciprocal(radius));
}

ZAXMathDirection2D DirectionOf(double degrees) { return Polar(1, degrees * ZAXDegreeToRadian); }

// The curvature is tested first because its result covers the tangent too. No result stands for a
// curvature alone.
ZAXSkuImposition ImpositionOf(const ZAXEditor2DCstTangent::Values& values) {
  if (values.curvatureImposed) return ZAXSkuImposition::TangentAndCurvature;
  return values.tangentImposed ? ZAXSkuImposition::Tangent : ZAXSkuImposition::Nothing;
}

// Deletes the constraints that would hold the line's direction against a drag. Constraints of
// other kinds on the same line are left in place.
void FreeDirection(const ZAXI2DDirection_var& tangent) {
  constexpr std::array kHolding{Cst::Angle, Cst::Parallel, Cst::Perpendicular, Cst::Horizontal, Cst::Vertical};
  for (const auto& constraint : tangent->GetSketch().As<ZAXI2DConstraintAnalysis>()->GetConstraints({tangent})) {
    if (std::ranges::count(kHolding, constraint->GetCreationCode())) ZAXSkmRestrictedServices::Delete(constraint);
  }
}

}  // namespace

ZAXComGenericEditCstPoint::ZAXComGenericEditCstPoint(ZAXString name, ZAXI2DWFGeometry_var edited,
                                                     ZAXI2DSplineCurve_var spline)
    : Super(std::move(name), Agent::GlobalUndo), _spline(std::move(spline)), _edited(std::move(edited)) {
  std::tie(_outputProfiles, _otherOutputs) = ZAXComEdit2DOutputSelector::FindOutputsOfSelection();
}

bool ZAXComGenericEditCstPoint::InitActiveSketch() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  return _sketch && !_edited.IsNull();
}

// The panel and the frame are kept as plain pointers, so both must live as long as this command
// uses them. Until this has run, `_panel` is null and Activate shows nothing.
void ZAXComGenericEditCstPoint::Connect(ZAXDialogState* state, ZAXSkuElementPanel& panel,
                                        ZAXEditor2DCstTangent& tangentFrame) {
  _panel = &panel;
  _tangentFrame = &tangentFrame;
  tangentFrame.OnInput([this] { ValueChangedCallback(Request::Imposition); });
  if (auto* typeFrame = panel.GetElementTypeFrame()) {
    typeFrame->SetEditOutputVisible(!_outputProfiles.empty() || !_otherOutputs.empty());
    typeFrame->GetEditOutputButton()->OnInput([this] { EditOutputOn(); });
  }
  panel.SetVisibility(true);

  _updateDialogAgent =
      MakeListener({"_UpdateDialogAgent", {}, Agent::Option}, nullptr, ZAXSkuManipulateNotification::MetaObject());
  _beginManipAgent =
      MakeListener({"_BeginManipAgent", {}, Agent::Repeats}, nullptr, ZAXSkuBeginManipulateNotification::MetaObject());
  state->AddDialogAgent(_updateDialogAgent);
  state->AddDialogAgent(_beginManipAgent);
  // Both transitions lead back to the same state, so a drag runs its actions without ending the
  // dialog.
  AddTransition(state, state, IsOutputSetCondition(_updateDialogAgent), Action(&Self::ManipulateAction));
  AddTransition(state, state, IsOutputSetCondition(_beginManipAgent), Action(&Self::BeginManipulateAction));
  // The constraints may have kept the tangent from following the handle.
  AddAnalyseNotificationCB(nullptr, ZAXSkuEndManipulateNotification::MetaObject(), [this] { ShowModel(); });

  // All but the type is in the sketch already, and writing it again would wear the spline by rounding.
  _buttons = {*this, panel};
  _buttons.AddTo(*this, state, Action(&Self::ApplyElementType));
}

void ZAXComGenericEditCstPoint::Activate(ZAXActivation activation) {
  _modified |= activation == ZAXActivation::Resume;  // The command in between may have changed the sketch.
  if (_panel) ShowModel();
}

// The manipulator goes first, which shows the hidden tangent lines again before the command ends.
// A cancelling kind undoes whatever was done, another kind only when nothing was marked as
// modified.
void ZAXComGenericEditCstPoint::Cancel(ZAXCancelKind kind) {
  DeleteManipulator();
  // Hiding a tangent line and showing it again is not worth an undo step.
  if (QOV_IsAStateCancelNotif(kind) || !_modified) ExecuteUndoAtEnd();
}

void ZAXComGenericEditCstPoint::ValueChangedCallback(Request request) {
  // Without a point there is nothing to write to, so the input is dropped before it is marked as a
  // change.
  if (GetEditedCstPoint().IsNull()) return;
  NoteChange();
  ApplyValues(request);
}

void ZAXComGenericEditCstPoint::NoteChange() {
  _modified = true;
  // Undo and redo share one callback, since ShowModel reads the sketch as it then stands instead
  // of stored values.
  AddToUndoStep([this] { ShowModel(); }, [this] { ShowModel(); });
}

// Reports what the point imposes and, where it imposes nothing, what the spline has there by
// itself; the two flags tell these cases apart. Without a spline the fallbacks are the direction
// ZAXMathI2D and a curvature of 0, which gives a radius of 0.
ZAXEditor2DCstTangent::Values ZAXComGenericEditCstPoint::GetCstPointInfo(const ZAXI2DCstPoint_var& point) const {
  ZAXMathDirection2D direction = ZAXMathI2D;
  double curvature = 0;
  if (!_spline.IsNull()) {
    const double parameter = _spline->GetParameter(point->GetPosition());
    direction = _spline->EvalTangent(parameter);
    curvature = _spline->EvalCurvature(parameter);
  }
  const auto tangent = point->GetTangent();
  const auto imposedCurvature = point->GetCurvature();
  // This must come before the cross product, which measures the curvature against the final
  // direction. With direction (1, 0) and vector (0, -0.02) the curvature is -0.02 and the radius
  // -50.
  if (tangent) direction = tangent->GetDirection();
  if (imposedCurvature) curvature = Cross(direction, *imposedCurvature);

  // The angle is in radians here and is returned in degrees. One smaller than kNegligible becomes
  // exactly 0, which keeps rounding noise out of the frame.
  const double angle = direction.Angle();
  return {.tangentImposed = tangent != nullptr,
          .curvatureImposed = imposedCurvature.has_value(),
          .radius = Reciprocal(curvature),
          .angle = std::abs(angle) < kNegligible ? 0 : angle * ZAXRadianToDegree};
}

bool ZAXComGenericEditCstPoint::ApplyTangentAndCurvature(const ZAXI2DCstPoint_var& point, Request request) {
  // Read before anything is written, because the former state decides the starting angle and the
  // result.
  const auto before = GetCstPointInfo(point);
  if (!_tangentFrame->GetTangentCheckState()) {
    point->RemoveTangent();
    // A curvature was imposed along with the tangent, so the frame is filled again from the point
    // as the removal left it.
    if (before.curvatureImposed) _tangentFrame->Update(GetCstPointInfo(point));
    return before.tangentImposed;
  }

  // A new tangent starts as the one that the spline has by itself.
  ZAXMathDirection2D direction = DirectionOf(before.tangentImposed ? _tangentFrame->GetAngle() : before.angle);
  if (request == Request::InvertTangent) direction = -direction;
  point->SetTangent(direction);
  // The direction may come from the spline or have been inverted, so the frame's angle need not
  // match it yet.
  _tangentFrame->SetAngle(direction.Angle() * ZAXRadianToDegree);
  if (_tangentFrame->GetCurvatureCheckState()) {
    ImposeRadius(point, direction, _tangentFrame->GetRadius());
  } else {
    // No value frees the curvature, whereas a zero vector would impose a straight stretch.
    point->SetCurvature(std::nullopt);
  }
  return true;
}

void ZAXComGenericEditCstPoint::ApplyElementType() {
  const auto type = _panel->GetOfferedElementType();
  if (!type || !_edited->IsModifiable() || !_edited->IsStandardOrConstruction() || _edited->GetEltType() == *type) {
    return;
  }
  // Only a type that was really set counts as a modification, so a refused one does not make
  // Cancel keep the undo step.
  _modified |= _edited->SetEltType(*type);
}

void ZAXComGenericEditCstPoint::ShowTangentLine(const ZAXI2DCstPoint_var& point, bool shown) const {
  const auto line = point.IsNull() ? nullptr : point->GetTangent();
  if (line && ZAXSkuFLAGS::QOV_CST_POINT_MANIPULATION) line->SetShown(shown);
}

void ZAXComGenericEditCstPoint::DeleteManipulator() {
  _manipulator = nullptr;
  ShowTangentLine(GetEditedCstPoint(), true);
  if (_spline.IsNull()) return;
  // The edited point may be another one by now than when its line was hidden, so the lines of all
  // control points are shown.
  for (const auto& point : _spline->GetControlPoints()) ShowTangentLine(point, true);
}

void ZAXComGenericEditCstPoint::CreateTangencyManipulator() {
  DeleteManipulator();
  const auto point = GetEditedCstPoint();
  if (point.IsNull()) return;
  auto values = GetCstPointInfo(point);
  // A radius that was typed earlier is kept.
  if (values.tangentImposed && !values.curvatureImposed) values.radius = _tangentFrame->GetRadius();
  // The frame and the manipulator get the same angle and radius, so a drag starts from what the
  // panel shows.
  _tangentFrame->SetAngle(values.angle);
  _tangentFrame->SetRadius(values.radius);

  const ZAXMathPlane plane = _sketch->GetPlane();
  _manipulator = MakeManipulator<ZAXSkuTangencyManip>(this);
  // The value is a radius in spite of the method's name: both drag actions hand what they read
  // back to ImposeRadius.
  _manipulator->SetCurvatureValue(values.radius);
  _manipulator->SetPoint(point->GetPosition());
  _manipulator->SetTangentDirection(DirectionOf(values.angle));
  _manipulator->SetCurvatureMode(ImpositionOf(values));
  _manipulator->SetLine({plane.EvalPoint(point->GetPosition()), plane.GetNormal()});
  ShowTangentLine(point, false);  // The manipulator stands in for it.
}

// Whichever handle is grabbed, the point gets both its tangent and its curvature imposed.
void ZAXComGenericEditCstPoint::BeginManipulateAction() {
  // Done ahead of the early return, so that the agent is reset even when the notification is
  // dropped.
  _beginManipAgent->InitializeAcquisition();
  const auto point = GetEditedCstPoint();
  if (point.IsNull() || !_manipulator) return;
  NoteChange();
  const ZAXMathDirection2D direction = DirectionOf(GetCstPointInfo(point).angle);
  if (!point->SetTangent(direction)) return;
  ImposeRadius(point, direction, _manipulator->GetCurvatureValue());
  // The line to free exists only once SetTangent has succeeded, so this cannot come earlier.
  if (_manipulator->InBeginManipulate()) FreeDirection(point->GetTangent());

  // SetTangent may just have given the point its first tangent line, which has to be hidden behind
  // the manipulator too.
  ShowTangentLine(point, false);
  _tangentFrame->ImposeTangentAndCurvature();
  _manipulator->SetCurvatureMode(ZAXSkuImposition::TangentAndCurvature);
}

// Follows the drag by writing each new angle and radius into the frame and the point. It notes no
// change, since BeginManipulateAction has done so for the whole drag.
void ZAXComGenericEditCstPoint::ManipulateAction() {
  _updateDialogAgent->InitializeAcquisition();
  const auto point = GetEditedCstPoint();
  if (point.IsNull() || !_manipulator) return;
  // In degrees, as both the frame and DirectionOf take it.
  const double angle = _manipulator->GetTangentAngle();
  const double radius = _manipulator->GetCurvatureValue();
  _tangentFrame->SetAngle(angle);
  _tangentFrame->SetRadius(radius);
  point->SetTangent(DirectionOf(angle));
  ImposeRadius(point, DirectionOf(angle), radius);
}

void ZAXComGenericEditCstPoint::EditOutputOn() { Make<ZAXComEdit2DOutputSelector>(_outputProfiles, _otherOutputs); }
