#include "ZAXSkuCSOServices.h"
#include "host/command.h"
#include "operations/SharedPoints.h"

// Gives each curve at the selected points a point of its own, and deletes the coincidences there.
class ZAXCom2DIsolateSharedPoints : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DIsolateSharedPoints, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DIsolateSharedPoints)

  ZAXCom2DIsolateSharedPoints() : Super("ZAXCom2DIsolateSharedPointsImpl") {}

  void Activate(ZAXActivation /*activation*/) override {
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    if (!sketch) return;
    for (const auto& point : ZAXSkuCSOServices::Selected<ZAXI2DPoint>()) {
      if (IsSharedPoint(point)) Disconnect(point, OwnPoint::Copy);
    }
    sketch->Solve();
  }
};

ZAX_COMMAND(ZAXCom2DIsolateSharedPoints)
