// The editions of the outputs of single elements, and the extensions that lead to the edition of any output.

#include "use3d/OutputEditions.h"

#include "host/frame.h"
#include "host/frame/Extensions.h"
#include "use3d/ZAXComEdit2DOutputProfile.h"
#include "workshop/ZAX2DOutputExtIIndicatorDescription.h"

// The dialog of the edition commands: a one-line list that names the element the output publishes
// now. It takes no decisions; the command pushes each change to it through SetReferenceElement.
class ZAXPanelEdit2DOutput : public ZAXDlgDialog {
 public:
  ZAXPanelEdit2DOutput(ZAXCommand* command, const ZAXString& titleKey)
      : ZAXDlgDialog(command, "ZAXPanelEdit2DOutput"),
        _reference(AddLabelled<ZAXDlgSelectorList>({0, 0}, "RefElem", "RefElemSelectorList")) {
    // The second argument is the title to fall back on when the key has no resource.
    SetTitle(GetResourceValueFromKey(titleKey, "Output Feature Definition"));
    _reference->SetVisibleTextHeight(1);
    _reference->SetVisibleTextWidth(10);
    SetGridColumnsResizable({1});
  }

  void SetReferenceElement(const ZAXI2DWFGeometry_var& element) {
    // Replaces the whole list, so there is one line at any time; a null element shows the
    // "NoSelection" text instead of an alias.
    _reference->SetLines({element.IsNull() ? GetResourceValueFromKey("NoSelection") : element->GetAlias()});
  }

 private:
  ZAXDlgSelectorList* const _reference;
};

// The cast leaves _output null when the object is not an element output; BuildGraph tests for that
// before it builds anything.
ZAXComEdit2DOutputCommonCmd::ZAXComEdit2DOutputCommonCmd(const ZAXBaseUnknown_var& output, ZAXString identifier,
                                                         ZAXPublishedAs form)
    : Super("ZAXComEdit2DOutputCommonCmdImpl", Agent::GlobalUndo),
      _output(output.As<ZAXI2DElementOutput>()),
      _identifier(std::move(identifier)),
      _form(form) {}

// Defined here because _panel owns a ZAXPanelEdit2DOutput, which the header only declares and
// which is complete in this file alone.
ZAXComEdit2DOutputCommonCmd::~ZAXComEdit2DOutputCommonCmd() = default;

// The panel has to exist before the buttons, which are built on it. The identifier goes into the
// state's name: "OutputAxis" gives "initOutputAxisState".
void ZAXComEdit2DOutputCommonCmd::BuildGraph() {
  if (_output.IsNull()) return RequestDelayedDestruction();
  _panel = MakeOwned<ZAXPanelEdit2DOutput>(this, _identifier);
  _panel->SetVisibility(true);
  _buttons = {*this, *_panel};
  _geometryAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_GeometryAgent", .behavior = Agent::Pick});
  publishing::SetElementType(*_geometryAgent, _form);
  _geometryAgent->SetFilter([this] { return publishing::IsOwnGeometry(_geometryAgent->GetElementValue()); });

  auto* state = GetInitialState("init" + _identifier + "State", {_geometryAgent});
  // The transition leads back to its own state, so the user can pick one element after another
  // until the panel is closed.
  AddTransition(state, state, IsOutputSetCondition(_geometryAgent), Action(&Self::ChangeReferenceElement));
  _buttons.AddTo(*this, state, {});
}

// Clears the highlight and the indicator that ShowReferenceElement put up, whatever the kind of
// cancel.
void ZAXComEdit2DOutputCommonCmd::Cancel(ZAXCancelKind /*kind*/) {
  ZAXSktEditorToolbox::EmptySO();
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
}

void ZAXComEdit2DOutputCommonCmd::ChangeReferenceElement() {
  // Read before the agent is reset on the next line, which makes it ready for the following pick.
  const auto picked = _geometryAgent->GetElementValue<ZAXI2DWFGeometry>();
  _geometryAgent->InitializeAcquisition();
  if (ZAXSkuCom2DServices::IsGeometryAlreadyPublish(GetSketch(), picked)) {
    Refuse(picked, "AlreadyPublishElement");
  } else if (ZAXSkuCom2DServices::IsDegeneratedGeometry(picked)) {
    Refuse(picked, "DegeneratedElement");
  } else if (_output->SetGeometry(picked)) {
    // Undo and redo change the output behind the panel's back, so both refresh the display. The
    // step is added only if the output took the new element.
    AddToUndoStep([this] { ShowReferenceElement(); }, [this] { ShowReferenceElement(); });
  }
  // Runs after a refusal too, so that the display returns from the refused pick to the element
  // still published.
  ShowReferenceElement();
}

void ZAXComEdit2DOutputCommonCmd::Refuse(const ZAXI2DWFGeometry_var& picked, const ZAXString& message) {
  // The highlight of the refused element goes before the message opens. The title depends on the
  // identifier, while the text is shared by all the forms.
  ZAXSktEditorToolbox::RemoveElemFromSO(picked, ZAXElementSet::Highlight);
  DisplayResourceMsg(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComEdit2D" + _identifier + ".WarningTitle.Title",
                     ZAX_FRAMEWORK ".ZAXComEdit2DOutput." + message + ".Message");
}

// Reads the element from the output rather than from the pick, which is why it also serves
// activation, refusal, undo and redo.
void ZAXComEdit2DOutputCommonCmd::ShowReferenceElement() {
  const auto geometry = _output->GetGeometry();
  publishing::HighlightOnly({geometry});
  // The old indicator is removed first; otherwise each call would add one more.
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
  ZAXSkuCom2DServices::AddIndicator(
      this, _indicators, Make<ZAX2DOutputExtIIndicatorDescription>(geometry),
      ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComEdit2DOutput.ReferenceElement"));
  _panel->SetReferenceElement(geometry);
}

// An output is edited from within its sketch; from outside, a double click enters the sketch.
template <class Command>
class OutputEditExtension : public ZAXExtIEdit {
 public:
  // Returns the edition command, or null after entering the sketch. In that case nothing is edited
  // yet, and another double click from within the sketch starts the edition.
  ZAXCommand* Activate(const ZAXPathElement_var& /*path*/) override {
    const auto output = Extended<ZAXI2DOutput>();
    if (ZAXSktEditorToolbox::IsInActiveSketch(output)) return Make<Command>(output).Get();
    ZAXFrmEditor::GetCurrentEditor()->SetUIActiveObject(ZAXSktEditorToolbox::BuildPath(output->GetSketch()));
    return nullptr;
  }
};

// For OutputAxis this defines ZAXEdit2DOutputAxis, which starts ZAXComEdit2DOutputAxis and extends
// "2DOutputAxis". A new kind needs a command with the matching name that can be made from the
// output alone.
#define OUTPUT_EDIT_EXTENSION(Kind)                                        \
  class ZAXEdit2D##Kind : public OutputEditExtension<ZAXComEdit2D##Kind> { \
    ZAX_CLASS(ZAXEdit2D##Kind, ZAXExtension)                               \
  };                                                                       \
  ZAX_TIE(ZAXIEdit, ZAXEdit2D##Kind)                                       \
  ZAX_EXTENDS(ZAXEdit2D##Kind, "2D" #Kind)

OUTPUT_EDIT_EXTENSION(Output)
OUTPUT_EDIT_EXTENSION(OutputAxis)
OUTPUT_EDIT_EXTENSION(OutputPlane)
OUTPUT_EDIT_EXTENSION(OutputProfile)
