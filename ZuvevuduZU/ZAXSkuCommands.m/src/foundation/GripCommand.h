#pragma once

#include "host/assistant.h"
#include "host/sketch.h"

// A command of its own that draws one of the host's smart geometries, with a state for each grip point.
class GripCommand : public ZAXComBaseSmartGeom {
  ZAX_CLASS(GripCommand, ZAXComBaseSmartGeom)

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    Super::BuildGraph();
  }

 protected:
  GripCommand(ZAXString name, ZAXBehavior behavior) : Super(std::move(name)) { SetBehavior(behavior); }

  // Grip point 1 has the initial state. In the others the preview follows the pointer.
  ZAXDialogState* AddGripState(const ZAXString& name, int grip, ZAXAgentSetup setup, Agents options = {}) {
    setup.behavior |= Agent::Pointer | (grip == 1 ? 0 : Agent::ReportsMoves);
    options.push_back(MakeGripAgent(grip, setup));
    auto* state = grip == 1 ? GetInitialState(name, options) : AddDialogState(name, options);
    AddTransition(state, state, Condition(&Self::OnPrevaluation), Action(&Self::RubberElem));
    return state;
  }

  // An indication gives the grip point and leads on, if the condition holds too.
  void AddGripStep(ZAXDialogState* from, ZAXDialogState* to, ZAXStateCondition condition = {}, ZAXDiaAction then = {}) {
    const ZAXStateCondition indicated = Condition(&Self::OnValuation);
    AddTransition(from, to, condition ? AndCondition(indicated, std::move(condition)) : indicated,
                  AndAction(Action(&Self::SetGripPoint), std::move(then)));
  }

  void Cancel2(ZAXCancelKind) override { ZAXSktEditorToolbox::PutElemInSO(GetCreatedCurve()); }
};
