/*
 * Builds the dialog graph that previews a joint between two curves, keeps the preview in step with
 * the pointer or a typed value, and commits it. A picked pair passes through TakePair into the
 * joint list, Rubber then makes or updates its preview, and a click or a typed value ends in
 * Validate, which trims, constrains or deletes. Several joints at once go through the
 * multi-selection path instead. The agents must exist before the states that show them, and the
 * current switch item decides, at commit time, what happens to each curve.
 */
#include "operations/ZAXComQOVContextual.h"

#include "foundation/Joining.h"
#include "foundation/LoadOptions.h"
#include "host/frame.h"
#include "host/settings.h"
#include "operations/Picks.h"

// Stops before any agent is made when the sketch operators cannot be initialised, so a caller that
// gets false has no agents or states to build on.
bool ZAXComQOVContextual::BuildAgents(const ZAXString& valueResource, bool offersDefaultRadius) {
  if (!InitSketchOperators()) return false;
  _firstAgent = MakePickAgent("_ElementAgent1", Filter(&Self::FilterFirstElement));
  _firstAgent->SetElementType<ZAXI2DPoint>();
  // The second pick must differ from the first, which works because PickFirstElement has stored
  // _firstCurve before the second state is entered.
  _secondAgent = MakePickAgent("_ElementAgent2", [this] {
    return _sketch->Contains(_secondAgent->GetElementValue()) && _secondAgent->GetElementValue() != _firstCurve;
  });
  _pointsAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_PointsSet", .behavior = Agent::Pick | Agent::MultiPick});
  _pointsAgent->SetElementType<ZAXI2DPoint>();

  constexpr auto kFollows = Agent::Background | Agent::Pointer | Agent::ReportsMoves | Agent::Repeats;
  _elementAgent = MakeAgent<ZAXIndicationAgent>({.suffix = "_PointIndic", .behavior = kFollows});
  _valueAgent = MakePaletteAgent<ZAX2DDimension>({"Rad", valueResource, Agent::NoUndoStep}, ZAXQuantity::Length);
  // This has to come after _valueAgent is made, because SetDefaultRadius also writes to the value
  // field and sets its sensitivity.
  if (offersDefaultRadius) {
    _defaultRadiusAgent = MakePaletteAgent<ZAXSktCheckAgent>({"_DefaultRadiusAgt", "DefaultRadius", Agent::NoUndoStep});
    SetDefaultRadius(_lastDefaultRadius->has_value(), _lastDefaultRadius);
  }

  // The order of these names must match the Item enum and the table in WantedSide, since items are
  // numbered from 1: "Trim_El1" is 2 and "ConstrLine" is 5. The item added below under its flag
  // becomes 6.
  _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>(
      {"_SwitchBar", "SwitchBar", Agent::Option},
      std::vector<ZAXString>{"Trim_All", "Trim_El1", "No_Trim", "StdLine", "ConstrLine"});
  if (ZAXSkuFLAGS::QOV13_CORNER_LINE_BREAK) _switchAgent->AddItem("ConstrLineNoTrim");
  _switchAgent->SetCurrentItem(_lastItem);

  // Refusing the curve already crossed keeps a stroke from pairing a curve with itself.
  const auto isNewCurve = [this] {
    const auto curve = _stroke->GetPointer()->GetElementValue();
    return _sketch->Contains(curve) && curve != _crossedCurve;
  };
  _stroke.emplace(*this, ZAXAgentSetup{.suffix = "_pFreeHandIndicAgent", .behavior = Agent::Highlights}, isNewCurve,
                  _lastFreeHand);

  const auto check = ZAXSkuFLAGS::QOV_SKU_POWER_CORNER ? _stroke->GetCheck() : nullptr;
  _firstState = AddDialogState("FirstElem", {_firstAgent, check, _switchAgent, _pointsAgent});
  _secondState = AddDialogState("SecondElem", {_secondAgent, check, _switchAgent});
  return true;
}

Owned<ZAXIndicatePathElement> ZAXComQOVContextual::MakePickAgent(const ZAXString& suffix, ZAXStateCondition filter) {
  auto agent = MakeAgent<ZAXIndicatePathElement>({.suffix = suffix, .behavior = Agent::Pick});
  agent->SetElementType<ZAXI2DCurve>();
  agent->SetFilter(std::move(filter));
  AddCSOClient(agent);
  return agent;
}

