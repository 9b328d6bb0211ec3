/*
 * Sets up the check and the pointer agent of a free-hand mode on the owner command, and reads from
 * the pointer what the current event means for the stroke.
 */
#include "operations/FreeHandStroke.h"

#include "host/sketch.h"

FreeHandStroke::FreeHandStroke(ZAXStateCommand& owner, const ZAXAgentSetup& pointer, ZAXStateCondition filter, bool on)
    : _owner(owner),
      _check(owner.MakePaletteAgent<ZAXSktCheckAgent>({"_pFreeHandModeAgent", "Free_hand_mode", Agent::NoUndoStep})),
      _pointer(owner.MakeAgent<ZAXIndicatePathElement>(pointer)) {
  _check->SetState(on);
  _pointer->SetBehavior(Agent::Background | Agent::Pointer | Agent::ReportsMoves | Agent::Option);
  _pointer->SetElementType<ZAXI2DCurve>();
  _pointer->SetMode(ZAXIndicatePathElement::Mode::ElementOrPosition);
  _pointer->SetFilter(std::move(filter));
  // The trace itself keeps this callback, so it takes the plain pointer and not one more handle.
  _trace->SetViewpointCallback([trace = _trace.Get()] {
    trace->Reset();
    trace->Show();
  });
}

// The condition keeps `this`, so the stroke has to live as long as the transitions that use it.
ZAXStateCondition FreeHandStroke::WhenSwitched(bool on) const {
  return [this, on] { return _check->IsOutputSet() && IsOn() == on; };
}

bool FreeHandStroke::IsModifierSet() {
  const auto viewer = ZAXViewer::GetCurrentViewer();
  return viewer && viewer->GetLastMouseEvent() && viewer->GetLastMouseEvent()->shift;
}

void FreeHandStroke::Reset() {
  _trace->Reset();
  _check->InitializeAcquisition();
}

// A state left over from an earlier event does not count: the pointer must also be the agent that
// changed last.
bool FreeHandStroke::Is(ZAXValuationState state) const {
  return _owner.IsLastModifiedAgent(_pointer) && _pointer->GetValuationState() == state;
}
