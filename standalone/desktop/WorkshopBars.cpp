/*
 * Builds a main window's toolbars and menus from the containers of a workshop. Access objects are
 * resolved to command headers, and headers to actions that are cached by identifier, so that a
 * toolbar button and a menu entry of the same header share one action and one state. Whatever
 * depends on the state of the commands is put in a list of refreshers, which Refresh runs through.
 * Toolbars and workshop menus have to come first, because the menu of remaining headers takes
 * those that have no action yet.
 */
#include "standalone/desktop/WorkshopBars.h"

#include <QtWidgets>

#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"

namespace {

// A container without a title of its own gets it from the message catalogue, under its name: one
// named Tools looks up Tools.Title.
QString TitleOf(const ZAXCmdAccess& container) {
  if (!container.GetTitle().empty()) return ToLabel(container.GetTitle());
  return ToLabel(ZAXMsgCatalog::BuildMessage("QOVCommandHeader", container.GetName() + ".Title"));
}

Qt::ToolBarArea AreaOf(const ZAXCmdContainer& toolbar) {
  using Position = ZAXCmdContainer::ComponentPosition;
  // A toolbar without a view goes to the top.
  switch (toolbar.GetView() ? toolbar.GetView()->position : Position::Top) {
    case Position::Left:
      return Qt::LeftToolBarArea;
    case Position::Right:
      return Qt::RightToolBarArea;
    case Position::Bottom:
      return Qt::BottomToolBarArea;
    default:
      return Qt::TopToolBarArea;
  }
}

// A button for the action of the group that was used last, with the others behind its arrow.
QToolButton* MakeGroupButton(const QList<QAction*>& actions) {
  auto* button = new QToolButton;
  button->setPopupMode(QToolButton::MenuButtonPopup);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMenu(new QMenu(button));
  button->menu()->addActions(actions);
  button->menu()->setToolTipsVisible(true);
  // The button starts with the first action that is enabled now, or with the first of all when
  // none is. The list must not be empty.
  const auto usable = std::ranges::find_if(actions, &QAction::isEnabled);
  button->setDefaultAction(usable == actions.end() ? actions.front() : *usable);
  // An action chosen in the menu becomes the one that the button itself starts.
  QObject::connect(button->menu(), &QMenu::triggered, button, &QToolButton::setDefaultAction);
  // Undo, too, can choose an item.
  for (QAction* action : actions) {
    QObject::connect(action, &QAction::toggled, button, [=](bool isChecked) {
      if (isChecked) button->setDefaultAction(action);
    });
  }
  return button;
}

}  // namespace

WorkshopBars::WorkshopBars(Application& application, QMainWindow& window) : _application(application), _window(window) {
  const ZAXCmdWorkshop& workshop = *application.GetWorkshop();
  for (const auto& access : workshop.GetChildren()) {
    if (const auto toolbar = access.As<ZAXCmdContainer>()) AddToolbar(*toolbar);
  }
  for (const auto& access : workshop.GetMenu()->GetChildren()) {
    if (const auto menu = access.As<ZAXCmdContainer>()) FillMenu(FindMenu(TitleOf(*menu)), *menu);
  }
  AddRemainingHeaders();
  // Menus that got no entries are hidden rather than removed. This has to wait until everything is
  // filled in.
  for (QAction* menu : window.menuBar()->actions()) menu->setVisible(!menu->menu()->isEmpty());
}

void WorkshopBars::Refresh() const {
  for (const auto& refresh : _refreshers) refresh();
}

QAction* WorkshopBars::ActionOf(const ZAXString& headerId) {
  const Handle<ZAXCommandHeader> header = ZAXCommandHeader::GetHeaderFromList(headerId);
  // A reference to the slot in the map: a new identifier gets a null slot here, and the assignment
  // below fills it for the next caller.
  QAction*& action = _actions[headerId];
  if (action) return action;

  action = new QAction(IconOf(headerId), ToLabel(header->GetTitle()), &_window);
  action->setObjectName(ToQt(headerId));
  action->setToolTip("<b>" + ToQt(header->GetTitle()).toHtmlEscaped() + "</b><br>" +
                     ToQt(header->GetHelp()).toHtmlEscaped());
  const auto check = header.As<ZAXCheckHeader>();
  action->setCheckable(check != nullptr);
  // The action belongs to the window but calls back into this object, which must therefore exist
  // for as long as the action can be triggered.
  QObject::connect(action, &QAction::triggered, &_window, [this, headerId] { _application.StartHeader(headerId); });
  // The refresher is called as soon as it is stored, so a new action starts out with the right
  // state without waiting for Refresh.
  _refreshers.emplace_back([action = action, header, check] {
    action->setEnabled(header->IsAvailable());
    if (check) action->setChecked(check->IsChecked());
  })();
  return action;
}

