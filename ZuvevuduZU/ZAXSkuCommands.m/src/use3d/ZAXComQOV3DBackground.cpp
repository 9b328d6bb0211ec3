/*
 * Applies the background mode given as a number to the active sketch, then ends without a dialog.
 */
#include "host/command.h"
#include "host/sketch/Display.h"

// Sets how the part is shown behind the sketch, which keeps the choice.
class ZAXComQOV3DBackground : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOV3DBackground, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOV3DBackground)

  explicit ZAXComQOV3DBackground(const ZAXCommandArgument& argument)
      : Super("ZAXComQOV3DBackground", 0, ZAXCommandMode::Shared),
        _mode(static_cast<ZAX3DBackground>(argument.Get<int>())) {}

  void BuildGraph() override {
    const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
    const auto radio = sketch.As<ZAXISketchUIFrmRadioHeader>();
    // The constructor casts the number as it comes, so its range is tested here: a value outside
    // Usual to None, or a sketch without this interface, changes nothing.
    if (radio && _mode >= ZAX3DBackground::Usual && _mode <= ZAX3DBackground::None) {
      ZAXSkmRestrictedServices::Set3DBackground(sketch, _mode);
      radio->OpenBackground();
    }
    RequestDelayedDestruction();
  }

 private:
  const ZAX3DBackground _mode;
};

ZAX_COMMAND(ZAXComQOV3DBackground)
