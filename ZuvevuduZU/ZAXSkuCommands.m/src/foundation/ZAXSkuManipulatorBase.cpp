/*
 * Runs the life of a manipulator. The constructor only records the active sketch and its plane,
 * Create makes the handles and subscribes to them, and Show empties the figures, has the derived
 * class draw through BuildRep and refreshes. Hear sends each event to its On method, which by
 * default notifies the owner. Without an interactive set there is no visual data, and Show and
 * Refresh do nothing.
 */
#include "foundation/ZAXSkuManipulatorBase.h"

#include <cstdio>

#include "foundation/FeedbackContext.h"
#include "host/sketch.h"

ZAXSkuManipulatorBase::ZAXSkuManipulatorBase(ZAXCommand* owner, std::vector<Style> styles, bool manipulable)
    : ZAXCommand(nullptr, ""),
      _owner(owner),
      _styles(std::move(styles)),
      _manipulable(manipulable),
      _sketch(ZAXSktEditorToolbox::GetActiveSketch()) {
  if (!_sketch) return;
  _plane = _sketch->GetPlane();
  _is3D = _sketch->IsAKindOf("PRTSketch");
}

ZAXSkuManipulatorBase::~ZAXSkuManipulatorBase() = default;

void ZAXSkuManipulatorBase::Create() {
  if (CurrentInteractiveSet()) {
    _visuData = Make<ZAXSkuManipVisuData>(_plane.value_or(ZAXMathPlane()), _is3D);
    _visuData->Build(this, _styles, _manipulable);
    // Handles that are not manipulable are null and have nothing to listen to, hence the test in
    // the loop condition.
    for (int handle = 1; _manipulable && handle <= _visuData->GetHandleCount(); ++handle) {
      AddAnalyseNotificationCB(_visuData->GetHandle(handle), ZAXManipulatorNotification::MetaObject(),
                               [this, handle](ZAXCommand*, const ZAXNotification_var& heard) { Hear(handle, heard); });
    }
  }
  // Called from here because a virtual call in the base constructor would not reach the derived
  // class. It also runs when no handles were made, so an override can't count on visual data.
  AfterCreate();
}

void ZAXSkuManipulatorBase::Show() {
  if (!_visuData) return;
  _visuData->ResetCustomReps();
  // Figure dereferences the plane, so BuildRep may only run when there is one. Without it the
  // figures are emptied and stay so.
  if (_plane) BuildRep();
  Refresh();
}

void ZAXSkuManipulatorBase::Refresh() const {
  if (_visuData) _visuData->Refresh();
}

void ZAXSkuManipulatorBase::Clean() {
  _visuData = nullptr;
  _sketch = nullptr;
  _plane.reset();
  _owner = nullptr;
}

ManipFigure ZAXSkuManipulatorBase::Figure(int handle, const ZAXGraphicAttributeSet& attributes) const {
  return {_visuData->GetCustomRep(handle), *_plane, _is3D, attributes};
}

void ZAXSkuManipulatorBase::SetTranslationDirection(int handle, ZAXMathVector2D direction) const {
  if (_visuData) _visuData->SetTranslationDirection(handle, direction);
}

void ZAXSkuManipulatorBase::SetRotationLine(int handle, const ZAXMathLine& line) const {
  if (_visuData) _visuData->SetRotationLine(handle, line);
}

double ZAXSkuManipulatorBase::RoundValue(double value) {
  // 0.29 is a hair short of 29 hundredths in binary.
  constexpr double kAllowance = 1e-6;
  // Cuts toward zero instead of rounding to the nearest: 2.349 gives 234 hundredths, so 2.34. The
  // allowance takes the sign of the value, so -0.29 stays -0.29.
  const double hundredths = std::trunc(value * 100 + std::copysign(kAllowance, value));
  // Turns a negative zero into a plain one: -0.001 is cut to -0, which FormatNumber would print
  // with its sign.
  return hundredths == 0 ? 0 : hundredths / 100;
}

std::string ZAXSkuManipulatorBase::FormatNumber(double value) {
  char text[32];
  // Gives six significant digits without trailing zeros: 2.50 becomes 2.5, and 1234567 becomes
  // 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void ZAXSkuManipulatorBase::Hear(int handle, const ZAXNotification_var& notification) {
  // Events that still arrive once destruction has been requested are dropped and don't reach the
  // owner.
  if (IsDestructionRequested()) return;
  switch (notification.As<ZAXManipulatorNotification>()->event) {
    case ZAXManipulatorEvent::Preactivate:
      return OnPreactivate(handle);
    case ZAXManipulatorEvent::EndPreactivate:
      return OnEndPreactivate(handle);
    case ZAXManipulatorEvent::Activate:
      return OnActivate(handle);
    case ZAXManipulatorEvent::EndActivate:
      return OnEndActivate(handle);
    case ZAXManipulatorEvent::BeginManipulate:
      return OnBeginManipulate(handle);
    case ZAXManipulatorEvent::Manipulate:
      return OnManipulate(handle, _visuData->ReadStep(notification));
    case ZAXManipulatorEvent::EndManipulate:
      return OnEndManipulate(handle);
  }
}

template <class Notification>
void ZAXSkuManipulatorBase::Relay(int handle) const {
  // Sent through the handle, which must therefore be a manipulable one, as those that Hear is
  // subscribed to are.
  _visuData->GetHandle(handle)->SendNotification(GetOwner(), Make<Notification>());
}

// An override of these methods replaces the notification, so it must call the base version if the
// owner is still to hear of the event.
void ZAXSkuManipulatorBase::OnPreactivate(int handle) { Relay<ZAXSkuPreactivateNotification>(handle); }
void ZAXSkuManipulatorBase::OnEndPreactivate(int handle) { Relay<ZAXSkuEndPreactivateNotification>(handle); }
void ZAXSkuManipulatorBase::OnActivate(int handle) { Relay<ZAXSkuActivateNotification>(handle); }
void ZAXSkuManipulatorBase::OnEndActivate(int handle) { Relay<ZAXSkuEndActivateNotification>(handle); }
void ZAXSkuManipulatorBase::OnBeginManipulate(int handle) { Relay<ZAXSkuBeginManipulateNotification>(handle); }
void ZAXSkuManipulatorBase::OnManipulate(int handle, const ManipStep&) { Relay<ZAXSkuManipulateNotification>(handle); }

void ZAXSkuManipulatorBase::OnEndManipulate(int handle) {
  // Solved before the owner is notified, so that the owner reacts to the sketch as solved after
  // the drag.
  if (_sketch) _sketch->Solve();
  Relay<ZAXSkuEndManipulateNotification>(handle);
}
