/*
 * Draws a line normal to a curve, either from the curve to a free end or from a free point to the
 * curve, through one of two dialog graphs that a flag selects. Conditions take in the clicks,
 * actions move a rubber line through ModifyLine, and EndLine settles the ends, constrains the line
 * and solves the sketch. _startCoord links the steps: it holds the place on the curve when that
 * comes first, and the free point otherwise. Only the newer graph with the curve first fixes the
 * foot at the pick; elsewhere it is computed at the end.
 */
#include "ZAXCom2DLineNormalToCrvAdapter.h"

#include "ZAXSkuCom2DServices.h"
#include "creation/Normals.h"
#include "host/settings.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
constexpr char kMessageOwner[] = "ZAXCom2DLineNormalToCurve";

bool IsNewerGraph() { return ZAXSkuFLAGS::QOV_NEW_LINE_NORMAL; }

}  // namespace

ZAXCom2DLineNormalToCrvAdapter::ZAXCom2DLineNormalToCrvAdapter()
    : Super("ZAXCom2DLineNormalToCurveImpl", Agent::OwnsPalette | Agent::KeepsFeedback | Agent::GlobalUndo) {}

void ZAXCom2DLineNormalToCrvAdapter::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!_sketch) {
    return ZAXSysLogError(">> FATAL ERROR : ZAXCom2DLineNormalToCrvAdapter::BuildGraph bad init for this command\n");
  }
  ZAXSktEditorToolbox::EmptySO();
  _curveFirstCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckLineNormalToCurve", "LineNormalToCurveMode"});
  _symmetricCheck = MakePaletteAgent<ZAXSktCheckAgent>({"_CheckSymLineNormalToCurve", "Sym"});
  _startPointAssistant = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltStartPt", "Pt1Agt", Agent::TrackingPoint});
  _curveAgent = CreateCurveSelectionAgent("SelAgt");
  IsNewerGraph() ? BuildNewerGraph() : BuildOlderGraph();
}

// The order can be chosen only at the start, and the foot follows the free end.
void ZAXCom2DLineNormalToCrvAdapter::BuildOlderGraph() {
  _freeEndAssistant = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltEndPt", "Pt2Agt", Agent::TrackingPoint});
  // Keeps a line without length from being accepted as the free end.
  _freeEndAssistant->SetFilter([this] { return IsAwayFromStart(*_freeEndAssistant->GetProjectedPos()); });

  auto* freePoint = GetInitialState("state1", {_startPointAssistant, _curveFirstCheck});
  auto* curveLast = AddDialogState("state2", {_curveAgent});
  auto* curveFirst = AddDialogState("state3", {_curveAgent});
  auto* freeEnd = AddDialogState("state4", {_freeEndAssistant});

  AddTransition(freePoint, curveLast, IsOutputSetCondition(_startPointAssistant), Action(&Self::SelectionFirstPt));
  AddTransition(freePoint, curveFirst, IsOutputSetCondition(_curveFirstCheck),
                Action(nullptr, &Self::ToggleCurveFirst, &Self::ToggleCurveFirst));
  AddTransition(curveLast, kEnd, Condition(&Self::OnUserValidation), [this] { EndLine({}); });
  AddTransition(curveLast, curveLast, Condition(&Self::OnMoveSecondPt), [this] {
    ModifyLine({_startCoord, *_curveAgent->Get2DCoord()});
  });
  AddTransition(curveFirst, freeEnd, Condition(&Self::OnUserValidation), Action(&Self::ModifyPt));
  // The rubber line leaves from the picked place and need not be normal yet; EndLine moves that
  // end to the true foot.
  AddTransition(freeEnd, freeEnd, _freeEndAssistant->WhenMoving(), [this] {
    ModifyLine({_startCoord, *_freeEndAssistant->GetProjectedPos()});
  });
  AddTransition(freeEnd, kEnd, IsOutputSetCondition(_freeEndAssistant), [this] { EndLine({}); });
}

