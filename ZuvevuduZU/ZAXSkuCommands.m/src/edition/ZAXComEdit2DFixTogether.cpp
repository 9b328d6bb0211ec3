// The creation and the edition of fix-together sets.
#include "edition/ZAXComEdit2DFixTogether.h"

#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCom2DServices.h"
#include "edition/EditExtension.h"
#include "host/settings.h"
#include "host/sketch.h"

namespace {

// One message serves the whole list, however many such members it holds.
void TellOfLinkedMembers(const ZAXList<ZAXI2DWFGeometry_var>& members) {
  if (!members.OfType<ZAXI2DOutParameters>().empty())
    ZAXSkuCom2DServices::Warn("ZAXComQOVFixTogether", "MarkOfUseEdge");
}

// Only the set's own geometry is handed to the solver. A null set, as a failed creation leaves, is
// passed over.
void SolveMembers(const ZAXI2DFixTogether_var& set) {
  if (!set.IsNull()) set.As<ZAXISketchElement>()->GetSketch()->Solve(set->GetGeometries());
}

// Two blanks, "a b" and two more blanks give first 2 and last 4, hence the three characters "a b".
// Inner blanks and tabs stay, and a text of blanks alone gives an empty one.
ZAXString WithoutOuterBlanks(const ZAXString& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == ZAXString::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The backslash separates the names of a path, and some keyboards have the yen sign in its place.
bool HasPathSeparator(const ZAXString& name) {
  return name.find('\\') != ZAXString::npos || name.find("¥") != ZAXString::npos;
}

}  // namespace

ZAXPanelEdit2DFixTogether::ZAXPanelEdit2DFixTogether(ZAXCommand* command, std::function<void()> deleteSelected)
    : ZAXDlgDialog(command, "ZAXPanelEdit2DFixTogether"),
      _nameEditor(AddLabelled<ZAXDlgEditor>({0, 0}, "NameLbl", "NameEdt")),
      _rigidCheck(AddAt<ZAXDlgCheckButton>({1, 0}, "RigidCheckBtn")),
      _list(AddAt<ZAXDlgMultiList>({2, 0, 2}, "MultiList", Dlg::MultiSelect)) {
  constexpr int kListSize = 20;
  SetGridRowsResizable({2});
  SetGridColumnsResizable({1});
  _list->SetColumns({{GetResourceValueFromKey("MultiList.ColumnTitle", "Geometry"), kListSize}});
  _list->SetVisibleTextHeight(kListSize);
  // With the flag set, _familyCheck stays null and GetDependentPoints has to do without it.
  if (!ZAXSkuFLAGS::QOV18_REMOVE_DEPENDENCIES_FIXTOGETHER_UI) {
    _familyCheck = AddAt<ZAXDlgCheckButton>({3, 0, 2}, "FamilyCheckBtn", true);
  }
  auto* menu = _list->Add<ZAXSkuBaseContextualMenu>("ListCtxtlMenu");
  // The callback is moved into the menu's handler, which keeps it for as long as the menu may be
  // opened.
  menu->OnInput([this, menu, deleteSelected = std::move(deleteSelected)] {
    menu->AddItem("Delete", GetResourceValueFromKey("DeleteElts.Title", "Delete"))->OnInput(deleteSelected);
  });
}

ZAXDependentPoints ZAXPanelEdit2DFixTogether::GetDependentPoints() const {
  // With no check box to ask, the dependent points go along with the members.
  return !_familyCheck || _familyCheck->IsChecked() ? ZAXDependentPoints::With : ZAXDependentPoints::Without;
}

void ZAXComEdit2DFixTogether::BuildGraph() {
  auto* state = GetInitialState("FixTogether");
  // Without a set or a sketch the graph leads straight to the cancel state and no panel is made,
  // which is why Activate, Desactivate, Cancel and RefreshPanel test _panel first.
  if (_fixTogether.IsNull() || !GetSketch()) return AddTransition(state, GetCancelState());
  CreatePanel();

  for (const auto& agent : Agents{_okAgent, _cancelAgent, _closeAgent, _selectionAgent}) state->AddDialogAgent(agent);
  // A pick leads back to the same state, so members can be added and taken out any number of times
  // before OK.
  AddTransition(state, state, IsOutputSetCondition(_selectionAgent), Action(&Self::ModifyElementsAction));
  // A name that CheckName turns down holds this transition, and the dialog stays open.
  AddTransition(state, kEnd, AndCondition(IsOutputSetCondition(_okAgent), Condition(&Self::CheckName)));
  // With the modification forgotten, Cancel has no members to solve on this way out.
  AddTransition(state, GetCancelState(),
                OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent)),
                [this] { _modification = Modification::None; });
  InitPanel();
}

