/*
 * Evaluates the active sketch without a dialog and, for an automatic update, can go on to start
 * the orientation command.
 */
#include "host/command.h"
#include "host/settings.h"
#include "host/sketch.h"
#include "use3d/OrientationCommands.h"

// Evaluates the sketch anew.
class ZAXComQOVReplace : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVReplace, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVReplace)

  explicit ZAXComQOVReplace(const ZAXCommandArgument& argument)
      : Super("ZAXComQOVReplaceImpl", 0, ZAXCommandMode::Shared),
        _isAutoUpdate(argument.Get<ZAXString>() == "AutoUpdate") {}

  void BuildGraph() override { AddTransition(GetInitialState("InitialState"), kEnd, {}, Action(&Self::Update)); }

 private:
  void Update() {
    if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketch()) {
      const EltType type = sketch->GetNewEltType();
      // Elements made during the evaluation are to be Standard whatever type is set for new ones;
      // that type is put back afterwards.
      sketch->SetNewEltType(EltType::Standard);
      sketch->Evaluate();
      sketch->SetNewEltType(type);
    }
    if (_isAutoUpdate && ZAXSkuFLAGS::QOV_REPLACE_ORIENT_CHECK) Make<ZAXSkuSketchOrientCmd>();
  }

  const bool _isAutoUpdate;
};

ZAX_COMMAND(ZAXComQOVReplace)
