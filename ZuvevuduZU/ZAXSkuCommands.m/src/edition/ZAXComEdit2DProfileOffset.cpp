/*
 * Edits the global value of a profile offset and the local values that single elements may have
 * instead of it. The panel reports input through four callbacks, and changes go straight into the
 * model, so OK merely ends the command while cancelling requests an undo. Elements picked in the
 * sketch and rows selected in the list are kept in step. List rows count from 0 and the elements
 * of the offset from 1, so row 2 stands for element 3 throughout. The rows without a local value
 * are those that follow the global one.
 */
#include "ZAXComEdit2DProfileOffset.h"

#include "edition/ZAXPanel2DProfileOffset.h"
#include "foundation/LoadOptions.h"
#include "host/frame/EditorEvents.h"
#include "host/frame/Extensions.h"
#include "host/sketch.h"

namespace {

// A row without a local value gets an empty cell.
ZAXUnicodeString TextOf(const ZAXIVqeParm_var& parameter) { return parameter ? parameter->Show() : ZAXUnicodeString(); }

void Highlight(const ZAXBaseUnknown_var& element) {
  ZAXSktEditorToolbox::PutElemInSO(element, ZAXElementSet::Highlight);
}

}  // namespace

ZAXComEdit2DProfileOffset::ZAXComEdit2DProfileOffset(const ZAXCommandArgument& object)
    : Super("ZAXComEdit2DProfileOffsetImpl", Agent::GlobalUndo),
      _profileOffset(GetProfileOffsetFromCst(object.Get<ZAXBaseUnknown_var>())),
      _preselectedGeometry(GetGeomFromLocalCst(object.Get<ZAXBaseUnknown_var>())) {
  if (_profileOffset.IsNull()) RequestDelayedDestruction();
}

ZAXComEdit2DProfileOffset::~ZAXComEdit2DProfileOffset() = default;

// A constraint or dimension leads to the offset through its father; another object must be the
// offset itself, or the answer is null. The constructor relies on this to accept either kind.
ZAXI2DProfileOffset_var ZAXComEdit2DProfileOffset::GetProfileOffsetFromCst(const ZAXBaseUnknown_var& object) {
  if (!object.Is<ZAXI2DConstraint>() && !object.Is<ZAXIDimCst>()) return object.As<ZAXI2DProfileOffset>();
  return object.As<ZAXISpecObject>()->GetFather().As<ZAXI2DProfileOffset>();
}

// Answers the element that a local constraint belongs to. Null means that no single element is
// concerned, and SelElement and FindConstraint use this to recognise the global dimension.
ZAXI2DWFGeometry_var ZAXComEdit2DProfileOffset::GetGeomFromLocalCst(const ZAXBaseUnknown_var& constraint) {
  const auto local = constraint.As<ZAXI2DConstraint>();
  return local ? local->GetElement(1) : nullptr;
}

void ZAXComEdit2DProfileOffset::BuildGraph() {
  // No panel exists after this return, and Activate then ends the command because of it.
  if (!ZAXSktEditorToolbox::IsInActiveSketch(_profileOffset)) return;
  Initialize();
  auto* state = GetInitialState("PanelState", {_okAgent, _cancelAgent, _closeAgent, _elementAgent});
  AddTransition(state, state, IsOutputSetCondition(_elementAgent), Action(&Self::SelElement));
  AddTransition(state, kEnd, IsOutputSetCondition(_okAgent));
  AddTransition(state, GetCancelState(),
                OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent)));
}

