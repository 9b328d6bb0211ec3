#include "host/command.h"
#include "host/frame.h"
#include "host/sketch.h"

// Switches the selected features on, for the argument "Active", or off. A result stands for its operator.
class ZAXPrtActiveDlg : public ZAXCommand {
 public:
  explicit ZAXPrtActiveDlg(const ZAXCommandArgument& argument)
      : ZAXCommand("ZAXPrtActiveDlg", ZAXCommandMode::Exclusive), _activate(argument.Get<ZAXString>() == "Active") {}

  void Activate(ZAXActivation /*activation*/) override {
    for (const auto& selected : CurrentSelection().GetLeaves()) {
      const auto result = selected.As<ZAXI2DOutParameters>();
      const auto feature =
          (result ? ZAXBaseUnknown_var(result->GetOperator()) : selected).As<ZAXIMechanicalProperties>();
      if (feature) _activate ? feature->Activate() : feature->Inactivate();
    }
    if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) sketch->Update();
    RequestDelayedDestruction();
  }

 private:
  const bool _activate;
};

ZAX_COMMAND(ZAXPrtActiveDlg)
