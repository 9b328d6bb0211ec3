/*
 * Stores the rows, columns and selection of list-like controls. Cells are addressed by row and
 * column from 0, and the selection is kept as a sorted list of existing rows without duplicates.
 */
#include "host/dialog/Lists.h"

#include <numeric>

ZAXUnicodeString ZAXDlgChoice::GetLine(int row, int column) const {
  return HasRow(row) && column < std::ssize(_rows[row]) ? _rows[row][column] : ZAXUnicodeString();
}

void ZAXDlgChoice::AddRow(Row cells) {
  _rows.push_back(std::move(cells));
  Touch();
}

void ZAXDlgChoice::SetLine(int row, const ZAXUnicodeString& text, int column) {
  // Writing to the row just past the end appends it, and a row further on is ignored. Missing
  // cells are filled in: in a list of two rows, setting row 2, column 1 adds a row whose cell 0 is
  // empty.
  if (row == GetLineCount()) _rows.emplace_back();
  if (!HasRow(row)) return;
  if (column >= std::ssize(_rows[row])) _rows[row].resize(column + 1);
  _rows[row][column] = text;
  Touch();
}

void ZAXDlgChoice::SetLines(const std::vector<ZAXUnicodeString>& texts) {
  _rows.clear();
  // The selection holds row numbers, which would otherwise point into the new lines.
  ClearSelect();
  for (const auto& text : texts) AddLine(text);
}

void ZAXDlgChoice::SetSelectedRows(std::vector<int> rows, Dlg::Echo echo) {
  std::erase_if(rows, [this](int row) { return !HasRow(row); });
  // Sorting comes first because unique drops only neighbours. With four rows, a request for 3, 1,
  // 1 and 9 selects 1 and 3.
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  _selection = std::move(rows);
  Touch();
  if (echo == Dlg::Notify) ReportInput(MakeSelectNotification());
}

void ZAXDlgChoice::SelectAll(Dlg::Echo echo) {
  std::vector<int> rows(_rows.size());
  std::iota(rows.begin(), rows.end(), 0);
  SetSelectedRows(std::move(rows), echo);
}

void ZAXDlgCombo::AddItems(const std::vector<ZAXString>& names) {
  // The title is looked up now, so resource paths have to be added before the items. A name
  // without a title is shown as it is.
  for (const auto& name : names) AddLine(GetResourceValueFromKey(name + ".Item", name));
}

void ZAXDlgColorCombo::SetColor(ZAXColor color, Dlg::Echo echo) {
  _color = color;
  Changed<ZAXDlgComboSelectNotification>(echo);
}

void ZAXDlgMultiList::SetColumns(std::vector<Column> columns) {
  _columns = std::move(columns);
  Touch();
}

void ZAXDlgMultiList::SetColumnTextWidths(const std::vector<int>& widths) {
  std::vector<Column> columns;
  for (const int width : widths) {
    // The number comes from the columns made so far, so the first title is ColumnTitle1.
    columns.push_back({GetResourceValueFromKey("ColumnTitle" + std::to_string(columns.size() + 1)), width});
  }
  SetColumns(std::move(columns));
}
