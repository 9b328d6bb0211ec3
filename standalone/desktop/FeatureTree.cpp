/*
 * Shows the features of the part and the sketch in a grouped tree and turns clicks on them into
 * picks for the application. The model, Rows, notes which sketch features have changed and leaves
 * its rows alone until Refresh works the changes in as one change of layout. FeatureTree::Refresh
 * then hides empty groups, repaints and scrolls to a new selection. Qt's own selection is switched
 * off; the row colours come from the editor's sets of selected and highlighted objects.
 */
#include "standalone/desktop/FeatureTree.h"

#include <QMouseEvent>

#include "host/constraint.h"
#include "host/knowledge.h"
#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/part/Part.h"
#include "standalone/topology/Orientation.h"

namespace {

// The order is that of the rows at the top, and it also indexes the names below and the model's
// lists of rows.
enum Group { kPart, kAxes, kCurves, kPoints, kConstraints, kOperators, kOutputs, kGroupCount };
constexpr std::array<const char*, kGroupCount> kGroupNames{"Part",        "Axes",      "Curves", "Points",
                                                           "Constraints", "Operators", "Outputs"};

// None for previews and for what is hidden.
std::optional<Group> GroupOf(model::Feature& feature) {
  const auto* element = feature.AsElement();
  // An element of kind Other is not treated as a shape and is sorted by its interfaces further
  // down.
  const bool isShape = element && element->GetKind() != model::Kind::Other;
  if (feature.IsNull() || !feature.IsPickable() || (isShape && !feature.IsShown())) return std::nullopt;
  if (isShape) return element->IsOfAxisSystem() ? kAxes : element->IsCurve() ? kCurves : kPoints;
  if (QueryPointer<ZAXI2DAxis>(&feature)) return std::nullopt;
  // Outputs and operators are listed even when they are not shown, unlike shapes and constraints.
  if (QueryPointer<ZAXI2DOutput>(&feature)) return kOutputs;
  if (QueryPointer<ZAXI2DOperator>(&feature)) return kOperators;
  return feature.IsShown() ? std::optional(kConstraints) : std::nullopt;
}

// What a result, a link or an output is made from.
ZAXListValZAXBaseUnknown_var SourcesOf(const ZAXISpecObject_var& feature) {
  if (const auto result = feature.As<ZAXI2DOutParameters>()) return {result->GetOperator()};
  if (const auto link = feature.As<ZAXI2DOperator>()) return link->GetInputs();
  if (const auto profile = feature.As<ZAXI2DProfile>()) return profile->GetOutputGeometry();
  if (const auto output = feature.As<ZAXI2DOutput>()) return {output->GetGeometry()};
  return {};
}

QString FirstNamesOf(const ZAXListValZAXBaseUnknown_var& sources) {
  constexpr int kMostNames = 4;
  QStringList names;
  for (const auto& source : sources | std::views::take(kMostNames)) {
    names << ToQt(ZAXSkmRestrictedServices::GetName(source));
  }
  // Five sources A to E read "A, B, C, D, …".
  if (sources.Size() > kMostNames) names << "…";
  return names.join(", ");
}

QString DescriptionOf(const ZAXISpecObject_var& feature) {
  QString text = ToQt(feature->GetName());
  if (const auto dimension = feature.As<ZAXIDimCst>()) {
    const auto constraint = feature.As<ZAXICst>();
    const bool isDiameter = constraint && constraint->GetDimensionAttribute() == ZAXCstDimension::Diameter;
    text += (isDiameter ? "  Ø" : "  ") + ToQt(dimension->GetParameter()->Show());
  }
  if (const auto sources = SourcesOf(feature); !sources.empty()) text += "  ← " + FirstNamesOf(sources);
  if (const auto curve = feature.As<model::Curve>(); curve && topology::WasInverted(curve)) {
    // Wraps the whole text built so far, and the inactive form below wraps this in turn, so a
    // curve can carry both.
    text = WindowText("Tree.Reversed", {text.toStdString()});
  }
  const auto activity = feature.As<ZAXIMechanicalProperties>();
  return activity && activity->IsInactive() ? WindowText("Tree.Inactive", {text.toStdString()}) : text;
}

}  // namespace

