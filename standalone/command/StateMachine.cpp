/*
 * Runs the graph of states behind a command. Agents post inputs, which queue in _pending; Drain
 * takes them one at a time, and each is the current event while transitions are looked for and
 * fired. Firing into another state leaves the old agents, runs the action and engages the agents
 * of the target, which may be sub-commands with machines of their own. _busy keeps inputs raised
 * meanwhile in the queue, and an _outcome ends the listening until the run is finished.
 * Transitions and first inputs go to the run history, which calls Replay to undo or redo them.
 */
#include "standalone/command/StateMachine.h"

#include "host/command/Prompts.h"
#include "host/frame.h"
#include "standalone/command/Engine.h"

namespace {

// A graph that feeds itself for ever is stopped after this many inputs, beside those of its preselection.
constexpr std::size_t kMostInputsOfAnEvent = 10'000;

void Call(const std::function<void()>& method) {
  if (method) method();
}

}  // namespace

// A result other than null also tells that an agent is itself a sub-command, which is how a
// machine finds its inner machines.
StateMachine* StateMachine::Of(const ZAXBaseUnknown_var& command) {
  const auto stateCommand = command.As<ZAXStateCommand>();
  return stateCommand ? stateCommand->_machine.get() : nullptr;
}

ZAXDialogState* StateMachine::AddState(const ZAXString& name, const ZAXStateCommand::Agents& agents) {
  // Transitions and callers hold the address of a state, so _states must not move its elements as
  // it grows.
  ZAXDialogState& state = _states.emplace_back(_command, name);
  for (const auto& agent : agents) state.AddDialogAgent(agent);
  return &state;
}

ZAXDialogState* StateMachine::GetInitialState(const ZAXString& name, const ZAXStateCommand::Agents& agents) {
  // The name counts on the first call alone; later calls only add agents.
  if (!_initialState) _initialState = AddState(name, {});
  for (const auto& agent : agents) _initialState->AddDialogAgent(agent);
  return _initialState;
}

void StateMachine::AddTransition(ZAXDialogState& from, ZAXDialogState* to, ZAXStateCondition condition,
                                 ZAXDiaAction action) {
  from._transitions.push_back(std::make_shared<Transition>(Transition{to, std::move(condition), std::move(action)}));
}

bool StateMachine::IsListening() const { return _running && !_outcome && !_command.IsDestructionRequested(); }

ZAXList<ZAXDialogAgent_var> StateMachine::GetEnabledAgents() const {
  if (!_state) return {};
  auto agents = _state->_agents;
  std::erase_if(
      agents, [](const auto& agent) { return agent->HasBehavior(Agent::Disabled) || agent->IsDestructionRequested(); });
  return agents;
}

void StateMachine::CollectAgents(ZAXList<ZAXDialogAgent_var>& agents) const {
  if (!IsListening()) return;
  for (const auto& agent : GetEnabledAgents()) {
    agents.push_back(agent);
    if (const auto* inner = Of(agent)) inner->CollectAgents(agents);
  }
}

// The most telling one: the parent's for the sub-command's state, the sub-command's own, the parent's own.
ZAXUnicodeString StateMachine::GetPrompt() const {
  if (!_state) return {};
  for (const auto& agent : GetEnabledAgents()) {
    const auto* inner = Of(agent);
    if (!inner || !inner->_state) continue;
    auto prompt = _command.GetResourceText(_state->_name + "." + inner->_state->_name + ".Message");
    if (prompt.IsEmpty()) prompt = inner->GetPrompt();
    if (!prompt.IsEmpty()) return prompt;
  }
  const auto own = _prompts.find(_state);
  return _command.GetResourceText((own == _prompts.end() ? _state->_name : own->second) + ".Message");
}

void QOV_SetStatePrompt(ZAXStateCommand& command, const ZAXDialogState& state, ZAXString resourceID) {
  StateMachine::Of(&command)->SetPrompt(state, std::move(resourceID));
}

