/*
 * Shows a toolkit dialog as a tool window, with its controls above a row of standard buttons that
 * is made once. Refresh compares the present tree of controls with the last one, has Rebuild make
 * new widgets if they differ, and then copies the state of each control to its widget. Since the
 * recorded tree starts empty, the constructor's call to Refresh also builds the first widgets.
 */
#include "standalone/desktop/DialogWindow.h"

#include <QtWidgets>

#include "standalone/desktop/Look.h"
#include "standalone/desktop/PopUps.h"
#include "standalone/dialog/OpenDialogs.h"

namespace {

// The items of a menu come and go without changing the dialog.
void ListControls(const ZAXDialog& parent, std::vector<const ZAXDialog*>& controls) {
  // Lists each control before its children, so a control that is added, removed or moved changes
  // the list.
  for (const auto& child : parent.GetChildren()) {
    if (child.Is<ZAXDlgContextualMenu>()) continue;
    controls.push_back(child.Get());
    ListControls(*child, controls);
  }
}

}  // namespace

DialogWindow::DialogWindow(ZAXDlgDialog_var dialog, QWidget* parent)
    : QDialog(parent, Qt::Tool), _dialog(std::move(dialog)) {
  setObjectName(ToQt(_dialog->GetName()));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const auto& [button, name] : kDialogButtons) {
    if (!_dialog->HasStyle(button)) continue;
    auto* widget = new QPushButton(ToLabel(_dialog->GetButtonTitle(button)), this);
    widget->setObjectName(name);
    widget->setAutoDefault(false);
    widget->setDefault(button == _dialog->GetDefaultButton());
    connect(widget, &QPushButton::clicked, this,
            [this, widget, pressed = button] { TryInput(widget, [&] { return user::Press(*_dialog, pressed); }); });
    buttons->addWidget(widget);
    if (button == Dlg::OK) _ok = widget;
  }
  auto* column = new QVBoxLayout(this);
  column->addLayout(buttons);
  column->setSizeConstraint(QLayout::SetMinimumSize);
  Refresh();
  // Its place depends on its size, which is final only once the style has had its say.
  ensurePolished();
  // Until they are shown, nested frames keep the sizes they had before their controls got texts.
  for (QLayout* nested : findChildren<QLayout*>()) nested->invalidate();
  for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
  column->activate();
  resize(sizeHint().expandedTo(minimumSize()));
}

void DialogWindow::Rebuild() {
  if (_surface) {
    _surface->hide();
    // Deletion waits for the event loop, so that a widget whose signal led here can finish. The
    // bindings are cleared at once, as their closures point to the old widgets.
    _surface->deleteLater();
  }
  _controls.clear();
  _surface = new QWidget(this);
  BindChildren(*_dialog, _surface, _controls);
  _surface->layout()->setContentsMargins({});
  // The button row is already in the column, so the surface goes in ahead of it.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, _surface, 1);
  _surface->show();
  const auto takesFocus = [](const BoundControl& bound) {
    // Asks the control whether it is enabled, because the new widget has not been refreshed yet.
    return (bound.widget->focusPolicy() & Qt::TabFocus) && user::IsEnabled(*bound.control);
  };
  if (const auto first = std::ranges::find_if(_controls, takesFocus); first != _controls.end()) {
    first->widget->setFocus(Qt::TabFocusReason);
  }
}

void DialogWindow::Refresh() {
  std::vector<const ZAXDialog*> structure;
  ListControls(*_dialog, structure);
  if (std::exchange(_structure, structure) != structure) Rebuild();

  setWindowTitle(ToQt(_dialog->GetTitle()));
  if (_ok) _ok->setEnabled(_dialog->IsOKSensitive());
  const ZAXCommand* const focus = _dialog->TakeFocusRequest();
  for (const auto& [control, widget, refresh] : _controls) {
    refresh();
    // A read-only field takes no input, so it follows its sensitivity alone and its text stays
    // readable.
    const bool onlyDisplays = control.Is<ZAXDlgEditor>() && control->HasStyle(Dlg::ReadOnly);
    widget->setEnabled(onlyDisplays ? control->IsSensitive() : user::IsEnabled(*control));
    widget->setVisible(control->IsVisible());
    // Comes after enabling and showing, since Qt gives no focus to a disabled widget.
    if (control.Get() == focus) widget->setFocus(Qt::TabFocusReason);
  }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  TryInput(this, [&] { return user::Press(*_dialog, Dlg::Close); });
}
