/*
 * Builds Qt widgets for the controls of a dialog and keeps them in step. BindChildren walks a
 * frame, Bind picks the Show overload for each child's class, and that overload makes the widget,
 * sends the user's input to the control through TryInput and returns a closure that copies the
 * control's state back to the widget. Frames and tab pages call BindChildren again with the same
 * list, which thus ends up flat. The closures hold plain widget pointers, so the list must be
 * dropped when the widgets go.
 */
#include "standalone/desktop/Controls.h"

#include <QtWidgets>

#include "host/dialog/Viewer.h"
#include "standalone/desktop/ListControl.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/NumberField.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/desktop/ViewWidget.h"

namespace {

using Bound = std::vector<BoundControl>;

BoundControl Bind(const ZAXDialog_var& control, Bound& bound);

BoundControl Show(const Handle<ZAXDlgLabel>& label, Bound&) {
  auto* widget = new QLabel;
  // Otherwise Qt guesses the format, and a title that looks like markup would be shown as rich
  // text.
  widget->setTextFormat(Qt::PlainText);
  return {label, widget, [=] {
            const QIcon icon = IconOf(label->GetIconName());
            icon.isNull() ? widget->setText(ToQt(label->GetTitle())) : widget->setPixmap(icon.pixmap(24));
          }};
}

BoundControl Show(const Handle<ZAXDlgSeparator>& separator, Bound&) {
  auto* widget = new QFrame;
  widget->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return {separator, widget, [] {}};
}

// One with an icon has its title below that.
QAbstractButton* MakeButton(const QIcon& icon) {
  if (icon.isNull()) {
    auto* plain = new QPushButton;
    // In a QDialog a push button would otherwise become the default by itself and be pressed by
    // Enter in a field.
    plain->setAutoDefault(false);
    return plain;
  }
  auto* tile = new QToolButton;
  tile->setIcon(icon);
  tile->setIconSize({24, 24});
  tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return tile;
}

BoundControl Show(const Handle<ZAXDlgPushButton>& button, Bound&) {
  auto* widget = MakeButton(IconOf(button->GetResourceValueFromKey("Icon").GetText()));
  QObject::connect(widget, &QAbstractButton::clicked, [=] { TryInput(widget, [&] { return user::Press(*button); }); });
  return {button, widget, [=] { widget->setText(ToLabel(button->GetTitle())); }};
}

BoundControl Show(const Handle<ZAXDlgToggle>& toggle, Bound&) {
  const bool isRadio = toggle.Is<ZAXDlgRadioButton>();
  auto* widget = isRadio ? static_cast<QAbstractButton*>(new QRadioButton) : new QCheckBox;
  // Qt would otherwise uncheck the neighbouring radio buttons itself; here each one follows its
  // own control.
  widget->setAutoExclusive(false);
  QObject::connect(widget, &QAbstractButton::clicked, [=](bool checked) {
    // Qt has already flipped the widget. It goes back to the control's state first, so that it
    // shows the truth if the input is not taken. Clicking a radio button that is already on
    // arrives as unchecked, yet is still passed on as checked.
    widget->setChecked(toggle->IsChecked());
    TryInput(widget, [&] { return user::Check(*toggle, checked || isRadio); });
  });
  return {toggle, widget, [=] {
            widget->setText(ToLabel(toggle->GetTitle()));
            widget->setChecked(toggle->IsChecked());
          }};
}

BoundControl Show(const Handle<ZAXDlgEditor>& editor, Bound&) {
  auto* widget = new QLineEdit;
  widget->setReadOnly(editor->HasStyle(Dlg::ReadOnly));
  // Tab passes over a read-only field, while a click still lets its text be selected and copied.
  if (widget->isReadOnly()) widget->setFocusPolicy(Qt::ClickFocus);
  widget->setMinimumWidth(widget->fontMetrics().averageCharWidth() * editor->GetVisibleTextWidth());
  QObject::connect(widget, &QLineEdit::editingFinished, [=] {
    // Qt reports the end of editing on Enter and again when the focus leaves, so text the user has
    // not touched is skipped. The mark is cleared before the input is passed on, because the
    // refresh leaves a modified field alone.
    if (!widget->isModified()) return;
    widget->setModified(false);
    TryInput(widget, [&] { return user::Enter(*editor, widget->text().toStdString()); });
  });
  QAction* const sign = widget->addAction(QIcon(), QLineEdit::LeadingPosition);
  return {editor, widget, [=] {
            sign->setIcon(IconOf(editor->GetText(), *editor));
            sign->setVisible(!sign->icon().isNull());
            const QString text = ToQt(editor->GetText());
            // Keeps what the user is still typing. Equal text is not set again, since that would
            // move the cursor.
            if (!widget->isModified() && text != widget->text()) widget->setText(text);
          }};
}

template <class Control>
NumberField* MakeField(const Handle<Control>& control, std::string_view unit, bool wholeNumbers) {
  return new NumberField(unit, wholeNumbers, [=](NumberField& field, double value) {
    TryInput(&field, [&] { return user::Enter(*control, value); });
  });
}

BoundControl Show(const Handle<ZAXDlgSpinner>& spinner, Bound&) {
  auto* widget = MakeField(spinner, "", true);
  widget->setRange(spinner->GetMinimum(), spinner->GetMaximum());
  return {spinner, widget, [=] { widget->Show(spinner->GetValue()); }};
}

BoundControl Show(const Handle<ZAXVqeParamFrame>& editor, Bound&) {
  auto* widget = MakeField(editor, "", editor->GetParameter()->GetType() == ZAXVqeType::Integer);
  return {editor, widget, [=] {
            // The unit and step are read at each refresh, so a changed unit shows up without
            // making a new widget. Whether the field takes whole numbers is settled when it is
            // made.
            const auto& parameter = editor->GetParameter();
            widget->SetUnit(ZAXExtremeScaleServices::GetCurrentUnit(parameter->GetType()).symbol);
            widget->setSingleStep(parameter->GetRange().step);
            widget->Show(parameter->GetStoredValue());
          }};
}

BoundControl Show(const Handle<ZAXDlgCombo>& combo, Bound&) {
  auto* widget = new QComboBox;
  widget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Qt sends this signal for a choice by the user and not for setCurrentIndex, so a refresh does
  // not come back as input.
  QObject::connect(widget, &QComboBox::activated,
                   [=](int row) { TryInput(widget, [&] { return user::Select(*combo, {row}); }); });
  return {combo, widget, [=, revision = std::optional<unsigned>()]() mutable {
            // A command may clear the selection once it has taken the choice, which the user still wants to see.
            const int shown = combo->GetSelect() >= 0 ? combo->GetSelect() : widget->currentIndex();
            // Starts without a revision, so the first refresh fills the rows; later ones do so
            // when the revision differs. The row to show is worked out before this, as clearing
            // resets the current index.
            if (std::exchange(revision, combo->GetRevision()) != combo->GetRevision()) {
              widget->clear();
              for (int row = 0; row < combo->GetLineCount(); ++row) widget->addItem(ToQt(combo->GetLine(row)));
            }
            widget->setCurrentIndex(shown);
          }};
}

BoundControl Show(const Handle<ZAXDlgColorCombo>& combo, Bound&) {
  auto* widget = new QPushButton;
  widget->setAutoDefault(false);
  widget->setIconSize({48, 12});
  QObject::connect(widget, &QPushButton::clicked, [=] {
    const QColor color = QColorDialog::getColor(ToQt(combo->GetColor()), widget);
    // The colour is invalid when the user cancels.
    if (!color.isValid()) return;
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    TryInput(widget, [&] {
      return user::Select(*combo, {byte(color.red()), byte(color.green()), byte(color.blue())});
    });
  });
  return {combo, widget, [=] {
            QPixmap swatch(widget->iconSize());
            swatch.fill(ToQt(combo->GetColor()));
            widget->setIcon(swatch);
          }};
}

BoundControl Show(const Handle<ZAXDlgSelectorList>& list, Bound&) {
  auto* widget = new ListControl(list);
  return {list, widget, [=] { widget->Refresh(); }};
}

BoundControl Show(const Handle<ZAXNavigation3DViewer>& control, Bound&) {
  auto* widget = new ViewWidget(control->GetViewer());
  widget->setMinimumSize(QSizeF(control->GetPreferredSize().x, control->GetPreferredSize().y).toSize());
  return {control, widget, [=] { widget->update(); }};
}

BoundControl Show(const Handle<ZAXDlgTabContainer>& tabs, Bound& bound) {
  auto* widget = new QTabWidget;
  for (const auto& page : tabs->GetChildren()) {
    auto* surface = new QWidget;
    BindChildren(*page.As<ZAXDlgFrame>(), surface, bound);
    widget->addTab(surface, {});
  }
  // Connected after the pages are added, since adding the first one already changes the current
  // page.
  QObject::connect(widget, &QTabWidget::currentChanged, [=](int page) {
    if (page >= 0 && page != tabs->GetSelectedPage()) TryInput(widget, [&] { return user::Select(*tabs, page); });
  });
  return {tabs, widget, [=] {
            // Hiding or disabling the current tab can make Qt move to another one, which would
            // look like a choice by the user. The control's page is set last, to undo such a move.
            const QSignalBlocker quiet(widget);
            int index = 0;
            for (const auto& page : tabs->GetChildren()) {
              widget->setTabText(index, ToLabel(page->GetTitle()));
              widget->setTabEnabled(index, page->IsSensitive());
              widget->setTabVisible(index++, page->IsVisible());
            }
            widget->setCurrentIndex(tabs->GetSelectedPage());
          }};
}

BoundControl Show(const Handle<ZAXDlgFrame>& frame, Bound& bound) {
  // Whether there is a group box is settled here; a frame without a title at this time does not
  // show one it gets later.
  auto* box = frame->GetTitle().IsEmpty() ? nullptr : new QGroupBox;
  auto* widget = box ? box : new QWidget;
  BindChildren(*frame, widget, bound);
  if (!box) widget->layout()->setContentsMargins({});
  return {frame, widget, [=] {
            if (box) box->setTitle(ToLabel(frame->GetTitle()));
          }};
}

// By the first of the classes that the control belongs to. A menu has no widget.
template <class... Classes>
BoundControl ShowAsOneOf(const ZAXDialog_var& control, Bound& bound) {
  BoundControl shown;
  (void)((control.Is<Classes>() && (shown = Show(control.As<Classes>(), bound), true)) || ...);
  return shown;
}

BoundControl Bind(const ZAXDialog_var& control, Bound& bound) {
  auto shown = ShowAsOneOf<ZAXDlgLabel, ZAXDlgSeparator, ZAXDlgPushButton, ZAXDlgToggle, ZAXDlgEditor, ZAXDlgSpinner,
                           ZAXVqeParamFrame, ZAXDlgCombo, ZAXDlgColorCombo, ZAXDlgSelectorList, ZAXNavigation3DViewer,
                           ZAXDlgTabContainer, ZAXDlgFrame>(control, bound);
  // Nested controls were listed while Show ran, so they stand before their container in the list
  // and are refreshed before it.
  if (shown.widget) {
    shown.widget->setObjectName(ToQt(control->GetName()));
    shown.widget->setToolTip(ToQt(control->GetHelp()));
    bound.push_back(shown);
  }
  return shown;
}

// Anything but Left or Right alone gives no alignment, which lets the widget fill its cell.
Qt::Alignment AlignmentOf(unsigned justification) {
  const unsigned across = justification & Grid::Across;
  return across == Grid::Left ? Qt::AlignLeft : across == Grid::Right ? Qt::AlignRight : Qt::Alignment();
}

}  // namespace

