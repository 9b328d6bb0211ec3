/*
 * Keeps undo and redo on top of one journal of model changes, both for finished steps and for the
 * steps inside a running command. A finished step owns its changes, while a step of a run is a
 * mark into the journal, whose changes are taken out when it is undone. BeginEvent opens such a
 * step, and EndEvent closes it as a step of its own or joins it to the last. Undo and Redo restore
 * the model before they replay the recorded transitions.
 */
#include "standalone/command/History.h"

#include "host/frame.h"
#include "standalone/command/StateMachine.h"

namespace {

ZAXPathList GetHighlighted() {
  auto* editor = ZAXFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO().GetElements() : ZAXPathList();
}

void SetHighlighted(const ZAXPathList& paths) {
  if (auto* editor = ZAXFrmEditor::GetCurrentEditor()) {
    editor->GetHSO().Empty();
    editor->GetHSO().AddSO(paths);
  }
}

}  // namespace

void History::Commit() {
  auto changes = Journal::Get().Take(0);
  if (changes.empty()) return;
  _done.push_back(std::move(changes));
  _undone.clear();
}

void History::CommitUpTo(const std::vector<Journal::Mark>& marks) {
  if (marks.empty()) return;
  // What a stretch has changed shows only against the model as it was at its end, so the model is walked back first.
  Journal& journal = Journal::Get();
  std::vector<Journal::Changes> stretches(marks.size() + 1);
  for (std::size_t i = stretches.size(); i-- > 0;) {
    stretches[i] = journal.Take(i > 0 ? marks[i - 1] : 0);
    journal.Exchange(stretches[i]);
  }
  // Commit finds the journal empty the first time and makes no step; after that it holds the
  // stretch before this one. With marks 5 and 9 in a journal of size 12, 0 to 5 and 5 to 9 become
  // steps, and 9 to 12 stays.
  for (auto& stretch : stretches) {
    Commit();
    journal.Exchange(stretch);
    journal.Append(std::move(stretch));
  }
}

void History::Clear() {
  Journal::Get().Take(0);
  _done.clear();
  _undone.clear();
}

bool History::Move(std::vector<Journal::Changes>& from, std::vector<Journal::Changes>& to) {
  if (from.empty()) return false;
  to.push_back(std::move(from.back()));
  from.pop_back();
  // Exchange turns the changes round as it applies them, so the same record serves the opposite
  // move next time.
  Journal::Get().Exchange(to.back());
  return true;
}

RunHistory::RunHistory() : _start(Journal::Get().SetMark()), _settled(_start) {}

void RunHistory::BeginEvent() {
  _open = Step{Journal::Get().SetMark(), {}, GetHighlighted()};
  _makesStep.reset();
}

void RunHistory::EndEvent() {
  if (!_open) return;
  Step step = *std::exchange(_open, std::nullopt);
  Journal& journal = Journal::Get();
  if (_makesStep.value_or(true) && (!step.entries.empty() || journal.HasChanges(step.mark))) {
    _done.push_back(std::move(step));
    _undone.clear();
    SetMark();
    return;
  }
  // New input leaves nothing to redo, even when it has changed nothing that a step could hold.
  if (!step.entries.empty() || _makesStep.value_or(false)) _undone.clear();
  // Entries that make no step of their own go back with the last step. Before the first step they
  // are dropped, as the command's start cannot be undone.
  if (!_done.empty()) std::ranges::move(step.entries, std::back_inserter(_done.back().entries));
  journal.Compact(_settled);
}

void RunHistory::Record(Entry entry) {
  if (_open) _open->entries.push_back(std::move(entry));
}

void RunHistory::KeepStep() {
  if (_open) _open->isKept = true;
}

std::vector<Journal::Mark> RunHistory::GetPartings() const {
  std::vector<Journal::Mark> marks;
  // Kept steps at 3, 7 and 9 give 7 and 9; what precedes the first goes with it.
  for (const Step& step : _done | std::views::filter(&Step::isKept) | std::views::drop(1)) marks.push_back(step.mark);
  return marks;
}

