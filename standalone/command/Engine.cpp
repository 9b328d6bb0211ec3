/*
 * Runs the commands: each user action becomes an event in Dispatch, and Settle then destroys
 * doomed commands and starts the newest waiting one until neither queue holds anything. Runs form
 * a stack whose last entry has the focus and receives pointer input through its agents. Each run
 * keeps its own undo steps, which pass to the run beneath or to the main history when it ends. An
 * error ends all runs with a rollback. Starting, ending and destroying can queue further work, so
 * the queues are read afresh at each step.
 */
#include "standalone/command/Engine.h"

#include "host/command/Transaction.h"
#include "host/frame.h"
#include "standalone/command/StateMachine.h"
#include "standalone/system/Heap.h"

namespace {

using Kind = ZAXPointerEvent::Kind;

ZAXNotification_var NotificationOf(const ZAXPointerEvent& event) {
  switch (event.kind) {
    case Kind::Move:
      return Make<ZAXPreactivate>();
    case Kind::Click:
      return Make<ZAXActivate>();
    case Kind::DoubleClick:
      return Make<ZAXEdit>();
    case Kind::Context:
      return Make<ZAXContext>(event.menu);
    case Kind::BeginDrag:
      return Make<ZAXBeginManipulate>();
    case Kind::Drag:
      return Make<ZAXManipulate>();
    case Kind::EndDrag:
      return Make<ZAXEndManipulate>();
  }
  return nullptr;
}

// Takes over the reference that a waiting command holds to itself.
ZAXCommand_var Adopt(ZAXCommand* waiting) {
  // The new reference is taken before the old one is released, so the count cannot reach zero in
  // between.
  ZAXCommand_var command(waiting);
  waiting->Release();
  return command;
}

}  // namespace

Engine& Engine::Get() {
  static auto& engine = *new Engine;  // Never destroyed: at exit its commands' classes may be unloaded.
  return engine;
}

void Engine::Dispatch(const std::function<void()>& event) {
  // A nested call is part of the outer event: its exceptions reach the outer handler, and nothing
  // is settled until that event ends.
  if (IsBusy()) return event();
  {
    const ScopedValue depth(_depth, 1);
    try {
      if (auto* history = GetRunHistory()) {
        history->BeginEvent();
      } else {
        _history.Commit();
      }
      event();
    } catch (const std::exception& error) {
      Recover(error.what());
    }
    Settle();
  }
  // Raised after the depth is restored, so subscribers find the engine idle and may dispatch
  // events themselves.
  eventDone();
}

void Engine::Settle() {
  while (!_doomed.empty() || !_waiting.empty()) {
    try {
      // Destruction goes first, so a waiting command that is already doomed is never started.
      _doomed.empty() ? StartWaiting() : DestroyNext();
    } catch (const std::exception& error) {
      Recover(error.what());
    }
  }
  if (auto* history = GetRunHistory()) {
    history->EndEvent();
  } else {
    _history.Commit();
  }
}

void Engine::Reserve::Refill() noexcept {
  if (_block) return;
  try {
    _block = ::operator new(kSize);
  } catch (const std::bad_alloc&) {
  }
}

void Engine::Recover(const std::string& error) {
  // Frees the 32 MiB held back, so that reporting and rolling back have memory to work with.
  _reserve.Release();
  const auto report = [this](const std::string& text) {
    ZAXSysLogError("The command was cancelled: " + text);
    failed(text);
  };
  report((_runs.empty() ? "" : _runs.back()->command->GetName() + ": ") + error);
  while (!_runs.empty()) {
    try {
      EndRun(ZAXCancelKind::Undo);
    } catch (const std::exception& further) {
      report(further.what());
    }
  }
  try {
    Journal::Get().RollBack(0);
  } catch (const std::exception& further) {
    report(further.what());
  }
  ReturnFreeMemory();
  _reserve.Refill();
}

void Engine::QueueStart(ZAXCommand& command) {
  // The queue holds bare pointers; this reference keeps the command alive until Adopt takes it
  // over.
  command.AddRef();
  _waiting.push_back(&command);
}

// Called from the destructor, so the pointer is dropped without releasing a reference.
void Engine::Forget(const ZAXCommand& command) { std::erase(_waiting, &command); }