// Flattens an access: a container yields the actions of all its descendants, in order. Visibility
// is asked only here, while the bars are built; Refresh does not add or remove actions.
QList<QAction*> WorkshopBars::ActionsOf(const ZAXCmdAccess_var& access) {
  QList<QAction*> actions;
  if (const auto group = access.As<ZAXCmdContainer>()) {
    for (const auto& child : group->GetChildren()) actions += ActionsOf(child);
  }
  const auto starter = access.As<ZAXCmdStarter>();
  const Handle<ZAXCommandHeader> header =
      starter ? ZAXCommandHeader::GetHeaderFromList(starter->GetCommand()) : nullptr;
  if (!header || !header->IsVisible() || header.Is<ZAXCommandHeaderWithSDOForAgent>()) return actions;
  const auto radio = header.As<ZAXFrmRadioHeader>();
  // Anything but a radio header is a single action.
  if (!radio) return {ActionOf(header->GetId())};

  for (const ZAXString& id : radio->GetItems()) {
    QAction* const action = actions.emplace_back(ActionOf(id));
    // Items count from 1: the size is taken after the action was added, so the first action gets
    // item 1.
    const int item = static_cast<int>(actions.size());
    action->setCheckable(true);
    // Takes away the connection that ActionOf made, which would start the item as a command, and
    // also the one from an earlier pass. ActionsOf can run several times for the same access, as
    // in FillMenu, and without this one click would select the item several times.
    QObject::disconnect(action, &QAction::triggered, &_window, nullptr);
    QObject::connect(action, &QAction::triggered, &_window,
                     [=] { Engine::Get().Dispatch([&] { radio->SetSelect(item, true); }); });
    _refreshers.push_back([=] { action->setChecked(radio->GetSelect() == item); });
  }
  return actions;
}

void WorkshopBars::AddToolbar(const ZAXCmdContainer& container) {
  auto toolbar = std::make_unique<QToolBar>(TitleOf(container));
  toolbar->setObjectName(ToQt(container.GetName()));
  for (const auto& access : container.GetChildren()) {
    const auto actions = ActionsOf(access);
    // One action becomes a plain button; several share a button with a menu.
    if (actions.size() == 1) toolbar->addAction(actions.front());
    if (actions.size() > 1) toolbar->addWidget(MakeGroupButton(actions));
  }
  // A toolbar that shows nothing is dropped here, while the unique pointer still owns it. Past
  // this point the window does.
  if (toolbar->actions().empty()) return;
  const Qt::ToolBarArea area = AreaOf(container);
  QToolBar* const added = toolbar.release();
  _window.addToolBar(area, added);

  // Toolbars stand in a row, or in a column at a side, while they fit in the window, and then begin another.
  const bool isColumn = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
  const auto lengthOf = [&](const QToolBar& bar) {
    return isColumn ? bar.sizeHint().height() : bar.sizeHint().width();
  };
  // On the first toolbar for an area, the length starts with the bars that the window already had
  // there. The new one is left out, since it is in the window by now and is added at the end.
  const auto [line, isFirst] = _lineLengths.try_emplace(area, 0);
  if (isFirst) {
    for (const QToolBar* other : _window.findChildren<QToolBar*>()) {
      if (other != added && _window.toolBarArea(other) == area) line->second += lengthOf(*other);
    }
  }
  constexpr int kOtherBarsInAColumn = 160, kFrameOfARow = 40;
  const int room = isColumn ? _window.height() - kOtherBarsInAColumn : _window.width() - kFrameOfARow;
  // With a window 1000 wide there is room for 960. If the row reaches 900 and the new bar needs
  // 100, it begins a new row, whose length is then 100. A bar that is too long by itself gets no
  // break when the row is still empty.
  if (line->second > 0 && line->second + lengthOf(*added) > room) {
    _window.insertToolBarBreak(added);
    line->second = 0;
  }
  line->second += lengthOf(*added);
}

// Nested containers become submenus. One without a title puts its entries straight into the menu
// at hand, and one that yields no actions is left out, so that no empty submenu appears.
void WorkshopBars::FillMenu(QMenu& menu, const ZAXCmdContainer& container) {
  menu.setToolTipsVisible(true);
  for (const auto& access : container.GetChildren()) {
    const auto group = access.As<ZAXCmdContainer>();
    if (access.Is<ZAXCmdSeparator>()) {
      menu.addSeparator();
    } else if (!group) {
      menu.addActions(ActionsOf(access));
    } else if (!ActionsOf(group).empty()) {
      FillMenu(TitleOf(*group).isEmpty() ? menu : *menu.addMenu(TitleOf(*group)), *group);
    }
  }
}

// Finds the menu by its shown title, or adds it at the end. A menu that exists gets a separator
// first, to set the new entries apart. Each entry of the menu bar must have a menu.
QMenu& WorkshopBars::FindMenu(const QString& title) {
  for (QAction* menu : _window.menuBar()->actions()) {
    if (menu->text() != title) continue;
    menu->menu()->addSeparator();
    return *menu->menu();
  }
  return *_window.menuBar()->addMenu(title);
}

void WorkshopBars::AddRemainingHeaders() {
  QList<QAction*> remaining;
  for (const ZAXCommandHeader* header : ZAXCommandHeader::GetHeaderList()) {
    const bool canBeCreated = ZAXFillDictionary::FindCreationFunction(header->GetCommandClass()) != nullptr;
    // A hidden header that cannot be started only holds a place.
    const bool isPlaceholder = !header->IsVisible() && !header->IsAvailable();
    // A hidden header that is available still gets an entry, as it would otherwise be out of
    // reach. The lookup in the cache skips headers that a toolbar or menu has already asked for.
    if (canBeCreated && !isPlaceholder && !_actions.contains(header->GetId())) {
      remaining.push_back(ActionOf(header->GetId()));
    }
  }
  // Sorted by label, since the order of the header list means nothing to the user.
  std::ranges::sort(remaining, {}, &QAction::text);
  QMenu& menu = FindMenu(WindowText("More"));
  menu.setToolTipsVisible(true);
  menu.addActions(remaining);
}
