#pragma once

#include <deque>
#include <map>

#include "host/command.h"
#include "standalone/command/History.h"

// The graph of one state command, and its run.
class StateMachine {
 public:
  struct Input {
    ZAXDialogAgent_var agent;
    ZAXValuationState valuation = ZAXValuationState::None;
    ZAXNotification_var notification;
  };

  explicit StateMachine(ZAXStateCommand& command) : _command(command), _cancelState(command, "Cancel") {}
  // Null for what is no state command.
  static StateMachine* Of(const ZAXBaseUnknown_var& command);

  ZAXDialogState* AddState(const ZAXString& name, const ZAXStateCommand::Agents& agents);
  ZAXDialogState* GetInitialState(const ZAXString& name, const ZAXStateCommand::Agents& agents);
  ZAXDialogState* GetCancelState() { return &_cancelState; }
  static void AddTransition(ZAXDialogState& from, ZAXDialogState* to, ZAXStateCondition condition, ZAXDiaAction action);

  void Start();
  // Ends the run with the command's Cancel, and rolls it back if that is due.
  void Stop(ZAXCancelKind kind);
  // A sub-command's state was entered or has looped.
  void Engage();
  // Ends a sub-command by itself, which its parent hears of.
  void Finish();
  // Queues the input, and works the queue off unless that is going on already.
  void Post(Input input);
  // What has been typed into the agents of the state in hand, typed again; empty when nothing has.
  std::function<void()> KeepTyped() const;
  // Undo or redo of one entry.
  void Replay(ZAXDialogState* state, bool changesState, const std::function<void()>& method);

  void ExecuteUndoAtEnd() { _undoAtEnd = true; }
  void Record(RunHistory::Entry entry) const;
  // The agent has changed what it holds by itself, as a Ctrl-click that gathers does. That is an input which is no
  // move, and the methods take it back and bring it again.
  void RecordChange(const ZAXDialogAgent& agent, std::function<void()> undo, std::function<void()> redo);

  bool IsRunning() const { return _running; }
  // How the graph ended; a normal end if it has not.
  ZAXCancelKind GetOutcome() const { return _outcome.value_or(ZAXCancelKind::End); }
  const ZAXDialogState* GetState() const { return _state; }
  const std::deque<ZAXDialogState>& GetStates() const { return _states; }
  const Input& GetEvent() const { return _event; }
  const ZAXDialogAgent_var& GetLastModifiedAgent() const { return _lastModified; }
  // The enabled agents of the current state, each sub-command followed by its own.
  void CollectAgents(ZAXList<ZAXDialogAgent_var>& agents) const;
  ZAXUnicodeString GetPrompt() const;
  void SetPrompt(const ZAXDialogState& state, ZAXString resourceID) { _prompts[&state] = std::move(resourceID); }

 private:
  using Transition = ZAXDialogState::Transition;

  bool IsSubCommand() const { return _command.GetStartMode() == ZAXCommandMode::Agent; }
  bool IsListening() const;
  ZAXList<ZAXDialogAgent_var> GetEnabledAgents() const;

  void Drain();
  void Process(Input input);
  void NoteFirstInput();
  void RunPasses();
  std::shared_ptr<const Transition> FindTransition(const std::vector<const Transition*>& fired) const;
  bool Fire(const Transition& transition);
  void UseUpEvent();
  bool EngageAgents();
  void LeaveAgents();
  void OfferPreselection();
  void Halt(ZAXCancelKind kind);

  ZAXStateCommand& _command;
  std::deque<ZAXDialogState> _states;
  std::map<const ZAXDialogState*, ZAXString> _prompts;  // of the states that do not go by their names
  ZAXDialogState _cancelState;
  ZAXDialogState* _initialState = nullptr;
  ZAXDialogState* _state = nullptr;

  std::deque<Input> _pending;
  Input _event;
  ZAXDialogAgent_var _lastModified;
  ZAXPathList _preselection;
  Journal::Mark _mark = 0;
  std::optional<ZAXCancelKind> _outcome;
  bool _built = false;
  bool _running = false;
  bool _starting = false;
  bool _busy = false;
  bool _undoAtEnd = false;
  bool _hasInput = false;
};
