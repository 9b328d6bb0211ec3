// What a window or a script needs to show the dialogs. They change only inside the engine's events, so
// Engine::eventDone is the signal to look again; a control's revision then tells whether it has changed. A parameter
// editor is the exception: it shows its parameter, which has to be read anew.
#pragma once

#include <array>

#include "host/dialog.h"

struct DialogButton {
  ZAXDlgStyle button;
  const char* name;
};
// In the order in which they are shown.
inline constexpr std::array<DialogButton, 5> kDialogButtons{{{Dlg::OK, "OK"},
                                                             {Dlg::Apply, "Apply"},
                                                             {Dlg::Preview, "Preview"},
                                                             {Dlg::Cancel, "Cancel"},
                                                             {Dlg::Close, "Close"}}};

// Those that are shown, oldest first.
std::vector<ZAXDlgDialog_var> GetOpenDialogs();