// Call this once for each way of giving values, after BuildAgents. Each call makes its own pair of
// states, and the three conditions that lead in from picks or points are joined with `applies`, so
// that the way in force decides which pair is entered.
auto ZAXComQOVContextual::AddStates(const ZAXString& rubberName, const ZAXString& selectionName, const Agents& fields,
                                    ZAXStateCondition applies, ZAXStateCondition isTyped) -> States {
  const States states{AddDialogState(rubberName), AddDialogState(selectionName)};
  const auto when = [&](ZAXStateCondition condition) { return AndCondition(applies, std::move(condition)); };
  const auto isPointPicked = [this] {
    return _firstAgent->IsOutputSet() && _firstAgent->GetElementValue<ZAXI2DPoint>();
  };

  AddTransition(GetInitialState(""), states.selection, when(IsOutputSetCondition(_pointsAgent)),
                Action(&Self::EnterSelection));
  AddTransition(_firstState, states.selection, when(Condition(&Self::AnalyseMultiSelection)),
                Action(&Self::EnterSelection));
  // A picked point already yields both curves, so this goes straight to the rubber state and skips
  // the second pick.
  AddTransition(_firstState, states.rubber, when(isPointPicked), Action(&Self::PickFirstElement));
  AddTransition(_secondState, states.rubber, when(IsOutputSetCondition(_secondAgent)),
                Action(&Self::PickSecondElement));

  AddTransition(states.rubber, kEnd, Condition(&Self::AreCurvesSuperimposed), Action(&Self::ShowSuperImposedWarning));
  AddTransition(states.rubber, kEnd, isTyped, Action(&Self::ValidateByValue));
  AddTransition(states.selection, kEnd, isTyped, Action(&Self::CommitMultiSelection));
  AddTransition(states.selection, kEnd, Condition(&Self::ConfirmDefaultRadius), Action(&Self::CommitMultiSelection));
  for (auto* state : {states.rubber, states.selection}) {
    state->AddDialogAgent(_elementAgent);
    state->AddDialogAgent(_switchAgent);
    for (const auto& field : fields) state->AddDialogAgent(field);
    AddTransition(state, kEnd, Condition(&Self::IsLastNotificationActivate), Action(&Self::ValidateByClick));
    AddTransition(state, state, IsLastModifiedAgentCondition(_elementAgent), Action(&Self::Rubber));
    AddTransition(state, state, IsLastModifiedAgentCondition(_defaultRadiusAgent), Action(&Self::ToggleDefaultRadius));
  }
  return states;
}

std::array<ZAXDialogState*, 3> ZAXComQOVContextual::CompleteGraph(const Agents& fields) {
  AddTransition(GetInitialState(""), _firstState);
  AddTransition(_firstState, _secondState, IsOutputSetCondition(_firstAgent), Action(&Self::PickFirstElement));
  ReadPreselection();
  AddCallback(CurrentSelection().changed, [this] { OfferSelection(); });
  return AddFreeHandStates(fields);
}

// Previews are real elements, so a cancel needs the undo only while at least one exists. The
// free-hand mode is noted here as well as in CancelCleanup.
bool ZAXComQOVContextual::IsUndoAtCancelNecessary() const {
  _lastFreeHand = IsFreeHandModeOn();
  return HasPreview();
}

// Saves the switch item and the free-hand mode, which BuildAgents reads back when the command is
// next started.
void ZAXComQOVContextual::CancelCleanup(ZAXCancelKind) {
  _stroke->Reset();
  _lastItem = _switchAgent->GetCurrentItem();
  _lastFreeHand = IsFreeHandModeOn();
}

// A point passes only if a pair of curves can be found at it, and PickFirstElement relies on that
// when it takes the pair without a test.
bool ZAXComQOVContextual::FilterFirstElement() const {
  if (!_sketch->Contains(_firstAgent->GetElementValue())) return false;
  if (const auto point = _firstAgent->GetElementValue<ZAXI2DPoint>()) return GetPairAtPoint(point).has_value();
  // A click on a point of many curves means none of them in particular.
  const auto& hovered = _firstAgent->GetHoveredPath();
  const auto point = hovered ? hovered->GetLeaf<ZAXI2DPoint>() : nullptr;
  // Two curves meeting at the hovered point are still accepted, while a third makes the click
  // ambiguous and refuses it.
  return !_sketch->Contains(point) || GetCurvesAtPoint(point).size() <= 2;
}

// A curve is kept with its pick position until the second one arrives, whereas a point completes
// the pair at once. The agent is reset last, because its value and pick position are read first.
void ZAXComQOVContextual::PickFirstElement() {
  _firstCurve = _firstAgent->GetElementValue<ZAXI2DCurve>();
  if (_firstCurve) {
    _firstPick = PickPositionOf(*_firstAgent);
  } else {
    TakePair(*GetPairAtPoint(_firstAgent->GetElementValue<ZAXI2DPoint>()));
  }
  _firstAgent->InitializeAcquisition();
}

void ZAXComQOVContextual::PickSecondElement() {
  TakePair(GetPickedPair(_firstCurve, _firstPick, _secondAgent->GetElementValue<ZAXI2DCurve>(),
                         PickPositionOf(*_secondAgent)));
  _secondAgent->InitializeAcquisition();
}