void StateMachine::Start() {
  _running = true;
  _undoAtEnd = _hasInput = _command._outputSet = false;
  _outcome.reset();
  _lastModified = nullptr;
  if (auto* history = Engine::Get().GetRunHistory()) _mark = history->SetMark();

  // Holds until the drain at the end is over too, so nothing that the start does by itself is
  // recorded.
  const ScopedValue starting(_starting, true);
  {
    const ScopedValue busy(_busy, true);
    // The graph is built once; a later start only re-arms its agents.
    if (std::exchange(_built, true)) {
      for (const auto& state : _states) {
        for (const auto& agent : state._agents) agent->InitializeAcquisition();
      }
    } else {
      _command.BuildGraph();
    }
    if (IsListening()) _command.Activate(ZAXActivation::Start);
    if (IsListening() && _initialState) {
      if (auto* editor = ZAXFrmEditor::GetCurrentEditor()) _preselection = editor->GetCSO().GetElements();
      _state = _initialState;
      Call(_state->_enter.run);
      // With no sub-command to wait for and no input queued, an empty input gives the transitions
      // a pass, so that one whose condition already holds can fire.
      if (!EngageAgents() && _pending.empty()) _pending.emplace_back();
    } else {
      _outcome = ZAXCancelKind::End;
    }
  }
  Drain();
}

void StateMachine::Engage() {
  // A run that has had input goes on undisturbed; one without is restarted from its initial state.
  if (_running && _hasInput) return;
  Halt(ZAXCancelKind::Interrupt);
  Start();
}

void StateMachine::Halt(ZAXCancelKind kind) {
  // Cleared first, so that a nested call made while the agents disengage returns at once.
  if (!std::exchange(_running, false)) return;
  const ZAXCommand_var alive(&_command);
  if (const auto* state = std::exchange(_state, nullptr)) {
    // A parent that is done only leaves its sub-commands.
    for (const auto& agent : state->_agents) {
      auto* inner = Of(agent);
      // Halted beforehand, the sub-command is no longer running when Disengage asks it to stop, so
      // its changes are not rolled back.
      if (inner && kind == ZAXCancelKind::End) inner->Halt(ZAXCancelKind::Interrupt);
      agent->Disengage(kind);
    }
  }
  _pending.clear();
  _preselection.clear();
  UseUpEvent();
  _command.Cancel(kind);
  if (auto* history = Engine::Get().GetRunHistory(); history && IsSubCommand()) history->FoldStepsOf(*this);
}

void StateMachine::Stop(ZAXCancelKind kind) {
  if (!_running) return;
  Halt(kind);
  auto* history = Engine::Get().GetRunHistory();
  if (history && (_undoAtEnd || _outcome == ZAXCancelKind::Interrupt)) history->RollBack(_mark);
}

void StateMachine::Finish() {
  if (!_running) return;
  Stop(GetOutcome());
  using Type = ZAXStateAgentEndNotification::Type;
  const bool done = GetOutcome() == ZAXCancelKind::End;
  // Process drops a valued input whose agent has no output set, so the flag must be right before
  // the notification is posted.
  _command._outputSet = done;
  _command.Post(done ? ZAXValuationState::Valued : ZAXValuationState::None,
                Make<ZAXStateAgentEndNotification>(done ? Type::Done : Type::Cancelled));
}

void StateMachine::Post(Input input) {
  if (!IsListening()) return;
  _pending.push_back(std::move(input));
  Engine::Get().Dispatch([this] { Drain(); });
}

