/*
 * Runs the dialog that edits one output profile, writing each accepted pick or panel change
 * straight to the profile. BuildGraph gives up unless the profile lies in the active sketch, then
 * makes the panel and one looping transition per agent. Handlers that change inputs, mode or
 * checks end in AfterModification, which updates the sketch and refills the panel from the
 * profile, so the profile and not the panel holds the state. The profile has to be set before
 * BuildGraph runs, since all later steps read it.
 */
#include "use3d/ZAXComEdit2DOutputProfile.h"

#include <unordered_set>

#include "ZAXSkuCom2DServices.h"
#include "host/frame.h"

using publishing::Geometries;

namespace {

constexpr const char* kProfileEditionName = "ZAXComEdit2DOutputProfileImpl";

// Exactly one geometry must be selected: two curves give null even if the same profile publishes
// both.
ZAXBaseUnknown_var ProfileOfSelection() {
  const auto selected = CurrentSelection().GetLeaves<ZAXI2DWFGeometry>();
  if (selected.size() != 1) return nullptr;
  const auto profiles = ZAXSkmRestrictedServices::SearchOutputs(selected.front(), ZAXOutputKind::Profile);
  return profiles.empty() ? nullptr : profiles.front();
}

// The inputs are valid when there is at least one and the mode turns none away: if two of three
// fit, 2 differs from 3 and the answer is false.
bool HasValidInputs(const ZAXI2DProfileDefinition& profile) {
  const Geometries inputs = profile.GetInputs();
  return !inputs.empty() && publishing::Fitting(inputs, profile.GetMode()).size() == inputs.size();
}

// The warning for the first check that fails; null when all pass.
const char* CheckProfile(const ZAXI2DProfileDefinition& profile, const ZAXProfileAnalysis& found) {
  const ZAXProfileChecks wanted = profile.GetChecks();
  // In Points mode connexity goes by number and not by the analysis: one point passes, two do not.
  const bool connex = profile.GetMode() == ZAXProfileMode::Points ? profile.GetInputs().size() < 2 : found.connex;
  if (wanted.connexity && !connex) return "ConnexityWarning";
  if (wanted.tangency && !found.tangencyContinuous) return "TangencyWarning";
  if (wanted.curvature && !found.curvatureContinuous) return "CurvatureWarning";
  if (wanted.manifold && !found.manifold) return "ManifoldWarning";
  // This check and the next apply whatever the user has ticked, but show only when no ticked check
  // has failed before them.
  if (found.selfIntersecting) return "IntersectWarning";
  return found.homogeneous ? nullptr : "HomogeneousWarning";
}

Geometries OnSelectedRows(const ZAXDlgMultiList& list, const Geometries& elements) {
  Geometries selected;
  for (const int row : list.GetSelectedRows()) selected.push_back(elements.At(row + 1));
  return selected;
}

}  // namespace

ZAXComEdit2DOutputProfile::ZAXComEdit2DOutputProfile() : ZAXComEdit2DOutputProfile(ProfileOfSelection()) {}

ZAXComEdit2DOutputProfile::ZAXComEdit2DOutputProfile(const ZAXBaseUnknown_var& profile)
    : Super(kProfileEditionName, Agent::GlobalUndo), _profile(profile.As<ZAXI2DProfileDefinition>()) {}

ZAXComEdit2DOutputProfile::ZAXComEdit2DOutputProfile(ForCreation)
    : Super(kProfileEditionName, Agent::GlobalUndo, ZAXCommandMode::Agent) {}

void ZAXComEdit2DOutputProfile::BuildGraph() {
  // This exit comes before the panel is made, which is why Cancel tests _panel for null.
  if (!ZAXSktEditorToolbox::IsInActiveSketch(_profile)) return RequestDelayedDestruction();
  CreatePanelAndAgents();

  auto* state = GetInitialState("EditOutputProfile");
  // Every loop returns to the same state, so edits can follow in any order. The reset captures the
  // agent by value, because it runs long after the reference passed here is gone.
  const auto addLoop = [&](const ZAXDialogAgent_var& agent, void (Self::*change)()) {
    state->AddDialogAgent(agent);
    AddTransition(
        state, state, IsOutputSetCondition(agent),
        AndAction(Action(change, &Self::FillPanel, &Self::FillPanel), [agent] { agent->InitializeAcquisition(); }));
  };
  addLoop(_elementAgent, &Self::OnElementsPicked);
  addLoop(_nameAgent, &Self::OnName);
  addLoop(_colorAgent, &Self::OnColor);
  addLoop(_optionAgent, &Self::OnOption);
  addLoop(_modeAgent, &Self::OnMode);
  _buttons.AddTo(*this, state, {});
}

