#include "host/command.h"
#include "host/frame.h"
#include "host/sketch.h"
#include "standalone/command/Engine.h"
#include "standalone/command/StateMachine.h"

namespace {

// Where a pick in the tree counts as made.
std::optional<ZAXMathPoint2D> MiddleOf(const ZAXPathList& picks) {
  if (picks.empty()) return std::nullopt;
  if (const auto point = picks.front()->GetLeaf<IDMPoint2D>()) return point->GetPosition();
  const auto curve = picks.front()->GetLeaf<IDMCurve2D>();
  if (!curve) return std::nullopt;
  return curve->EvalPoint((curve->GetRange().start + curve->GetRange().end) / 2);
}

// Clicks with Ctrl gather elements, and the first click without it hands them all over. An agent that repeats leaves
// the gathering to its command.
bool GathersPicks(const ZAXDialogAgent& agent) {
  return agent.HasBehavior(Agent::MultiPick) && !agent.HasBehavior(Agent::Repeats | Agent::ReportsMoves);
}

// The agent whose values have been gathered and not handed over yet; there is one pointer, so one at most.
ZAXCommandRef gatherer;

auto SameAs(const ZAXPathElement_var& picked) {
  return [&picked](const ZAXPathElement_var& path) { return path->IsEqual(*picked); };
}

ZAXPathList Toggled(ZAXPathList gathered, const ZAXPathElement_var& picked) {
  if (!picked) return gathered;
  ZAXHSO& highlighted = ZAXFrmEditor::GetCurrentEditor()->GetHSO();
  if (std::erase_if(gathered, SameAs(picked)) > 0) {
    highlighted.RemoveElement(picked);
  } else {
    highlighted.AddElement(picked);
    gathered.push_back(picked);
  }
  return gathered;
}

}  // namespace

void ZAXPathElementAgent::InitializeAcquisition() {
  Super::InitializeAcquisition();
  _values.clear();
  if (gatherer.Get() == this) gatherer = nullptr;
}

ZAXPathElement_var ZAXPathElementAgent::Resolve(const ZAXPathElement_var& path) {
  if (path.IsNull()) return nullptr;
  if (_types.empty()) return path;
  ZAXPathElement_var best;
  for (const ZAXMetaClass* type : _types) {
    const auto found = path->GetSubPath(*type);
    if (found && (!best || found->GetDepth() > best->GetDepth())) best = found;
    if (best && _typesAreOrdered) break;
  }
  return best;
}

bool ZAXPathElementAgent::TakePointer(const ZAXPointerEvent& event) {
  const bool isClick = IsClick(event);
  const bool isContext = event.kind == ZAXPointerEvent::Kind::Context;
  if (!isClick && !isContext && event.kind != ZAXPointerEvent::Kind::Move) return false;
  ZAXPathList candidates;
  for (const auto& pick : event.picks) {
    if (auto path = Resolve(pick)) candidates.push_back(std::move(path));
  }
  _hovered = candidates.empty() ? nullptr : candidates.front();
  if (isContext) return false;
  if (!isClick && !IsReportedMove(event)) {
    Engine::Get().Prehighlight(_hovered);
    return false;
  }
  const auto valuation = isClick ? ZAXValuationState::Valued : ZAXValuationState::Hovered;
  // Under the pointer the picks are alternatives; those of a framed area, which has no position, are all meant.
  if (!event.position && candidates.size() > 1 && HasBehavior(Agent::MultiPick)) {
    if (gatherer.Get() == this) {
      const auto framed = LeavesOf(candidates);
      std::ranges::copy_if(_values, std::back_inserter(candidates),
                           [&](const auto& path) { return !framed.Contains(path->GetLeaf()); });
    }
    return Offer(std::move(candidates), valuation);
  }
  if (isClick && GathersPicks(*this)) {
    ZAXPathList gathered = gatherer.Get() == this ? _values : ZAXPathList();
    // What a click alone would take, or null; where the filter judges only a whole gathering, which no pick alone
    // passes, what is nearest. Asked only of a gathering, since a filter may analyse the whole sketch.
    const auto pick = [&] { return _filterJudgesWholeGathering ? _hovered : FirstPassing(candidates); };
    if (event.ctrl) {
      ZAXPathElement_var picked = pick();
      // What was gathered comes out again, even where the filter has come to refuse it since.
      if (!picked) {
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& path) { return std::ranges::any_of(gathered, SameAs(path)); });
        if (found != candidates.end()) picked = *found;
      }
      // With nothing to take under the pointer there is nothing to toggle, and what was picked stays for a redo.
      if (!picked) return true;
      Gather(Toggled(std::move(gathered), picked));
      return true;
    }
    if (!gathered.empty()) {
      const ZAXPathElement_var picked = pick();
      if (picked && !LeavesOf(gathered).Contains(picked->GetLeaf())) gathered.push_back(picked);
      return Offer(std::move(gathered), valuation);
    }
  }
  return std::ranges::any_of(candidates, [&](const auto& path) { return Offer({path}, valuation); });
}

