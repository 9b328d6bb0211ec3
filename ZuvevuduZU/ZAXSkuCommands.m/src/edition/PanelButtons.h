#pragma once

#include "host/command.h"
#include "host/dialog.h"

// The ways out of an edition: its panel's OK keeps the changes, Cancel and the close box roll them back.
class PanelButtons {
 public:
  PanelButtons() = default;
  // The agents are named after the command, with "OK", "Cancel" and "Close" behind it.
  PanelButtons(ZAXStateCommand& command, const ZAXDlgDialog_var& panel)
      : _command(&command),
        _ok(command.MakeListener({"OK"}, panel, ZAXDlgDialog::GetDiaOKNotification())),
        _cancel(command.MakeListener({"Cancel"}, panel, ZAXDlgDialog::GetDiaCANCELNotification())),
        _close(command.MakeListener({"Close"}, panel, ZAXDlgDialog::GetWindCloseNotification())) {}

  // Gives the state the three agents and their transitions.
  void AddTo(ZAXDialogState* state, ZAXDiaAction onOK) const {
    for (const auto& agent : ZAXStateCommand::Agents{_ok, _cancel, _close}) state->AddDialogAgent(agent);
    _command->AddTransition(state, ZAXStateCommand::kEnd, _command->IsOutputSetCondition(_ok), std::move(onOK));
    _command->AddTransition(state, _command->GetCancelState(),
                            OrCondition(_command->IsOutputSetCondition(_cancel), _command->IsOutputSetCondition(_close)));
  }

 private:
  ZAXStateCommand* _command = nullptr;
  Owned<ZAXDialogAgent> _ok, _cancel, _close;
};