// Groups at the top, their features below. A row's internal number is its group's, counted from 1.
class FeatureTree::Rows : public QAbstractItemModel {
 public:
  Rows(model::Sketch& sketch, ZAXFrmEditor& editor, QObject* owner) : QAbstractItemModel(owner), _editor(editor) {
    // Counts what already exists as changed, so that the first Refresh lists it in the same way as
    // later additions.
    for (const auto& feature : sketch.AllFeatures()) _changed.emplace(feature->Id(), feature);
    _subscription = sketch.changed.Subscribe([this](model::Feature& feature, model::Change change) {
      const bool isGone = change == model::Change::Removed;
      // A removed feature that has a row is noted like other changes, and Refresh then takes the
      // row out. Plain modifications are not noted, as they do not move a row and its text is
      // worked out anew when it is painted.
      if (isGone && !Find(feature.Id())) {
        _changed.erase(feature.Id());  // A preview that was never listed.
      } else if (change != model::Change::Modified && change != model::Change::Users) {
        _changed.emplace(feature.Id(), &feature);
      }
    });
  }

  void Refresh() {
    std::vector<Row> ofPart;
    for (const auto& feature : model::Part::Current().GetOwnFeatures()) ofPart.push_back({0, feature});
    // The view lays out all its rows again.
    if (_changed.empty() && std::ranges::equal(ofPart, _groups[kPart], {}, &Row::feature, &Row::feature)) return;
    Q_EMIT layoutAboutToBeChanged();
    _groups[kPart] = std::move(ofPart);
    for (auto& rows : _groups | std::views::drop(1)) {
      // Takes out the row of each changed feature. The loop below puts back those that still
      // belong to a group, perhaps a different one.
      std::erase_if(rows, [this](const Row& row) { return _changed.contains(row.id); });
    }
    for (const auto& [id, feature] : std::exchange(_changed, {})) {
      if (const auto group = GroupOf(*feature)) _groups[*group].push_back({id, feature});
    }
    for (auto& rows : _groups) {
      // The map yields its ids in rising order, so the added rows form a second sorted run. Rows
      // 2, 5, 9 with 3 and 7 added are split before 3 and merged into 2, 3, 5, 7, 9. The part's
      // rows all have id 0 and keep their order.
      std::ranges::inplace_merge(rows, std::ranges::is_sorted_until(rows, {}, &Row::id), {}, &Row::id);
    }
    for (const QModelIndex& row : persistentIndexList()) {
      // Feature rows may have moved, so indexes kept for them are dropped. Those of the groups
      // stay valid, which keeps the groups expanded.
      if (row.internalId()) changePersistentIndex(row, {});
    }
    Q_EMIT layoutChanged();
  }

  ZAXISpecObject_var FeatureAt(const QModelIndex& row) const {
    // Gives null for a group or an invalid index, which data() uses to tell groups from features.
    return row.isValid() && row.internalId() ? _groups[row.internalId() - 1][row.row()].feature : nullptr;
  }

  std::optional<QModelIndex> Find(std::uint64_t id) const {
    // Relies on each group being sorted by id. The part's group is left out, since its rows have
    // no ids of their own.
    for (int group = kAxes; group < kGroupCount; ++group) {
      const auto& rows = _groups[group];
      const auto found = std::ranges::lower_bound(rows, id, {}, &Row::id);
      if (found != rows.end() && found->id == id) return createIndex(found - rows.begin(), 0, group + 1);
    }
    return std::nullopt;
  }

  QModelIndex index(int row, int column, const QModelIndex& group) const override {
    return hasIndex(row, column, group) ? createIndex(row, column, group.isValid() ? group.row() + 1 : 0)
                                        : QModelIndex();
  }
  QModelIndex parent(const QModelIndex& row) const override {
    // The internal number leads back to the group's row: 3 belongs to row 2, the curves. The
    // group's own index has the number 0.
    return row.internalId() ? createIndex(row.internalId() - 1, 0) : QModelIndex();
  }
  int rowCount(const QModelIndex& row) const override {
    return !row.isValid() ? kGroupCount : row.internalId() ? 0 : static_cast<int>(_groups[row.row()].size());
  }
  int columnCount(const QModelIndex&) const override { return 1; }

