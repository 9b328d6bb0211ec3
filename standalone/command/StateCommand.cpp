/*
 * Gives commands the means to describe their dialog: helpers that combine conditions and actions,
 * and methods that build a graph of states, agents and transitions. The command does not run the
 * graph itself but passes such calls on to the StateMachine made with it, which starts on Engage
 * and is stopped by Disengage or finished by Dispose. Undo within a run relies on actions that
 * carry their own undo and redo.
 */
#include "host/command.h"
#include "standalone/command/StateMachine.h"

namespace {

// With one side empty the other is returned alone, and with both empty the result is empty too, so
// the machine can still tell that an action has no undo.
std::function<void()> Sequence(std::function<void()> first, std::function<void()> second) {
  if (!first || !second) return first ? first : second;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

}  // namespace

ZAXDiaAction AndAction(ZAXDiaAction first, ZAXDiaAction second) {
  // Undo runs backwards: A then B is undone as B then A, since B may build on what A left.
  return {Sequence(first.run, second.run), Sequence(second.undo, first.undo), Sequence(first.redo, second.redo)};
}

ZAXStateCondition AndCondition(ZAXStateCondition first, ZAXStateCondition second) {
  return [first = std::move(first), second = std::move(second)] { return first() && second(); };
}

ZAXStateCondition OrCondition(ZAXStateCondition first, ZAXStateCondition second) {
  return [first = std::move(first), second = std::move(second)] { return first() || second(); };
}

ZAXStateCondition NotCondition(ZAXStateCondition condition) { return std::not_fn(std::move(condition)); }

void ZAXDialogState::AddDialogAgent(const ZAXDialogAgent_var& agent) {
  if (!agent || !_agents.AppendUnique(agent)) return;
  agent->_owner = &_command;
  // A father that was set earlier stays, while the owner is set to this state's command.
  if (!agent->GetFather()) agent->SetFather(&_command);
}

ZAXStateCommand::ZAXStateCommand(ZAXString name, ZAXBehavior behavior, ZAXCommandMode mode)
    : Super(std::move(name), behavior, mode), _machine(std::make_unique<StateMachine>(*this)) {}

ZAXStateCommand::~ZAXStateCommand() = default;

ZAXDialogState* ZAXStateCommand::GetInitialState(const ZAXString& name, const Agents& agents) {
  return _machine->GetInitialState(name, agents);
}

ZAXDialogState* ZAXStateCommand::AddDialogState(const ZAXString& name, const Agents& agents) {
  return _machine->AddState(name, agents);
}

ZAXDialogState* ZAXStateCommand::GetCancelState() { return _machine->GetCancelState(); }

void ZAXStateCommand::AddTransition(ZAXDialogState* from, ZAXDialogState* to, ZAXStateCondition condition,
                                    ZAXDiaAction action) {
  // A state that a switch leaves out has no transitions.
  if (from) StateMachine::AddTransition(*from, to, std::move(condition), std::move(action));
}

void ZAXStateCommand::Adopt(ZAXDialogAgent& agent, const ZAXAgentSetup& setup) {
  agent.SetFather(this);
  agent.SetBehavior(setup.behavior);
  // Without a resource ID in the setup the agent keeps the one it has.
  if (!setup.resourceID.empty()) agent.SetResourceID(setup.resourceID);
}

Owned<ZAXDialogAgent> ZAXStateCommand::MakeListener(const ZAXAgentSetup& setup, ZAXCommandRef sender,
                                                    ZAXNotificationFilter filter) {
  auto agent = MakeAgent<ZAXDialogAgent>(setup);
  agent->AcceptOnNotify(std::move(sender), std::move(filter));
  return agent;
}

void ZAXStateCommand::AddSDOElement(const ZAXDialogAgent_var& agent) { agent->_inPalette = true; }

void ZAXStateCommand::AddCSOClient(const Handle<ZAXPathElementAgent>& agent) { agent->_isCSOClient = true; }

ZAXStateCondition ZAXStateCommand::IsOutputSetCondition(const ZAXDialogAgent_var& agent) {
  return [agent] { return agent && agent->IsOutputSet(); };
}

ZAXStateCondition ZAXStateCommand::IsLastModifiedAgentCondition(const ZAXDialogAgent_var& agent) {
  return [this, agent] { return IsLastModifiedAgent(agent); };
}

bool ZAXStateCommand::IsLastModifiedAgent(const ZAXDialogAgent_var& agent) const {
  // The current event is emptied once it has been used, so this holds only while its input is
  // being handled; GetLastModifiedAgent still answers afterwards.
  return agent && _machine->GetEvent().agent == agent;
}

ZAXNotification_var ZAXStateCommand::GetLastNotification() const { return _machine->GetEvent().notification; }

ZAXDialogAgent_var ZAXStateCommand::GetLastModifiedAgent() const { return _machine->GetLastModifiedAgent(); }

void ZAXStateCommand::ExecuteUndoAtEnd() { _machine->ExecuteUndoAtEnd(); }

void ZAXStateCommand::AddToUndoStep(std::function<void()> undo, std::function<void()> redo) {
  // Null states mark an entry that replays just its functions and leaves the current state alone.
  _machine->Record({_machine.get(), nullptr, nullptr, std::move(undo), std::move(redo)});
}

bool ZAXStateCommand::IsRunning() const { return _machine->IsRunning(); }

void ZAXStateCommand::Engage() { _machine->Engage(); }

void ZAXStateCommand::Disengage(ZAXCancelKind kind) { _machine->Stop(kind); }

// Unlike Disengage, this also posts a notification of how the run ended.
void ZAXStateCommand::Dispose() { _machine->Finish(); }
