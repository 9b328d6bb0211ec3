/*
 * Builds the dialog graph of the analysis and keeps its lists in line with the sketch. BuildGraph
 * wires one state for selecting and one for picking a replacement; picks, presses and arrow clicks
 * loop on the first. Activate records how the constraints are displayed, shows the panel and calls
 * Refresh, which rebuilds topology, rows, arrows and marks together. A repair that has changed the
 * model must end in Refresh, since rows and topology describe the sketch as the last one found it.
 * Cancel takes the marks away and restores the display that Activate recorded.
 */
#include "analysis/ZAXCom2DAnalyse.h"

#include "host/frame.h"
#include "host/sketch/Display.h"

namespace {

// The drawing contexts read and write the constraint display under these two names; the sketcher
// asks the sketch's own filter instead.
constexpr char kDraftingOptions[] = "DraftingOptions";
constexpr char kConstraintDisplaySetting[] = "CstVisu";

// The list takes the texts over; the rows keep what they stand for.
void FillList(ZAXDlgMultiList& list, auto& rows) {
  // The old lines go first, because AddRow appends. Row n of the list then stands for rows[n],
  // which is how selected numbers are turned back into findings. The vector must not be reordered
  // without refilling the list.
  list.ClearLine();
  list.ReserveRows(rows.size());
  for (auto& row : rows) list.AddRow(std::move(row.cells));
}

}  // namespace

// The page is kept for Activate, which puts it in front at each start.
ZAXCom2DAnalyse::ZAXCom2DAnalyse(Page page, Context context, ZAXCommandMode mode)
    : Super("ZAXCom2DAnalyseImpl", Agent::GlobalUndo, mode), _firstPage(page), _context(context) {}

void ZAXCom2DAnalyse::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  // At this point there is no panel yet, which is why Cancel tests for one before it does
  // anything.
  if (!_sketch) return RequestDelayedDestruction();
  _panel = MakeOwned<ZAXPanel2DAnalyse>(this, _context == Context::Sketcher);
  _panel->projectionPage->SetSensitivity(_context != Context::WithoutProjections);

  auto* select = GetInitialState("SelElement");
  auto* newElement = AddDialogState("NewElement");
  AddSelectionTransitions(select);
  AddButtonTransitions(select);
  AddRerouteTransitions(select, newElement);

  // Both ways of leaving must work while a replacement is being picked too, so each agent is added
  // to both states and has a transition from each.
  for (const auto& leave : {Listen(select, "_CancelAgent", _panel, ZAXFrmDialog::GetDiaCANCELNotification()),
                            Listen(select, "_CloseAgent", _panel, ZAXFrmDialog::GetWindCloseNotification())}) {
    newElement->AddDialogAgent(leave);
    AddTransition(newElement, kEnd, IsOutputSetCondition(leave), Finish);
    AddTransition(select, kEnd, IsOutputSetCondition(leave), Finish);
  }
  AddTransition(select, kEnd,
                IsOutputSetCondition(Listen(select, "_OkAgent", _panel, ZAXFrmDialog::GetDiaOKNotification())));
}

ZAXDialogAgent_var ZAXCom2DAnalyse::Listen(ZAXDialogState* state, const ZAXString& suffix, ZAXCommandRef sender,
                                           ZAXNotificationFilter filter, ZAXBehavior behavior) {
  // The reference holds because nothing is added to _listeners before the handle is returned. A
  // later addition may move the elements, so callers get a handle and not the reference.
  const auto& agent = _listeners.emplace_back(MakeListener({suffix, {}, behavior}, sender, filter));
  state->AddDialogAgent(agent);
  return agent;
}

// A loop on the state, if the dialog has that button.
void ZAXCom2DAnalyse::OnPress(ZAXDialogState* state, const ZAXString& suffix, ZAXDlgPushButton* button,
                              ZAXDiaAction action) {
  if (!button) return;
  const auto agent = Listen(state, suffix, button, ZAXDlgPushButton::GetPushBActivateNotification());
  AddTransition(state, state, IsLastModifiedAgentCondition(agent), std::move(action));
}

