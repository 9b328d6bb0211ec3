/*
 * Runs one boolean operation, chosen by the integer argument of the command, on the contours
 * selected in the active sketch. Activation does everything in one pass: analysis, an optional
 * look and question, the operation, and last the update of the sketch. A failed analysis or run
 * ends in an undo and a warning instead.
 */
#include "ZAXSkuBooleanServices.h"
#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCom2DServices.h"
#include "foundation/LoadOptions.h"
#include "foundation/ZAXSkuVisuBase.h"

// Combines the selected closed contours with those that cross them.
class ZAXCom2DBooleanOper : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DBooleanOper, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DBooleanOper)

  explicit ZAXCom2DBooleanOper(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DBooleanOperImpl"), _operation(static_cast<SKUBoolOperType>(argument.Get<int>())) {}

  void Activate(ZAXActivation /*activation*/) override {
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    const auto selection = ZAXSkuCSOServices::Selected();
    if (!sketch || selection.empty()) return;

    ZAXSkuBooleanServices services(sketch);
    const auto analysis = services.AnalyseContour(selection, ZAXSkuBooleanServices::Depth::Full);
    // With showBooleanAnalysis on, an operation reported as not available still gets through, so
    // that its analysis can be shown; a failed status stops it either way.
    const bool mayRun = Succeeded(analysis.status) && (analysis.availability == SKUBoolOperAvailable::Available ||
                                                       GetLoadOptions().showBooleanAnalysis);
    // A refusal skips Run but is no failure: nothing is undone and no warning appears.
    if (!mayRun || (IsConfirmed(services) && Failed(services.Run(_operation)))) {
      ExecuteUndoAtEnd();
      return ZAXSkuCom2DServices::Warn(this, "FailedOperation");
    }
    sketch->Update();
  }

 private:
  // The two debug settings show what is about to happen, and ask.
  bool IsConfirmed(ZAXSkuBooleanServices& services) const {
    // When both settings are on, the polygons win and the analysis is not shown.
    if (GetLoadOptions().showBooleanPolygons) {
      const auto polygons = services.BoundariesPoints(_operation);
      if (!polygons) return false;
      ZAXSkuVisuPolygon display(polygons->counts, polygons->points);
      display.Display();
      return Ask();
    }
    if (!GetLoadOptions().showBooleanAnalysis) return true;
    services.ShowDebugInfo();
    const bool confirmed = Ask();
    services.HideDebugInfo();
    return confirmed;
  }

  static bool Ask() {
    return ZAXSkuCom2DServices::DisplayMsg(ZAX_FRAMEWORK, "You really want to do this opetation", "Boolean",
                                           Box::Question);
  }

  const SKUBoolOperType _operation;
};

ZAX_COMMAND(ZAXCom2DBooleanOper)