// The order can be changed at any step, and the free end follows the foot.
void ZAXCom2DLineNormalToCrvAdapter::BuildNewerGraph() {
  // Starts with the options that EndLine stored after the last line.
  _curveFirstCheck->SetState(_SelCurveBeforeOption);
  _symmetricCheck->SetState(_SymmetricOption);
  _sktLine = Make<ZAXSktLine>();
  _freeEndAssistant = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltLine", "Pt2Agt", Agent::TrackingPoint}, _sktLine);
  _lengthValue = MakePaletteAgent<ZAX2DDimension>({"Length", "Length"}, ZAXQuantity::Length);

  // This is the initial state even when the remembered order puts the point first; the
  // unconditional-looking transition to freePoint below then leaves it at once.
  auto* curveFirst = GetInitialState("state2b", {_curveAgent, _curveFirstCheck, _symmetricCheck});
  auto* freeEnd = AddDialogState("state4", {_lengthValue, _freeEndAssistant, _curveFirstCheck, _symmetricCheck});
  auto* freePoint = AddDialogState("state1", {_startPointAssistant, _curveFirstCheck});
  auto* curveLast = AddDialogState("state3", {_curveAgent, _curveFirstCheck});
  // Needs the foot and the normal, which OnSelectCurve sets on the transition into this state.
  freeEnd->SetEnterAction(Action(&Self::HoldOnNormal));

  const auto orderChanged = IsOutputSetCondition(_curveFirstCheck);
  const auto restart = Action(&Self::OnCheckAgt, &Self::ToggleCurveFirst, &Self::ToggleCurveFirst);
  // Changing the order begins again in the first state of the other order: from the curve-first
  // states to freePoint, from the point-first states to curveFirst.
  for (auto* state : {curveFirst, freeEnd}) AddTransition(state, freePoint, orderChanged, restart);
  for (auto* state : {freePoint, curveLast}) AddTransition(state, curveFirst, orderChanged, restart);

  AddTransition(curveFirst, freePoint, NotCondition(Condition(&Self::IsCurveBeforeMode)));
  // The condition is not a mere test: it stores _curve and _pickedPoint, which OnSelectCurve then
  // reads.
  AddTransition(curveFirst, freeEnd, Condition(&Self::OnUserValidPtCrv), Action(&Self::OnSelectCurve));
  AddTransition(freeEnd, freeEnd, _freeEndAssistant->WhenMoving(), Action(&Self::RubberEndLine));
  AddTransition(freeEnd, kEnd, IsOutputSetCondition(_freeEndAssistant), [this] { EndLine({}); });
  // A typed length ends the command without a click for the free end.
  AddTransition(freeEnd, kEnd, Condition(&Self::IsValidDimension), [this] { EndLine(_lengthValue->GetValue()); });

  AddTransition(freePoint, curveLast, IsOutputSetCondition(_startPointAssistant), Action(&Self::SelectionFirstPt));
  AddTransition(curveLast, kEnd, Condition(&Self::OnUserValidation), [this] { EndLine({}); });
  AddTransition(curveLast, curveLast, Condition(&Self::OnMoveSecondPt), [this] {
    ModifyLine({_startCoord, *_curveAgent->Get2DCoord()});
  });
}

void ZAXCom2DLineNormalToCrvAdapter::Cancel(ZAXCancelKind kind) {
  // Going back one state only undoes that step; any other cancel solves the sketch again.
  if (QOV_IsAStateCancelNotif(kind)) return ExecuteUndoAtEnd();
  if (_sketch) _sketch->Solve();
}

ZAXStatus ZAXCom2DLineNormalToCrvAdapter::SetShowMode(const ZAXBaseUnknown_var& object, bool shown) {
  const auto properties = object.As<ZAXIVisProperties>();
  // An object that has no visual properties cannot be hidden, which is reported and otherwise has
  // no effect.
  if (!properties) return E_INVALIDARG;
  properties->SetShown(shown);
  return S_OK;
}

// Only this order has a condition, OnUserValidPtCrv, that knows what to do with a picked point.
bool ZAXCom2DLineNormalToCrvAdapter::TakesPoints() const { return IsNewerGraph() && IsCurveBeforeMode(); }

