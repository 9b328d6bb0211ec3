#pragma once

#include "foundation/ZAXSkuMouseCursorTracesGenerationServices.h"
#include "host/command.h"

// The gesture of a free-hand mode: a click starts a stroke, moves draw it across curves, and a click on nothing ends
// it. Shift lifts the pen. This holds the mode's check, the agent that follows the stroke, and its trace.
class FreeHandStroke {
 public:
  // The filter is that of the curves under the stroke.
  FreeHandStroke(ZAXStateCommand& owner, const ZAXAgentSetup& pointer, ZAXStateCondition filter, bool on);

  Handle<ZAXSktCheckAgent> GetCheck() const { return _check; }
  Handle<ZAXIndicatePathElement> GetPointer() const { return _pointer; }

  // Conditions on the check, which the action re-arms with Reset.
  ZAXStateCondition WhenSwitched(bool on) const;
  bool IsOn() const { return _check->GetState(); }

  // What the current event is.
  bool IsClicked() const { return Is(ZAXValuationState::Valued); }
  bool IsMoving() const { return Is(ZAXValuationState::Hovered) && !IsModifierSet(); }
  bool IsEnded() const { return IsClicked() && !_pointer->GetValue(); }
  static bool IsModifierSet();

  void AddTracePosition() { _trace->AddCurrentPosition(); }
  void HideTrace() { _trace->Hide(); }
  // Erases the trace.
  void Reset();

 private:
  bool Is(ZAXValuationState state) const;

  ZAXStateCommand& _owner;
  Owned<ZAXSktCheckAgent> _check;
  Owned<ZAXIndicatePathElement> _pointer;
  Handle<ZAXSkuMouseCursorTracesGenerationServices> _trace = Make<ZAXSkuMouseCursorTracesGenerationServices>();
};
