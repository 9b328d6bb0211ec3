/*
 * Runs a dialog in two states: the first gathers dimensions, the second shows them in a panel
 * where they are changed, restored or added to. An entry's index in _dimensions is also its row in
 * the panel, and the parameter callbacks and undo steps rely on that number. From StartEdition on,
 * HoldModel keeps the geometry from following the values; UpdateModel lets it go, for a preview
 * and at the end. Cancel does the closing work, and _validated tells it whether to keep the new
 * values or put the former ones back.
 */
#include "constraints/ZAXPanelCstMultiEdition.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch/OffsetUpdates.h"
#include "host/sketch/UseEdges.h"

// Edits the values and tolerances of several dimensions in one panel. The geometry waits for Preview or OK.
class ZAXComQOVCstMultiEdition : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVCstMultiEdition, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVCstMultiEdition)

  ZAXComQOVCstMultiEdition() : Super("ZAXComQOVCstMultiEditionImpl", Agent::GlobalUndo) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  void Initialize();
  void ConfigureBehavior();
  void PreselectConstraints();

  ZAXPathList KeepEditableDimensions(const ZAXPathList& paths) const;
  bool FilterConstraints();
  bool FilterAddedConstraint() const { return EditedDimension::IsEditable(_addAgent->GetElementValue(), _sketch); }

  void StartEdition();
  void AddConstraint();
  void Validate() { _validated = true; }
  void OnPreview();
  void OnRestore(void (EditedDimension::*restore)() const);
  void OnValueChanged(int row);
  void OnToleranceChanged(int row);

  void RecordInitialState(const ZAXBaseUnknown_var& dimension);
  void AppendRow(const ZAXBaseUnknown_var& dimension);
  void RemoveLastRow();
  void Change(const std::function<void()>& change);
  void Refresh();
  void HoldModel();
  void UpdateModel();

  ZAXISketch_var _sketch;
  // Grows and shrinks only at its end, since the callbacks have captured row numbers that must
  // stay valid.
  std::vector<EditedDimension> _dimensions;
  // Set by OK alone; while it is false, Cancel puts values and tolerances back.
  bool _validated = false;
  // True while the command itself changes parameters, so that their callbacks are turned away.
  bool _isChanging = false;

  Owned<ZAXPathElementAgent> _constraintAgent;
  Owned<ZAXPathElementAgent> _addAgent;
  Owned<ZAXDialogAgent> _okAgent;
  Owned<ZAXDialogAgent> _cancelAgent;
  Owned<ZAXDialogAgent> _closeAgent;
  Owned<ZAXPanelCstMultiEdition> _panel;
};

void ZAXComQOVCstMultiEdition::BuildGraph() {
  _sketch = GetSketch();
  // Without a sketch no state is built and no panel ever made, so Activate and Cancel return at
  // once.
  if (!_sketch) return;
  Initialize();

  auto* selection = GetInitialState("SelectionState", {_constraintAgent});
  auto* edition = AddDialogState("EditionState", {_okAgent, _cancelAgent, _closeAgent, _addAgent});
  const auto isGivenUp = OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent));

  AddTransition(selection, edition, IsOutputSetCondition(_constraintAgent), Action(&Self::StartEdition));
  // The transition leads back to its own state, so dimensions can be added one after another.
  AddTransition(edition, edition, IsOutputSetCondition(_addAgent), Action(&Self::AddConstraint));
  AddTransition(edition, GetCancelState(), isGivenUp, Action(&Self::ActCancel));
  AddTransition(edition, kEnd, IsOutputSetCondition(_okAgent), Action(&Self::Validate));

  ConfigureBehavior();
  PreselectConstraints();
}

void ZAXComQOVCstMultiEdition::Initialize() {
  _constraintAgent = MakeAgent<ZAXPathElementAgent>({"ConstraintAgent", {}, Agent::Pick | Agent::MultiPick});
  _addAgent = MakeAgent<ZAXPathElementAgent>({"ConstraintAddAgent", {}, Agent::Highlights});
  _okAgent = MakeAgent<ZAXDialogAgent>({"OK"});
  _cancelAgent = MakeAgent<ZAXDialogAgent>({"Cancel"});
  _closeAgent = MakeAgent<ZAXDialogAgent>({"Close"});
}

void ZAXComQOVCstMultiEdition::ConfigureBehavior() {
  for (auto* agent : {_constraintAgent.Get(), _addAgent.Get()}) {
    agent->SetElementType<ZAXIDimCst, ZAXI2DOffset>();
    AddCSOClient(agent);
  }
  _constraintAgent->SetFilter(Filter(&Self::FilterConstraints));
  _addAgent->SetFilter(Filter(&Self::FilterAddedConstraint));
}

