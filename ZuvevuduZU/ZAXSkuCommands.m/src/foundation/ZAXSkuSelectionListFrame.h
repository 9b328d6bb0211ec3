#pragma once

#include "host/dialog.h"

// Sums up what is selected, a line for each type: "1 line", "3 points". The names are the messages `key` and `key_s`.
// With the style Dlg::MultiSelect, every change selects all lines.
class ZAXSkuSelectionListFrame : public ZAXDlgFrame {
 public:
  explicit ZAXSkuSelectionListFrame(ZAXString name, ZAXDlgStyle listStyle = Dlg::MultiSelect);

  void AddType(const ZAXString& key);
  void RemoveType(const ZAXString& key);
  void ResetList();
  // 0 while the list only says that nothing is selected.
  int GetLineCount() const { return static_cast<int>(_counts.size()); }

  void SelectAllLines(Dlg::Echo echo = Dlg::Silently) { _list->SelectAll(echo); }
  void ClearHighlight() { _list->ClearSelect(); }
  ZAXDlgSelectorList* GetSelectorList() const { return _list; }

 private:
  struct Count {
    ZAXString key;
    int elements = 0;
  };

  ZAXUnicodeString Describe(const Count& count) const;
  void WriteLines();

  ZAXDlgSelectorList* _list;
  std::vector<Count> _counts;  // In the order in which the types came.
};