void StateMachine::Drain() {
  if (_busy) return;
  const ZAXCommand_var alive(&_command);
  {
    const ScopedValue busy(_busy, true);
    // With 3 preselected elements, 10,003 inputs pass in one drain and the next one throws.
    std::size_t allowance = kMostInputsOfAnEvent + _preselection.size();
    while (IsListening() && !_pending.empty()) {
      if (allowance-- == 0) throw ZAXError(_command.GetName() + " keeps feeding itself");
      Input input = std::move(_pending.front());
      _pending.pop_front();
      Process(std::move(input));
      if (_pending.empty()) OfferPreselection();
    }
  }
  if (IsListening()) return;
  // A sub-command finishes itself to notify its parent; a command at the top asks to be destroyed.
  if (IsSubCommand()) {
    Finish();
  } else {
    _command.RequestDelayedDestruction();
  }
}

void StateMachine::Process(Input input) {
  if (const auto& agent = input.agent) {
    const bool isMove = input.valuation == ZAXValuationState::Hovered;
    if (input.valuation == ZAXValuationState::Valued && !agent->_outputSet) return;  // Re-armed while it waited.
    if (auto* history = Engine::Get().GetRunHistory()) {
      history->NoteInput(!isMove && !agent->HasBehavior(Agent::NoUndoStep));
    }
    if (!isMove) NoteFirstInput();
    _lastModified = agent;
    agent->_eventValuation = input.valuation;
  }
  _event = std::move(input);
  RunPasses();
  UseUpEvent();
}

// The entry without states is what FoldStepsOf takes for the sub-command's input. Undoing it
// clears _hasInput, so the next Engage starts the sub-command afresh.
void StateMachine::NoteFirstInput() {
  if (!IsSubCommand() || _starting || std::exchange(_hasInput, true)) return;
  Record({this, nullptr, nullptr, [this] { _hasInput = false; }, [this] { _hasInput = true; }});
}

// A transition fires at most once per event, so two states that lead to each other, S to T and T
// to S, come to rest after two firings.
void StateMachine::RunPasses() {
  std::vector<const Transition*> fired;
  while (const auto transition = FindTransition(fired)) {
    fired.push_back(transition.get());
    // Input that waits brings a pass of its own.
    if (!Fire(*transition) || !_pending.empty()) return;
  }
}

std::shared_ptr<const StateMachine::Transition> StateMachine::FindTransition(
    const std::vector<const Transition*>& fired) const {
  const auto isValued = [](const auto& agent) { return agent->IsOutputSet(); };
  // By index: a condition may add transitions.
  for (std::size_t i = 0; IsListening() && i < _state->_transitions.size(); ++i) {
    const auto transition = _state->_transitions[i];
    if (std::ranges::find(fired, transition.get()) != fired.end()) continue;
    // Without a condition all enabled agents must be valued, which a state with no enabled agents
    // meets at once.
    const bool holds =
        transition->condition ? transition->condition() : std::ranges::all_of(GetEnabledAgents(), isValued);
    // Asked again, as the condition may itself have ended the command.
    if (holds && IsListening()) return transition;
  }
  return nullptr;
}

// Answers whether another pass is due.
bool StateMachine::Fire(const Transition& transition) {
  ZAXDialogState* const from = _state;
  ZAXDialogState* const to = transition.target;
  const ZAXDiaAction& action = transition.action;
  const bool ends = to == ZAXStateCommand::kEnd || to == &_cancelState;

  if (to != from) {
    LeaveAgents();
    Call(from->_leave.run);
  }
  const bool hasUndo = (action.undo || action.redo) && _event.valuation != ZAXValuationState::Hovered;
  // Recorded on both sides of the action: either way, what that adds to the step is replayed before a state is entered.
  const auto record = [&](RunHistory::Entry::Use use) {
    if (!ends && (to != from || hasUndo)) Record({this, from, to, action.undo, action.redo, use});
  };
  // If the action records X on the way from A to B, the step holds this entry, X and the redo
  // entry. Undo replays X and then returns to A; redo replays X and then enters B.
  record(RunHistory::Entry::Use::Undo);

  _state = ends ? nullptr : to;  // Before the action, so that what it sends reaches the agents of the target.
  // kEnd is the null target and means a proper end; the cancel state means an interruption.
  if (ends) _outcome = to ? ZAXCancelKind::Interrupt : ZAXCancelKind::End;
  Call(action.run);
  record(RunHistory::Entry::Use::Redo);
  if (!IsListening()) return false;
  if (to != from) Call(to->_enter.run);
  // Spent before the agents engage, so that a further pass does not take the same input for a new
  // one.
  UseUpEvent();
  // A sub-command that has just started is waited for, so no further transition is looked for.
  return IsListening() && !EngageAgents();
}

