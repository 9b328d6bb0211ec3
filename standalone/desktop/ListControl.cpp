/*
 * Shows a dialog's list in a tree view and passes the user's clicks and keys back to it. The list
 * holds the truth: Rows reads texts and icons from it on demand, and Refresh brings columns,
 * widths and selection in line when its revision has changed. A sorting proxy lies between Rows
 * and the view, so row numbers have to be mapped before they go to the list or come from it. Input
 * takes the other way, through ReportSelection and the user functions.
 */
#include "standalone/desktop/ListControl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScrollBar>

#include "standalone/desktop/Look.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/dialog/UserInput.h"

namespace {

constexpr int kUsualLines = 6;
constexpr int kUsualCharacters = 22;
constexpr int kCellMargin = 10;
constexpr int kMeasuredRows = 100;

std::vector<ZAXDlgMultiList::Column> ColumnsOf(const Handle<ZAXDlgSelectorList>& list) {
  if (const auto table = list.As<ZAXDlgMultiList>()) return table->GetColumns();
  return {{"", list->GetVisibleTextWidth()}};
}

}  // namespace

class ListControl::Rows : public QAbstractTableModel {
 public:
  // Copies the view's list handle, so the view must have set its _list before it creates the rows.
  // The view owns this model as its child object.
  explicit Rows(ListControl* view) : QAbstractTableModel(view), _list(view->_list) {}

  // Answers whether the columns are new.
  bool Reload() {
    auto columns = ColumnsOf(_list);
    const bool areNew = columns.size() != _columns.size();
    // A reset is needed only when the number of rows or columns changes. With the same shape, new
    // texts show up through the repaint at the end of Refresh. Going from 3 to 4 lines resets the
    // model but answers false, so the column widths are kept.
    const bool isReshaped = areNew || _count != _list->GetLineCount();
    if (isReshaped) beginResetModel();
    // The columns and the count may change only between the two reset calls, as the view relies on
    // the old shape until then.
    _columns = std::move(columns);
    _count = _list->GetLineCount();
    if (isReshaped) endResetModel();
    return areNew;
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : _count; }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(_columns.size()); }
  QVariant data(const QModelIndex& cell, int role) const override {
    if (role == Qt::DecorationRole) {
      const QIcon icon = IconOf(_list->GetLine(cell.row(), cell.column()), *_list);
      return icon.isNull() ? QVariant() : icon;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return ToQt(_list->GetLine(cell.row(), cell.column()));
  }
  QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? ToQt(_columns[column].title) : QVariant();
  }

 private:
  Handle<ZAXDlgSelectorList> _list;
  std::vector<ZAXDlgMultiList::Column> _columns;
  int _count = 0;
};

