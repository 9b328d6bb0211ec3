/*
 * Plays a dimension's value between the first and last values set in a panel. Once a driving
 * dimension is picked, the panel opens and its toggles feed agents whose transitions start, pause,
 * stop or reverse the run. While a run is on, an application subscription triggers the loop agent,
 * and each trigger takes one step. The sweep's ends, current value and step counter are shared by
 * these methods: suspending keeps them for a later resumption, while resting clears the counter
 * and the direction. Closing the panel rests the run and restores the constraint display.
 */
#include "constraints/ZAXPanelDimAnimate.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch/Display.h"

// Drives a dimension through a range, one step at each of the application's recurring events. It leaves no change.
class ZAXComDimAnimate : public ZAXStateCommand {
  ZAX_CLASS(ZAXComDimAnimate, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComDimAnimate)

  ZAXComDimAnimate() : Super("ZAXComDimAnimateImpl", Agent::GlobalUndo) {}

  void BuildGraph() override;
  void Activate(ZAXActivation) override { _running = false; }
  void Cancel(ZAXCancelKind kind) override;

 private:
  using DisplayMode = ZAXCstDisplayFilter::Mode;
  using RepeatMode = ZAXPanelDimAnimate::RepeatMode;

  void MakeAgents();
  bool IsDrivingDimension() const;

  void TakeConstraint();
  void OpenPanel();
  void ClosePanel();
  void Run();
  void RunBack();
  void Step();
  void Pause();
  void Stop();
  void Hide();

  void SetSweep(bool backwards);
  void StartRun();
  void EndSweep();
  void Apply(double value);
  void Suspend();
  void Rest();
  void Display(DisplayMode mode);
  const ZAXPanelDimAnimate::Controls& Controls() const { return _panel->GetControls(); }

  ZAXIVqeParm_var _parameter;
  // The sketch's display filter is shared with the rest of the session, so the mode found at
  // opening is kept in _displayState and put back by ClosePanel.
  ZAXIDimProvider_var _display;
  DisplayMode _displayState = DisplayMode::All;

  double _from = 0;
  double _to = 0;
  double _current = 0;
  int _nbSteps = 1;
  int _counter = 0;         // the steps done of this sweep; 0 while none is under way
  bool _reversing = false;  // on the way back
  // Gates the subscribed callback. It is set once a step has applied a value, and cleared by
  // Suspend and on activation.
  bool _running = false;

  Owned<ZAXPanelDimAnimate> _panel;
  Owned<ZAXPathElementAgent> _constraintAgent;
  Owned<ZAXDialogAgent> _runAgent;
  Owned<ZAXDialogAgent> _runBackAgent;
  Owned<ZAXDialogAgent> _stopAgent;
  Owned<ZAXDialogAgent> _pauseAgent;
  Owned<ZAXDialogAgent> _hideAgent;
  Owned<ZAXDialogAgent> _loopAgent;
  Owned<ZAXDialogAgent> _cancelAgent;
  Owned<ZAXDialogAgent> _closeAgent;
};

void ZAXComDimAnimate::BuildGraph() {
  MakeAgents();
  auto* selection = GetInitialState("SelCst", {_constraintAgent});
  auto* values = AddDialogState("KeyValues", {_stopAgent, _pauseAgent, _hideAgent, _runAgent, _runBackAgent, _loopAgent,
                                              _cancelAgent, _closeAgent});
  // Undo and redo put the geometry somewhere else, so they end the run.
  const auto playing = [this](auto action) { return Action(action, &Self::Rest, &Self::Rest); };

  // Undo closes the panel and redo opens a new one on the parameter and display that
  // TakeConstraint stored.
  AddTransition(selection, values, IsOutputSetCondition(_constraintAgent),
                Action(&Self::TakeConstraint, &Self::ClosePanel, &Self::OpenPanel));
  AddTransition(values, values, IsLastModifiedAgentCondition(_pauseAgent), playing(&Self::Pause));
  AddTransition(values, values, IsLastModifiedAgentCondition(_hideAgent), Action(&Self::Hide));
  AddTransition(values, values, IsLastModifiedAgentCondition(_stopAgent), playing(&Self::Stop));
  AddTransition(values, values, IsLastModifiedAgentCondition(_runAgent), playing(&Self::Run));
  AddTransition(values, values, IsLastModifiedAgentCondition(_runBackAgent), playing(&Self::RunBack));
  AddTransition(values, values, IsLastModifiedAgentCondition(_loopAgent), Action(&Self::Step));
  AddTransition(values, kEnd, OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent)));
}

