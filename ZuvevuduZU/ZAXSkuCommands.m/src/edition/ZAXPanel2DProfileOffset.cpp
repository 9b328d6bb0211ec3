/*
 * Lays out a dialog with a global offset value and a foldable part that holds the list of elements
 * and a local value. Input is passed on to the callbacks of the client, which reaches the controls
 * through the getters. The visibility of the foldable frame is itself the folded state, with no
 * separate flag to keep in step.
 */
#include "edition/ZAXPanel2DProfileOffset.h"

ZAXPanel2DProfileOffset::ZAXPanel2DProfileOffset(ZAXCommand* command, const ZAXIVqeParm_var& global,
                                                 const Client& client)
    : ZAXDlgDialog(command, "2DOffsetProfilePanel") {
  using Lead = ZAXEditor2DValueCheck::Lead;
  AddResourcePath("ZuvevuduZU", "ZuvevuduZU.2DOffsetProfilePanel");
  SetGridRowsResizable({0});
  SetGridColumnsResizable({1});

  auto* main = AddAt<ZAXDlgFrame>({0, 0, 1, 1, Grid::Across | Grid::Top}, "MainFrame");
  main->SetGridColumnsResizable({0});
  _globalFrame =
      main->AddAt<ZAXDlgFrame>({0, 0}, "BaseFrame")
          ->AddAt<ZAXEditor2DValueCheck>({0, 0}, "GlobalOffsetProfileValue", Lead::Label, global, client.globalModify);
  _moreButton = main->AddAt<ZAXDlgPushButton>({1, 0, 1, 1, Grid::Right}, "More");
  _moreButton->OnInput([this] { SetMoreState(!IsMoreShown()); });
  _moreButton->OnInput(client.moreLessModify);

  _moreFrame = AddAt<ZAXDlgFrame>({0, 1}, "FrameMore");
  _moreFrame->SetGridRowsResizable({0});
  _moreFrame->SetGridColumnsResizable({0});
  _list = _moreFrame->AddAt<ZAXDlgMultiList>({0, 0}, "LocalOffsetList", Dlg::MultiSelect);
  std::vector<ZAXDlgMultiList::Column> columns;
  // The numbers complete the resource keys of the titles, in column order. The second title
  // belongs to kValueColumn, whose index is 1.
  for (const ZAXString number : {"1", "2", "3"}) {
    columns.push_back({GetResourceValueFromKey("LocalOffsetList.ColumnTitle" + number), 14});
  }
  _list->SetColumns(std::move(columns));
  _list->OnInput(client.localModifyList);
  // Unlike the global editor, this one starts without a parameter.
  _localFrame = _moreFrame->AddAt<ZAXEditor2DValueCheck>({1, 0}, "LocalOffsetProfileValue", Lead::Check, nullptr,
                                                         client.localModify);
  // Comes last because it needs both the frame and the button. It also gives the button its first
  // title.
  SetMoreState(false);
}

void ZAXPanel2DProfileOffset::SetMoreState(bool shown) {
  _moreFrame->SetVisibility(shown);
  // The title names what the next click will do, not the present state.
  _moreButton->SetTitle(GetResourceValueFromKey(shown ? "Less" : "More"));
}