void StateMachine::UseUpEvent() {
  if (_event.agent) _event.agent->_eventValuation = ZAXValuationState::None;
  _event = {};
}

// Answers whether a sub-command has started.
bool StateMachine::EngageAgents() {
  bool started = false;
  for (const auto& agent : GetEnabledAgents()) {
    if (const auto* inner = Of(agent)) started |= !(inner->_running && inner->_hasInput);
    agent->Engage();
  }
  OfferPreselection();
  return started;
}

// Leaving a state cancels its sub-commands and undoes nothing.
void StateMachine::LeaveAgents() {
  for (const auto& agent : _state->_agents) {
    // Halt comes first, so that Disengage finds nothing running and rolls nothing back.
    if (auto* inner = Of(agent)) inner->Halt(ZAXCancelKind::Interrupt);
    agent->Disengage(ZAXCancelKind::Interrupt);
  }
}

void StateMachine::OfferPreselection() {
  for (const auto& agent : GetEnabledAgents()) {
    // Stops as soon as input is waiting, since that may lead to a state whose agents are to get
    // the rest.
    if (_preselection.empty() || !_pending.empty() || !IsListening()) return;
    if (!agent->IsOutputSet()) agent->TakePreselection(_preselection);
  }
}

void StateMachine::Record(RunHistory::Entry entry) const {
  // What a start does by itself is done again by the next start.
  if (auto* history = Engine::Get().GetRunHistory(); history && !_starting) history->Record(std::move(entry));
}

void StateMachine::RecordChange(const ZAXDialogAgent& agent, std::function<void()> undo, std::function<void()> redo) {
  if (!IsListening()) return;
  if (auto* history = Engine::Get().GetRunHistory()) history->NoteInput(!agent.HasBehavior(Agent::NoUndoStep));
  NoteFirstInput();
  Record({this, nullptr, nullptr, std::move(undo), std::move(redo)});
}

std::function<void()> StateMachine::KeepTyped() const {
  if (!IsListening() || !_state) return {};
  std::vector<std::function<void()>> typed;
  for (const auto& agent : _state->_agents) {
    // Sub-commands are passed over here, as the history asks each machine that has entries in the
    // step.
    if (auto kept = Of(agent) ? nullptr : agent->KeepTyped()) typed.push_back(std::move(kept));
  }
  if (typed.empty()) return {};
  return [this, typed = std::move(typed)] {
    if (!IsListening()) return;
    for (const auto& retype : typed) retype();
  };
}

void StateMachine::Replay(ZAXDialogState* state, bool changesState, const std::function<void()>& method) {
  if (!IsListening()) return;
  {
    // Inputs raised by the replay wait in the queue and are thrown away at the end, so they cannot
    // fire transitions on top of the restored state.
    const ScopedValue busy(_busy, true);
    ZAXDialogState* const left = changesState ? _state : nullptr;
    if (left) LeaveAgents();
    if (state) _state = state;
    Call(method);
    // What was typed in the state that is undone, or redone, away from goes with it.
    if (left) {
      for (const auto& agent : left->_agents) {
        if (!Of(agent)) agent->Rewind();
      }
    }
    if (state) {
      for (const auto& agent : state->_agents) {
        if (!Of(agent)) agent->Rewind();
      }
      if (changesState) Call(state->_enter.run);
      // Dropped before the agents engage, or the preselection would be offered to the restored
      // state.
      _preselection.clear();
      EngageAgents();
    }
    _pending.clear();
  }
  Drain();
}
