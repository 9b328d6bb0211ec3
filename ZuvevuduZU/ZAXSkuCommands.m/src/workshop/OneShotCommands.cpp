// Commands that do all their work when they are activated, and end there.

#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCom2DServices.h"
#include "host/frame/Extensions.h"
#include "host/frame/Headers.h"
#include "host/settings.h"

// Opens the editor of the one selected object.
class ZAXComQOVEdit : public ZAXCommand {
  ZAX_CLASS(ZAXComQOVEdit, ZAXCommand)

  ZAXComQOVEdit() : Super("ZAXComQOVEditImpl", ZAXCommandMode::Exclusive) {}

  // An empty or multiple selection, or a leaf without ZAXIEdit, opens nothing, and the command
  // still ends. The reference path points into selection, which lives until the end of the if
  // statement.
  void Activate(ZAXActivation) override {
    if (const ZAXSkuCSOServices selection; selection.Size() == 1) {
      const ZAXPathElement_var& path = *selection.begin();
      if (const auto editable = path->GetLeaf<ZAXIEdit>()) editable->Activate(path);
    }
    RequestDelayedDestruction();
  }
};

ZAX_COMMAND(ZAXComQOVEdit)

class ZAXComQOVEvaluation : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVEvaluation, ZAXStateCommand)
  enum class Mode { Now = 0, Automatic = 1, OnDemand = 2 };

  // The argument is the number of a Mode: 0, 1 or 2. With another number no test in Apply holds,
  // and the sketch and the header stay as they are.
  explicit ZAXComQOVEvaluation(const ZAXCommandArgument& argument)
      : Super("ZAXComQOVEvaluation"), _mode(static_cast<Mode>(argument.Get<int>())) {}

  void Activate(ZAXActivation) override {
    const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
    // Without an active sketch, or with the flag off, the command only empties the selection and
    // ends.
    if (sketch && ZAXSkuFLAGS::QOV19_EVAL_ASYNCHRONE) Apply(*sketch);
    ZAXSktEditorToolbox::EmptySO();
    RequestDelayedDestruction();
  }

 private:
  void Apply(ZAXISketchAdvancedEdition& sketch) const {
    if (_mode == Mode::Now) sketch.Evaluate();
    if (_mode == Mode::Automatic || _mode == Mode::OnDemand) sketch.SetAutomaticEvaluation(_mode == Mode::Automatic);

    // After Now and Automatic the sketch counts as evaluated, so the Evaluation header is made
    // unavailable; OnDemand does not touch it.
    const bool upToDate = _mode == Mode::Now || _mode == Mode::Automatic;
    ZAXCommandHeader* const header = ZAXCommandHeader::GetHeaderFromList("Evaluation");
    if (header && upToDate) header->BecomeUnavailable();
  }

  Mode _mode;
};

ZAX_COMMAND(ZAXComQOVEvaluation)

// Goes up from the sketch: to the object of the class that the argument names, else to the nearest that can be worked
// in.
class ZAXComQOVExit : public ZAXCommand {
  ZAX_CLASS(ZAXComQOVExit, ZAXCommand)

  explicit ZAXComQOVExit(const ZAXCommandArgument& argument)
      : Super("ZAXComQOVExitImpl", ZAXCommandMode::Exclusive), _className(argument.Get<ZAXString>()) {}

  void Activate(ZAXActivation) override {
    // Comes first so that the early return below ends the command too.
    RequestDelayedDestruction();
    ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
    const ZAXPathElement_var path = editor ? editor->GetUIActiveObject() : nullptr;
    const ZAXISketch_var sketch = path ? path->GetLeaf<ZAXISketch>() : nullptr;
    if (!sketch) return;

    // The sketch is taken out so that the search finds only what lies above it: Part/Body/Sketch
    // is searched as Part/Body.
    ZAXListValZAXBaseUnknown_var above = path->GetObjects();
    above.RemoveValue(sketch);
    if (const auto target = ChooseTarget(*Make<ZAXPathElement>(above))) editor->SetUIActiveObject(target);
    // Emptied before the sketch is put in, so that the sketch just left is selected alone.
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemInSO(sketch);
  }

 private:
  // A named object counts only if it has ZAXIUIActivate. With an empty name, no match or a match
  // without that interface, the search goes by the interface alone. If that finds nothing either,
  // Activate leaves the active object as it is.
  ZAXPathElement_var ChooseTarget(const ZAXPathElement& above) const {
    const auto named = _className.empty() ? nullptr : above.GetSubPath(fct_FindMetaObject(_className));
    return named && named->GetLeaf<ZAXIUIActivate>() ? named : above.GetSubPath(ZAXIUIActivate::MetaObject());
  }

  ZAXString _className;
};

ZAX_COMMAND(ZAXComQOVExit)

// Leaves a sketcher that another workbench has stacked on itself.
class ZAXComQOVExitUnstack : public ZAXCommand {
  ZAX_CLASS(ZAXComQOVExitUnstack, ZAXCommand)

  ZAXComQOVExitUnstack() : Super("ZAXComQOVExitUnstackImpl", ZAXCommandMode::Exclusive) {}

  void Activate(ZAXActivation) override {
    ZAXCommandHeader::StartCommand("UnstackWorkbench");
    RequestDelayedDestruction();
  }
};

ZAX_COMMAND(ZAXComQOVExitUnstack)

class ZAXComQOVExplodeDatumSketch : public ZAXStateCommand {
  ZAX_CLASS(ZAXComQOVExplodeDatumSketch, ZAXStateCommand)
  ZAX_RESOURCES(ZAXComQOVExplodeDatumSketch)

  ZAXComQOVExplodeDatumSketch() : Super("SketchExplodeHeader") {}

  // Search takes a sketch anywhere in the path, not only at its end. An unused sketch is exploded
  // without a question, and a refusal skips just that sketch while the loop goes on.
  void Activate(ZAXActivation) override {
    for (const auto& path : ZAXSkuCSOServices()) {
      const auto sketch = path->Search<ZAXISketch>();
      if (!sketch) continue;
      // Where the host cannot tell, something may depend on it.
      const bool used = ZAXSkmRestrictedServices::IsSketchUsed(sketch).value_or(true);
      if (!used || ZAXSkuCom2DServices::Ask(GetName(), "SketchUsed")) {
        ZAXSkmRestrictedServices::ExplodeDatumSketch(sketch);
      }
    }
    ZAXSktEditorToolbox::EmptySO();
    RequestDelayedDestruction();
  }
};

ZAX_COMMAND(ZAXComQOVExplodeDatumSketch)
