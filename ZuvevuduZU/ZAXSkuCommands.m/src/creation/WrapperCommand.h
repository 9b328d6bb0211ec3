#pragma once

#include "ZAXComQOVGenericGeomCreation.h"
#include "foundation/DrawingCommand.h"

// A command that has a generic sub-command draw its one element, perhaps with an option beside it.
class WrapperCommand : public DrawingCommand {
  ZAX_CLASS(WrapperCommand, DrawingCommand)
  using DrawingCommand::DrawingCommand;

 protected:
  using RelimitMode = ZAXComQOVGenericGeomCreation::RelimitMode;

  // Builds the graph: one state, which loops when the option changes and ends with the sub-command.
  void Wrap(const ZAXString& stateName, const Handle<ZAXComQOVGenericGeomCreation>& generic,
            const ZAXDialogAgent_var& option = nullptr, ZAXDiaAction changeOption = {}) {
    auto* state = GetInitialState(stateName, {option, generic});
    AddTransition(state, state, IsLastModifiedAgentCondition(option), std::move(changeOption));
    AddTransition(state, kEnd, IsOutputSetCondition(generic), [this, generic] {
      if (const auto curve = generic->GetGeom()) CreationDone(curve);
    });
  }

  virtual void CreationDone(const ZAXI2DCurve_var& curve) { ZAXSktEditorToolbox::PutElemInSO(curve); }
};
