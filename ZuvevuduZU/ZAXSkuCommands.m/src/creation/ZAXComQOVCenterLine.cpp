/*
 * Makes an existing line the sketch axis, or has the user draw one. Activate tries the conversion
 * first and leaves the result in _lineConverted, which the initial state reads to end at once or
 * go on to the line agent. EndCenterLine then sets the drawn line as the axis.
 */
#include "ZAXComQOVGenericLine.h"
#include "ZAXSkuCom2DServices.h"
#include "foundation/DrawingCommand.h"
#include "host/frame/Editor.h"

// Gives the sketch its axis: the one line that is selected, if the user agrees, or else a new one.
class ZAXComQOVCenterLine : public DrawingCommand {
  ZAX_CLASS(ZAXComQOVCenterLine, DrawingCommand)
  ZAX_RESOURCES(ZAXComQOVCenterLine)

  ZAXComQOVCenterLine() : Super("ZAXComQOVCenterLineImpl", Agent::GlobalUndo) {}

  void BuildGraph() override {
    _genericLine = MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd"}, ZAXSmartGeomRole::Element);
    _genericLine->SetEltShape(EltType::Axis);

    auto* initial = GetInitialState("");
    auto* create = AddDialogState("CreateCenterLine", {_genericLine});
    // Comes ahead of the unconditional transition, which would otherwise start a drawing even
    // after a conversion.
    AddTransition(initial, kEnd, [this] { return _lineConverted; });
    AddTransition(initial, create);
    AddTransition(create, kEnd, IsOutputSetCondition(_genericLine), Action(&Self::EndCenterLine));
  }

  void Activate(ZAXActivation activation) override {
    if (activation != ZAXActivation::Start) return;
    const auto lines = CurrentSelection().GetLeaves<ZAXI2DLine>();
    if (lines.Size() == 1 && lines.front()->GetEltType() != EltType::Axis &&
        ZAXSkuCom2DServices::Ask(this, "ModifyLine")) {
      const auto sketch = GetSketch();
      // Stays false without a sketch or when SetAxis refuses, and the user then draws a line.
      _lineConverted = sketch && sketch->SetAxis(lines.front());
    }
    ZAXSktEditorToolbox::EmptySO();
  }

 private:
  void EndCenterLine() {
    const auto line = _genericLine->GetGeom<ZAXI2DLine>();
    if (!line) return;
    GetSketch()->SetAxis(line);
    ZAXSktEditorToolbox::PutElemInSO(line);
  }

  Owned<ZAXComQOVGenericLine> _genericLine;
  bool _lineConverted = false;
};

ZAX_COMMAND(ZAXComQOVCenterLine)