bool ZAXCom2DLineNormalToCrvAdapter::IsValidDimension() const {
  // Zero and negative lengths do not end the line.
  return IsLastModifiedAgent(_lengthValue) && _lengthValue->GetValue() > kResolution;
}

bool ZAXCom2DLineNormalToCrvAdapter::IsAwayFromStart(ZAXMathPoint2D position) const {
  return Distance(position, _startCoord) > kResolution;
}

// A click on nothing leaves the agent valued, so only the event in hand counts.
ZAXBaseUnknown_var ZAXCom2DLineNormalToCrvAdapter::GetClickedElement() const {
  const bool clicked =
      IsLastModifiedAgent(_curveAgent) && _curveAgent->GetValuationState() == ZAXValuationState::Valued;
  return clicked ? _curveAgent->GetElementValue() : nullptr;
}

bool ZAXCom2DLineNormalToCrvAdapter::OnMoveSecondPt() const {
  // Without a coordinate the distance is taken from _startCoord to itself, so the answer is false.
  return IsLastModifiedAgent(_curveAgent) && IsAwayFromStart(_curveAgent->Get2DCoord().value_or(_startCoord));
}

bool ZAXCom2DLineNormalToCrvAdapter::OnUserValidPtCrv() {
  const auto element = GetClickedElement();
  if (const auto point = element.As<ZAXI2DPoint>()) return TakePoint(point);
  // Nothing clicked fails both tests, and the dialog stays in its state.
  return element.Is<ZAXI2DCurve>() && TakeCurve(element.As<ZAXI2DCurve>());
}

bool ZAXCom2DLineNormalToCrvAdapter::TakeCurve(const ZAXI2DCurve_var& curve) {
  // With a point picked earlier, the curve serves only if its normal passes through that point.
  const bool isValid = !_pickedPoint || NormalThrough(curve, _pickedPoint->GetPosition());
  // The warning compares with the old _curve, so it must come before the assignment. Clicking the
  // same curve again does not repeat it. A curve that does not fit is stored all the same, but the
  // dialog does not go on.
  if (!isValid && curve != _curve) ZAXSkuCom2DServices::Warn(kMessageOwner, "InvalidPoint");
  if (curve != _curve) SetUndoably(_curve, curve);
  return isValid;
}

// A point of no curve, or of several, waits for the curve to be picked.
bool ZAXCom2DLineNormalToCrvAdapter::TakePoint(const ZAXI2DPoint_var& point) {
  // Must be worked out before _pickedPoint changes, or no warning would follow.
  const bool isNew = point != _pickedPoint;
  if (isNew) SetUndoably(_pickedPoint, point);
  const auto curves = _sketch->GetCurvesAt(point, ZAXIncidence::Connected);
  // With exactly one curve at the point, a single click settles both point and curve.
  if (curves.Size() == 1) return TakeCurve(curves.front());
  if (isNew) ZAXSkuCom2DServices::Warn(kMessageOwner, curves.empty() ? "CurveNotFound" : "SeveralCurves");
  return false;
}

void ZAXCom2DLineNormalToCrvAdapter::OnCheckAgt() {
  for (const auto& agent : Agents{_curveFirstCheck, _curveAgent, _startPointAssistant, _freeEndAssistant}) {
    // Clears what the agents hold, so that an earlier pick does not carry over into the other
    // order.
    agent->InitializeAcquisition();
  }
  ZAXSktEditorToolbox::EmptySO();
  ZAXSkmRestrictedServices::Delete(_line);
}

void ZAXCom2DLineNormalToCrvAdapter::SelectionFirstPt() {
  SetUndoably(_startCoord, *_startPointAssistant->GetProjectedPos());
}

// The pick stands in for the foot until the free end is known.
void ZAXCom2DLineNormalToCrvAdapter::ModifyPt() {
  SetUndoably(_curve, _curveAgent->GetElementValue<ZAXI2DCurve>());
  SetUndoably(_startCoord, _curveAgent->Get2DCoord().value_or(ZAXMathO2D));
}

