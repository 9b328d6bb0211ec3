/*
 * Runs the dialog for a curve that is defined by other elements. AddStates makes one state for the
 * curve as a whole and one for each input, and choosing a selector moves between them; entering a
 * state sets the panel's selection and the highlighted element. UpdateSketch ties RefreshPanel to
 * the undo step, so the panel shows the curve again after an undo or a redo. AddStates must come
 * before activation and ChooseInput, since it sets the panel and the agents they use.
 */
#include "edition/DefinitionEdition.h"

#include "host/settings.h"

DefinitionPanel::DefinitionPanel(ZAXCommand* command, ZAXString name, const ZAXI2DCurve_var& curve)
    : ZAXSkuElementPanel(command, std::move(name)) {
  if (curve->IsStandardOrConstruction() && ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS) {
    CreateElementTypeFrame(curve->GetEltType());
  }
  SetGridColumnsResizable({0});
}

ZAXDlgContextualMenu& DefinitionPanel::AddSelector(int input, ZAXDlgFrame& frame, ZAXDlgGridConstraints cell,
                                                   const ZAXString& name) {
  constexpr int kWidth = 12;
  auto* label = frame.AddAt<ZAXDlgLabel>(cell, "Label" + name);
  ++cell.column;
  auto* list = frame.AddAt<ZAXDlgSelectorList>(cell, "Selector" + name);
  list->SetVisibleTextHeight(1);
  list->SetVisibleTextWidth(kWidth);
  // Inputs may be added in any order: adding 2 first makes three entries, and a later 0 or 1 does
  // not shrink the list. Until its own turn an entry holds null pointers.
  _selectors.resize(std::max<std::size_t>(_selectors.size(), input + 1));
  _selectors[input] = {label, list};

  auto* menu = list->Add<ZAXSkuBaseContextualMenu>(name + "Menu");
  menu->OnInput([list] {
    // Notify makes this count as a choice by the user, which the input's selection agent listens
    // for. A row that is already selected is left alone.
    if (!list->IsSelect(0)) list->SetSelect(0, Dlg::Notify);
  });
  return *menu;
}

void DefinitionPanel::ShowElement(int input, const ZAXBaseUnknown_var& element) {
  Selector& selector = _selectors.at(input);
  selector.showsElement = element != nullptr;
  selector.list->SetLine(
      0, element ? ZAXComBase::GetDisplayName(element) : GetResourceValueFromKey("NoSelection", "No Selection"));
}

void DefinitionPanel::SelectOnly(std::optional<int> input) {
  for (const Selector& selector : _selectors) selector.list->ClearSelect();
  // Selects without Dlg::Notify, because this shows which state the dialog is in and is not meant
  // to cause a move.
  if (input) GetSelector(*input).SetSelect(0);
}

void DefinitionPanel::SetSelectorSensitivity(int input, bool sensitive) {
  const Selector& selector = _selectors.at(input);
  selector.label->SetSensitivity(sensitive);
  selector.list->SetSensitivity(sensitive);
  if (!sensitive) selector.list->ClearSelect();
}

void DefinitionEdition::AddStates(DefinitionPanel& panel, const ZAXString& initial,
                                  std::span<const InputNames> inputs) {
  _panel = &panel;
  _buttons = {*this, panel};
  panel.SetVisibility(true);

  _definitionState = GetInitialState(initial);
  _definitionState->SetEnterAction([this] { Enter(std::nullopt); });
  const int count = static_cast<int>(inputs.size());
  for (int input = 0; input < count; ++input) {
    _selectionAgents.push_back(MakeListener({inputs[input].agent, {}, Agent::Repeats}, &panel.GetSelector(input),
                                            ZAXDlgSelectorList::GetListSelectNotification()));
    _inputStates.push_back(AddDialogState(inputs[input].state));
    _inputStates.back()->SetEnterAction([this, input] { Enter(input); });
  }

  // Runs only once all the states exist, since it links each to the others: with 3 inputs, 3 ways
  // lead from the definition state to inputs and 2 from each input state. An input state gets no
  // transition for its own selector.
  const auto addWaysOut = [&](ZAXDialogState* state) {
    for (int input = 0; input < count; ++input) {
      if (_inputStates[input] == state) continue;
      state->AddDialogAgent(_selectionAgents[input]);
      AddTransition(state, _inputStates[input], IsLastModifiedAgentCondition(_selectionAgents[input]),
                    [this, input] { SelectInput(input); });
    }
    _buttons.AddTo(*this, state, Action(&Self::ActionOK));
  };
  addWaysOut(_definitionState);
  std::ranges::for_each(_inputStates, addWaysOut);
}

void DefinitionEdition::Activate(ZAXActivation /*activation*/) {
  if (_curve.IsNull()) return RequestDelayedDestruction();
  _panel->SetSensitivity(true);
  RefreshPanel();
}

// Every change is in the curve already: Escape, like Cancel, takes them all back.
void DefinitionEdition::Cancel(ZAXCancelKind kind) {
  // A cancel of another kind keeps the changes; the selection is emptied either way.
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
  ZAXSktEditorToolbox::EmptySO();
}

void DefinitionEdition::ChooseInput(int input) {
  _panel->SelectOnly(input);
  // AddStates gives the input's own state no transition for this agent, so accepting it there
  // would lead nowhere.
  if (input != _currentInput) _selectionAgents.at(input)->Accept();
}

void DefinitionEdition::FollowUndo() {
  AddToUndoStep([this] { RefreshPanel(); }, [this] { RefreshPanel(); });
}

void DefinitionEdition::UpdateSketch() {
  GetSketch()->Update();
  FollowUndo();
}

bool DefinitionEdition::IsValidInput(const ZAXBaseUnknown_var& element) const {
  return element.Is<ZAXI2DWFGeometry>() && ZAXSktEditorToolbox::IsInActiveSketch(element) && element != _curve;
}

void DefinitionEdition::Enter(std::optional<int> input) {
  // Set on entry and not in ChooseInput, so that it names the state the dialog has really reached.
  _currentInput = input;
  _panel->SelectOnly(input);
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemInSO(input ? GetElement(*input) : ZAXI2DWFGeometry_var(_curve), ZAXElementSet::Highlight);
}

void DefinitionEdition::ActionOK() {
  const auto type = _panel->GetOfferedElementType();
  // A type that has not changed is not written, but the solve below runs in any case.
  if (type && _curve->IsStandardOrConstruction() && _curve->GetEltType() != *type) _curve->SetEltType(*type);
  GetSketch()->Solve();
}
