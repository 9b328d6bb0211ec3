/*
 * Gives each way of closing a panel a listener of its own, then lets the transitions of a state
 * test them.
 */
#include "foundation/PanelButtons.h"

PanelButtons::PanelButtons(ZAXStateCommand& command, ZAXDlgDialog& panel)
    : ok(command.MakeListener({"_OkAgent"}, &panel, ZAXDlgDialog::GetDiaOKNotification())),
      cancel(command.MakeListener({"_CancelAgent"}, &panel, ZAXDlgDialog::GetDiaCANCELNotification())),
      close(command.MakeListener({"_CloseAgent"}, &panel, ZAXDlgDialog::GetWindCloseNotification())) {}

void PanelButtons::AddTo(ZAXStateCommand& command, ZAXDialogState* state, ZAXDiaAction onOK) const {
  for (const auto& agent : ZAXStateCommand::Agents{ok, cancel, close}) state->AddDialogAgent(agent);
  command.AddTransition(state, ZAXStateCommand::kEnd, command.IsOutputSetCondition(ok), std::move(onOK));
  // The condition holds a pointer to this object, which must therefore stay alive and in place as
  // long as the state can test it.
  command.AddTransition(state, command.GetCancelState(), [this] { return IsDismissed(); });
}
