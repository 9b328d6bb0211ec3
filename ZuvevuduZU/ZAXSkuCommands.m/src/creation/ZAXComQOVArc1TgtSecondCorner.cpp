// The second arc of ZAXComQOVArc1Tgt. Its start, the junction, may slide along the first arc, which then ends there.
#include "creation/ZAXComQOVArc1Tgt.h"
#include "foundation/Joining.h"

namespace {

// The pointer lies a little to either side of the curve that it picks, and on the far side no corner passes.
ZAXMathPoint2D FootOfPick(const ZAXIndicatePathElement& agent) {
  return agent.GetElementValue<ZAXI2DCurve>()->Project(*agent.Get2DCoord()).point;
}

}  // namespace

void ZAXComQOVArc1Tgt::AddSecondArcTransitions(ZAXDialogState* secCurve, ZAXDialogState* secCorner) {
  const auto isCurveUnderPointer = [this] { return _secCurveAgent->GetValuationState() == ZAXValuationState::Hovered; };
  const auto followCurve = [this] {
    ShowCorner(_secCurveAgent->GetElementValue<ZAXI2DCurve>(), FootOfPick(*_secCurveAgent), _run.radii[kSecond].fixed);
  };
  const auto isIndicated = [this] { return _secCurvePointAgent->IsIndicated() || IsLastModifiedAgent(_secCurveAgent); };
  // A curve picked where no corner of the fixed radius joins it.
  const auto isCornerMissing = [this] {
    return IsLastModifiedAgent(_secCurveAgent) && _run.cornerCurve != _secCurveAgent->GetElementValue<ZAXI2DCurve>();
  };
  const auto isRadiusFixed = [this] { return _run.radii[kSecond].fixed.has_value(); };
  const auto isAnyRadiusTyped = [this] { return CheckRadius(kSecond, [](double) { return true; }); };
  const auto isRadiusShown = [this] {
    return CheckRadius(kSecond, [this](double value) { return ShowSecRadius(value); });
  };
  const auto create = Action(&Self::CreateSecondArc);

  // Without a first arc there is nothing to go on from.
  AddTransition(secCurve, kEnd, [this] { return _run.firstArc.IsNull(); });
  AddTransition(secCurve, secCurve, _secCurvePointAgent->WhenMoving(), Action(&Self::FollowSecCurvePoint));
  AddTransition(secCurve, secCurve, isCurveUnderPointer, followCurve);
  AddTransition(secCurve, secCurve, isAnyRadiusTyped, Step([this] { SetRadius(kSecond); }));
  AddTransition(secCurve, secCurve, AndCondition(isRadiusFixed, isCornerMissing),
                [this] { _secCurveAgent->InitializeAcquisition(); });
  AddTransition(secCurve, kEnd, AndCondition(isRadiusFixed, isIndicated), create);
  AddTransition(secCurve, secCorner, isIndicated, Step(Action(&Self::SelectSecCurve)));
  AddTransition(secCorner, secCorner, Condition(&Self::IsPointIndicMoving), Action(&Self::UpdateSecCornerArc));
  AddTransition(secCorner, kEnd, isRadiusShown, create);
  AddTransition(secCorner, kEnd, Condition(&Self::IsLastNotificationActivate), create);
}

bool ZAXComQOVArc1Tgt::CheckSecCurvePoint() const {
  TangentArcPreview fromEnd = _run.arcs[kSecond];
  fromEnd.RestartAt(_run.firstArcEnd->GetPosition());
  return fromEnd.CanEndAt(*_secCurvePointAgent->GetProjectedPos(), _run.radii[kSecond].fixed);
}

void ZAXComQOVArc1Tgt::FollowSecCurvePoint() {
  TangentArcPreview& preview = _run.arcs[kSecond];
  const ZAXMathPoint2D end = *_secCurvePointAgent->GetProjectedPos();
  const std::optional<double> radius = _run.radii[kSecond].fixed;
  preview.RestartAt(_run.firstArcEnd->GetPosition());
  if (radius ? preview.FollowEnd(end, *radius) : preview.FollowEnd(end)) _run.cornerCurve = nullptr;
  ShowJunction();
}