ZAXPathElement_var ZAXPathElementAgent::FirstPassing(const ZAXPathList& candidates) {
  const ZAXPathList former = _values;
  ZAXPathElement_var passing;
  for (const auto& path : candidates) {
    _values = {path};
    if (PassesFilter(ZAXValuationState::Valued)) {
      passing = path;
      break;
    }
  }
  _values = former;
  return passing;
}

// Each change of what is gathered is an undo step.
void ZAXPathElementAgent::Gather(ZAXPathList gathered) {
  const Handle<ZAXPathElementAgent> self(this);
  const bool wasGathering = gatherer.Get() == this;
  auto former = _values;
  InitializeAcquisition();
  _values = gathered;
  gatherer = this;
  auto* machine = StateMachine::Of(GetOwner());
  if (!machine) return;
  machine->RecordChange(
      *this,
      [self, former = std::move(former), wasGathering] {
        self->_values = former;
        if (wasGathering) {
          gatherer = self.Get();
        } else if (gatherer.Get() == self.Get()) {
          gatherer = nullptr;
        }
      },
      [self, gathered = std::move(gathered)] {
        self->_values = gathered;
        gatherer = self.Get();
      });
}

void ZAXPathElementAgent::TakePreselection(ZAXPathList& unused) {
  if (!_isCSOClient) return;
  if (HasBehavior(Agent::MultiPick)) {
    ZAXPathList paths;
    std::erase_if(unused, [&](const auto& selected) {
      auto path = Resolve(selected);
      if (path) paths.push_back(path);
      return path != nullptr;
    });
    if (!paths.empty()) Offer(std::move(paths), ZAXValuationState::Valued);
    return;
  }
  for (int position = 1; position <= unused.Size(); ++position) {
    const auto path = Resolve(unused.At(position));
    if (path && Offer({path}, ZAXValuationState::Valued)) return unused.RemovePosition(position);
  }
}

bool ZAXPathElementAgent::Offer(ZAXPathList paths, ZAXValuationState valuation) {
  auto former = std::exchange(_values, std::move(paths));
  if (!PassesFilter(valuation)) {
    _values = std::move(former);
    return false;
  }
  Report(valuation);
  return true;
}

void ZAXPathElementAgent::Report(ZAXValuationState valuation) {
  if (valuation == ZAXValuationState::Hovered) {
    // One that follows the pointer and asks for no highlight shows the element in a way of its own.
    if (HasBehavior(Agent::Highlights | Agent::Prehighlights)) Engine::Get().Prehighlight(GetValue());
    return Prevaluate();
  }
  gatherer = nullptr;
  auto* editor = ZAXFrmEditor::GetCurrentEditor();
  if (editor && HasBehavior(Agent::Highlights | Agent::Prehighlights)) editor->GetHSO().AddSO(_values);
  Accept();
}

bool ZAXIndicatePathElement::TakePointer(const ZAXPointerEvent& event) {
  const bool isClick = IsClick(event);
  if (!isClick && !IsReportedMove(event)) return _mode != Mode::Position && Super::TakePointer(event);

  const auto valuation = isClick ? ZAXValuationState::Valued : ZAXValuationState::Hovered;
  const auto former = std::exchange(_position, event.position ? event.position : MiddleOf(event.picks));
  if (_mode != Mode::Position && Super::TakePointer(event)) return true;
  if (event.position && _mode == Mode::Position && Offer({}, valuation)) return true;
  if (event.position && _mode == Mode::ElementOrPosition) {
    SetValue(nullptr);
    Report(valuation);
    return true;
  }
  _position = former;
  return false;
}
