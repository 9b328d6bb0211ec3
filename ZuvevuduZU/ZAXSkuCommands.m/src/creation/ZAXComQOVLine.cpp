/*
 * The work is done by a wrapped generic line command, and this class adds a check box that
 * switches it between standard and symmetric. BuildGraph creates both agents and ties the box to
 * ChangeSymmetric.
 */
#include "ZAXComQOVGenericLine.h"
#include "creation/WrapperCommand.h"
#include "host/frame/Remembered.h"

// A line between two points, or symmetric about the first.
class ZAXComQOVLine : public WrapperCommand {
  ZAX_CLASS(ZAXComQOVLine, WrapperCommand)
  ZAX_RESOURCES(ZAXComQOVLine)

  ZAXComQOVLine() : Super("ZAXComQOVLineImpl", Agent::OwnsPalette | Agent::KeepsFeedback | Agent::GlobalUndo) {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    _checkAgent = MakePaletteAgent<ZAXSktCheckAgent>({"_Check", "Sym"});
    _genericLine = MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd"}, ZAXSmartGeomRole::Element);
    Wrap("CreateLine", _genericLine, _checkAgent, Action(&Self::ChangeSymmetric));
  }

  void Activate(ZAXActivation) override {
    // The remembered state goes into the box first, because ChangeSymmetric reads it back from
    // there. BuildGraph does not set the line type, so this call gives the generic command its
    // starting mode.
    _checkAgent->SetState(_lastSymmetricState);
    ChangeSymmetric();
  }

 private:
  void ChangeSymmetric() {
    _lastSymmetricState = _checkAgent->GetState();
    _genericLine->SetLineType(_lastSymmetricState ? ZAXSktLineType::Symmetric : ZAXSktLineType::Standard);
    _genericLine->SetSymmetric(_lastSymmetricState);
  }

  static inline ZAXRemembered<bool> _lastSymmetricState{false};

  Owned<ZAXSktCheckAgent> _checkAgent;
  Owned<ZAXComQOVGenericLine> _genericLine;
};

ZAX_COMMAND(ZAXComQOVLine)