void ZAXComEdit2DFixTogether::CreatePanel() {
  _panel = MakeOwned<ZAXPanelEdit2DFixTogether>(this, [this] { DeleteSelectedElements(); });
  _okAgent = MakeListener({"OK"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"Cancel"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent = MakeListener({"Close"}, _panel, ZAXDlgDialog::GetWindCloseNotification());
  // Several elements may come in one pick, so the filter and the action both work on lists.
  _selectionAgent = MakeAgent<ZAXPathElementAgent>(
      {.suffix = "_EltSelAgent", .behavior = Agent::Pick | Agent::MultiPick | Agent::Repeats});
}

// The panel and the selection agent must exist by now, so this follows CreatePanel.
void ZAXComEdit2DFixTogether::InitPanel() {
  _selectionAgent->SetElementType<ZAXI2DWFGeometry>();
  _selectionAgent->SetFilter(Filter(&Self::SelectionFilter));
  _panel->GetList()->OnInput([this] { ListSelectionCallback(); });
  _panel->GetRigidCheck()->OnInput([this] { RigidCheckCallback(); });
}

void ZAXComEdit2DFixTogether::SetFixTogether(ZAXI2DFixTogether_var set, bool created) {
  _fixTogether = std::move(set);
  if (created) _modification = Modification::Created;
  // This does nothing while there is no panel yet; Activate refreshes again once there is one.
  RefreshPanel();
}

void ZAXComEdit2DFixTogether::Activate(ZAXActivation /*activation*/) {
  if (!_panel) return;
  RefreshPanel();
  _panel->SetSensitivity(true);
  _panel->SetVisibility(true);
}

// The panel stays on screen but takes no input while another command runs. Cancel is what hides
// it.
void ZAXComEdit2DFixTogether::Desactivate() {
  if (_panel) _panel->SetSensitivity(false);
}

// Runs at the end of the command, whichever way it ends. A state cancel undoes the whole edition;
// otherwise the changes are kept, the members are solved if they were modified, and the name is
// written.
void ZAXComEdit2DFixTogether::Cancel(ZAXCancelKind kind) {
  if (!_panel) return;
  _panel->SetVisibility(false);
  if (QOV_IsAStateCancelNotif(kind)) {
    ExecuteUndoAtEnd();
  } else {
    if (_modification != Modification::None) SolveMembers(_fixTogether);
    // The typed name reaches the set only here, and only if it differs from the one first shown.
    if (_typedName != _initialName) _fixTogether.As<ZAXIAlias>()->SetAlias(_typedName);
  }
  ZAXSktEditorToolbox::EmptySO();
}

// Brings the panel and the highlight in line with the set. It runs after each change of members
// and on undo and redo, so it must be able to run repeatedly.
void ZAXComEdit2DFixTogether::RefreshPanel() {
  if (!_panel || _fixTogether.IsNull()) return;
  ZAXSktEditorToolbox::EmptySO();
  // The box shows activity, the reverse of what IsInactive answers.
  _panel->GetRigidCheck()->SetState(!_fixTogether.As<ZAXIMechanicalProperties>()->IsInactive());

  const auto members = _fixTogether->GetGeometries();
  std::vector<ZAXUnicodeString> names;
  std::ranges::transform(members, std::back_inserter(names), GetDisplayName);
  // The lines follow the order of the members, and GetSelectedGeometries relies on that to get
  // from a row back to its member.
  _panel->SetGeometryNames(names);
  _panel->SelectAllLines();
  // A set left without members cannot be confirmed.
  _panel->SetOKSensitivity(!members.empty());
  ZAXSktEditorToolbox::PutElemsInSO(members, ZAXElementSet::Highlight);

  // The name field is filled while no initial name is known. Later refreshes then leave alone what
  // the user has typed since.
  if (_initialName.empty()) {
    _initialName = _fixTogether.As<ZAXIAlias>()->GetAlias();
    _panel->SetName(_initialName);
  }
}

// Judges a pick as a whole. Leaves outside the sketch do not count, but at least one must remain,
// and each of those must be in no set or in this one: two free lines pass, yet a line of another
// set picked with them refuses all three.
bool ZAXComEdit2DFixTogether::SelectionFilter() const {
  auto picked = LeavesOf<ZAXI2DWFGeometry>(_selectionAgent->GetListOfValues());
  std::erase_if(picked, [&](const auto& geometry) { return !GetSketch()->Contains(geometry); });
  return !picked.empty() && std::ranges::all_of(picked, [&](const auto& geometry) {
    const auto set = ZAXSkmRestrictedServices::GetFixTogetherFromGeom(geometry);
    return !set || set == _fixTogether;
  });
}

void ZAXComEdit2DFixTogether::ModifyElementsAction() {
  ZAXList<ZAXI2DWFGeometry_var> added, removed;
  // A pick works as a switch: a member of this set is taken out, and anything else is put in.
  for (const auto& geometry : LeavesOf<ZAXI2DWFGeometry>(_selectionAgent->GetListOfValues())) {
    (ZAXSkmRestrictedServices::GetFixTogetherFromGeom(geometry) == _fixTogether ? removed : added).push_back(geometry);
  }
  TellOfLinkedMembers(added);
  // The agent is cleared for the next pick only after its values have been read above.
  _selectionAgent->InitializeAcquisition();
  ChangeMembers(added, removed);
}

void ZAXComEdit2DFixTogether::DeleteSelectedElements() { ChangeMembers({}, GetSelectedGeometries()); }

// The one way members change, for picks and for the list's menu alike. The present state of the
// family box governs both the additions and the removals.
void ZAXComEdit2DFixTogether::ChangeMembers(const ZAXList<ZAXI2DWFGeometry_var>& added,
                                            const ZAXList<ZAXI2DWFGeometry_var>& removed) {
  // Nothing to change means no solve and no empty undo step.
  if (added.empty() && removed.empty()) return;
  _fixTogether->AddGeometries(added, _panel->GetDependentPoints());
  _fixTogether->RemoveGeometries(removed, _panel->GetDependentPoints());
  // Cancel only asks whether this is None, so it does no harm that a set marked as Created becomes
  // Members here.
  _modification = Modification::Members;
  GetSketch()->Solve();
  RefreshPanel();
  // Undo and redo change the set but not the dialog, so both are given a refresh of the panel.
  AddToUndoStep([this] { RefreshPanel(); }, [this] { RefreshPanel(); });
}

ZAXList<ZAXI2DWFGeometry_var> ZAXComEdit2DFixTogether::GetSelectedGeometries() const {
  const auto members = _fixTogether->GetGeometries();
  ZAXList<ZAXI2DWFGeometry_var> selected;
  for (const int row : _panel->GetList()->GetSelectedRows()) {
    // A row with no member behind it is left out instead of reading past the end of the list.
    if (row < members.Size()) selected.push_back(members[row]);
  }
  return selected;
}

// Narrows the highlight from all the members, as RefreshPanel leaves it, to those at the selected
// lines.
void ZAXComEdit2DFixTogether::ListSelectionCallback() {
  const auto selected = GetSelectedGeometries();
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemsInSO(selected | std::views::reverse, ZAXElementSet::Highlight);
}

// The activity changes at once and does not wait for OK, so it has an undo step of its own.
void ZAXComEdit2DFixTogether::RigidCheckCallback() {
  const auto activity = _fixTogether.As<ZAXIMechanicalProperties>();
  _panel->GetRigidCheck()->IsChecked() ? activity->Activate() : activity->Inactivate();
  AddToUndoStep([this] { RefreshPanel(); }, [this] { RefreshPanel(); });
}

// The user is asked whether to correct a faulty name, and may decline.
bool ZAXComEdit2DFixTogether::CheckName() {
  // The listener is cleared first, so that OK can be pressed again after a name is turned down.
  _okAgent->InitializeAcquisition();
  _typedName = WithoutOuterBlanks(_panel->GetTypedName());
  if (!_typedName.empty() && !HasPathSeparator(_typedName)) return true;
  // A yes, to correct the name, gives false and keeps the dialog open; a no lets the faulty name
  // through. A field of blanks is trimmed to nothing and asks about the empty name.
  return !ZAXSkuCom2DServices::Ask(this, _typedName.empty() ? "EmptyName" : "SpecialCharacter");
}

ZAX_EDIT_EXTENSION(ZAXEdit2DFixTogether, ZAXComEdit2DFixTogether, ZAXI2DFixTogether, "2DFixTogether")

// Makes a set of the selected geometry that is in none yet, and opens its edition unless the argument says otherwise.
class ZAXComQOVFixTogether : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVFixTogether, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVFixTogether)

  explicit ZAXComQOVFixTogether(const ZAXCommandArgument& argument)
      : Super("ZAXComQOVFixTogetherImpl", Agent::GlobalUndo), _isDirect(argument.Get<int>() != 0) {}

  void BuildGraph() override;
  // The edition hears of the interruptions from here.
  void Activate(ZAXActivation activation) override {
    // Only a resume is passed on.
    if (_edition && activation == ZAXActivation::Resume) _edition->Activate(activation);
  }
  void Desactivate() override {
    if (_edition) _edition->Desactivate();
  }
  void Cancel(ZAXCancelKind kind) override;

 private:
  bool CollectSelection();
  bool CreateFixTogether();
  void EnterEditionAction();

  // Any argument other than zero makes the set without opening the edition.
  const bool _isDirect;
  // Stays null in the direct mode, hence the tests before each use in Activate and Desactivate.
  Owned<ZAXComEdit2DFixTogether> _edition;
  ZAXList<ZAXI2DWFGeometry_var> _geometries;
  ZAXI2DFixTogether_var _fixTogether;
};