void ZAXCom2DLineNormalToCrvAdapter::OnSelectCurve() {
  // A picked point takes precedence over the place of the click, so the foot is found from it and
  // not from where the curve was hit.
  const auto normal = NormalNear(_curve, _pickedPoint ? _pickedPoint->GetPosition() : *_curveAgent->Get2DCoord());
  SetUndoably(_startCoord, normal.origin);
  SetUndoably(_footNormal, normal.direction);
}

void ZAXCom2DLineNormalToCrvAdapter::HoldOnNormal() {
  _sktLine->SetStartPoint(_startCoord);
  // Locks the assistant to the normal through the foot, so the free end can move only along it.
  _freeEndAssistant->AddLockCst(ZAXSktConstraint::Perpendicular(_curve, {_startCoord, _footNormal}));
}

void ZAXCom2DLineNormalToCrvAdapter::RubberEndLine() {
  // With the pointer at the foot the line shrinks to that point instead of keeping its former
  // length.
  const Ends ends = GetEndsOnNormal(_freeEndAssistant->GetProjectedPos(), {}).value_or(Ends{_startCoord, _startCoord});
  ModifyLine(ends);
  // Shows the whole length: with the foot at 0 and the pointer at 10, a symmetric line shows 20.
  _lengthValue->SetValue(Distance(ends.start, ends.end));
}

void ZAXCom2DLineNormalToCrvAdapter::ModifyLine(const Ends& ends) {
  // The line is made once, undoably, and later calls only move its ends. It is also made anew
  // after OnCheckAgt has deleted it.
  if (_line.IsNull()) {
    SetUndoably(_line, _sketch->CreateLine(ends.start, ends.end));
    // Unpickable while it follows the pointer, so that it does not get in the way of the elements
    // below.
    return SetLinePickMode(false);
  }
  _line->PlaceStartPoint(ends.start);
  _line->PlaceEndPoint(ends.end);
}

void ZAXCom2DLineNormalToCrvAdapter::SetLinePickMode(bool pickable) const {
  ZAXSktEditorToolbox::ChangePickMode(_line, pickable);
  for (const auto& point : _line->GetPoints()) ZAXSktEditorToolbox::ChangePickMode(point, pickable);
}

void ZAXCom2DLineNormalToCrvAdapter::EndLine(std::optional<double> typedLength) {
  // Without a line the pointer has not moved since the curve was picked, and only a length typed along the normal can
  // make one.
  const bool hasMoved = !_line.IsNull();
  if (!hasMoved && !(typedLength && IsNewerGraph() && IsCurveBeforeMode())) return;
  // In this order no earlier step has stored the curve.
  if (!IsCurveBeforeMode()) _curve = _curveAgent->GetElementValue<ZAXI2DCurve>();
  // Without a move the pointer is left out, so that the typed length runs along _footNormal.
  const auto ends = IsNewerGraph() && IsCurveBeforeMode()
                        ? GetEndsOnNormal(hasMoved ? _freeEndAssistant->GetProjectedPos() : std::nullopt, typedLength)
                        : GetEndsAtFoot();
  if (!ends) {
    // Only a line that was already being drawn can get here, since a typed length gives ends in
    // any case.
    ZAXSkmRestrictedServices::Delete(_line);
    return;
  }

  // Creates the line if only a length was typed. The ends must be final before the constraints,
  // which are placed by position.
  ModifyLine(*ends);
  SetLinePickMode(true);
  ConstrainLine();
  if (typedLength) ConstrainIfEnabled(Cst::Length, _line);
  // Only the free end takes what its assistant found under the pointer; the other end belongs to
  // the curve.
  if (IsCurveBeforeMode()) {
    _freeEndAssistant->ConstrainPoint(_line->GetEndPoint());
  } else {
    _startPointAssistant->ConstrainPoint(_line->GetStartPoint());
  }
  _sketch->Solve({_curve});

  if (!IsNewerGraph()) return;
  ZAXSktEditorToolbox::PutElemInSO(_line);
  _SelCurveBeforeOption = IsCurveBeforeMode();
  _SymmetricOption = _symmetricCheck->GetState();
}

