/*
 * A tree view that mirrors one dialog list and reports the user's input to it.
 */
#pragma once

#include <QSortFilterProxyModel>
#include <QTreeView>

#include "host/dialog.h"

// Shows a list of a dialog, of one column or several.
class ListControl : public QTreeView {
 public:
  explicit ListControl(Handle<ZAXDlgSelectorList> list);

  void Refresh();
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class Rows;

  std::vector<int> GetSelectedRows() const;
  void ShowSelection();
  void ReportSelection();
  int WidthOf(int characters) const;

  Handle<ZAXDlgSelectorList> _list;
  // Created from _list, so it has to stay declared after it.
  Rows* _rows;
  QSortFilterProxyModel _sorted;
  // The list's revision at the last Refresh; empty to force the next one.
  std::optional<unsigned> _revision;
};