void ZAXComEdit2DProfileOffset::Initialize() {
  _panel = MakeOwned<ZAXPanel2DProfileOffset>(
      this, _profileOffset->GetGlobalParameter(),
      ZAXPanel2DProfileOffset::Client{[this] { GlobalModify(); }, [this] { LocalModify(); },
                                      [this] { LocalModifyList(); }, [this] { MoreLessModify(); }});
  _okAgent = MakeListener({"OK"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"Cancel"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent = MakeListener({"Close"}, _panel, ZAXDlgDialog::GetWindCloseNotification());
  _elementAgent = MakeAgent<ZAXPathElementAgent>({"_EltSelAgent", {}, Agent::Pick | Agent::Repeats});
  _elementAgent->SetElementType<ZAXI2DCurve, ZAXIDimCst>();
  _elementAgent->SetFilter(Filter(&Self::CheckSelection));
  AddCallback(ZAXEditorEvents::AfterUndoOrRedo(), [this] { FollowUndo(); });
}

void ZAXComEdit2DProfileOffset::Activate(ZAXActivation activation) {
  // A command that ran in between may have deleted it.
  if (!_panel || _profileOffset.IsNull()) return RequestDelayedDestruction();
  // The list is filled at the start only. When the command resumes after another one, the panel is
  // just shown again with its rows and selection as they were.
  if (activation == ZAXActivation::Start) SetPanel();
  _panel->SetVisibility(true);
}

void ZAXComEdit2DProfileOffset::Desactivate() {
  if (_panel) _panel->SetVisibility(false);
}

void ZAXComEdit2DProfileOffset::Cancel(ZAXCancelKind kind) {
  Desactivate();
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
  ZAXSktEditorToolbox::EmptySO();
}

bool ZAXComEdit2DProfileOffset::CheckSelection() const {
  const auto path = _elementAgent->GetValue();
  // An index of 0 means that the curve is not part of this offset. Curves are tested first; a
  // dimension is accepted if its father is the edited offset.
  if (const auto curve = path->Search<ZAXI2DCurve>()) return _profileOffset->GetIndex(curve) > 0;
  return GetProfileOffsetFromCst(path->Search<ZAXIDimCst>()) == _profileOffset;
}

void ZAXComEdit2DProfileOffset::SelElement() {
  const auto picked = _elementAgent->GetElementValue();
  // The value has been read above, so the agent can be cleared here, before the early return, and
  // is ready for the next pick in each case.
  _elementAgent->InitializeAcquisition();
  if (!_panel->IsMoreShown()) return;
  const auto geometry = picked.Is<ZAXI2DWFGeometry>() ? picked.As<ZAXI2DWFGeometry>() : GetGeomFromLocalCst(picked);
  // A curve or a local dimension selects its row, for example index 3 selects row 2. The global
  // dimension has no geometry and leads back to the rows that follow the global value.
  if (geometry) {
    _panel->GetList().SetSelect(_profileOffset->GetIndex(geometry) - 1, Dlg::Notify);
  } else {
    MoreLessModify();
  }
}

void ZAXComEdit2DProfileOffset::GlobalModify() {
  _panel->GetLocalFrame().SetValue(_profileOffset->GetGlobalParameter()->GetStoredValue());
  GetSketch()->Solve();
}

void ZAXComEdit2DProfileOffset::LocalModify() {
  ZAXEditor2DValueCheck& frame = _panel->GetLocalFrame();
  const int row = _panel->GetList().GetSelect();
  if (row < 0) {
    frame.SetElement(nullptr);
    return;
  }
  const auto base = _profileOffset->GetBaseElement(row + 1);
  // A check box without a definite state counts as unchecked, so the local value is then removed.
  const bool isWanted = frame.IsChecked().value_or(false);
  // Three cases follow: a wanted value that is missing is created, an unwanted one is removed, and
  // a wanted one that exists was merely edited, so only its text is refreshed before the solve.
  const bool isNew = isWanted && !GetLocalParameter(row);
  if (isNew) {
    frame.SetElement(_profileOffset->CreateLocalParameter(base));
  } else if (!isWanted) {
    _profileOffset->RemoveLocalParameter(base);
    frame.SetElement(nullptr);
  }
  _panel->GetList().SetLine(row, TextOf(GetLocalParameter(row)), ZAXPanel2DProfileOffset::kValueColumn);
  // Creating or removing a local value can change whether any element still follows the global
  // one.
  BindGlobalFrame();
  // Highlighting waits until the parameter exists, so that its dimension can be found as well.
  if (isNew) {
    HighlightLocalElts(row);
    _panel->FocusLocal();
  }
  GetSketch()->Solve();
}

void ZAXComEdit2DProfileOffset::LocalModifyList() {
  ZAXDlgMultiList& list = _panel->GetList();
  // The local frame serves one row at a time. With no row or several selected, the list goes back
  // to the last remembered row, or is cleared if there is none yet.
  if (list.GetSelectedRows().size() != 1) return _rememberedRow ? list.SetSelect(*_rememberedRow) : list.ClearSelect();

  _rememberedRow = list.GetSelect();
  HighlightLocalElts(*_rememberedRow);
  const auto local = GetLocalParameter(*_rememberedRow);
  // HighlightGeomsWithoutLocal may have made the frame insensitive.
  _panel->GetLocalFrame().SetSensitivity(true);
  _panel->GetLocalFrame().SetElement(local);
  if (local) _panel->FocusLocal();
}

void ZAXComEdit2DProfileOffset::MoreLessModify() {
  _panel->FocusGlobal();
  HighlightGeomsWithoutLocal();
}

void ZAXComEdit2DProfileOffset::FillList() {
  _panel->GetLocalFrame().SetValue(_profileOffset->GetGlobalParameter()->GetStoredValue());
  ZAXDlgMultiList& list = _panel->GetList();
  list.ClearLine();
  for (int index = 1; index <= _profileOffset->GetCount(); ++index) {
    list.AddRow({GetDisplayName(_profileOffset->GetBaseElement(index)), TextOf(GetLocalParameter(index - 1)),
                 GetDisplayName(_profileOffset->GetOffsetElement(index))});
  }
  BindGlobalFrame();
}

void ZAXComEdit2DProfileOffset::FollowUndo() {
  // The undo may have removed the offset itself, and the callback can also come while the command
  // is not running.
  if (!IsRunning() || _profileOffset.IsNull()) return;
  // The selection is read before FillList, which clears the lines and would lose it.
  const std::vector<int> rows = _panel->GetList().GetSelectedRows();
  FillList();
  rows.size() == 1 ? _panel->GetList().SetSelect(rows.front(), Dlg::Notify) : HighlightGeomsWithoutLocal();
}

void ZAXComEdit2DProfileOffset::SetPanel() {
  FillList();
  // With 4 elements and 3 rows without a local value, one local value exists and the panel opens
  // extended.
  const bool hasLocals = std::ssize(GetRowsWithoutLocal()) < _profileOffset->GetCount();
  _panel->SetMoreState(hasLocals || GetLoadOptions().forceMoreProfileOffset);

  if (const int index = _preselectedGeometry ? _profileOffset->GetIndex(_preselectedGeometry) : 0) {
    _panel->GetList().SetSelect(index - 1, Dlg::Notify);
  } else {
    HighlightGeomsWithoutLocal();
  }
}

// The global value can be edited as long as some element follows it.
void ZAXComEdit2DProfileOffset::BindGlobalFrame() {
  const auto global = _profileOffset->GetGlobalParameter();
  _panel->GetGlobalFrame().SetValue(global->GetStoredValue());
  // With no element bound, the frame still shows the value set just above.
  _panel->GetGlobalFrame().SetElement(GetRowsWithoutLocal().empty() ? nullptr : global);
}

void ZAXComEdit2DProfileOffset::HighlightGeomsWithoutLocal() {
  const std::vector<int> rows = GetRowsWithoutLocal();
  ZAXSktEditorToolbox::EmptySO();
  _panel->GetList().SetSelectedRows(rows);
  _panel->GetLocalFrame().SetElement(nullptr);
  // Several rows cannot share one local value, so the frame is open to input only if exactly one
  // row follows the global value.
  _panel->GetLocalFrame().SetSensitivity(rows.size() == 1);
  if (rows.empty()) return;
  _rememberedRow = rows.back();
  for (const int row : rows) HighlightPair(row);
  Highlight(FindConstraint(nullptr));
}

void ZAXComEdit2DProfileOffset::HighlightLocalElts(int row) {
  ZAXSktEditorToolbox::EmptySO();
  HighlightPair(row);
  Highlight(FindConstraint(_profileOffset->GetBaseElement(row + 1)));
}

void ZAXComEdit2DProfileOffset::HighlightPair(int row) const {
  Highlight(_profileOffset->GetBaseElement(row + 1));
  Highlight(_profileOffset->GetOffsetElement(row + 1));
}

ZAXIVqeParm_var ZAXComEdit2DProfileOffset::GetLocalParameter(int row) const {
  return _profileOffset->GetLocalParameter(_profileOffset->GetBaseElement(row + 1));
}

std::vector<int> ZAXComEdit2DProfileOffset::GetRowsWithoutLocal() const {
  std::vector<int> rows;
  for (int row = 0; row < _profileOffset->GetCount(); ++row) {
    if (!GetLocalParameter(row)) rows.push_back(row);
  }
  return rows;
}

ZAXIDimCst_var ZAXComEdit2DProfileOffset::FindConstraint(const ZAXI2DWFGeometry_var& base) const {
  // A null base finds the dimension that belongs to no single element, that is, the global one.
  // Null is answered if none matches.
  for (const auto& dimension : _profileOffset.As<ZAXIDescendants>()->GetChildren<ZAXIDimCst>()) {
    if (GetGeomFromLocalCst(dimension) == base) return dimension;
  }
  return nullptr;
}

ZAX_COMMAND(ZAXComEdit2DProfileOffset)

class ZAXEdit2DProfileOffset : public ZAXExtIEdit {
  ZAX_CLASS(ZAXEdit2DProfileOffset, ZAXExtension)

  // A double click on a local value opens the editor at that row.
  ZAXCommand* Activate(const ZAXPathElement_var& path) override {
    // Without a dimension at the end of the path, the extended offset itself is edited and no row
    // is preselected.
    const ZAXBaseUnknown_var dimension = path ? path->GetLeaf<ZAXIDimCst>() : nullptr;
    return Make<ZAXComEdit2DProfileOffset>(dimension ? dimension : Extended()).Get();
  }
};

ZAX_TIE(ZAXIEdit, ZAXEdit2DProfileOffset)
ZAX_EXTENDS(ZAXEdit2DProfileOffset, "2DProfileOffset")