  QVariant data(const QModelIndex& row, int role) const override {
    const auto feature = FeatureAt(row);
    if (!feature) {
      const ZAXString key = ZAXString("Tree.") + kGroupNames[row.row()];
      return role == Qt::DisplayRole ? WindowText(key, {std::to_string(rowCount(row))}) : QVariant();
    }
    // A feature that has been removed keeps its row until the next Refresh.
    if (feature.IsNull()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return DescriptionOf(feature);
    // Tested before the highlight, so a feature that is both appears as selected.
    if (role == Qt::BackgroundRole && _editor.GetCSO().Contains(feature)) return ToQt(Colors::kSelected).lighter(170);
    if (role == Qt::BackgroundRole && _editor.GetHSO().Contains(feature))
      return ToQt(Colors::kHighlighted).lighter(165);
    const auto curve = role == Qt::ForegroundRole ? feature.As<ZAXI2DCurve>() : nullptr;
    return curve && curve->GetEltType() != EltType::Standard ? ToQt(Colors::kConstruction) : QVariant();
  }

 private:
  struct Row {
    // 0 for the part's features, which are compared by the feature itself.
    std::uint64_t id;
    ZAXISpecObject_var feature;
  };

  ZAXFrmEditor& _editor;
  std::array<std::vector<Row>, kGroupCount> _groups;
  // What the next Refresh has to sort in again. It must be ordered by id for the merge there, and
  // a feature that changes repeatedly has one entry.
  std::map<std::uint64_t, Handle<model::Feature>> _changed;
  // Declared last and so destroyed first, before the lists that its callback uses.
  ZAXSubscription _subscription;
};

FeatureTree::FeatureTree(Application& application)
    : _application(application),
      _rows(new Rows(*application.GetSketch().As<model::Sketch>(), application.GetEditor(), this)) {
  setModel(_rows);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIndentation(14);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  // Axes and points start out collapsed.
  for (const Group group : {kPart, kCurves, kConstraints, kOperators, kOutputs}) expand(_rows->index(group, 0, {}));
  // Just leaves a note; the scrolling waits for Refresh, when the selected feature has its row.
  _selectionChange = application.GetEditor().GetCSO().changed.Subscribe([this] { _hasNewSelection = true; });
}

void FeatureTree::Refresh() {
  _rows->Refresh();
  for (int group = 0; group < kGroupCount; ++group) {
    const bool isEmpty = !_rows->rowCount(_rows->index(group, 0, {}));
    if (isRowHidden(group, {}) != isEmpty) setRowHidden(group, {}, isEmpty);
  }
  // Names and colours can change without a signal from the model, so the visible rows are painted
  // again in any case.
  viewport()->update();
  if (!std::exchange(_hasNewSelection, false)) return;
  const auto first = _application.GetEditor().GetCSO().GetElement(1);
  const auto feature = first ? first->GetLeaf<model::Feature>() : nullptr;
  if (const auto row = feature ? _rows->Find(feature->Id()) : std::nullopt) scrollTo(*row);
}

ZAXPathElement_var FeatureTree::PathAt(QPoint position) const {
  // While the engine is busy no row counts as a feature, so clicks do not reach the application.
  return Engine::Get().IsBusy() ? nullptr : ZAXSktEditorToolbox::BuildPath(_rows->FeatureAt(indexAt(position)));
}

void FeatureTree::mousePressEvent(QMouseEvent* event) {
  const auto path = PathAt(event->pos());
  if (!path) return QTreeView::mousePressEvent(event);
  // A press of another button on a feature ends here without effect; the context menu has its own
  // event.
  if (event->button() == Qt::LeftButton)
    _application.ClickInTree(path, {.ctrl = event->modifiers().testFlag(Qt::ControlModifier)});
}

void FeatureTree::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto path = PathAt(event->pos());
  if (!path) return QTreeView::mouseDoubleClickEvent(event);
  // A running command has had its pick with the first click.
  if (event->button() == Qt::LeftButton && !Engine::Get().GetRunningCommand()) _application.DoubleClickInTree(path);
}

void FeatureTree::contextMenuEvent(QContextMenuEvent* event) {
  const auto path = PathAt(event->pos());
  if (!path) return;
  // Tells the application which row was meant before its menu is asked for.
  _application.RightClickInTree(path);
  ShowMenu(this, _application.GetMenu(), event->globalPos(),
           [this](const MenuEntry& entry) { _application.Choose(entry); });
}