void ZAXComEdit2DOutputProfile::CreatePanelAndAgents() {
  _panel = MakeOwned<ZAXPanelEdit2DOutputProfile>(this, [this] { RemoveSelectedInputs(); });
  _panel->inputs->OnInput([this] { OnInputListSelect(); });
  _panel->outputs->OnInput([this] { OnOutputListSelect(); });

  _buttons = {*this, *_panel};
  const auto listen = [this](const ZAXString& suffix, ZAXDialog* control, const ZAXMetaClass& notification) {
    return MakeListener({.suffix = suffix, .behavior = Agent::Repeats}, control, notification);
  };
  _nameAgent = listen("Name", _panel->name, ZAXDlgEditor::GetEditFocusOutNotification());
  _colorAgent = listen("Color", _panel->color, ZAXDlgColorCombo::GetComboSelectNotification());
  _modeAgent = listen("Mode", _panel->mode, ZAXDlgCombo::GetComboSelectNotification());
  _optionAgent = MakeAgent<ZAXDialogAgent>({.suffix = "Option", .behavior = Agent::Repeats});
  for (auto* check : {_panel->connexity, _panel->tangency, _panel->curvature, _panel->manifold}) {
    _optionAgent->AcceptOnNotify(check, ZAXDlgCheckButton::GetModifyNotification());
  }

  _elementAgent = MakeAgent<ZAXPathElementAgent>(
      {.suffix = "_EltSelAgent", .behavior = Agent::Pick | Agent::MultiPick | Agent::Repeats});
  _elementAgent->SetElementType<ZAXI2DWFGeometry>();
  // One fitting element lets a whole pick through; OnElementsPicked calls the same function and so
  // leaves out the rest.
  _elementAgent->SetFilter([this] { return !GetFittingPicks().empty(); });
}

void ZAXComEdit2DOutputProfile::Activate(ZAXActivation activation) {
  // A command that ran in between may have changed the profile.
  FillPanel();
  _panel->SetSensitivity(true);
  _panel->SetVisibility(true);
  // Running the lines below again on a resume would overwrite what the user has set since with the
  // defaults.
  if (activation == ZAXActivation::Resume) return;
  if (_defaults) ApplyDefaults();
  publishing::SetProfileColor(_profile, GetProfileColor());
  AskInputsHelp();
}

void ZAXComEdit2DOutputProfile::Desactivate() { _panel->SetSensitivity(false); }

void ZAXComEdit2DOutputProfile::Cancel(ZAXCancelKind kind) {
  if (_panel) _panel->SetVisibility(false);
  // A state cancel undoes the work. Any other end keeps it, and evaluates the sketch if
  // AfterModification has run.
  if (QOV_IsAStateCancelNotif(kind)) {
    ExecuteUndoAtEnd();
  } else if (_modified) {
    _profile->GetSketch()->Evaluate();
  }
  ZAXSktEditorToolbox::EmptySO();
}

void ZAXComEdit2DOutputProfile::ApplyDefaults() {
  // The colour goes first, because SetMode ends in AfterModification, which paints the profile in
  // the colour it finds there.
  _profile->SetColor(_defaults->color);
  SetMode(_defaults->mode, _defaults->checks);
}

void ZAXComEdit2DOutputProfile::AskInputsHelp() {
  const Geometries published = _profile->GetOutputGeometry();
  // The offer is made only while there are no inputs, so the toggling below can only add.
  if (published.empty() || !_profile->GetInputs().empty()) return;
  _panel->outputs->SelectAll();
  if (ZAXSkuCom2DServices::Ask(this, "HelpInputs")) ToggleInputs(published);
}

void ZAXComEdit2DOutputProfile::FillPanel() {
  ZAXSktEditorToolbox::EmptySO();
  _panel->Show(*_profile);
  UpdateWarning();
}