void Engine::QueueDestruction(ZAXCommand& command) {
  _doomed.emplace_back(&command);
  // Outside an event an empty one is run, so that the destruction takes place at once.
  if (!IsBusy()) Dispatch([] {});
}

// One move towards starting the newest waiting command; ending a running one may bring a newer.
void Engine::StartWaiting() {
  // Only the newest is started. With A, B and C waiting, A and then B are doomed in successive
  // calls, and C remains.
  if (_waiting.size() > 1) return _waiting.front()->RequestDelayedDestruction();
  if (!_runs.empty() && _waiting.back()->GetStartMode() == ZAXCommandMode::Exclusive) {
    return EndRun(ZAXCancelKind::Interrupt);
  }
  const ZAXCommand_var command = Adopt(_waiting.back());
  _waiting.clear();
  while (!_runs.empty() && !SuspendRun()) EndRun(ZAXCancelKind::Interrupt);
  if (_runs.empty()) _history.Commit();
  _runs.push_back(std::make_unique<Run>(Run{command}));
  if (auto* machine = GetMachine()) {
    machine->Start();
  } else {
    command->Activate(ZAXActivation::Start);
  }
}

// False when the command would rather end than wait.
bool Engine::SuspendRun() {
  Run& run = *_runs.back();
  run.command->Desactivate();
  run.history.EndEvent();
  // Desactivate may have requested the command's destruction, which shows as an entry among the
  // doomed.
  return std::ranges::find(_doomed, run.command) == _doomed.end();
}

void Engine::EndRun(ZAXCancelKind kind) {
  Run& run = *_runs.back();
  const auto close = [&] {
    // The run ends even when its rollback fails, as it does again and again once memory runs out; a recovery that
    // ends the runs one by one would try it for ever.
    std::exception_ptr failure;
    try {
      if (kind == ZAXCancelKind::Undo) run.history.RollBack(run.history.GetStart());
    } catch (...) {
      failure = std::current_exception();
    }
    run.command->RequestDelayedDestruction();
    if (_runs.size() > 1) {
      // The steps of a nested run become part of the run beneath it; those of the last run go to
      // the main history.
      _runs[_runs.size() - 2]->history.Absorb(run.history);
    } else {
      _history.CommitUpTo(run.history.GetPartings());
    }
    _runs.pop_back();
    _prehighlight = nullptr;
    if (auto* editor = ZAXFrmEditor::GetCurrentEditor(); editor && _runs.empty()) editor->GetHSO().Empty();
    // Rethrown only now, when the run is off the stack and the engine's state is consistent again.
    if (failure) std::rethrow_exception(failure);
  };
  try {
    if (auto* machine = GetMachine()) {
      machine->Stop(kind);
    } else {
      run.command->Cancel(kind);
    }
  } catch (...) {
    // A command that fails while stopping is still taken off the stack before the error travels
    // on.
    close();
    throw;
  }
  close();
  // With an exclusive command waiting, the run beneath would be ended next, so it is not resumed
  // first.
  const bool isReplaced = !_waiting.empty() && _waiting.back()->GetStartMode() == ZAXCommandMode::Exclusive;
  if (!_runs.empty() && !isReplaced) _runs.back()->command->Activate(ZAXActivation::Resume);
}

void Engine::DestroyNext() {
  const ZAXCommand_var command = std::move(_doomed.front());
  _doomed.pop_front();
  // A command doomed before it started still holds its own reference; the temporary gives that up.
  if (std::erase(_waiting, command.Get())) Adopt(command.Get());
  // Runs above the doomed one must end first. With A, B and C stacked and A doomed, C and B are
  // interrupted, then A ends with its machine's outcome.
  while (std::ranges::any_of(_runs, [&](const auto& run) { return run->command == command; })) {
    const auto* machine = GetMachine();
    const auto outcome = machine ? machine->GetOutcome() : ZAXCancelKind::End;
    EndRun(_runs.back()->command == command ? outcome : ZAXCancelKind::Interrupt);
  }
  command->Dispose();
  command->_listeners.clear();
  command->RemoveSubscriberCallbacks();
}

StateMachine* Engine::GetMachine() const { return _runs.empty() ? nullptr : StateMachine::Of(_runs.back()->command); }

ZAXList<ZAXDialogAgent_var> Engine::GetListeningAgents() const {
  ZAXList<ZAXDialogAgent_var> agents;
  if (const auto* machine = GetMachine()) machine->CollectAgents(agents);
  return agents;
}

