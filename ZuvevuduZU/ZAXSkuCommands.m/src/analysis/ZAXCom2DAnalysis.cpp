/*
 * Runs ZAXCom2DAnalyse, opened on its geometry page, as the only agent of a single state, and ends
 * once that analysis has its output set.
 */
#include "analysis/ZAXCom2DAnalyse.h"

// Runs the sketch analysis as a command of its own.
class ZAXCom2DAnalysis : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DAnalysis, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DAnalysis)

  explicit ZAXCom2DAnalysis(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DAnalysisImpl"), _context(static_cast<ZAXCom2DAnalyse::Context>(argument.Get<int>())) {}

  void BuildGraph() override {
    // Without an active sketch no state is built.
    if (!ZAXSktEditorToolbox::GetActiveSketch()) return;
    _analysis = MakeOwned<ZAXCom2DAnalyse>(ZAXCom2DAnalyse::Page::Geometry, _context);
    AddTransition(GetInitialState("InitialState", {_analysis}), kEnd, IsOutputSetCondition(_analysis));
  }

  void Activate(ZAXActivation activation) override {
    // A resume is passed down to the analysis; any other activation does nothing.
    if (activation == ZAXActivation::Resume) _analysis->Activate(activation);
  }

 private:
  const ZAXCom2DAnalyse::Context _context;
  Owned<ZAXCom2DAnalyse> _analysis;
};

ZAX_COMMAND(ZAXCom2DAnalysis)