// Replaces all joints with this one, which has no preview yet. Undoing the pick offers the line
// items again, since ComputePickRecord may have withdrawn them, and redoing it computes the record
// afresh.
void ZAXComQOVContextual::TakePair(const CurvePair& pair) {
  _joints = {{pair}};
  ComputePickRecord(pair);
  AddToUndoStep([this] { OfferLinesToCrossing(true); }, [this, pair] { ComputePickRecord(pair); });
}

// Intersects the unlimited supports first, so curves that would meet only when extended still
// count as crossing. An empty record means there is no crossing to draw lines to.
void ZAXComQOVContextual::ComputePickRecord(const CurvePair& pair) {
  _pickRecord = _sketch->Intersect(pair.first, pair.second, ZAXCurveExtent::Support);
  if (TestPickRecord()) {
    // Of curves on one support, what counts is the stretch that they really share.
    auto shared = _sketch->Intersect(pair.first, pair.second, ZAXCurveExtent::Limits);
    if (!shared.empty() && shared.front().kind == ZAXIntersectionKind::OverlapStart) _pickRecord = std::move(shared);
  }
  if (!_pickRecord.empty()) return;
  OfferLinesToCrossing(false);
  // An item that has just been withdrawn must not stay current, so 4 or 5 falls back to 1, and the
  // remembered item changes with it.
  if (const int item = _switchAgent->GetCurrentItem(); item == kStandardLine || item == kConstructionLine) {
    _switchAgent->SetCurrentItem(_lastItem = kTrimAll);
  }
}

void ZAXComQOVContextual::OfferLinesToCrossing(bool offered) {
  for (const int item : {kStandardLine, kConstructionLine}) _switchAgent->SetItemSensitivity(item, offered);
}

bool ZAXComQOVContextual::HasPreview() const {
  return std::ranges::any_of(_joints, [](const Joint& joint) { return !joint.preview.IsNull(); });
}

// The length check comes first, so curves that fail it leave an existing preview as it was. An
// existing preview is updated in place, and a new one is created only when there is none.
bool ZAXComQOVContextual::Reshape(Joint& joint, const Wish& wish) {
  if (!CheckCurvesLength(joint.curves.first, joint.curves.second)) return false;
  if (!joint.preview.IsNull()) return UpdatePreview(joint.preview, joint.curves, wish);
  joint.preview = CreatePreview(joint.curves, wish);
  return bool(joint.preview);
}

void ZAXComQOVContextual::Rubber() {
  const auto cursor = _elementAgent->Get2DCoord();
  if (!cursor) return;
  // With several joints the previews follow the pointer only if the load option allows it, while a
  // single joint always tries to follow.
  if (_joints.size() > 1) {
    if (GetLoadOptions().previewMultiple) ShowValue(UpdateMultiPreviews(*cursor));
  } else if (Joint& joint = _joints.front(); Reshape(joint, {.point = cursor})) {
    ShowValue(Measure(joint.preview, joint.curves));
  }
}

void ZAXComQOVContextual::ShowValue(double value) {
  // Reads the field before it is overwritten, so that IsValueTyped can put this value back after
  // refusing a typed one. While a default radius is set, the field itself is left alone.
  if (_lastMultiValue > 0) _lastMultiValue = _valueAgent->GetValue();
  if (!_defaultRadius) _valueAgent->SetValue(value);
}

// A click can end the command only once there is a preview to commit.
bool ZAXComQOVContextual::IsLastNotificationActivate() const {
  return HasPreview() && Super::IsLastNotificationActivate();
}

bool ZAXComQOVContextual::IsValueTyped() {
  if (!IsLastModifiedAgent(_valueAgent)) return false;
  if (IsValidValue(_valueAgent->GetValue())) return true;
  ShowImpossibleWarning();
  _valueAgent->SetValue(_lastMultiValue);
  _valueAgent->InitializeAcquisition();
  return false;
}

// Item 2 reads entry 1 of the table, giving Trim for the first curve and None for the second. A
// curve that cannot be relimited gets None whatever the item is.
ZAXCornerSide ZAXComQOVContextual::WantedSide(const ZAXI2DCurve_var& curve, Curve which) const {
  using enum ZAXCornerTrim;
  const std::array byItem{
      Trim, which == Curve::First ? Trim : None, None, StandardLine, ConstructionLine, ConstructionLineNoTrim};
  return {curve, IsRelimitable(curve) ? byItem.at(_switchAgent->GetCurrentItem() - 1) : None};
}

