#pragma once

#include <deque>

#include "host/command.h"
#include "standalone/command/History.h"

// Starts, feeds and ends commands, and turns their work into undo steps.
class Engine {
 public:
  static Engine& Get();

  // Everything that the user does runs through here. Calls nest. When the outermost is over, commands that wait are
  // started, delayed destructions take place and, with no command running, what changed becomes one undo step. An
  // exception cancels the running commands, rolls them back and is told through `failed`.
  void Dispatch(const std::function<void()>& event);
  // True inside Dispatch, as while a command shows a message box: no input may be sent then.
  bool IsBusy() const { return _depth > 0; }

  // Each of these is an event of its own. Pointer answers whether an agent or a decoder took it.
  bool Pointer(const ZAXPointerEvent& event);
  // Gives what the user has framed to the first agent that takes several elements at once and wants any of these.
  void PickSeveral(const ZAXPathList& paths);
  void Escape();
  // False when there was nothing to undo or redo.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // What the model is now cannot be undone.
  void ClearHistory();

  // The outermost command that has the focus, or null.
  ZAXCommand* GetRunningCommand() const;
  // The name of its current state; none for a command without a graph.
  std::optional<ZAXString> GetStateName() const;
  ZAXUnicodeString GetPrompt() const;
  // The enabled agents of the current state that show in the tools palette, with those of running sub-commands: checks
  // (Check), switches (Choose) and agents with fields (GetFields, EnterField). Each of these calls is an event.
  ZAXList<ZAXDialogAgent_var> GetPaletteAgents() const;
  // Those of the current state and of its sub-commands, in the order in which they are offered input.
  ZAXList<ZAXDialogAgent_var> GetListeningAgents() const;
  // Whether one of them takes several elements at once.
  bool WantsSeveral() const;
  // What a click would pick where the pointer last moved to; null for nothing.
  const ZAXPathElement_var& GetPrehighlight() const { return _prehighlight; }

  ZAXEvent<> afterUndoOrRedo;
  ZAXEvent<> eventDone;                 // After the outermost event: whatever shows the state may be stale.
  ZAXEvent<const std::string&> failed;  // With the error's text.

  // For commands and agents.
  void QueueStart(ZAXCommand& command);
  void Forget(const ZAXCommand& command);
  void QueueDestruction(ZAXCommand& command);
  void OfferToAgents(ZAXCommand* sender, const ZAXNotification_var& notification, bool onlyIfSenderIsNamed);
  void Prehighlight(const ZAXPathElement_var& path);
  // That of the pointer event being routed, or null.
  const ZAXNotification_var& GetPointerNotification() const { return _pointerNotification; }
  // The steps of the command that has the focus, or null.
  RunHistory* GetRunHistory() { return _runs.empty() ? nullptr : &_runs.back()->history; }

 private:
  struct Run {
    ZAXCommand_var command;
    RunHistory history;
  };
  // Memory held back for the recovery from an error, for when the error is that the rest has run out. A block that
  // is never written takes no room in physical memory.
  class Reserve {
   public:
    Reserve() { Refill(); }
    Reserve(const Reserve&) = delete;
    ~Reserve() { Release(); }
    void Release() { ::operator delete(std::exchange(_block, nullptr)); }
    // Quietly keeps none while there is not enough to take.
    void Refill() noexcept;

   private:
    static constexpr std::size_t kSize = std::size_t{32} << 20;
    void* _block = nullptr;
  };

  void Settle();
  void Recover(const std::string& error);
  void StartWaiting();
  bool SuspendRun();
  void EndRun(ZAXCancelKind kind);
  void DestroyNext();
  bool Route(const ZAXPointerEvent& event);
  StateMachine* GetMachine() const;

  std::vector<std::unique_ptr<Run>> _runs;  // The last has the focus.
  std::vector<ZAXCommand*> _waiting;        // Each holds a reference to itself until it is taken from here.
  std::deque<ZAXCommand_var> _doomed;
  History _history;
  ZAXPathElement_var _prehighlight;
  ZAXNotification_var _pointerNotification;
  int _depth = 0;
  Reserve _reserve;
};
