#include "host/command.h"
#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

// Makes one curve along several that join end to end.
class ZAXComQOVConcatenate : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVConcatenate, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVConcatenate)

  ZAXComQOVConcatenate() : Super("ZAXComQOVConcatenateImpl", Agent::OwnsPalette | Agent::GlobalUndo) {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _agent = MakeAgent<ZAXPathElementAgent>({.suffix = "_Curves", .behavior = Agent::Pick | Agent::MultiPick});
    _agent->SetElementType<ZAXI2DCurve>();
    // A single curve leaves the command waiting for more.
    _agent->SetFilter([this] { return KeepAcceptable(_agent->GetListOfValues()) >= kFewestCurves; });
    _agent->SetFilterJudgesWholeGathering();
    AddTransition(GetInitialState("SelElem", {_agent}), kEnd, IsOutputSetCondition(_agent), Action(&Self::Concatenate));

    if (KeepAcceptable(CurrentSelection().GetElements()) >= kFewestCurves) _agent->SetValuation();
  }

 private:
  static constexpr int kFewestCurves = 2;

  // Makes them the agent's value, and answers their number.
  int KeepAcceptable(ZAXPathList paths) {
    std::erase_if(paths, [this](const ZAXPathElement_var& path) {
      return !ZAXSketchDataToolbox::IsInsideSketch(path->GetLeaf<ZAXI2DWFGeometry>(), GetSketch());
    });
    _agent->SetListOfValues(paths);
    return paths.Size();
  }

  void Concatenate() {
    auto geometries = LeavesOf<ZAXI2DWFGeometry>(_agent->GetListOfValues());
    if (geometries.Size() < kFewestCurves) return;
    // Points come along when an area is selected.
    const auto curves = geometries.OfType<ZAXI2DCurve>();
    const auto joined = curves.Size() < kFewestCurves ? nullptr : GetSketch()->CreateConcatenatedCurve(curves);
    if (!joined) {
      return DisplayResourceMsg(ZAX_FRAMEWORK, "ZuvevuduZU.ZAXComQOVConcatenate.CreateConcatenate.Title",
                                "ZuvevuduZU.ZAXComQOVConcatenate.CreateConcatenate.Message");
    }
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemInSO(joined);
    if (!AreRelationsEnabled()) return;
    // The new curve does not follow its sources, so they are held together with it.
    geometries.push_back(joined);
    GetSketch().As<ZAXI2DConstraintFactory>()->CreateFixTogether(geometries);
    GetSketch()->Solve();
  }

  Owned<ZAXPathElementAgent> _agent;
};

ZAX_COMMAND(ZAXComQOVConcatenate)
