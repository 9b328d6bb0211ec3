/*
 * Applies one of two changes to the selected constraints, chosen by the integer argument the
 * command is started with, and updates the active sketch if there is something to solve. The work
 * is done at activation, with no dialog.
 */
#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

// Turns the selected dimensions driven or driving, or puts their elements on each other's other side.
class ZAXComChgCstMode : public ZAXStateCommand {
  ZAX_CLASS(ZAXComChgCstMode, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComChgCstModeImpl)

  explicit ZAXComChgCstMode(const ZAXCommandArgument& argument)
      : Super("ZAXComChgCstModeImpl"), _change(static_cast<Change>(argument.Get<int>())) {}

  void Activate(ZAXActivation activation) override;

 private:
  // The numbers are part of the command's interface, since the constructor casts its argument
  // straight to this type.
  enum class Change { Mode = 0, Location = 1 };
  using Constraints = ZAXList<ZAXI2DConstraint_var>;

  // Both answer whether there is anything to solve.
  static bool ToggleModes(const Constraints& constraints);
  static bool SwapLocations(const Constraints& constraints);

  Change _change;
};

void ZAXComChgCstMode::Activate(ZAXActivation) {
  // Requested first, so that the command also ends when there is no active sketch.
  RequestDelayedDestruction();
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return;
  const auto constraints = CurrentSelection().GetLeaves<ZAXI2DConstraint>();
  if (_change == Change::Mode && ToggleModes(constraints)) sketch->Update();
  if (_change == Change::Location && SwapLocations(constraints)) sketch->Update();
}

// The first constraint decides for all.
bool ZAXComChgCstMode::ToggleModes(const Constraints& constraints) {
  if (constraints.empty()) return false;
  // Read once before the loop, which changes the first constraint too. With measured, constrained,
  // measured selected, all three become constrained.
  const bool measured = constraints.front()->GetMode() == ZAXCstMode::Measured;
  for (const auto& constraint : constraints)
    constraint->SetMode(measured ? ZAXCstMode::Constrained : ZAXCstMode::Measured);
  return true;
}

bool ZAXComChgCstMode::SwapLocations(const Constraints& constraints) {
  bool swapped = false;
  // The compound assignment does not short-circuit, so the remaining constraints are still swapped
  // after one has succeeded.
  for (const auto& constraint : constraints) swapped |= constraint->SwapLocation();
  return swapped;
}

ZAX_COMMAND(ZAXComChgCstMode)
