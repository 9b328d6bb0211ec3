/*
 * Counts, at each look, the running command, the current state of its machine and of the listening
 * agents' machines, and the open dialogs.
 */
#include "tests/careless/Coverage.h"

#include "standalone/command/Engine.h"
#include "standalone/command/StateMachine.h"
#include "standalone/dialog/OpenDialogs.h"

void Coverage::Look() {
  const auto lookAtGraph = [this](const ZAXCommand_var& command) {
    const auto* machine = StateMachine::Of(command);
    if (!machine) return;
    for (const auto& state : machine->GetStates()) {
      // Adds 1 for the current state and 0 for the others, which still creates their entries, so
      // that states never seen are listed with 0.
      visits[command->IsA() + "." + state.GetName()] += &state == machine->GetState();
    }
  };
  if (auto* command = Engine::Get().GetRunningCommand()) {
    ++visits[command->IsA()];
    lookAtGraph(command);
  }
  for (const auto& agent : Engine::Get().GetListeningAgents()) lookAtGraph(agent);
  for (const auto& dialog : GetOpenDialogs()) ++visits["dialog " + dialog->GetName()];
}
