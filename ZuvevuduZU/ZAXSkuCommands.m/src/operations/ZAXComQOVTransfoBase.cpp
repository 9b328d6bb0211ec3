/*
 * Runs the part of a transformation command that does not depend on its kind: picking elements,
 * giving the first point, previewing, and applying the result to the sketch. Picks are filtered
 * into _picks and handed to _model, while points and typed values end up in the value panel, from
 * which the subclass computes the matrix. Each change to the model or the points is followed by a
 * notification for the previews. A subclass builds the duplication panel first, then the value
 * panel, then its value states, and last the first states, as each step uses what the earlier ones
 * created.
 */
#include "operations/ZAXComQOVTransfoBase.h"

#include "foundation/FeedbackContext.h"
#include "operations/HeldByFix.h"

TransfoOptions TransfoOptions::FromBits(int bits, std::initializer_list<Flag> flags) {
  TransfoOptions options;
  for (const Flag flag : flags) {
    // The lowest bit goes to the first flag in the list. With the order of rotate and scale, 5
    // (binary 101) sets duplicate and stepMode and clears the other listed flags; copies is not in
    // the bits and stays 1.
    options.*flag = bits & 1;
    bits >>= 1;
  }
  return options;
}

TransfoOptions TransfoOptions::FromBits(int bits) {
  using T = TransfoOptions;
  return FromBits(bits, {&T::duplicate, &T::constraints, &T::stepMode, &T::internalConstraints, &T::externalConstraints,
                         &T::keepConstraintMode});
}

ZAXComQOVTransfoBase::ZAXComQOVTransfoBase(ZAXString name, TransfoOptions& remembered)
    : Super(std::move(name), Agent::OwnsPalette),
      _panel(MakeOwned<ZAXDlgDialog>(this, "TransfoPanel")),
      _remembered(remembered) {}

void ZAXComQOVTransfoBase::Activate(ZAXActivation /*activation*/) {
  // Without an active sketch there is nothing to work on, so the command asks for its own end
  // before the dialog or the previews appear.
  if (!_sketch) return RequestDelayedDestruction();
  _panel->SetVisibility(true);
  ConnectToISO();
}

void ZAXComQOVTransfoBase::Cancel(ZAXCancelKind /*kind*/) {
  _panel->SetVisibility(false);
  DisconnectFromISO();
}