void ZAXComDimAnimate::MakeAgents() {
  _constraintAgent = MakeAgent<ZAXPathElementAgent>({"_CstAgent", {}, Agent::Pick});
  _constraintAgent->SetElementType<ZAXICst>();
  _constraintAgent->SetFilter(Filter(&Self::IsDrivingDimension));
  AddCSOClient(_constraintAgent);

  _runAgent = MakeAgent<ZAXDialogAgent>({"_RunAgent", {}, Agent::Repeats});
  _runBackAgent = MakeAgent<ZAXDialogAgent>({"_RunBackAgent", {}, Agent::Repeats});
  _stopAgent = MakeAgent<ZAXDialogAgent>({"_StopAgent", {}, Agent::Repeats});
  _pauseAgent = MakeAgent<ZAXDialogAgent>({"_PauseAgent", {}, Agent::Repeats});
  _hideAgent = MakeAgent<ZAXDialogAgent>({"_HideAgent", {}, Agent::Repeats});
  // No panel control feeds this agent; the subscription in StartRun accepts it directly.
  _loopAgent = MakeAgent<ZAXDialogAgent>({"_LoopAgent", {}, Agent::Option});
  _cancelAgent = MakeAgent<ZAXDialogAgent>({"_CancelAgent"});
  _closeAgent = MakeAgent<ZAXDialogAgent>({"_CloseAgent"});
}

// Closing the panel first stops the run and restores the display; the undo at the end then takes
// back the values that were played.
void ZAXComDimAnimate::Cancel(ZAXCancelKind) {
  ClosePanel();
  ExecuteUndoAtEnd();
}

bool ZAXComDimAnimate::IsDrivingDimension() const {
  const auto constraint = _constraintAgent->GetElementValue<ZAXICst>();
  // A measured dimension takes its value from the geometry, so it cannot drive it.
  return constraint.Is<ZAXIDimCst>() && constraint->GetMode() != ZAXCstVal_Mode_Measured;
}

void ZAXComDimAnimate::TakeConstraint() {
  _parameter = _constraintAgent->GetElementValue<ZAXIDimCst>()->GetParameter();
  _display = _constraintAgent->GetElementValue<ZAXISketchElement>()->GetSketch().As<ZAXIDimProvider>();
  OpenPanel();
}

// The agents are made once, but each opening makes a new panel, so its controls have to be
// connected here.
void ZAXComDimAnimate::OpenPanel() {
  _panel = MakeOwned<ZAXPanelDimAnimate>(this, _parameter);
  const auto& modified = ZAXDlgToggle::GetModifyNotification();
  _runAgent->AcceptOnNotify(Controls().runForward, modified);
  _runBackAgent->AcceptOnNotify(Controls().runReverse, modified);
  _stopAgent->AcceptOnNotify(Controls().stop, modified);
  _pauseAgent->AcceptOnNotify(Controls().pause, modified);
  _hideAgent->AcceptOnNotify(Controls().hideConstraints, modified);
  _cancelAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetWindCloseNotification());

  // Lifting the pause starts a run, even before there has been one.
  SetSweep(/*backwards=*/false);
  _displayState = _display->GetFilter().GetMode();
  Controls().hideConstraints->SetState(_displayState == DisplayMode::None);
  _panel->SetVisibility(true);
}

void ZAXComDimAnimate::ClosePanel() {
  // Cancelling may come before a panel was opened or after undo has closed it.
  if (!_panel) return;
  // Rest and Display need to come before the panel is dropped, since Rest resets the panel's
  // toggles.
  Rest();
  Display(_displayState);
  _panel = nullptr;
}

void ZAXComDimAnimate::Run() {
  SetSweep(/*backwards=*/false);
  StartRun();
}

void ZAXComDimAnimate::RunBack() {
  SetSweep(/*backwards=*/true);
  StartRun();
}

// Pausing keeps the step counter, so lifting the pause goes on from the current value.
void ZAXComDimAnimate::Pause() { Controls().pause->IsChecked() ? Suspend() : StartRun(); }

void ZAXComDimAnimate::Stop() {
  Rest();
  // The dimension returns to the panel's first value, also after a backward run.
  Apply(_panel->GetFirstValue());
}