// With steps A, B and C done and D open, and the machine's first input in B, the open step becomes
// B with the entries of C and D added, and only A stays done. It keeps B's mark, so a single undo
// takes the model back to before that input.
void RunHistory::FoldStepsOf(const StateMachine& machine) {
  if (!_open) return;
  const auto isOwn = [&](const Entry& entry) { return entry.machine == &machine; };
  const auto isInput = [&](const Entry& entry) { return isOwn(entry) && !entry.from; };
  const auto first =
      std::ranges::find_if(_done, [&](const Step& step) { return std::ranges::any_of(step.entries, isInput); });
  if (first != _done.end()) {
    const auto index = first - _done.begin();
    _done.push_back(std::move(*_open));
    _open = std::move(_done[index]);
    for (Step& later : _done | std::views::drop(index + 1)) {
      std::ranges::move(later.entries, std::back_inserter(_open->entries));
    }
    _done.resize(index);
    _makesStep = true;
  }
  std::erase_if(_open->entries, isOwn);
  if (!_done.empty()) std::erase_if(_done.back().entries, isOwn);
}

// A redo needs the model as the undo left it, without the previews of later moves.
void RunHistory::DropChangesSinceUndo() {
  if (!_undone.empty()) RollBack(_sinceUndo);
}

void RunHistory::RestoreModel(Step& step, bool forwards) {
  const auto highlighted = std::exchange(step.highlighted, GetHighlighted());
  Journal::Get().Exchange(step.changes);
  SetHighlighted(highlighted);
  // The changes of a done step live in the journal, so they return there and the step keeps none.
  if (forwards) Journal::Get().Append(std::exchange(step.changes, {}));
}

bool RunHistory::Undo() {
  if (_done.empty()) return false;
  _open.reset();
  DropChangesSinceUndo();
  Step& step = _undone.emplace_back(std::move(_done.back()));
  _done.pop_back();
  step.changes = Journal::Get().Take(step.mark);
  RestoreModel(step, false);
  _sinceUndo = SetMark();
  // Typing is no step of its own, so what was typed after the step goes back with it and comes again with its redo.
  step.typed.clear();
  std::vector<const StateMachine*> machines;
  for (const Entry& entry : step.entries) {
    if (std::ranges::find(machines, entry.machine) != machines.end()) continue;
    machines.push_back(entry.machine);
    if (auto typed = entry.machine->KeepTyped()) step.typed.push_back(std::move(typed));
  }
  for (const Entry& entry : step.entries | std::views::reverse) {
    if (entry.use != Entry::Use::Redo) entry.machine->Replay(entry.from, entry.from != entry.to, entry.undo);
  }
  return true;
}

bool RunHistory::Redo() {
  if (_undone.empty()) return false;
  _open.reset();
  DropChangesSinceUndo();
  Step& step = _done.emplace_back(std::move(_undone.back()));
  _undone.pop_back();
  // The journal may have another length than when the step was first made, so the mark is set anew
  // before the changes are appended.
  step.mark = Journal::Get().SetMark();
  RestoreModel(step, true);
  _sinceUndo = SetMark();
  for (const Entry& entry : step.entries) {
    if (entry.use != Entry::Use::Undo) entry.machine->Replay(entry.to, entry.from != entry.to, entry.redo);
  }
  for (const auto& typed : std::exchange(step.typed, {})) typed();
  return true;
}

void RunHistory::RollBack(Journal::Mark to) {
  Journal& journal = Journal::Get();
  journal.RollBack(to);
  // When the journal shrinks to 5, a mark at 8 becomes 5; left at 8 it would miss the next three
  // changes.
  const auto clamp = [&](Journal::Mark& mark) { mark = std::min(mark, journal.Size()); };
  clamp(_settled);
  clamp(_sinceUndo);
  if (_open) clamp(_open->mark);
  for (Step& step : _done) clamp(step.mark);
}

void RunHistory::Absorb(const RunHistory& stacked) {
  BeginEvent();
  // Set back to the other command's start, the mark lets EndEvent find all that was changed since
  // then.
  _open->mark = stacked._start;
}