void ZAXCom2DAnalyse::AddSelectionTransitions(ZAXDialogState* select) {
  // No sender is named, so one agent hears the lists of all the pages, and ListSelected asks the
  // panel which page is in front.
  const auto list = Listen(select, "_ListSelAgent", nullptr, ZAXDlgMultiList::GetListSelectNotification());
  const auto tab = Listen(select, "_TabAgent", _panel->tabs, ZAXDlgTabContainer::GetTabSelectNotification());
  _elementAgent = MakeAgent<ZAXSku2DImportAgent>({"_ElemSelAgent", {}, Agent::Pick | Agent::MultiPick});
  _elementAgent->SetElementType<ZAXI2DWFGeometry, ZAXI2DConstraint, ZAXI2DFixTogether>();
  _elementAgent->SetFilter(Filter(&Self::FilterSketchElements));
  select->AddDialogAgent(_elementAgent);

  AddTransition(select, select, IsLastModifiedAgentCondition(list), Action(&Self::ListSelected));
  AddTransition(select, select, IsOutputSetCondition(_elementAgent), Action(&Self::ElementPicked));
  AddTransition(select, select, IsLastModifiedAgentCondition(tab), Action(&Self::TabChanged));
}

void ZAXCom2DAnalyse::AddButtonTransitions(ZAXDialogState* select) {
  // Refresh also serves as the undo and the redo action: both change the model behind the rows,
  // which would otherwise describe the state before.
  const auto repair = [this](void (Self::*change)()) { return Action(change, &Self::Refresh, &Self::Refresh); };
  OnPress(select, "_ConstructBtAgent", _panel->construction, repair(&Self::SetConstruction));
  OnPress(select, "_CloseBtAgent", _panel->close, repair(&Self::CloseProfiles));
  OnPress(select, "_IsolateBtAgent", _panel->isolate, repair(&Self::IsolateImported));
  OnPress(select, "_InactiveBtAgent", _panel->inactivate, repair(&Self::ToggleActivity));
  OnPress(select, "_FixTBtAgent", _panel->fixTogether, repair(&Self::AddToFixTogether));
  for (std::size_t page = 0; page < _panel->remove.size(); ++page) {
    // Pages count from 0 but agent names from 1, and the first delete agent has no number: page 0
    // gives _DeleteBtAgent and _Hide1Agent, page 1 gives _DeleteBt2Agent and _Hide2Agent.
    const ZAXString number = std::to_string(page + 1);
    OnPress(select, "_DeleteBt" + (page > 0 ? number : "") + "Agent", _panel->remove[page],
            repair(&Self::DeleteElements));
    OnPress(select, "_Hide" + number + "Agent", _panel->hideConstraints[page], Action(&Self::ToggleConstraints));
    OnPress(select, "_HideConstGeo" + number + "Agent", _panel->hideConstruction[page],
            Action(&Self::ToggleConstructionGeometry));
  }
  if (auto* check = _panel->hideConstraintsCheck) {
    const auto hide = Listen(select, "_HideAgent", check, ZAXDlgCheckButton::GetModifyNotification());
    AddTransition(select, select, IsLastModifiedAgentCondition(hide), Action(&Self::ToggleConstraints));
  }

  // A click on an arrow is a step of its own, as a press of the button is: undo takes back that inversion alone.
  const auto orientation =
      Listen(select, "_ManipOrientDomainAgent", nullptr, ZAXSkuActivateNotification::MetaObject(), Agent::Repeats);
  // The button feeds the same agent as the arrows. InvertOrientation tells the two apart by
  // looking for an arrow with an active handle.
  if (_panel->invert) orientation->AcceptOnNotify(_panel->invert, ZAXDlgPushButton::GetPushBActivateNotification());
  AddTransition(select, select, IsLastModifiedAgentCondition(orientation), repair(&Self::InvertOrientation));
}