// Places the children that have a cell first and collects the others, which then follow behind the
// last row or column in use.
void BindChildren(ZAXDlgFrame& frame, QWidget* surface, Bound& bound) {
  auto* grid = new QGridLayout(surface);
  std::vector<QWidget*> unplaced;
  for (const auto& child : frame.GetChildren()) {
    QWidget* const widget = Bind(child, bound).widget;
    if (!widget) continue;
    if (const auto& cell = child->GetGridConstraints()) {
      grid->addWidget(widget, cell->row, cell->column, cell->rowSpan, cell->columnSpan,
                      AlignmentOf(cell->justification));
    } else {
      unplaced.push_back(widget);
    }
  }
  const bool inARow = frame.GetDefaultOrientation() == ZAXDlgOrientation::Horizontal;
  // An empty grid still reports one row and one column, so it is tested by its count. In a row
  // whose cells take columns 0 and 1, the first unplaced child goes to column 2. The span of -1
  // below stretches it to the far edge of the grid.
  int next = grid->count() == 0 ? 0 : inARow ? grid->columnCount() : grid->rowCount();
  for (QWidget* widget : unplaced) {
    inARow ? grid->addWidget(widget, 0, next++, -1, 1) : grid->addWidget(widget, next++, 0, 1, -1);
  }
  for (const int row : frame.GetResizableRows()) grid->setRowStretch(row, 1);
  for (const int column : frame.GetResizableColumns()) grid->setColumnStretch(column, 1);
  // With nothing to take up spare height, the rows would drift apart; they stay together at the
  // top instead.
  if (frame.GetResizableRows().empty() && !(grid->expandingDirections() & Qt::Vertical))
    grid->setAlignment(Qt::AlignTop);
}