// Those of the selection, or else all that the sketch has, the newest first. The selection reaches the constraint
// agent of itself: valued here instead, it would be left over for the add agent, which would then select the last of
// its dimensions in place of the first.
void ZAXComQOVCstMultiEdition::PreselectConstraints() {
  if (!KeepEditableDimensions(CurrentSelection().GetElements()).empty()) return;
  ZAXPathList paths;
  for (const auto& child : _sketch->GetAllChildren()) {
    if (EditedDimension::IsEditable(child, _sketch)) paths.push_back(ZAXSktEditorToolbox::BuildPath(child));
  }
  std::ranges::reverse(paths);
  // With nothing editable the agent stays without a value, and the command waits in its first
  // state for a pick.
  if (paths.empty()) return;
  _constraintAgent->SetListOfValues(paths);
  _constraintAgent->SetValuation();
}

void ZAXComQOVCstMultiEdition::Activate(ZAXActivation) {
  // The panel exists only from StartEdition to Cancel; an activation outside that span has nothing
  // to show.
  if (!_panel) return;
  _panel->SetVisibility(true);
  _panel->FillList();
}

void ZAXComQOVCstMultiEdition::Desactivate() {
  if (_panel) _panel->SetVisibility(false);
  // Losing its turn ends the command instead of suspending it.
  RequestDelayedDestruction();
}

void ZAXComQOVCstMultiEdition::Cancel(ZAXCancelKind kind) {
  // The panel also marks that an edition is open: a second call stops here, so nothing is restored
  // or updated twice.
  if (!_panel) return;
  _panel = nullptr;
  // Must come before the values are restored: a callback arriving later would reach
  // OnValueChanged, which uses the panel that has just gone.
  RemoveSubscriberCallbacks();
  for (const auto& dimension : _dimensions) {
    // After OK the new values and tolerances stay, but the colors go back in either case.
    if (!_validated) {
      dimension.RestoreValue();
      dimension.RestoreTolerance();
    }
    dimension.RestoreColor();
  }
  // Comes after the loop, so that the geometry follows the final values, restored or kept.
  UpdateModel();
  ZAXSktEditorToolbox::EmptySO();
  // The former values alone need not bring back what a preview has moved.
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
}

ZAXPathList ZAXComQOVCstMultiEdition::KeepEditableDimensions(const ZAXPathList& paths) const {
  ZAXPathList editable;
  std::ranges::copy_if(paths, std::back_inserter(editable),
                       [this](const auto& path) { return EditedDimension::IsEditable(path->GetLeaf(), _sketch); });
  return editable;
}

// Narrows a multiple pick to what can be edited and refuses it only when nothing is left: of five
// picked elements with two editable dimensions, those two go on.
bool ZAXComQOVCstMultiEdition::FilterConstraints() {
  _constraintAgent->SetListOfValues(KeepEditableDimensions(_constraintAgent->GetListOfValues()));
  return !_constraintAgent->GetListOfValues().empty();
}

void ZAXComQOVCstMultiEdition::StartEdition() {
  // The rows must be recorded before the panel is made, as its constructor lists them and selects
  // row 0.
  for (const auto& dimension : LeavesOf(_constraintAgent->GetListOfValues())) RecordInitialState(dimension);
  const ZAXPanelCstMultiEdition::Client client{[this] { OnRestore(&EditedDimension::RestoreValue); },
                                               [this] { OnRestore(&EditedDimension::RestoreTolerance); }};
  _panel = MakeOwned<ZAXPanelCstMultiEdition>(this, _dimensions, client);
  // These three agents take no picks but wait for the panel's notifications, so they can only be
  // connected once it exists.
  _okAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetWindCloseNotification());
  _closeAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetDiaCANCELNotification());
  // Preview leaves the state as it is, so a plain callback does instead of an agent and a
  // transition.
  AddAnalyseNotificationCB(_panel, ZAXDlgDialog::GetDiaPREVIEWNotification(), [this] { OnPreview(); });
  _panel->SetVisibility(true);
  HoldModel();
}

void ZAXComQOVCstMultiEdition::AddConstraint() {
  const auto picked = _addAgent->GetElementValue<ZAXISpecObject>();
  _addAgent->InitializeAcquisition();
  // A dimension already listed gets no second row: if it sits at index 2, row 2 is selected and no
  // undo step is added.
  const auto edited = std::ranges::find(_dimensions, picked, &EditedDimension::GetFeature);
  if (edited != _dimensions.end()) return _panel->SelectConstraint(static_cast<int>(edited - _dimensions.begin()));
  AppendRow(picked);
  AddToUndoStep([this] { RemoveLastRow(); }, [this, picked] { AppendRow(picked); });
}

// Updating inside Change keeps values that the update itself alters from being taken for edits,
// and shows them in the list afterwards. The model is then held again for further editing.
void ZAXComQOVCstMultiEdition::OnPreview() {
  // An offset takes back a value that it cannot have.
  Change([this] { UpdateModel(); });
  HoldModel();
}