void ZAXCom2DAnalyse::AddRerouteTransitions(ZAXDialogState* select, ZAXDialogState* newElement) {
  const auto reroute =
      Listen(select, "_RerouteBtAgent", _panel->reroute, ZAXDlgPushButton::GetPushBActivateNotification());
  _newElementAgent = MakeAgent<ZAXSku2DImportAgent>({"_NewElemAgent", {}, Agent::Pick});
  _newElementAgent->SetElementType<ZAXI2DWFGeometry>();
  _newElementAgent->Add3DElementTypes();
  _newElementAgent->SetFilter(Filter(&Self::FilterReplacement));
  newElement->AddDialogAgent(_newElementAgent);

  // While a replacement is picked, the buttons that could delete or alter the selected projection
  // are off, since Reroute still needs its row.
  select->SetEnterAction([this] { EnableProjectionButtons(true); });
  newElement->SetEnterAction([this] { EnableProjectionButtons(false); });
  // The condition also acts: with no row or several selected, CheckSingleProjection warns, clears
  // the selection and so keeps the command in the select state.
  AddTransition(select, newElement,
                AndCondition(IsLastModifiedAgentCondition(reroute), Condition(&Self::CheckSingleProjection)));
  AddTransition(newElement, select, IsLastModifiedAgentCondition(_newElementAgent), Action(&Self::Reroute));
}

void ZAXCom2DAnalyse::EnableProjectionButtons(bool sensitive) {
  _panel->Enable({_panel->isolate, _panel->inactivate, _panel->remove[1]}, sensitive);
  // In the WithoutReroute context the button stays off even when the select state is entered
  // again.
  _panel->reroute->SetSensitivity(sensitive && _context != Context::WithoutReroute);
}

// It may start more than once: undo takes its owner back to an earlier state.
void ZAXCom2DAnalyse::Activate(ZAXActivation activation) {
  // A command that ran meanwhile may have changed the sketch.
  if (activation == ZAXActivation::Resume) return Refresh();
  _savedConstraintDisplay = ReadConstraintDisplay();
  // An empty optional does not equal false, so constraints chosen by type count as not hidden, and
  // the switches are disabled below. A recorded false gives hidden, a recorded true gives shown.
  _constraintsHidden = _savedConstraintDisplay == false;
  _constructionShown = true;
  const auto& hide = _panel->hideConstraints;
  _panel->Enable({hide[0], hide[1], hide[2], _panel->hideConstraintsCheck}, _savedConstraintDisplay.has_value());
  _panel->Enable({_panel->construction, _panel->close, _panel->remove[0], _panel->invert}, false);
  _panel->ShowConstraintsHidden(_constraintsHidden);
  _panel->ShowConstructionHidden(false);
  _panel->tabs->SetSelectedPage(static_cast<int>(_firstPage));
  _panel->SetVisibility(true);

  OfferAsPicked(CurrentSelection().GetElements());
  Refresh();
  // This needs the diagnosis rows that Refresh has just filled. Elements found here take the place
  // of the selection offered above; if there are none, that one stays.
  if (_panel->GetPage() == Page::Diagnosis) PreselectStatusElements();
}

void ZAXCom2DAnalyse::Cancel(ZAXCancelKind /*kind*/) {
  if (!_panel) return;
  HidePageMarks();
  _arrows.clear();
  HideSelection();
  _sketchOrientations = nullptr;
  // Types chosen one by one in the meantime are kept: the display then reads as none, which
  // differs from the recorded value, but WriteConstraintDisplay leaves such a filter alone.
  if (_savedConstraintDisplay && ReadConstraintDisplay() != _savedConstraintDisplay) {
    WriteConstraintDisplay(*_savedConstraintDisplay);
  }
  ShowConstructionGeometry(true);
  // The panel is hidden, not destroyed, because a later Activate uses it without making it again.
  _panel->SetVisibility(false);
  _sketch->Solve();
}

void ZAXCom2DAnalyse::Finish() {
  if (auto* editor = ZAXFrmEditor::GetCurrentEditor()) editor->UnsetRepeatedCommand();
}