void ZAXComEdit2DOutputProfile::UpdateWarning() {
  const auto analysis = _profile->Analyse();
  const bool hasValidInputs = HasValidInputs(*_profile);
  // Without an analysis there is no warning, yet OK is blocked. Unfit inputs show a warning and
  // block OK as well, while a failed check only warns.
  const char* const warning = !analysis        ? nullptr
                              : hasValidInputs ? CheckProfile(*_profile, *analysis)
                                               : "InvalidInputs";
  _panel->SetWarning(warning ? GetResourceText(ZAXString(warning) + ".Message") : ZAXUnicodeString());
  _panel->SetOKSensitivity(analysis && hasValidInputs);
}

Geometries ZAXComEdit2DOutputProfile::GetFittingPicks() const {
  return publishing::Fitting(LeavesOf(_elementAgent->GetListOfValues()), _profile->GetMode());
}

void ZAXComEdit2DOutputProfile::OnName() {
  if (const auto& name = _panel->name->GetText(); !name.IsEmpty()) _profile->SetAlias(name.GetText());
}

void ZAXComEdit2DOutputProfile::OnMode() {
  const ZAXProfileMode mode = _panel->GetMode();
  if (mode == _profile->GetMode()) return;
  // The inputs are filtered by the new mode first, so that the update inside SetMode already sees
  // inputs that match it.
  _profile->SetInputs(publishing::Fitting(_profile->GetInputs(), mode));
  SetMode(mode, _profile->GetChecks());
}

void ZAXComEdit2DOutputProfile::OnOption() {
  _profile->SetChecks(_panel->GetChecks());
  AfterModification();
}

// It comes from a menu, by no transition.
void ZAXComEdit2DOutputProfile::RemoveSelectedInputs() {
  const Geometries selected = OnSelectedRows(*_panel->inputs, _profile->GetInputs());
  if (selected.empty()) return;
  ToggleInputs(selected);
  // Transitions name FillPanel in their Action; no transition runs here, so the refill is added to
  // the undo step by hand.
  AddToUndoStep([this] { FillPanel(); }, [this] { FillPanel(); });
}

void ZAXComEdit2DOutputProfile::OnInputListSelect() {
  publishing::HighlightOnly(OnSelectedRows(*_panel->inputs, _profile->GetInputs()));
  _panel->outputs->ClearSelect();
}

void ZAXComEdit2DOutputProfile::OnOutputListSelect() {
  // The outputs are selected as a whole, whichever line was clicked.
  _panel->outputs->SelectAll();
  publishing::HighlightOnly(_profile->GetOutputGeometry());
  _panel->inputs->ClearSelect();
}

// Those that are inputs leave, and the others join.
void ZAXComEdit2DOutputProfile::ToggleInputs(const Geometries& elements) {
  // With inputs 1, 2 and elements 2, 3, the set starts as {2, 3}. Removing 2 from the inputs also
  // takes it out of the set, so only 3 is appended and the result is 1, 3. The copy runs over the
  // elements and not the set, which has no order, so new inputs keep the order of the pick.
  std::unordered_set<ZAXI2DWFGeometry_var> joining(elements.begin(), elements.end());
  Geometries inputs = _profile->GetInputs();
  std::erase_if(inputs, [&](const auto& input) { return joining.erase(input) > 0; });
  std::ranges::copy_if(elements, std::back_inserter(inputs), [&](const auto& one) { return joining.contains(one); });
  _profile->SetInputs(inputs);
  AfterModification();
}

void ZAXComEdit2DOutputProfile::SetMode(ZAXProfileMode mode, ZAXProfileChecks checks) {
  _profile->SetMode(mode);
  // Points keep only the connexity choice; the other checks fall back to their default values.
  _profile->SetChecks(mode == ZAXProfileMode::Points ? ZAXProfileChecks{.connexity = checks.connexity} : checks);
  AfterModification();
}

void ZAXComEdit2DOutputProfile::AfterModification() {
  _modified = true;
  publishing::SetProfileColor(_profile, GetProfileColor());
  // The update precedes the refill, because the panel and its warning are drawn from the updated
  // profile.
  _profile->GetSketch()->Update();
  FillPanel();
}

ZAX_COMMAND(ZAXComEdit2DOutputProfile)