void ZAXComQOVTransfoBase::BuildDuplicationPanel(Mode mode, bool withConstraintOptions) {
  _okAgent = MakeListener({"OKAgent"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"CANCELAgent"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  // Closing the window counts as Cancel.
  _cancelAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetWindCloseNotification());

  if (withConstraintOptions) {
    // Both pointers name the same panel. _cstPanel stays null in the other branch, and GetOptions
    // and ApplyOptions go by that.
    _duplicationPanel = _cstPanel = _panel->Add<ZAXSkuDuplicateCstPanel>(mode);
    _cstPanel->HideCstCheck();
    _cstPanel->SetInternalCstMode(_remembered.internalConstraints, Dlg::Silently);
    _cstPanel->SetExternalCstMode(_remembered.externalConstraints, Dlg::Silently);
    _cstPanel->SetKeepCstMode(_remembered.keepConstraintMode, Dlg::Silently);
  } else {
    _duplicationPanel = _panel->Add<ZAXSkuDuplicatePanel>(mode);
  }
  _duplicationPanel->SetCstMode(_remembered.constraints, Dlg::Silently);
  _duplicationPanel->SetNumber(_remembered.copies, Dlg::Silently);
  _duplicationPanel->SetDuplicateMode(_remembered.duplicate, Dlg::Notify);

  // Connected only after the panel has been filled, because DuplicationPanelCB reads _valuePanel,
  // which is still null at this point.
  const std::function<void()> changed = [this] { DuplicationPanelCB(); };
  AddAnalyseNotificationCB(_duplicationPanel, ZAXChangeNumberNotification::MetaObject(), changed);
  AddAnalyseNotificationCB(_duplicationPanel, ZAXChangeDuplicationModeNotification::MetaObject(), changed);
}

void ZAXComQOVTransfoBase::AdoptValuePanel(ZAXSkuPanelTransfoValue* panel, const ZAXString& agentName, double step) {
  _valuePanel = panel;
  // The value stays closed to typing until a value state is entered.
  EnableValue(false);
  // The command's step is that of step mode, whether the mode starts on or off.
  panel->SetStepMode(true);
  panel->SetStep(step);
  panel->SetStepMode(_remembered.stepMode);
  _valueAgent = MakeListener({.suffix = agentName, .behavior = Agent::NoUndoStep}, panel,
                             ZAXSkuPanelTransfoValue::GetChangeValueNotification());
  // Comes last, since the options are read from both panels. This gives the model its first
  // settings.
  ApplyOptions();
}

ZAXDialogState* ZAXComQOVTransfoBase::AddDialogState(const ZAXString& name, const Agents& agents) {
  auto* state = Super::AddDialogState(name, agents);
  // _cancelAgent must exist by now, so BuildDuplicationPanel has to run before any state is added.
  state->AddDialogAgent(_cancelAgent);
  AddTransition(state, kEnd, IsOutputSetCondition(_cancelAgent),
                [] { ZAXFrmEditor::GetCurrentEditor()->UnsetRepeatedCommand(); });
  return state;
}

ZAXDialogState* ZAXComQOVTransfoBase::AddValueState(const ZAXString& name,
                                                    const ZAXSketchingAssistant_var& pointAgent) {
  auto* state = AddDialogState(name, {pointAgent, _okAgent, _valueAgent});
  state->SetEnterAction([this] { EnableValue(true); });
  state->SetLeaveAction([this] { EnableValue(false); });
  AddTransition(state, state, IsOutputSetCondition(_valueAgent), [this] {
    UpdateTransformation();
    // Resets the agent, so that the next typed value is noticed as a new one.
    _valueAgent->InitializeAcquisition();
  });
  return state;
}

void ZAXComQOVTransfoBase::AddFirstStates(const ZAXString& pointResource, ZAXDialogState* next) {
  _selectionAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "selection", .behavior = Agent::Pick | Agent::MultiPick});
  // As a filter, the test leaves no refused pick highlighted.
  _selectionAgent->SetFilter([this] { return CollectElements(_selectionAgent->GetListOfValues()); });
  _firstPointAgent = MakePaletteAgent<ZAXSketchingAssistant>({"point1", pointResource, kFirstPointBehavior});

  auto* initial = GetInitialState("InitialState");
  auto* selection = AddDialogState("SelState", {_selectionAgent});
  auto* first = AddDialogState("Point1State", {_firstPointAgent});

  // The test also fills _picks, which ValidateSelection then hands to the model.
  const auto isCSOTransformable = [this] { return CollectElements(CurrentSelection().GetElements()); };
  AddTransition(initial, first, isCSOTransformable, Action(&Self::ValidateSelection));
  // Without a condition, this serves the case where nothing in the current selection can be
  // transformed; that selection is dropped before picking starts.
  AddTransition(initial, selection, {}, [] { CurrentSelection().Empty(); });
  AddTransition(selection, first, IsOutputSetCondition(_selectionAgent),
                Action(&Self::TakePicks, &Self::UndoPicks, &Self::TakePicks));
  // Redo does not read the agent, which was reset when the point was taken; _firstPoint still
  // holds the position, as undo leaves it alone.
  AddTransition(first, next, IsOutputSetCondition(_firstPointAgent),
                Action(&Self::SetFirstPoint, &Self::UndoFirstPoint, &Self::StartAtFirstPoint));
}

void ZAXComQOVTransfoBase::SetValueCallbacks() {
  const std::function<void()> valueChanged = [this] {
    // The flag is cleared as it is read, so one deactivation gives at most one OK.
    if (std::exchange(_deactivated, false)) _okAgent->Accept();
  };
  AddAnalyseNotificationCB(_valuePanel, ZAXSkuPanelTransfoValue::GetChangeValueNotification(), valueChanged);
}

// Replaces _picks on each call and tells whether anything is left. Of three paths, one of them
// held by a fix, two are kept when moving and the result is true.
bool ZAXComQOVTransfoBase::CollectElements(const ZAXPathList& paths) {
  _picks.clear();
  for (const auto& path : paths) {
    const auto element = path->Search<ZAXISpecObject>().As<ZAXI2DWFGeometry>();
    if (IsTransformable(element)) _picks.push_back(element);
  }
  return !_picks.empty();
}

// A fixed element can be copied, but not moved.
bool ZAXComQOVTransfoBase::IsTransformable(const ZAXI2DWFGeometry_var& element) const {
  const bool duplicate = _duplicationPanel->GetDuplicateMode();
  return _model->CanTransform(element, duplicate) && (duplicate || !IsHeldByFix(_sketch, element));
}

// The picks that suit the present mode, and what is fixed together with them.
ZAXITransfo2D::Elements ZAXComQOVTransfoBase::GetElements() const {
  // Works on a copy, so that _picks survives a change of mode. A fixed element picked for copying
  // drops out when duplication is switched off and returns when it is switched on again.
  Elements elements = _picks;
  std::erase_if(elements, [this](const auto& element) { return !IsTransformable(element); });
  // Looked up after the filter, so that a refused pick does not bring in its companions.
  elements.Append(ZAXSkmRestrictedServices::GetAdditionalTransformableGeomsFromFixTogethers(elements));
  return elements;
}

void ZAXComQOVTransfoBase::ValidateSelection() {
  _model->SetElements(GetElements());
  DispatchModelEvent(ZAXSkuModifyObjectListNotification(_model));
}

