// Isolating linked geometry, and making it active again.

#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCom2DServices.h"
#include "host/part/Structure.h"
#include "host/sketch/UseEdges.h"

namespace {

// The set that the element is, or is a result of; null for any other.
ZAXI2DImportedGeometrySet_var SetOf(const ZAXBaseUnknown_var& element) {
  const auto result = element.As<ZAXI2DImportedGeometry>();
  return result ? result->GetOperator().As<ZAXI2DImportedGeometrySet>() : element.As<ZAXI2DImportedGeometrySet>();
}

// Works on the selection or, when that holds nothing for it, on one pick.
class LinkCommand : public ZAXStateCommand {
 public:
  void BuildGraph() override {
    _sketch = ZAXSktEditorToolbox::GetActiveSketch();
    // The agent stays null in this case, so a derived BuildGraph has to test it before use.
    if (!_sketch) return RequestDelayedDestruction();
    _agent = MakeAgent<ZAXPathElementAgent>({.suffix = _agentSuffix, .behavior = Agent::Pick});
    _agent->SetElementType<ZAXI2DImportedGeometry, ZAXI2DImportedGeometrySet>();
    // The filter runs the derived class's own test, so ActOn gets only elements that Accepts has
    // let through.
    _agent->SetFilter([this] { return Accepts(_agent->GetElementValue()); });

    // This state waits for no input. Activate is expected to have dealt with the selection by
    // then: if it set _isDone the command ends, otherwise it goes on to ask for a pick.
    auto* initial = GetInitialState("");
    auto* pick = AddDialogState("GetImportedGeometry", {_agent});
    AddTransition(initial, kEnd, [this] { return _isDone; });
    AddTransition(initial, pick);
    AddTransition(pick, kEnd, IsOutputSetCondition(_agent), [this] {
      ActOn(_agent->GetElementValue());
      _sketch->Update();
    });
  }

 protected:
  LinkCommand(ZAXString name, ZAXString agentSuffix)
      : ZAXStateCommand(std::move(name), Agent::GlobalUndo), _agentSuffix(std::move(agentSuffix)) {}

  virtual bool Accepts(const ZAXBaseUnknown_var& element) const = 0;
  virtual void ActOn(const ZAXBaseUnknown_var& element) = 0;

  ZAXISketch_var _sketch;
  Owned<ZAXPathElementAgent> _agent;
  bool _isDone = false;

 private:
  const ZAXString _agentSuffix;
};

}  // namespace

// Cuts imported geometry, connect curves and conics loose from what they were made from.
class ZAXComQOVIsolate : public LinkCommand {
  ZAX_CLASS(ZAXComQOVIsolate, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVIsolate)

  ZAXComQOVIsolate() : LinkCommand("ZAXComQOVIsolateImpl", "_ImportedGeomToIsolate") {}

  void BuildGraph() override {
    LinkCommand::BuildGraph();
    if (_agent) _agent->SetElementType<ZAXI2DConnectCurve, ZAXI2DConicCurve>();
  }

  void Activate(ZAXActivation activation) override {
    if (activation == ZAXActivation::Resume) return;
    const auto selected = ZAXSkuCSOServices::Selected(ZAXSkuCSOServices::OutParamBRepFilter);
    // Asked of the whole selection before anything is isolated, since isolating one element can
    // change what the others are.
    const bool someRefused = std::ranges::any_of(selected, [this](auto& one) { return IsRefusedIntersectedSet(one); });
    ZAXSktEditorToolbox::EmptySO();

    ZAXList<ZAXI2DWFGeometry_var> results;
    for (const auto& element : selected) {
      // The other results of a set that was isolated a moment ago are free by now.
      if (!IsIsolatable(element)) continue;
      results.Append(IsolateElement(element));
      // Set even when the element was refused or could not be isolated: the selection did hold
      // something for the command, so no pick is asked for after the warning.
      _isDone = true;
    }
    // One evaluation serves all the elements isolated above.
    if (_isDone) _sketch->Evaluate();
    if (someRefused) ShowWarning("IsolateQRFUseEdgeFailed");
    ZAXSktEditorToolbox::PutElemsInSO(results);
  }

