/*
 * Runs a command of one step with a single agent that gathers curves. Its filter trims the
 * gathering to what the subclass accepts and asks whether that is enough; the one transition then
 * hands the same list to Operate and ends.
 */
#include "operations/CurveListCommand.h"

void CurveListCommand::BuildGraph() {
  if (!InitSketchOperators()) return;
  _curvesAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_FirstAgent", .behavior = Agent::Pick | Agent::MultiPick});
  _curvesAgent->SetElementType<ZAXI2DCurve>();
  _curvesAgent->SetFilter(Filter(&Self::KeepAcceptedCurves));
  if (NeedsSeveral()) _curvesAgent->SetFilterJudgesWholeGathering();
  AddCSOClient(_curvesAgent);

  AddTransition(GetInitialState("Elem", {_curvesAgent}), kEnd, {},
                [this] { Operate(LeavesOf<ZAXI2DCurve>(_curvesAgent->GetListOfValues())); });
}

bool CurveListCommand::KeepAcceptedCurves() {
  ZAXPathList paths = _curvesAgent->GetListOfValues();
  std::erase_if(paths, [this](const ZAXPathElement_var& path) {
    return !_sketch->Contains(path->GetLeaf()) || !Accepts(path->GetLeaf<ZAXI2DCurve>());
  });
  // Written back whatever the answer is, because the transition's action reads the agent again and
  // must find accepted curves only.
  _curvesAgent->SetListOfValues(paths);
  return AreEnough(LeavesOf<ZAXI2DCurve>(paths));
}
