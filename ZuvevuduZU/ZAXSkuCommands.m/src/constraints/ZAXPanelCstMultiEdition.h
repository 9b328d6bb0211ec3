#pragma once

#include "constraints/EditedDimension.h"
#include "host/dialog.h"

// Lists the edited dimensions, one a row, and edits the value and the tolerance of the current one: the last selected.
class ZAXPanelCstMultiEdition : public ZAXDlgDialog {
  ZAX_CLASS(ZAXPanelCstMultiEdition, ZAXDlgDialog)

  // What the two restore buttons do.
  struct Client {
    std::function<void()> restoreValues;
    std::function<void()> restoreTolerances;
  };

  // The dimensions are the command's, and never fewer than one.
  ZAXPanelCstMultiEdition(ZAXCommand* command, const std::vector<EditedDimension>& dimensions, const Client& client);

  // Shows the dimensions as they are now. The selection stays.
  void FillList();
  void SelectConstraint(int row) { _list->SetSelect(row, Dlg::Notify); }

  int GetCurrentRow() const { return _currentRow; }
  // The rows that share a change: those selected, when there are several, until they are taken.
  const std::vector<int>& GetLinkedRows() const { return _linkedRows; }
  std::vector<int> TakeLinkedRows() { return std::exchange(_linkedRows, {}); }

 private:
  void BuildList();
  void BuildToleranceEditors(const Client& client);
  ZAXVqeParamFrame* AddToleranceEditor(int row, const ZAXString& label, const ZAXString& name,
                                       double ZAXVqeTolerance::*bound);
  void OnListSelect();
  void UpdateToleranceEditors();
  const ZAXIVqeParm_var& GetEditedParameter() const { return _dimensions.at(_currentRow).GetParameter(); }

  const std::vector<EditedDimension>& _dimensions;
  int _currentRow = 0;
  std::vector<int> _linkedRows;
  ZAXDlgMultiList* _list = nullptr;
  ZAXVqeParamFrame* _valueEditor = nullptr;
  ZAXVqeParamFrame* _maximumEditor = nullptr;
  ZAXVqeParamFrame* _minimumEditor = nullptr;
};
