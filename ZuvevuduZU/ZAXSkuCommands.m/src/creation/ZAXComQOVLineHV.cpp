/*
 * A three-way switch sets the line type of a wrapped generic line command that is put in unlimited
 * mode. The chosen item is remembered for the next run and applied once while the graph is built,
 * then again on each change.
 */
#include "ZAXComQOVGenericLine.h"
#include "creation/WrapperCommand.h"
#include "host/frame/Remembered.h"

// An unlimited line: horizontal or vertical through one point, or through two.
class ZAXComQOVLineHV : public WrapperCommand {
  ZAX_CLASS(ZAXComQOVLineHV, WrapperCommand)
  ZAX_RESOURCES(ZAXComQOVLineHV)

  ZAXComQOVLineHV() : Super("ZAXComQOVLineHVImpl", Agent::KeepsFeedback | Agent::GlobalUndo) {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_Switch", "SwitchBar", Agent::Option});
    // Keying the map by the number AddItem returns spares the code from assuming how items are
    // numbered.
    _lineTypes[_switchAgent->AddItem("Horizontal")] = ZAXSktLineType::Horizontal;
    _lineTypes[_switchAgent->AddItem("Vertical")] = ZAXSktLineType::Vertical;
    _lineTypes[_switchAgent->AddItem("Standard")] = ZAXSktLineType::Standard;
    _switchAgent->SetCurrentItem(_lastSwitchItem);

    _genericLine = MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd"}, ZAXSmartGeomRole::Piece);
    _genericLine->SetRelimitMode(RelimitMode::Unlimited);
    ChangeLineType();
    Wrap("CreateLine", _genericLine, _switchAgent, Action(&Self::ChangeLineType));
  }

 private:
  void ChangeLineType() {
    _lastSwitchItem = _switchAgent->GetCurrentItem();
    // Lookup with at() throws for an item that has no entry, so a new switch item needs its line
    // type registered in BuildGraph.
    _genericLine->SetLineType(_lineTypes.at(_lastSwitchItem));
  }

  static inline ZAXRemembered<int> _lastSwitchItem{0};

  Owned<ZAXCmdSwitchAgent> _switchAgent;
  Owned<ZAXComQOVGenericLine> _genericLine;
  std::map<int, ZAXSktLineType> _lineTypes;
};

ZAX_COMMAND(ZAXComQOVLineHV)
