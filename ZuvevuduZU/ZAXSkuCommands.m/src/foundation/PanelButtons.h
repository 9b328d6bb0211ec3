#pragma once

#include "host/command.h"
#include "host/dialog.h"

// The agents of a panel's OK, Cancel and close box.
struct PanelButtons {
  PanelButtons() = default;
  PanelButtons(ZAXStateCommand& command, ZAXDlgDialog& panel);

  bool IsDismissed() const { return cancel->IsOutputSet() || close->IsOutputSet(); }
  // Gives the state the agents and their usual transitions: OK ends the command, the other two roll it back.
  void AddTo(ZAXStateCommand& command, ZAXDialogState* state, ZAXDiaAction onOK) const;

  Owned<ZAXDialogAgent> ok, cancel, close;
};
