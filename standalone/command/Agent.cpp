/*
 * Turns notifications and pointer events into valuations of dialog agents and posts them to the
 * state machine of the owning command. What an agent accepts is a list of sender and filter pairs,
 * which Accepts tests before Accept records the output. A filter runs with the candidate valuation
 * placed in the fields that GetValuationState reads, so it can query the agent as if the value
 * were already taken.
 */
#include "host/command.h"
#include "standalone/command/Engine.h"
#include "standalone/command/StateMachine.h"

ZAXDialogAgent::ZAXDialogAgent(ZAXString name, ZAXBehavior behavior, ZAXCommandMode mode)
    : Super(std::move(name), mode), _behavior(behavior) {}

// Setting Enabled or Disabled first clears both, so Disabled given to an enabled agent replaces
// Enabled. Other bits accumulate.
void ZAXDialogAgent::SetBehavior(ZAXBehavior bits) {
  constexpr ZAXBehavior kSwitch = Agent::Enabled | Agent::Disabled;
  if (bits & kSwitch) _behavior &= ~kSwitch;
  _behavior |= bits;
}

void ZAXDialogAgent::AcceptOnNotify(ZAXCommandRef sender, ZAXNotificationFilter filter) {
  // Entries whose named sender is gone are dropped here; those open to any sender stay.
  std::erase_if(_accepted, [](const auto& entry) { return !entry.first.IsAny() && !entry.first.Get(); });
  _accepted.emplace_back(std::move(sender), std::move(filter));
}

bool ZAXDialogAgent::Accepts(const ZAXCommand* sender, const ZAXNotification_var& notification,
                             bool onlyIfSenderIsNamed) const {
  return std::ranges::any_of(_accepted, [&](const auto& entry) {
    const auto& [from, filter] = entry;
    return !(onlyIfSenderIsNamed && from.IsAny()) && from.Admits(sender) && filter.Matches(notification);
  });
}

void ZAXDialogAgent::Accept(const ZAXNotification_var& notification) {
  if (_filtering) return;  // A filter that passes values the agent anyway.
  _outputSet = true;
  // Without a notification of its own, the value carries that of the pointer event being routed.
  Post(ZAXValuationState::Valued, notification ? notification : Engine::Get().GetPointerNotification());
}

void ZAXDialogAgent::Prevaluate() { Post(ZAXValuationState::Hovered, Engine::Get().GetPointerNotification()); }

void ZAXDialogAgent::Post(ZAXValuationState valuation, const ZAXNotification_var& notification) {
  if (auto* machine = StateMachine::Of(GetOwner())) machine->Post({this, valuation, notification});
}

ZAXStateCommand* ZAXDialogAgent::GetOwner() const {
  // An explicit owner takes precedence over the father.
  return dynamic_cast<ZAXStateCommand*>(_owner.Get() ? _owner.Get() : GetFather());
}

ZAXValuationState ZAXDialogAgent::GetValuationState() const {
  if (_eventValuation != ZAXValuationState::None) return _eventValuation;
  return _outputSet ? ZAXValuationState::Valued : ZAXValuationState::None;
}

void ZAXDialogAgent::InitializeAcquisition() {
  _outputSet = false;
  _eventValuation = ZAXValuationState::None;
}

bool ZAXAcquisitionAgent::PassesFilter(ZAXValuationState valuation) {
  if (!_filter) return true;
  const ScopedValue filtering(_filtering, true);
  const ScopedValue candidate(_eventValuation, valuation);
  // A hover leaves the output flag as it was; only a Valued candidate shows the filter a set
  // output.
  const ScopedValue output(_outputSet, _outputSet || valuation == ZAXValuationState::Valued);
  return _filter();
}

bool ZAXAcquisitionAgent::IsClick(const ZAXPointerEvent& event) const {
  using Kind = ZAXPointerEvent::Kind;
  return event.kind == (HasBehavior(Agent::DoubleClick) ? Kind::DoubleClick : Kind::Click);
}

bool ZAXAcquisitionAgent::IsReportedMove(const ZAXPointerEvent& event) const {
  return event.kind == ZAXPointerEvent::Kind::Move && HasBehavior(Agent::ReportsMoves);
}