// Or the free end point.
void ZAXComQOVArc1Tgt::SelectSecCurve() {
  if (IsLastModifiedAgent(_secCurveAgent)) {
    _run.secCurve = _secCurveAgent->GetElementValue<ZAXI2DCurve>();
    _run.cornerPosition = FootOfPick(*_secCurveAgent);
    _secCurveAgent->InitializeAcquisition();
  } else {
    FollowSecCurvePoint();
    _run.arcs[kSecond].SettleEnd(*_secCurvePointAgent->GetProjectedPos());
  }
}

bool ZAXComQOVArc1Tgt::ShowCorner(const ZAXI2DCurve_var& curve, ZAXMathPoint2D position, std::optional<double> radius) {
  RestoreFirstArcEnd();
  const bool isShown = _run.arcs[kSecond].MakeCorner(curve, position, radius);
  if (isShown) _run.cornerCurve = curve;
  ShowJunction();
  return isShown;
}

void ZAXComQOVArc1Tgt::UpdateSecCornerArc() {
  const ZAXMathPoint2D position = *_elementAgent->Get2DCoord();
  if (_run.secCurve) {
    _run.cornerPosition = position;
    ShowCorner(_run.secCurve, position, std::nullopt);
  } else {
    _run.firstArc->GetOrCreateCenterPoint();
    _run.arcs[kSecond].PassThrough(position);
    ShowJunction();
  }
}

bool ZAXComQOVArc1Tgt::ShowSecRadius(double radius) {
  if (_run.secCurve) return ShowCorner(_run.secCurve, _run.cornerPosition, radius);
  TangentArcPreview& preview = _run.arcs[kSecond];
  return preview.FollowEnd(*preview.GetEnd(), radius);
}

void ZAXComQOVArc1Tgt::ShowJunction() {
  if (const auto second = _run.arcs[kSecond].GetArc()) {
    _run.firstArc->SetEndPoint(second->GetStartPoint(), ZAXReplacedPoint::Keep);
  }
  ShowRadii();
}

void ZAXComQOVArc1Tgt::RestoreFirstArcEnd() { _run.firstArc->SetEndPoint(_run.firstArcEnd, ZAXReplacedPoint::Keep); }

// The second arc stays as it shows, without trim or constraints. Where its start has slid along the first arc, it no
// longer meets that, whose end goes back.
void ZAXComQOVArc1Tgt::LeaveSecondCorner() {
  RestoreFirstArcEnd();
  _run.arcs[kSecond].Release();
}

void ZAXComQOVArc1Tgt::CreateSecondArc() {
  RestoreFirstArcEnd();
  const ZAXI2DCircle_var arc = _run.arcs[kSecond].Release();
  Complete(kSecond, arc);
  if (!arc) return;

  JoinArcs(arc);
  const ZAXI2DCurve_var& other = _run.cornerCurve;
  if (other) {
    const auto trim = _secCornerNoTrimCheck->GetState() ? ZAXCornerTrim::None : ZAXCornerTrim::Trim;
    ZAXSkmRelimitation::RelimitCorner(arc, {_run.firstArc, ZAXCornerTrim::None}, {other, trim}, AreRelationsEnabled());
    AddToCommonFixTogether(_run.firstArc, other, arc);
  } else {
    AddToFixTogether(_run.firstArc, arc);
  }
  if (!AreRelationsEnabled()) return;
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, arc, _run.firstArc);
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, arc);
  if (other) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, arc, other);
}

// Has the two arcs share the junction. A former end that something else still needs stays on the first arc's circle.
void ZAXComQOVArc1Tgt::JoinArcs(const ZAXI2DCircle_var& second) {
  const ZAXI2DPoint_var& former = _run.firstArcEnd;
  if (Distance(former->GetPosition(), second->GetStartPosition()) <= ZAXZuvevuduZUTolerance::GetResolution()) {
    second->SetStartPoint(former);
    return;
  }
  _run.firstArc->SetEndPoint(second->GetStartPoint());
  if (!former.IsNull()) ConstrainIfEnabled(Cst::Coincident, former, _run.firstArc);
}