void ZAXComQOVCstMultiEdition::OnRestore(void (EditedDimension::*restore)() const) {
  auto rows = _panel->GetLinkedRows();
  // There are no linked rows when a single row is selected or when a value has just used them up;
  // the current row is then restored alone.
  if (rows.empty()) rows = {_panel->GetCurrentRow()};
  Change([&] {
    for (const int row : rows) (_dimensions[row].*restore)();
  });
}

// A value spreads over the selected rows once; the next one does after they are selected again.
void ZAXComQOVCstMultiEdition::OnValueChanged(int row) {
  // With rows 0, 2 and 5 linked and row 2 changed, rows 0 and 5 take over its value. Their own
  // callbacks end in Change as well, which ignores them while this one runs.
  Change([&] {
    for (const int other : _panel->TakeLinkedRows()) _dimensions[other].FollowValueOf(_dimensions[row]);
  });
}

void ZAXComQOVCstMultiEdition::OnToleranceChanged(int row) {
  Change([&] {
    // Taken once before the loop, so that all linked rows follow the same change. The link is kept
    // here, unlike for a value, so a new maximum and then a new minimum both reach the selected
    // rows.
    const auto change = _dimensions[row].GetToleranceChange();
    for (const int other : _panel->GetLinkedRows()) _dimensions[other].FollowToleranceOf(_dimensions[row], change);
  });
}

void ZAXComQOVCstMultiEdition::RecordInitialState(const ZAXBaseUnknown_var& dimension) {
  const int row = static_cast<int>(_dimensions.size());
  const auto& parameter = _dimensions.emplace_back(dimension).GetParameter();
  // The callbacks capture the row number and not a reference, because a growing vector may move
  // its elements.
  AddCallback(parameter->valueChanged, [this, row] { OnValueChanged(row); });
  AddCallback(parameter->toleranceChanged, [this, row] { OnToleranceChanged(row); });
}

void ZAXComQOVCstMultiEdition::AppendRow(const ZAXBaseUnknown_var& dimension) {
  RecordInitialState(dimension);
  _panel->FillList();
  // The list must be filled first, or the new row could not be selected: with three dimensions it
  // is row 2.
  _panel->SelectConstraint(static_cast<int>(_dimensions.size()) - 1);
}

void ZAXComQOVCstMultiEdition::RemoveLastRow() {
  // Moves the panel off the last row while that row still exists, so that its editors do not stay
  // on a dimension about to go.
  _panel->SelectConstraint(0);
  const EditedDimension& last = _dimensions.back();
  RemoveCallbacksOn(last.GetParameter()->valueChanged);
  RemoveCallbacksOn(last.GetParameter()->toleranceChanged);
  // Has to happen here, as UpdateModel only reaches the dimensions still in the list.
  ManageSubscriptionOffsetsVQE(last.GetFeature(), true);
  _dimensions.pop_back();
  _panel->FillList();
}

// Makes changes of the command's own, to which it does not react, and then shows the outcome.
void ZAXComQOVCstMultiEdition::Change(const std::function<void()>& change) {
  // A callback set off by the change in progress ends here, so one edit that spreads over five
  // rows makes a single undo step.
  if (_isChanging) return;
  const ScopedValue changing(_isChanging, true);
  change();
  Refresh();
  // The list holds formatted text, so undo and redo each have to fill it again.
  AddToUndoStep([this] { Refresh(); }, [this] { Refresh(); });
}

void ZAXComQOVCstMultiEdition::Refresh() {
  for (auto& dimension : _dimensions) dimension.Track();
  _panel->FillList();
}

// Holds the sketch as a whole and takes each dimension's offset subscription away. UpdateModel
// reverses both, so the two must stay in step.
void ZAXComQOVCstMultiEdition::HoldModel() {
  ZAXSkmRestrictedServices::ConstraintMultiEdition(_sketch, true);
  for (const auto& dimension : _dimensions) ManageSubscriptionOffsetsVQE(dimension.GetFeature(), false);
}

// Lets the geometry follow the values. What is up to date costs nothing.
void ZAXComQOVCstMultiEdition::UpdateModel() {
  ZAXSkmRestrictedServices::ConstraintMultiEdition(_sketch, false);
  for (const auto& dimension : _dimensions) {
    ManageSubscriptionOffsetsVQE(dimension.GetFeature(), true);
    try {
      if (const auto offset = dimension.GetFeature().As<ZAXI2DUseEdgeOperator>()) offset->InstantUpdate();
    } catch (const ZAXMfErrUpdate&) {
      // It keeps its results and its error, and the others are still updated.
    }
  }
  // Solved once, after every dimension has had its turn, and also when an offset has failed to
  // update.
  _sketch->Solve();
}

ZAX_COMMAND(ZAXComQOVCstMultiEdition)
