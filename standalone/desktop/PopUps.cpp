/*
 * Builds short-lived windows from the application's plain descriptions and passes the user's
 * answer back. ShowMenu returns at once and answers later through its callback, whereas
 * ShowMessageBox waits. TryInput runs an input and, if it is refused, shows the reason and raises
 * eventDone.
 */
#include "standalone/desktop/PopUps.h"

#include <QMenu>
#include <QMessageBox>
#include <QToolTip>

#include "standalone/command/Engine.h"
#include "standalone/desktop/Look.h"

QMenu* ShowMenu(QWidget* parent, const Menu& menu, QPoint onScreen, std::function<void(const MenuEntry&)> choose) {
  if (menu.empty()) return nullptr;
  auto* popUp = new QMenu(parent);
  popUp->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuEntry& entry : menu) {
    if (entry.IsSeparator()) {
      popUp->addSeparator();
    } else {
      // Entry and callback are copied, since the choice comes after this function has returned.
      popUp->addAction(IconOf(entry.name), ToLabel(entry.title), [=] { choose(entry); })->setEnabled(entry.sensitive);
    }
  }
  popUp->popup(onScreen);
  return popUp;
}

bool ShowMessageBox(QWidget* parent, const MessageBox& box) {
  QMessageBox window(box.isQuestion ? QMessageBox::Question : QMessageBox::Information, ToQt(box.title), ToQt(box.text),
                     box.isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  window.setTextFormat(Qt::PlainText);
  // Escape counts as No in a question; a plain message has only Ok and so gives true.
  return window.exec() != QMessageBox::No;
}

void TryInput(QWidget* control, const std::function<user::Refused()>& input) {
  if (Engine::Get().IsBusy()) return;
  const auto refused = input();
  if (!refused) return;
  QToolTip::showText(control->mapToGlobal(control->rect().bottomLeft()), WindowText("Refused", {*refused}));
  Engine::Get().eventDone();  // The control goes back to what it showed.
}