// Turns the wish into a decision: MayRelimit can reduce it to None. A closed curve is used as it
// is, while another goes through MakeRelimitable, whose result may be a different curve that
// Validate must then swap in or drop.
ZAXCornerSide ZAXComQOVContextual::DecideSide(const ZAXI2DCurve_var& curve, Curve which) {
  const ZAXCornerTrim trim = WantedSide(curve, which).trim;
  if (trim == ZAXCornerTrim::None || !MayRelimit(curve, which)) return {curve, ZAXCornerTrim::None};
  return {curve->IsClosed() ? curve : MakeRelimitable(curve), trim};
}

auto ZAXComQOVContextual::Validate(Joint& joint, const Wish& wish) -> std::optional<Dimensions> {
  ZAXSktEditorToolbox::EmptySO();
  std::optional<Dimensions> dimensions;
  // Copied because ReplaceCurve below rewrites joint.curves, while the loop still needs the curves
  // as they were picked.
  const CurvePair picked = joint.curves;
  // A yes to a question changes constraints, so none is asked for a joint that cannot be.
  if ((!wish.value || Reshape(joint, wish)) &&
      ZAXSkmRelimitation::CanRelimitCorner(joint.preview, WantedSide(picked.first, Curve::First),
                                           WantedSide(picked.second, Curve::Second))) {
    const ZAXCornerSide first = DecideSide(picked.first, Curve::First);
    const ZAXCornerSide second = DecideSide(picked.second, Curve::Second);
    dimensions = Commit(joint.preview, first, second);
    for (const auto& [curve, side] : {std::pair(picked.first, first), std::pair(picked.second, second)}) {
      dimensions ? ReplaceCurve(curve, side.curve) : DropIfCopy(side.curve, curve);
    }
  }
  // Emptying the joint on success too means that HasPreview no longer counts an element that has
  // been committed.
  const auto preview = std::exchange(joint.preview, nullptr);
  if (!dimensions) {
    ZAXSkmRestrictedServices::Delete(preview);
  } else if (ZAXSkmRestrictedServices::GetFixTogetherFromGeom(preview)) {
    // The set leaves them nothing to drive.
    const auto [value, angle, secondLength] = std::exchange(*dimensions, {});
    // The exchange has left the result holding three null dimensions, so the caller still sees a
    // success but gets nothing to tie together.
    for (const auto& dimension : {value, angle, secondLength}) {
      if (dimension) dimension->SetMode(ZAXCstMode::Measured);
    }
  }
  return dimensions;
}

// For joints A-B and B-C, trimming B at the first may yield a new arc; the second joint must then
// refer to that arc and not to B.
void ZAXComQOVContextual::ReplaceCurve(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& arc) {
  if (curve == arc) return;
  for (Joint& joint : _joints) {
    if (joint.curves.first == curve) joint.curves.first = arc;
    if (joint.curves.second == curve) joint.curves.second = arc;
  }
}

void ZAXComQOVContextual::ValidateByClick() {
  ZAXApplicationFrame::GetFrame()->SetBusyCursor();
  if (_joints.size() > 1) return CommitMultiSelection();
  // The empty wish commits the preview in its present shape, without reshaping it.
  if (!Validate(_joints.front(), {})) ShowImpossibleWarning();
}

void ZAXComQOVContextual::ValidateByValue() {
  if (!Validate(_joints.front(), {.value = _valueAgent->GetValue()})) ShowImpossibleWarning();
}

// Asks only when a default radius is set and points are selected. A refusal unchecks the box and
// reopens the value field, and the command stays in the selection state.
bool ZAXComQOVContextual::ConfirmDefaultRadius() {
  if (!_defaultRadius || !_pointsAgent->IsOutputSet()) return false;
  if (ZAXSkuCom2DServices::Ask("ZAXComQOVContextual", "ConfirmDefaultRadius")) return true;
  SetDefaultRadius(false, std::nullopt);
  return false;
}

// Needs _defaultRadiusAgent, so it may be called only when BuildAgents was asked to offer a
// default radius. A given radius fills and locks the value field, and none unlocks it with its
// value unchanged.
void ZAXComQOVContextual::SetDefaultRadius(bool checked, std::optional<double> radius) {
  _defaultRadiusAgent->SetState(checked);
  _defaultRadius = radius;
  _valueAgent->SetSensitivity(!radius);
  if (radius) _valueAgent->SetValue(*radius);
}

// Checking it fixes nothing yet: the next commit gives the radius.
void ZAXComQOVContextual::ToggleDefaultRadius() {
  // The agent already shows the new state here, so undo restores the opposite one together with
  // the former radius.
  const bool checked = _defaultRadiusAgent->GetState();
  const auto toggle = [=, this] { SetDefaultRadius(checked, std::nullopt); };
  AddToUndoStep([this, checked, former = _defaultRadius] { SetDefaultRadius(!checked, former); }, toggle);
  toggle();
}
