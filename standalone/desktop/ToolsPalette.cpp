/*
 * Mirrors the running command's palette agents as check boxes, buttons, combo boxes and number
 * fields. Refresh compares the agents and their field names with those last shown and rebuilds the
 * widgets only if these differ; then it runs the refreshers, which copy values and states from
 * agents to widgets. The other way, a widget's input reaches its agent inside Engine's Dispatch.
 * Refreshers and _fields hold plain pointers to widgets, so they are emptied whenever the widgets
 * are replaced.
 */
#include "standalone/desktop/ToolsPalette.h"

#include <QtWidgets>

#include "host/knowledge.h"
#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"
#include "standalone/desktop/NumberField.h"
#include "standalone/desktop/PopUps.h"

namespace {

constexpr int kMostButtonsOfASwitch = 3;
constexpr int kHeight = 36;

std::string_view UnitOf(ZAXQuantity quantity) {
  const auto type = quantity == ZAXQuantity::Length  ? ZAXVqeType::Length
                    : quantity == ZAXQuantity::Angle ? ZAXVqeType::Angle
                                                     : ZAXVqeType::Real;
  return ZAXExtremeScaleServices::GetCurrentUnit(type).symbol;
}

}  // namespace

ToolsPalette::ToolsPalette(QWidget* view) : QToolBar(WindowText("Palette")), _view(view) {
  setObjectName("Palette");
  setMovable(false);
  setMinimumHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  layout()->setSpacing(4);
}

void ToolsPalette::Refresh() {
  std::vector<Shown> shown;
  for (const auto& agent : Engine::Get().GetPaletteAgents()) {
    auto& names = shown.emplace_back(agent, std::vector<std::string>()).second;
    // Only names count here. A new value or a greyed field changes none, so the widgets survive
    // and the user can go on typing.
    for (const auto& field : agent->GetFields()) names.push_back(field.id + field.title.GetText());
  }
  if (std::exchange(_shown, shown) != shown) Rebuild();
  for (const auto& refresh : _refreshers) refresh();
}

void ToolsPalette::Rebuild() {
  // The widget with the focus is about to go, so the view takes the keyboard first.
  if (isAncestorOf(QApplication::focusWidget())) _view->setFocus();
  for (QAction* action : actions()) {
    removeAction(action);
    // Deletion waits for the event loop, since a rebuild may run inside a signal of one of these
    // very widgets.
    action->deleteLater();
  }
  _refreshers.clear();
  _fields.clear();

  // Of fields that read the same, a value agent's wins over an assistant's.
  std::set<std::string> titles;
  for (const auto& [agent, names] : _shown) {
    if (agent.Is<ZAX2DDimension>()) titles.insert(agent->GetTitle().GetText());
    if (const auto check = agent.As<ZAXSktCheckAgent>()) AddCheck(check);
    if (const auto bar = agent.As<ZAXCmdSwitchAgent>()) {
      if (!actions().empty()) addSeparator();
      // Three items still become buttons; four become a combo box.
      bar->GetItems().Size() > kMostButtonsOfASwitch ? AddCombo(bar) : AddButtons(bar);
    }
  }
  if (!actions().empty()) addSeparator();
  for (const auto& [agent, names] : _shown) {
    for (const auto& field : agent->GetFields()) {
      // A dimension's field is always added. Any other is added only if its title is not yet
      // taken: with a dimension titled Length, another agent's Length is left out, and of two
      // others that share a title the first stays.
      if (agent.Is<ZAX2DDimension>() || titles.insert(field.title.GetText()).second) AddField(agent, field);
    }
  }
}

void ToolsPalette::AddCheck(const Handle<ZAXSktCheckAgent>& check) {
  auto* box = new QCheckBox(ToLabel(check->GetTitle()));
  box->setFocusPolicy(Qt::NoFocus);
  // Qt emits clicked for the user's clicks but not for setChecked, so a refresh does not come back
  // as input. The same holds for activated in AddCombo.
  connect(box, &QCheckBox::clicked, [=](bool on) { Engine::Get().Dispatch([&] { check->Check(on); }); });
  _refreshers.push_back([=] {
    box->setChecked(check->GetState());
    box->setEnabled(check->IsSensitive());
  });
  addWidget(box);
}