// From the foot that was fixed at the pick, towards the pointer; a typed length without one goes to the right of the
// curve. None when the line would have no length.
auto ZAXCom2DLineNormalToCrvAdapter::GetEndsOnNormal(std::optional<ZAXMathPoint2D> pointerPos,
                                                     std::optional<double> typedLength) const -> std::optional<Ends> {
  const ZAXMathPoint2D foot = _startCoord;
  const ZAXMathPoint2D pointer = pointerPos.value_or(foot);
  if (!typedLength) {
    if (!IsAwayFromStart(pointer)) return std::nullopt;
    // The pointer is one end and its mirror image the other: foot (0,0) and pointer (0,3) give
    // (0,-3) to (0,3).
    return Ends{IsSymmetric() ? foot - (pointer - foot) : foot, pointer};
  }
  // The pointer gives only the direction. A length of 10 towards (0,3) gives a span of (0,10), and
  // symmetric ends (0,5) and (0,-5), so the typed value is the whole length.
  const ZAXMathVector2D span = (IsAwayFromStart(pointer) ? Unit(pointer - foot) : _footNormal) * *typedLength;
  return IsSymmetric() ? Ends{foot + span / 2, foot - span / 2} : Ends{foot, foot + span};
}

// The end that the rubber band has on the curve goes to the true foot. None without one, or without a length.
auto ZAXCom2DLineNormalToCrvAdapter::GetEndsAtFoot() const -> std::optional<Ends> {
  const bool startsOnCurve = IsCurveBeforeMode();
  const ZAXMathPoint2D free = startsOnCurve ? *_freeEndAssistant->GetProjectedPos() : _startCoord;
  const ZAXMathPoint2D pick = startsOnCurve ? _startCoord : _curveAgent->Get2DCoord().value_or(free);
  // The pick goes along because several normals may pass through one point: from (8,0), a circle
  // of radius 5 about the origin has feet (5,0) and (-5,0).
  const auto foot = ComputeNormalFoot(_curve, free, pick);
  if (!foot || Distance(*foot, free) <= kResolution) return std::nullopt;
  return startsOnCurve ? Ends{*foot, free} : Ends{free, *foot};
}

// The point where the line meets the curve. The middle of a symmetric line gets one only to be constrained.
ZAXI2DPoint_var ZAXCom2DLineNormalToCrvAdapter::ProvideFoot() {
  if (!IsCurveBeforeMode()) return _line->GetEndPoint();
  if (_pickedPoint && !IsAwayFromStart(_pickedPoint->GetPosition())) {
    // The line takes over the picked point as its own start, so the two share one point instead of
    // lying on top of each other.
    if (!IsSymmetric()) _line->SetStartPoint(_pickedPoint);
    return _pickedPoint;
  }
  if (!IsSymmetric()) return _line->GetStartPoint();
  // Null is possible only without relations in this case, where the foot would have no use.
  return AreRelationsEnabled() ? _sketch->CreatePoint(_startCoord) : nullptr;
}

// The older graph keeps the line normal even when the user wants no relations.
void ZAXCom2DLineNormalToCrvAdapter::ConstrainLine() {
  // Comes before the test for relations, because it may attach the line to the picked point, which
  // is wanted either way.
  const auto foot = ProvideFoot();
  if (IsNewerGraph() && !AreRelationsEnabled()) return;

  const auto incidence = ConstrainIfEnabled(Cst::Coincident, foot, {_curve, foot->GetPosition()});
  // The picked point may lie on the normal but off the curve. It is then held on the line, not
  // used as the foot.
  if (IsCurveBeforeMode() && _pickedPoint && _pickedPoint != foot) {
    ConstrainIfEnabled(Cst::Coincident, _pickedPoint, _line);
  }
  if (TakesNormalConstraint(_curve)) {
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Perpendicular, _line, _curve);
  } else {
    // The incidence goes along so that the hidden tangent is tied to it as well; it may be null
    // when relations are off.
    ConstrainThroughHiddenTangent(_line, _curve, foot, incidence);
  }
  if (IsSymmetric()) {
    ConstrainIfEnabled(Cst::Coincident, _line, foot);
    // Keeps both halves equal when the length changes later.
    ConstrainIfEnabled(Cst::Midpoint, _line, foot);
  }
}