void ZAXCom2DAnalyse::Refresh() {
  // The order matters. Hiding the selection walks through the arrows, and the arrows point into
  // _geometryRows, so they must be gone before that vector is replaced below.
  HideSelection();
  HidePageMarks();
  _arrows.clear();
  // A drawing is updated before its topology is taken, so that the rows describe the updated
  // sketch.
  if (_context != Context::Sketcher) _sketch->Update();
  _topology = ZAXSkmTopologicalAnalysis::Share(_sketch);
  _sketchOrientations = nullptr;
  const analysis::Contents contents(_sketch);

  _geometryRows = analysis::FindGeometryRows(contents, *_topology);
  FillList(*_panel->geometryList, _geometryRows);
  _panel->generalStatus->SetText(analysis::GetGeneralStatus(_sketch, *_topology));
  if (_panel->fixTogether) {
    _panel->fixTogether->SetVisibility(
        std::ranges::any_of(_geometryRows, [](const auto& row) { return row.set != nullptr; }));
  }

  _projectionRows = analysis::FindProjectionRows(contents);
  FillList(*_panel->projectionList, _projectionRows);

  if (_panel->solvingStatus) _panel->solvingStatus->SetText(analysis::DescribeSolvingStatus(_sketch, contents));
  FillDiagnosisList(contents);

  // Repeated at each refresh, because elements may have become construction or standard geometry
  // since the last one.
  ShowConstructionGeometry(_constructionShown);
  if (_context == Context::Sketcher) MakeArrows();
  ShowPageMarks();
  QOV_EmptySO();
}

// The caller passes the contents, so that Refresh reads them once for all three lists.
void ZAXCom2DAnalyse::FillDiagnosisList(const analysis::Contents& contents) {
  if (!_panel->diagnosisList) return;
  _diagnosisRows = analysis::FindDiagnosisRows(
      _sketch, contents, {.constraints = !_constraintsHidden, .construction = _constructionShown});
  FillList(*_panel->diagnosisList, _diagnosisRows);
}

// None while the user has chosen constraint types one by one, a choice that hiding all would lose.
std::optional<bool> ZAXCom2DAnalyse::ReadConstraintDisplay() const {
  // The setting is a number: 0 reads as hidden, any other value as shown.
  if (_context != Context::Sketcher) {
    return ZAXSettingRepository::GetRepository(kDraftingOptions).ReadAttr(kConstraintDisplaySetting) != 0;
  }
  const auto provider = _sketch.As<ZAXIDimProvider>();
  if (!provider || provider->GetFilter().GetMode() == ZAXCstDisplayFilter::Mode::ByType) return std::nullopt;
  return provider->GetFilter().GetMode() == ZAXCstDisplayFilter::Mode::All;
}

void ZAXCom2DAnalyse::WriteConstraintDisplay(bool shown) const {
  if (_context != Context::Sketcher) {
    auto& options = ZAXSettingRepository::GetRepository(kDraftingOptions);
    if (Succeeded(options.WriteAttr(kConstraintDisplaySetting, shown))) options.SaveRepository();
  } else if (ReadConstraintDisplay().has_value()) {
    // The conversion needs no test here: a value from ReadConstraintDisplay means that the
    // provider exists and that its filter is not by type.
    ZAXCstDisplayFilter& filter = _sketch.As<ZAXIDimProvider>()->GetFilter();
    filter.SetMode(shown ? ZAXCstDisplayFilter::Mode::All : ZAXCstDisplayFilter::Mode::None);
    filter.Update();
  }
}

// What was left out comes back first: an undo may have made it standard geometry since.
void ZAXCom2DAnalyse::ShowConstructionGeometry(bool shown) {
  // The list is emptied as the event is built. After three elements were left out, showing sends
  // those three back; hiding again also sends them back, then collects the construction geometry
  // anew.
  if (!_leftOutOfDisplay.empty()) {
    DispatchModelEvent(ZAXSkuModifyRefUnRefNotification(_sketch, std::exchange(_leftOutOfDisplay, {}), true));
  }
  if (shown) return;
  for (const auto& element : analysis::GetListedGeometry(_sketch)) {
    if (element->GetEltType() == EltType::Construction) _leftOutOfDisplay.push_back(element);
  }
  DispatchModelEvent(ZAXSkuModifyRefUnRefNotification(_sketch, _leftOutOfDisplay, false));
}

ZAX_COMMAND(ZAXCom2DAnalyse)