void ZAXComDimAnimate::Hide() {
  // If the constraints were already hidden when the panel opened, there is no earlier visible mode
  // to return to, so all are shown.
  const DisplayMode shown = _displayState == DisplayMode::None ? DisplayMode::All : _displayState;
  Display(Controls().hideConstraints->IsChecked() ? DisplayMode::None : shown);
}

// The ends are read from the panel at this moment, so an edited range takes effect when a sweep is
// next set, not in the middle of one.
void ZAXComDimAnimate::SetSweep(bool backwards) {
  _from = _panel->GetFirstValue();
  _to = _panel->GetLastValue();
  if (backwards) std::swap(_from, _to);
}

// A sweep that is under way goes on from where it is.
void ZAXComDimAnimate::StartRun() {
  _nbSteps = _panel->GetNbSteps();
  if (_nbSteps <= 0) return Stop();
  // Drops the subscription of an earlier run, so that a restart does not leave two behind.
  Suspend();
  // A fresh sweep shows its starting value first; a counter above 0 means that one is being
  // resumed.
  if (_counter == 0) Apply(_from);
  // With the pause still checked, the dimension is set to the start but no stepping begins.
  if (Controls().pause->IsChecked()) return;

  ZAXApplication::MainApplication()->Subscribe(this, [this] {
    if (_running) _loopAgent->Accept();
  });
  Step();
}

// From 10 to 20 in 5 steps, StartRun applies 10 and the steps apply 12, 14, 16, 18 and 20. The
// sixth call reaches 22, which is beyond the end, and so goes to EndSweep. Equal ends give a step
// of 0, which ends the sweep at once.
void ZAXComDimAnimate::Step() {
  constexpr double kTolerance = ZAXZuvevuduZUTolerance::GetResolution2();
  const double step = (_to - _from) / _nbSteps;
  ++_counter;
  _current += step;
  // The comparison depends on the sign of the step, which is negative when the sweep runs
  // downwards. The tolerance keeps rounding in the summed steps from cutting off the last one.
  const bool goesOn = (step > 0 && _current <= _to + kTolerance) || (step < 0 && _current >= _to - kTolerance);
  if (!goesOn) return EndSweep();
  Apply(_counter == _nbSteps ? _to : _current);
  _running = true;
}

// At a turn the current value stays one step beyond the end, so that the way back starts on the end value.
void ZAXComDimAnimate::EndSweep() {
  const RepeatMode mode = _panel->GetRepeatMode();
  // Read before Rest can clear the toggle; it tells which direction the user asked for.
  const bool startedBackwards = Controls().runReverse->IsChecked();
  _counter = 0;
  if (mode == RepeatMode::Reverse && !_reversing) {
    _reversing = true;
    // The way back runs against the direction of the start. When it ends, _reversing is set and
    // the last branch finishes the run.
    SetSweep(!startedBackwards);
  } else if (mode == RepeatMode::Loop) {
    _reversing = !_reversing;
    std::swap(_from, _to);
  } else if (mode == RepeatMode::Repeat) {
    _reversing = false;
    SetSweep(startedBackwards);
    Apply(_from);
  } else {
    Rest();
  }
}

void ZAXComDimAnimate::Apply(double value) {
  // The current value advances even when the parameter refuses it, so the sweep keeps counting and
  // can come back into the permitted range.
  _current = value;
  // A range that was edited during the run can lead beyond what the dimension admits.
  if (_parameter->GetRange().Contains(value)) _parameter->SetStoredValue(value);
}

void ZAXComDimAnimate::Suspend() {
  _running = false;
  ZAXApplication::MainApplication()->RemoveSubscribe(this);
}

// Ends the run where it is.
void ZAXComDimAnimate::Rest() {
  Suspend();
  _counter = 0;
  _reversing = false;
  for (auto* control : {Controls().runForward, Controls().runReverse, Controls().pause, Controls().stop}) {
    control->SetState(false);
  }
}

void ZAXComDimAnimate::Display(DisplayMode mode) {
  ZAXCstDisplayFilter& filter = _display->GetFilter();
  // Skips the refresh when the display already has that mode.
  if (filter.GetMode() == mode) return;
  filter.SetMode(mode);
  filter.Update();
}

ZAX_COMMAND(ZAXComDimAnimate)
