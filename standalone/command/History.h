#pragma once

#include "host/system.h"
#include "standalone/system/Journal.h"

class StateMachine;
class ZAXDialogState;

// The finished undo steps.
class History {
 public:
  // Makes one step of all that is in the journal, and none when nothing has changed.
  void Commit();
  void Clear();
  bool CanUndo() const { return !_done.empty(); }
  bool CanRedo() const { return !_undone.empty(); }
  bool Undo() { return Move(_done, _undone); }
  bool Redo() { return Move(_undone, _done); }

 private:
  static bool Move(std::vector<Journal::Changes>& from, std::vector<Journal::Changes>& to);

  std::vector<Journal::Changes> _done, _undone;
};

// The undo steps inside a running command. A step is one input that was no move, with the moves that followed it.
class RunHistory {
 public:
  // A transition that fired, or without states something that an action added.
  struct Entry {
    StateMachine* machine;
    ZAXDialogState* from;
    ZAXDialogState* to;
    std::function<void()> undo, redo;
  };

  RunHistory();

  // The bounds of an event. What happens before the first belongs to the command's start.
  void BeginEvent();
  void EndEvent();
  // The event is a move, or the input of an agent that makes no steps.
  void JoinPreviousStep() { _joins = true; }
  void Record(Entry entry);
  // The sub-command's run is over and can only be taken back whole: its steps become part of the current one.
  void FoldStepsOf(const StateMachine& machine);

  bool CanRedo() const { return !_undone.empty(); }
  // False at the command's start.
  bool Undo();
  bool Redo();
  // Takes the model back to where it was before the command.
  void RollBack();

 private:
  struct Step {
    Journal::Mark mark = 0;
    std::vector<Entry> entries;
    ZAXPathList highlighted;   // Before the step; of an undone step, after it.
    Journal::Changes changes;  // Of an undone step.
  };

  void DropChangesSinceUndo();

  Journal::Mark _start;
  Journal::Mark _sinceUndo = 0;
  std::vector<Step> _done, _undone;
  std::optional<Step> _open;
  bool _joins = false;
  bool _folded = false;
};

// Takes the model back to the mark, for good.
void RollBackTo(Journal::Mark mark);
