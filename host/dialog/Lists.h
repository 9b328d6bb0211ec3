// Combos and lists. Rows count from 0, in the order in which they were added, however the window sorts them.
#pragma once

#include "host/dialog/Controls.h"
#include "host/system/Color.h"

ZAX_NOTIFICATION(ZAXDlgComboSelectNotification)
ZAX_NOTIFICATION(ZAXDlgListSelectNotification)
ZAX_NOTIFICATION(ZAXDlgListActivateNotification)

// The styles of a list.
namespace Dlg {
constexpr ZAXDlgStyle MultiSelect = 0x40000;
constexpr ZAXDlgStyle Sortable = 0x100000;
}  // namespace Dlg

// Rows of texts, some of them selected. Rows that are not there read as empty and cannot be selected.
class ZAXDlgChoice : public ZAXDlgTextControl {
  ZAX_CLASS(ZAXDlgChoice, ZAXDlgTextControl)
  using Row = std::vector<ZAXUnicodeString>;
  using ZAXDlgTextControl::ZAXDlgTextControl;

  int GetLineCount() const { return static_cast<int>(_rows.size()); }
  const std::vector<Row>& GetRows() const { return _rows; }
  ZAXUnicodeString GetLine(int row, int column = 0) const;
  void AddRow(Row cells);
  // Room for so many rows in all, for a list that is about to take many.
  void ReserveRows(std::size_t count) { _rows.reserve(count); }
  void AddLine(const ZAXUnicodeString& text) { AddRow({text}); }
  // The row after the last adds one.
  void SetLine(int row, const ZAXUnicodeString& text, int column = 0);
  // Both leave nothing selected.
  void SetLines(const std::vector<ZAXUnicodeString>& texts);
  void ClearLine() { SetLines({}); }

  // These replace the selection.
  void SetSelectedRows(std::vector<int> rows, Dlg::Echo echo = Dlg::Silently);
  void SetSelect(int row, Dlg::Echo echo = Dlg::Silently) { SetSelectedRows({row}, echo); }
  void SelectAll(Dlg::Echo echo = Dlg::Silently);
  void ClearSelect() { SetSelectedRows({}); }
  // In rising order.
  const std::vector<int>& GetSelectedRows() const { return _selection; }
  // The first selected row, -1 for none.
  int GetSelect() const { return _selection.empty() ? -1 : _selection.front(); }
  bool IsSelect(int row) const { return std::ranges::binary_search(_selection, row); }

 protected:
  virtual ZAXNotification_var MakeSelectNotification() const = 0;

 private:
  bool HasRow(int row) const { return row >= 0 && row < GetLineCount(); }

  std::vector<Row> _rows;
  std::vector<int> _selection;
};

class ZAXDlgCombo : public ZAXDlgChoice {
  ZAX_CLASS(ZAXDlgCombo, ZAXDlgChoice)
  using ZAXDlgChoice::ZAXDlgChoice;

  static const ZAXMetaClass& GetComboSelectNotification() { return ZAXDlgComboSelectNotification::MetaObject(); }
  // Adds a line for each name: the combo's resource "<name>.Item", or else the name.
  void AddItems(const std::vector<ZAXString>& names);

 protected:
  ZAXNotification_var MakeSelectNotification() const override { return Make<ZAXDlgComboSelectNotification>(); }
};

class ZAXDlgColorCombo : public ZAXDialog {
  ZAX_CLASS(ZAXDlgColorCombo, ZAXDialog)
  ZAXDlgColorCombo(ZAXString name, ZAXColor color) : Super(std::move(name)), _color(color) {}

  static const ZAXMetaClass& GetComboSelectNotification() { return ZAXDlgComboSelectNotification::MetaObject(); }
  void SetColor(ZAXColor color, Dlg::Echo echo = Dlg::Silently);
  ZAXColor GetColor() const { return _color; }

 private:
  ZAXColor _color;
};

// A list of one column without a heading. A click on a row that is selected already is input too.
class ZAXDlgSelectorList : public ZAXDlgChoice {
  ZAX_CLASS(ZAXDlgSelectorList, ZAXDlgChoice)
  using ZAXDlgChoice::ZAXDlgChoice;

  static const ZAXMetaClass& GetListSelectNotification() { return ZAXDlgListSelectNotification::MetaObject(); }
  // A double click on a row.
  static const ZAXMetaClass& GetListActivateNotification() { return ZAXDlgListActivateNotification::MetaObject(); }

 protected:
  ZAXNotification_var MakeSelectNotification() const override { return Make<ZAXDlgListSelectNotification>(); }
};

class ZAXDlgMultiList : public ZAXDlgSelectorList {
  ZAX_CLASS(ZAXDlgMultiList, ZAXDlgSelectorList)
  using ZAXDlgSelectorList::ZAXDlgSelectorList;

  struct Column {
    ZAXUnicodeString title;
    int textWidth = 0;
  };
  void SetColumns(std::vector<Column> columns);
  // A column for each width, titled by the list's resources "ColumnTitle1", "ColumnTitle2" and so on.
  void SetColumnTextWidths(const std::vector<int>& widths);
  const std::vector<Column>& GetColumns() const { return _columns; }

 private:
  std::vector<Column> _columns;
};