void ZAXComQOVTransfoBase::TakePicks() {
  // Collected anew from the agent's present list, since _picks may hold the outcome of an earlier
  // filter test, or nothing after an undo.
  CollectElements(_selectionAgent->GetListOfValues());
  ValidateSelection();
}

void ZAXComQOVTransfoBase::UndoPicks() {
  _picks.clear();
  ValidateSelection();
}

void ZAXComQOVTransfoBase::SetFirstPoint() {
  _firstPoint = *_firstPointAgent->GetProjectedPos();
  // Without this the agent's output would still be set when undo returns to this state, and the
  // transition would fire again.
  _firstPointAgent->InitializeAcquisition();
  StartAtFirstPoint();
}

void ZAXComQOVTransfoBase::UndoFirstPoint() {
  ShowPoints({});
  EnableValue(false);
  // Set directly and not through ShowValue, which would compute a matrix from the very point that
  // is being undone.
  _valuePanel->SetValue(GetValueAfterUndo(), Dlg::Silently);
  _model->SetTransformation({});
}

void ZAXComQOVTransfoBase::EnableValue(bool enabled) {
  _valuePanel->SetSensitivity(enabled);
  _panel->SetOKSensitivity(enabled);
}

void ZAXComQOVTransfoBase::ShowPoints(std::vector<ZAXMathPoint2D> points) {
  _previewPoints = std::move(points);
  // The command itself is the preview object for the points, as ConnectToISO shows.
  DispatchModelEvent(ZAXSkuModifyTransfoUIModel(this));
}

// The panel may round the value, or refuse it.
void ZAXComQOVTransfoBase::ShowValue(double value) {
  // Silently, so that a value derived from the pointer is not taken for a typed one. The matrix is
  // then computed from the value that the panel kept.
  _valuePanel->SetValue(value, Dlg::Silently);
  UpdateTransformation();
}

void ZAXComQOVTransfoBase::UpdateTransformation() {
  _model->SetTransformation(ComputeTransformation());
  DispatchModelEvent(ZAXSkuModifyMatrixNotification(_model));
}

TransfoOptions ZAXComQOVTransfoBase::GetOptions() const {
  return {.duplicate = _duplicationPanel->GetDuplicateMode(),
          .constraints = _duplicationPanel->GetCstMode(),
          .internalConstraints = _cstPanel && _cstPanel->GetInternalCstMode(),
          .externalConstraints = _cstPanel && _cstPanel->GetExternalCstMode(),
          .keepConstraintMode = _cstPanel && _cstPanel->GetKeepCstMode(),
          .stepMode = _valuePanel->GetStepMode(),
          .copies = _duplicationPanel->GetNumber()};
}

void ZAXComQOVTransfoBase::ApplyOptions() {
  const TransfoOptions options = GetOptions();
  _model->SetOptions({.duplicate = options.duplicate,
                      .internalConstraints = _cstPanel ? options.internalConstraints : options.constraints,
                      .externalConstraints = options.externalConstraints,
                      .keepConstraintMode = options.keepConstraintMode});
  // A move is one occurrence, whatever number the panel still shows.
  _model->SetOccurrences(options.duplicate ? options.copies : 1);
  DispatchModelEvent(ZAXSkuModifyNbOccurenceNotification(_model));
}

void ZAXComQOVTransfoBase::DuplicationPanelCB() {
  // The options go first; the mode also decides which picks suit, so the elements are worked out
  // again afterwards.
  ApplyOptions();
  ValidateSelection();
}

void ZAXComQOVTransfoBase::ConnectToISO() {
  ZAXISO& set = *CurrentInteractiveSet();
  for (const auto& preview : ZAXListValZAXBaseUnknown_var{_model, this}) {
    set.AddElement(preview);
    set.ConnectTo(preview);
  }
}

void ZAXComQOVTransfoBase::DisconnectFromISO() {
  ZAXISO* const set = CurrentInteractiveSet();
  if (!set) return;
  for (const auto& preview : ZAXListValZAXBaseUnknown_var{_model, this}) {
    set->RemoveElement(preview);
    set->DisconnectFrom(preview);
  }
}

void ZAXComQOVTransfoBase::Validate() {
  UpdateTransformation();
  // The one place where the options are remembered, so a cancelled run leaves them as they were.
  _remembered = GetOptions();
  CurrentSelection().Empty();
  for (int left = _remembered.duplicate ? _remembered.copies : 1; left > 0; --left) {
    _model->Run();
    const Elements result = _model->GetResult();
    ZAXSktEditorToolbox::PutElemsInSO(result);
    // Each round starts from the result of the one before, so the steps add up: three copies at 30
    // degrees end at 30, 60 and 90.
    _model->SetElements(result);
  }
  _sketch->Update();
}
