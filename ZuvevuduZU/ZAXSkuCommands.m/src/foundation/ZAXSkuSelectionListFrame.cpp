/*
 * Keeps a count for each type key and rewrites the whole list from the counts after each change,
 * so the lines never need editing one by one.
 */
#include "foundation/ZAXSkuSelectionListFrame.h"

ZAXSkuSelectionListFrame::ZAXSkuSelectionListFrame(ZAXString name, ZAXDlgStyle listStyle)
    : ZAXDlgFrame(std::move(name)), _list(AddAt<ZAXDlgSelectorList>({}, "Sel", listStyle)) {
  AddResourcePath("ZuvevuduZU");
  SetGridRowsResizable({0});
  SetGridColumnsResizable({0});
  _list->SetVisibleTextHeight(1);
  _list->SetVisibleTextWidth(9);
  ResetList();
  // Has to follow ResetList, which selects the line it writes when the list has the multi-select
  // style.
  ClearHighlight();
}

void ZAXSkuSelectionListFrame::AddType(const ZAXString& key) {
  auto count = std::ranges::find(_counts, key, &Count::key);
  // A new key goes to the end with a count of 0, which the next line raises to 1.
  if (count == _counts.end()) count = _counts.insert(count, {key});
  ++count->elements;
  WriteLines();
}

void ZAXSkuSelectionListFrame::RemoveType(const ZAXString& key) {
  const auto count = std::ranges::find(_counts, key, &Count::key);
  if (count != _counts.end() && --count->elements == 0) _counts.erase(count);
  WriteLines();
}

void ZAXSkuSelectionListFrame::ResetList() {
  _counts.clear();
  WriteLines();
}

ZAXUnicodeString ZAXSkuSelectionListFrame::Describe(const Count& count) const {
  const auto singular = GetResourceValueFromKey(count.key, count.key);
  // Falling back on the singular makes both texts equal where no plural message exists, and the
  // test below relies on that.
  const auto plural = GetResourceValueFromKey(count.key + "_s", singular);
  // A name without a plural is that of one particular element, which needs no count.
  if (count.elements == 1 && singular == plural) return singular;
  return ZAXUnicodeString::BuildFromNum(count.elements) + " " + (count.elements == 1 ? singular : plural);
}

void ZAXSkuSelectionListFrame::WriteLines() {
  _list->ClearLine();
  for (const Count& count : _counts) _list->AddLine(Describe(count));
  if (_counts.empty()) _list->AddLine(GetResourceValueFromKey("NoSelection"));
  if (_list->HasStyle(Dlg::MultiSelect)) SelectAllLines();
}