ZAXList<ZAXDialogAgent_var> Engine::GetPaletteAgents() const {
  auto agents = GetListeningAgents();
  std::erase_if(agents, [](const auto& agent) { return !agent->IsInPalette(); });
  return agents;
}

void Engine::OfferToAgents(ZAXCommand* sender, const ZAXNotification_var& notification, bool onlyIfSenderIsNamed) {
  for (const auto& agent : GetListeningAgents()) {
    // The first agent that accepts takes the notification; later ones are not asked.
    if (agent->Accepts(sender, notification, onlyIfSenderIsNamed)) return agent->Accept(notification);
  }
}

void Engine::Prehighlight(const ZAXPathElement_var& path) {
  // The first path reported during an event stays; Route clears it before the next one.
  if (!_prehighlight) _prehighlight = path;
}

bool Engine::Pointer(const ZAXPointerEvent& event) {
  bool taken = false;
  Dispatch([&] { taken = Route(event); });
  return taken;
}

bool Engine::Route(const ZAXPointerEvent& event) {
  const ScopedValue notification(_pointerNotification, NotificationOf(event));
  _prehighlight = nullptr;
  const bool isMove = event.kind == Kind::Move || event.kind == Kind::Drag;
  if (auto* history = GetRunHistory(); history && isMove) history->NoteInput(false);

  // Within each agent, decoders come first, then the accepted notifications, then the raw pointer
  // event. The first taker ends the routing.
  for (const auto& agent : GetListeningAgents()) {
    for (auto* decoder : agent->_decoders) {
      if (decoder->Decode(_pointerNotification) == S_OK) return true;
    }
    if (agent->Accepts(nullptr, _pointerNotification, false)) {
      agent->Accept();
      return true;
    }
    if (agent->TakePointer(event)) return true;
  }
  return false;
}

bool Engine::WantsSeveral() const {
  return std::ranges::any_of(GetListeningAgents(),
                             [](const auto& agent) { return agent->HasBehavior(Agent::MultiPick); });
}

void Engine::PickSeveral(const ZAXPathList& paths) {
  Dispatch([&] {
    const ZAXPointerEvent event{.kind = Kind::Click, .picks = paths};
    const ScopedValue notification(_pointerNotification, NotificationOf(event));
    for (const auto& agent : GetListeningAgents()) {
      if (agent->HasBehavior(Agent::MultiPick) && agent->TakePointer(event)) return;
    }
  });
}

void Engine::Escape() {
  Dispatch([this] {
    // Interrupt ends the focused run without rolling it back, so its finished steps are kept.
    if (!_runs.empty()) EndRun(ZAXCancelKind::Interrupt);
  });
}

bool Engine::Undo() {
  bool undone = true;
  Dispatch([&] {
    if (_runs.empty()) {
      undone = _history.Undo();
    } else if (!GetRunHistory()->Undo()) {
      // When the running command has no step left to undo, undoing cancels the command itself,
      // which still counts as undone.
      EndRun(ZAXCancelKind::Undo);
    }
    afterUndoOrRedo();
  });
  return undone;
}

bool Engine::Redo() {
  bool redone = false;
  Dispatch([&] {
    redone = _runs.empty() ? _history.Redo() : GetRunHistory()->Redo();
    afterUndoOrRedo();
  });
  return redone;
}

// True during a run even without steps, since Undo can then cancel the command.
bool Engine::CanUndo() const { return !_runs.empty() || _history.CanUndo(); }
bool Engine::CanRedo() const { return _runs.empty() ? _history.CanRedo() : _runs.back()->history.CanRedo(); }
void Engine::ClearHistory() { _history.Clear(); }

ZAXCommand* Engine::GetRunningCommand() const { return _runs.empty() ? nullptr : _runs.back()->command.Get(); }

std::optional<ZAXString> Engine::GetStateName() const {
  const auto* machine = GetMachine();
  if (!machine || !machine->GetState()) return std::nullopt;
  return machine->GetState()->GetName();
}

ZAXUnicodeString Engine::GetPrompt() const {
  const auto* machine = GetMachine();
  return machine ? machine->GetPrompt() : ZAXUnicodeString();
}

void QOV_NewDlgTransaction() {
  // Does nothing when no command is running.
  if (auto* history = Engine::Get().GetRunHistory()) history->KeepStep();
}