 private:
  bool Accepts(const ZAXBaseUnknown_var& element) const override { return IsIsolatable(element); }
  void ActOn(const ZAXBaseUnknown_var& element) override { IsolateElement(element); }

  // Any result of an imported set counts, not just the set itself, because SetOf leads from one to
  // the other.
  bool IsIsolatable(const ZAXBaseUnknown_var& element) const {
    return _sketch->Contains(element) &&
           (SetOf(element) || element.Is<ZAXI2DConnectCurve>() || element.Is<ZAXI2DConicCurve>());
  }

  bool IsRefusedIntersectedSet(const ZAXBaseUnknown_var& element) const {
    const auto set = element.As<ZAXI2DImportedGeometrySet>();
    return set && set->GetOperatorType() == ZAXOperatorType::Intersection && _sketch.Is<ZAXIQRFSketch>();
  }

  // Answers what is free now.
  ZAXList<ZAXI2DWFGeometry_var> IsolateElement(const ZAXBaseUnknown_var& element) {
    // No message here, as Activate gives a single warning for the whole selection, however many
    // sets were refused.
    if (IsRefusedIntersectedSet(element)) return {};
    ZAXList<ZAXI2DWFGeometry_var> results;
    if (const auto set = SetOf(element)) {
      // Shown only if this command has given no warning so far, so a selection of several such
      // sets brings it up once.
      if (!_warned && set.Is<ZAXI2DSupportUseEdge>()) ShowWarning("RerouteNeeded");
      results = set->IsolateResults();
    } else if (element.As<ZAXIIsolate>()->Isolate()) {
      results.push_back(element.As<ZAXI2DWFGeometry>());
    }
    if (results.empty()) ShowWarning("IsolateFailed");
    return results;
  }

  // Every warning sets the flag, including those about a failure, and so also holds back a later
  // one about rerouting.
  void ShowWarning(const char* which) {
    ZAXSkuCom2DServices::Warn(this, which);
    _warned = true;
  }

  bool _warned = false;
};

// Makes inactive imported geometry active again. Activity belongs to the set, so choosing one
// result brings back all that the set holds.
class ZAXComQOVActivate : public LinkCommand {
  ZAX_CLASS(ZAXComQOVActivate, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVActivate)

  ZAXComQOVActivate() : LinkCommand("ZAXComQOVActivateImpl", "_ImportedGeomToActivate") {}

  void Activate(ZAXActivation activation) override {
    if (activation == ZAXActivation::Start) {
      for (const auto& element : ZAXSkuCSOServices::Selected()) {
        // Tested at each turn, not beforehand: when two results of one set are selected, the first
        // activates the set and the second is no longer inactive.
        if (!IsInactive(element)) continue;
        ActivateElement(element);
        _isDone = true;
      }
      if (_isDone) _sketch->Update();
    }
    // Unlike the work above, this is done at every activation, a resumed one included.
    ZAXSktEditorToolbox::EmptySO();
  }

 private:
  bool Accepts(const ZAXBaseUnknown_var& element) const override { return IsInactive(element); }
  void ActOn(const ZAXBaseUnknown_var& element) override { ActivateElement(element); }

  bool IsInactive(const ZAXBaseUnknown_var& element) const {
    // Null for an element without a set, which the return below counts as not inactive.
    const auto activity = SetOf(element).As<ZAXIMechanicalProperties>();
    return _sketch->Contains(element) && activity && activity->IsInactive();
  }

  // The element must have passed IsInactive, as neither the set nor its interface is tested here.
  static void ActivateElement(const ZAXBaseUnknown_var& element) {
    SetOf(element).As<ZAXIMechanicalProperties>()->Activate();
  }
};

ZAX_COMMAND(ZAXComQOVIsolate)
ZAX_COMMAND(ZAXComQOVActivate)
