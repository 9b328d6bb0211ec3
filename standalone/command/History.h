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
  // Makes a step of each stretch of the journal that ends at one of the rising marks. The rest stays in the journal.
  void CommitUpTo(const std::vector<Journal::Mark>& marks);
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
    enum class Use { Undo, Redo, Both };

    StateMachine* machine;
    ZAXDialogState* from;
    ZAXDialogState* to;
    std::function<void()> undo, redo;
    Use use = Use::Both;
  };

  RunHistory();

  // The bounds of an event. What happens before the first belongs to the command's start.
  void BeginEvent();
  void EndEvent();
  // The first input of an event decides whether it is a step or joins the one before.
  void NoteInput(bool makesStep) { _makesStep = _makesStep.value_or(makesStep); }
  void Record(Entry entry);
  // The step in hand outlives the command.
  void KeepStep();
  // Where such steps part from one another.
  std::vector<Journal::Mark> GetPartings() const;
  // The sub-command's run is over and can only be taken back whole: its steps become part of the current one.
  void FoldStepsOf(const StateMachine& machine);

  bool CanRedo() const { return !_undone.empty(); }
  // False at the command's start.
  bool Undo();
  bool Redo();

  // Where the command started, and a mark for a sub-command that starts now.
  Journal::Mark GetStart() const { return _start; }
  Journal::Mark SetMark() { return _settled = Journal::Get().SetMark(); }
  // Takes the model back for good.
  void RollBack(Journal::Mark to);
  // What a command that was stacked on this one has done becomes a step.
  void Absorb(const RunHistory& stacked);

 private:
  struct Step {
    Journal::Mark mark = 0;
    std::vector<Entry> entries;
    ZAXPathList highlighted;   // Before the step; of an undone step, after it.
    Journal::Changes changes;  // Of an undone step.
    // Of an undone step: what had been typed in the states it left, which its redo types again.
    std::vector<std::function<void()>> typed;
    bool isKept = false;
  };

  void DropChangesSinceUndo();
  static void RestoreModel(Step& step, bool forwards);

  Journal::Mark _start;
  Journal::Mark _settled;  // No mark lies behind this one, so what moves change there can be compacted.
  Journal::Mark _sinceUndo = 0;
  std::vector<Step> _done, _undone;
  std::optional<Step> _open;
  std::optional<bool> _makesStep;
};