void ZAXComQOVFixTogether::BuildGraph() {
  if (!GetSketch()) return RequestDelayedDestruction();
  auto* selection = GetInitialState("SelectionState");
  if (_isDirect) {
    // The two conditions do the work themselves, and in this order, since the creation takes what
    // the collection leaves in _geometries. A creation that fails holds the transition.
    AddTransition(selection, kEnd,
                  AndCondition(Condition(&Self::CollectSelection), Condition(&Self::CreateFixTogether)));
    return;
  }
  _edition = MakeOwned<ZAXComEdit2DFixTogether>();
  auto* edition = AddDialogState("EditFixTogether", {_edition});
  // Here the creation is the action of the transition, so the edition has its set by the time it
  // is entered.
  AddTransition(selection, edition, Condition(&Self::CollectSelection), Action(&Self::EnterEditionAction));
  AddTransition(edition, kEnd, IsOutputSetCondition(_edition));
  // An edition that was the last agent modified without giving an output was cancelled, and takes
  // this command with it.
  AddTransition(edition, GetCancelState(), IsLastModifiedAgentCondition(_edition), Action(&Self::ActCancel));
}

void ZAXComQOVFixTogether::Cancel(ZAXCancelKind kind) {
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
  // With an edition, the final solve and the clearing of the highlight are done by its own Cancel.
  if (!_isDirect) return;
  SolveMembers(_fixTogether);
  ZAXSktEditorToolbox::EmptySO();
}

bool ZAXComQOVFixTogether::CollectSelection() {
  _geometries = ZAXSkuCSOServices::Selected<ZAXI2DWFGeometry>();
  // Geometry that is already in a set is dropped without a word, as is geometry of another sketch.
  std::erase_if(_geometries, [&](const auto& geometry) {
    return !GetSketch()->Contains(geometry) || ZAXSkmRestrictedServices::GetFixTogetherFromGeom(geometry);
  });
  // True even when nothing is left, so that the edition can open on an empty set to be filled by
  // picks.
  return true;
}

bool ZAXComQOVFixTogether::CreateFixTogether() {
  _fixTogether = GetSketch().As<ZAXI2DConstraintFactory>()->CreateFixTogether(_geometries);
  // Without a set there is nobody to warn and nothing to solve.
  if (!_fixTogether) return false;
  TellOfLinkedMembers(_geometries);
  GetSketch()->Solve();
  return true;
}

void ZAXComQOVFixTogether::EnterEditionAction() {
  // With nothing selected the set is not marked as created, so closing the edition without adding
  // members does not solve it.
  if (CreateFixTogether()) _edition->SetFixTogether(_fixTogether, !_geometries.empty());
}

ZAX_COMMAND(ZAXComQOVFixTogether)
