#pragma once

#include <QWidget>

#include "host/dialog.h"

// A control of a dialog and the widget that shows it.
struct BoundControl {
  ZAXDialog_var control;
  QWidget* widget = nullptr;
  std::function<void()> refresh;  // Shows what is the control's own: its text, value or rows.
};

// Makes the widgets of a frame's children, laid out in `surface`, and lists them with all that they hold.
void BindChildren(ZAXDlgFrame& frame, QWidget* surface, std::vector<BoundControl>& bound);
