// Contextual menus, message boxes, and the tip that says why an input was refused.
#pragma once

#include <QMenu>

#include "standalone/dialog/MessageBoxes.h"
#include "standalone/dialog/UserInput.h"
#include "standalone/frame/Menu.h"

QMenu* ShowMenu(QWidget* parent, const Menu& menu, QPoint onScreen, std::function<void(const MenuEntry&)> choose);
// Modal. Answers whether the user said yes.
bool ShowMessageBox(QWidget* parent, const MessageBox& box);

// Gives a control's input, unless a command is waiting for the answer to a message box.
void TryInput(QWidget* control, const std::function<user::Refused()>& input);