void ToolsPalette::AddButtons(const Handle<ZAXCmdSwitchAgent>& bar) {
  for (int item = 1; item <= bar->GetItems().Size(); ++item) {
    QAction* action =
        addAction(ToLabel(bar->GetItemTitle(item)), [=] { Engine::Get().Dispatch([&] { bar->Choose(item); }); });
    action->setCheckable(true);
    _refreshers.push_back([=] {
      // A click toggles a checkable action by itself, even the current one; this sets it back to
      // what the agent says.
      action->setChecked(bar->GetCurrentItem() == item);
      action->setEnabled(bar->GetItems().At(item).sensitive);
    });
  }
}

void ToolsPalette::AddCombo(const Handle<ZAXCmdSwitchAgent>& bar) {
  auto* combo = new QComboBox;
  combo->setFocusPolicy(Qt::NoFocus);
  for (int item = 1; item <= bar->GetItems().Size(); ++item) combo->addItem(ToQt(bar->GetItemTitle(item)));
  // Rows count from 0 and items from 1, so the first row chooses item 1.
  connect(combo, &QComboBox::activated, [=](int row) { Engine::Get().Dispatch([&] { bar->Choose(row + 1); }); });
  _refreshers.push_back([=] {
    // The cast holds because a combo box that is given no model makes itself a QStandardItemModel.
    const auto* rows = static_cast<QStandardItemModel*>(combo->model());
    for (int row = 0; row < combo->count(); ++row) rows->item(row)->setEnabled(bar->GetItems().At(row + 1).sensitive);
    combo->setCurrentIndex(bar->GetCurrentItem() - 1);
  });
  addWidget(combo);
}

void ToolsPalette::AddField(const ZAXDialogAgent_var& agent, const ZAXPaletteField& field) {
  const auto enter = [this, agent, id = field.id](NumberField& widget, double value) {
    TryInput(&widget, [&]() -> user::Refused {
      bool taken = false;
      Engine::Get().Dispatch([&] { taken = agent->EnterField(id, value); });
      // The agent's refusal becomes the tip that TryInput shows at the field.
      if (!taken) return WindowText("Unusable").toStdString();
      // On to the next, so that values can be typed one after the other.
      const auto next = std::ranges::find(_fields, &widget) + 1;
      // Only Enter leaves the focus here. When the user tabs or clicks away, the value is entered
      // as the focus goes, and it must not be pulled to another field.
      if (widget.hasFocus() && next < _fields.end()) (*next)->setFocus(Qt::TabFocusReason);
      return std::nullopt;
    });
  };
  auto* widget = new NumberField(UnitOf(field.quantity), field.quantity == ZAXQuantity::Integer, enter);
  widget->setObjectName(ToQt(field.id));
  widget->setButtonSymbols(QAbstractSpinBox::NoButtons);
  widget->ConfirmOnEnter();
  _fields.push_back(widget);
  _refreshers.push_back([=, id = field.id] {
    // The field is looked up by its id each time, as the agent's list is read anew. If the id is
    // gone, the widget keeps what it showed.
    for (const auto& now : agent->GetFields()) {
      if (now.id != id) continue;
      widget->Show(now.value);
      widget->setEnabled(now.sensitive);
    }
  });
  addWidget(new QLabel(" " + ToQt(field.title)));
  addWidget(widget);
}

bool ToolsPalette::StartTyping(QKeyEvent& event) {
  auto usable = _fields;
  std::erase_if(usable, [](const NumberField* field) { return !field->isEnabled(); });
  if (usable.empty()) return false;
  // A size is typed more often than the pointer's coordinates.
  const auto size = std::ranges::find_if(
      usable, [](const NumberField* field) { return field->objectName() != "H" && field->objectName() != "V"; });
  // With H, V and L enabled the key goes to L; with only H and V it goes to H, if that was added
  // first.
  NumberField* const field = size == usable.end() ? usable.front() : *size;
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  // The key that began the typing is sent on to the field, where it replaces the selected text;
  // otherwise the first digit would be lost.
  return QApplication::sendEvent(field, &event);
}
