/*
 * Declares the dialog of a fix-together set and the command that runs it. The dialog only shows
 * and returns values, and calls back for deletions; the command owns it, reads it and writes to
 * the set. The command runs alone on a given set, or as a sub-command that receives its set
 * through SetFixTogether.
 */
#pragma once

#include "host/command.h"
#include "host/constraint.h"
#include "host/dialog.h"

class ZAXPanelEdit2DFixTogether : public ZAXDlgDialog {
 public:
  ZAXPanelEdit2DFixTogether(ZAXCommand* command, std::function<void()> deleteSelected);

  void SetGeometryNames(const std::vector<ZAXUnicodeString>& names) { _list->SetLines(names); }
  void SelectAllLines() { _list->SelectAll(); }
  void SetName(const ZAXUnicodeString& name) { _nameEditor->SetText(name); }
  const ZAXString& GetTypedName() const { return _nameEditor->GetText().GetText(); }
  // Tells whether the points that depend on a geometry join and leave the set along with it.
  ZAXDependentPoints GetDependentPoints() const;
  ZAXDlgMultiList* GetList() const { return _list; }
  ZAXDlgCheckButton* GetRigidCheck() const { return _rigidCheck; }

 private:
  ZAXDlgEditor* _nameEditor;
  ZAXDlgCheckButton* _rigidCheck;
  ZAXDlgMultiList* _list;
  // Null when the settings leave this box out of the dialog.
  ZAXDlgCheckButton* _familyCheck = nullptr;
};

// Edits the name, the members and the activity of a fix-together set.
class ZAXComEdit2DFixTogether : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DFixTogether, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DFixTogether)

  explicit ZAXComEdit2DFixTogether(ZAXI2DFixTogether_var set, ZAXCommandMode mode = ZAXCommandMode::Exclusive)
      : Super("ZAXComEdit2DFixTogetherImpl", Agent::GlobalUndo, mode), _fixTogether(std::move(set)) {}
  // A sub-command, which is given its set before it starts.
  ZAXComEdit2DFixTogether() : ZAXComEdit2DFixTogether(nullptr, ZAXCommandMode::Agent) {}

  // `created`: the set has just been made of selected geometry.
  void SetFixTogether(ZAXI2DFixTogether_var set, bool created);
  // The members at the selected lines of the list.
  ZAXList<ZAXI2DWFGeometry_var> GetSelectedGeometries() const;
  void DeleteSelectedElements();

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Desactivate() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  // Tells Cancel whether the members need a last solve: anything but None does.
  enum class Modification { None = 0, Members = 1, Created = 2 };

  void CreatePanel();
  void InitPanel();
  void RefreshPanel();
  bool SelectionFilter() const;
  void ModifyElementsAction();
  void ChangeMembers(const ZAXList<ZAXI2DWFGeometry_var>& added, const ZAXList<ZAXI2DWFGeometry_var>& removed);
  void ListSelectionCallback();
  void RigidCheckCallback();
  bool CheckName();

  ZAXI2DFixTogether_var _fixTogether;
  Owned<ZAXPanelEdit2DFixTogether> _panel;
  Owned<ZAXDialogAgent> _okAgent, _cancelAgent, _closeAgent;
  Owned<ZAXPathElementAgent> _selectionAgent;
  Modification _modification = Modification::None;
  // The name first shown, which also marks the name field as filled once it is not empty.
  ZAXString _initialName;
  // Taken from the field without its outer blanks when OK is pressed, and compared with
  // _initialName at the end.
  ZAXString _typedName;
};