ListControl::ListControl(Handle<ZAXDlgSelectorList> list) : _list(std::move(list)), _rows(new Rows(this)) {
  _sorted.setSourceModel(_rows);
  setModel(&_sorted);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setHeaderHidden(!_list.Is<ZAXDlgMultiList>());
  setSelectionMode(_list->HasStyle(Dlg::MultiSelect) ? ExtendedSelection : SingleSelection);
  setAlternatingRowColors(_list.Is<ZAXDlgMultiList>());
  header()->setResizeContentsPrecision(kMeasuredRows);
  // Without a sort column, enabling sorting leaves the rows in the list's own order until the user
  // clicks a heading.
  header()->setSortIndicator(-1, Qt::AscendingOrder);
  setSortingEnabled(_list->HasStyle(Dlg::Sortable));
  if (_list->GetVisibleTextHeight() == 1) {  // A selector that looks like a field.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

// A count of zero or less means no stated width and takes 22 characters. At 7 pixels a character
// that is 22 * 7 + 16 = 170.
int ListControl::WidthOf(int characters) const {
  return fontMetrics().averageCharWidth() * (characters > 0 ? characters : kUsualCharacters) + 16;
}

QSize ListControl::sizeHint() const {
  int width = 2 * frameWidth();
  int index = 0;
  for (const auto& column : ColumnsOf(_list)) {
    const int cells = isHeaderHidden() ? 0 : sizeHintForColumn(index++) + kCellMargin;
    width += std::max({WidthOf(column.textWidth), fontMetrics().horizontalAdvance(ToQt(column.title)) + 24, cells});
  }
  const int lines = _list->GetVisibleTextHeight() > 0 ? _list->GetVisibleTextHeight() : kUsualLines;
  const int heading = isHeaderHidden() ? 0 : header()->sizeHint().height();
  return {width, heading + lines * (fontMetrics().height() + 2) + 2 * frameWidth() + 2};
}

// Keeps a one-line selector from being forced higher than its own size hint.
QSize ListControl::minimumSizeHint() const { return QTreeView::minimumSizeHint().boundedTo(sizeHint()); }

void ListControl::Refresh() {
  // Stores the new revision while comparing the old one. An empty _revision equals no number, so
  // the first call runs in full.
  if (std::exchange(_revision, _list->GetRevision()) == _list->GetRevision()) return;
  if (_rows->Reload()) {
    int index = 0;
    for (const auto& column : ColumnsOf(_list)) {
      setColumnWidth(index, std::max(WidthOf(column.textWidth), header()->sectionSizeHint(index)));
      ++index;
    }
    setColumnWidth(index - 1, 1);  // The last one stretches.
  }
  // Columns widen for their cells, and never shrink under the user's hand.
  for (int index = 0; index + 1 < header()->count(); ++index) {
    setColumnWidth(index, std::max(columnWidth(index), sizeHintForColumn(index) + kCellMargin));
  }
  // Comes after Reload, since a model reset clears the view's selection.
  ShowSelection();
  viewport()->update();
}

std::vector<int> ListControl::GetSelectedRows() const {
  std::vector<int> rows;
  for (const auto& row : selectionModel()->selectedRows()) rows.push_back(_sorted.mapToSource(row).row());
  // The selection comes in no fixed order, and the proxy may have reordered the rows. Sorted
  // source rows can be compared with the list's.
  std::ranges::sort(rows);
  return rows;
}

void ListControl::ShowSelection() {
  // An unchanged selection returns early, so a refresh does not scroll the list away from where
  // the user is looking.
  if (GetSelectedRows() == _list->GetSelectedRows()) return;
  QItemSelection selection;
  for (const int row : _list->GetSelectedRows()) {
    const auto index = _sorted.mapFromSource(_rows->index(row, 0));
    selection.select(index, index);
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (!selection.empty()) scrollTo(selection.front().topLeft());
}

void ListControl::ReportSelection() {
  // Makes the next Refresh run even at an unchanged revision, so that the view returns to the
  // list's selection if the list did not take the new one.
  _revision.reset();
  TryInput(this, [&] { return user::Select(*_list, GetSelectedRows()); });
}

void ListControl::mouseReleaseEvent(QMouseEvent* event) {
  QTreeView::mouseReleaseEvent(event);
  // Reports even an unchanged selection, so a click on the selected row still reaches the list.
  // Keys report only a change.
  if (event->button() == Qt::LeftButton) ReportSelection();
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // Below the last row the index is invalid, and the double click is ignored.
  const auto row = _sorted.mapToSource(indexAt(event->pos()));
  if (row.isValid()) TryInput(this, [&] { return user::DoubleClick(*_list, row.row()); });
}

void ListControl::keyPressEvent(QKeyEvent* event) {
  QTreeView::keyPressEvent(event);
  if (GetSelectedRows() != _list->GetSelectedRows()) ReportSelection();
}

void ListControl::contextMenuEvent(QContextMenuEvent* event) {
  // A right press may have moved the selection without a report, as only the left button reports
  // on release. The list has to know the row before its menu is opened.
  if (GetSelectedRows() != _list->GetSelectedRows()) ReportSelection();
  if (const auto items = user::OpenMenu(*_list)) {
    ShowMenu(this, BuildItemMenu(*items), event->globalPos(), [](const MenuEntry& entry) { entry.choose(); });
  }
}
