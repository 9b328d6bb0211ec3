// The edition of the operators that hold imported geometry, and the extensions that lead to it.

#include "ZAXSkuCmdServices.h"
#include "foundation/PanelButtons.h"
#include "host/frame.h"
#include "host/frame/Extensions.h"
#include "host/settings.h"
#include "host/visualization/TextSymbol.h"
#include "use3d/UseEdgeCommands.h"

// Panel with two one-line selector lists, one for the reference element and one for the near
// element, and an optional element type frame below them. It only builds the widgets and reports
// input; what a click leads to is decided by the states of the command that owns it.
class ZAXPanelEdit2DOperator : public ZAXSkuElementPanel {
 public:
  explicit ZAXPanelEdit2DOperator(ZAXCommand* command) : ZAXSkuElementPanel(command, "ZAXPanelEdit2DOperator") {}

  void Build() {
    _references = AddList<ZAXSketchUINotifFrameEltRef>(0, "RefElem", "RefElemSelectorList");
    _near = AddList<ZAXSketchUINotifFrameEltNear>(1, "NearElt", "NearElemSelectorList");
    PlaceElementTypeFrame({2, 0, 2});
    SetGridColumnsResizable({1});
  }

  ZAXDlgSelectorList* GetRefElemSelectorList() const { return _references; }
  ZAXDlgSelectorList* GetNearElemSelectorList() const { return _near; }

 private:
  // Both lists are built here and differ in the notification type that they send to the father.
  // The command's two listeners watch the same panel, so this type is what tells a click in one
  // list from a click in the other.
  template <class Notification>
  ZAXDlgSelectorList* AddList(int row, const ZAXString& label, const ZAXString& name) {
    auto* list = AddLabelled<ZAXDlgSelectorList>({row, 0}, label, name);
    list->SetVisibleTextHeight(1);
    list->SetVisibleTextWidth(20);
    list->OnInput([this] { NotifyFather(Make<Notification>()); });
    return list;
  }

  ZAXDlgSelectorList* _references = nullptr;
  ZAXDlgSelectorList* _near = nullptr;
};

// Gives an operator another reference element, and its results another type.
class ZAXComEdit2DOperator : public ZAXComBase {
  ZAX_CLASS(ZAXComEdit2DOperator, ZAXComBase)
  ZAX_RESOURCES(ZAXComEdit2DOperator)

  ZAXComEdit2DOperator(ZAXI2DUseEdgeOperator_var edited, ZAXI2DWFGeometry_var result)
      : Super("ZAXComEdit2DOperatorImpl", Agent::GlobalUndo),
        _operator(std::move(edited)),
        _result(std::move(result)) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  void Initialize();
  void SetElementsInPanel();
  void SetModified();
  bool IsValidElemFilter() const;
  void ModifyRefElemSel();
  void ModifyNearElemSel();
  void ActivateRefElem();
  void ActivateNearElem();
  void Update();

  const ZAXI2DUseEdgeOperator_var _operator;
  // Null when the editor was not opened on a particular imported result; the operator then
  // supplies the type that the panel shows.
  const ZAXI2DWFGeometry_var _result;
  Owned<ZAXPanelEdit2DOperator> _panel;
  Owned<ZAXSku2DImportAgent> _newRefAgent, _newNearAgent;
  Owned<ZAXDialogAgent> _refListAgent, _nearListAgent;
  PanelButtons _buttons;
  ZAXListPtrZAXGuiTextSymbol _indicators;
  // Decides whether OK is sensitive. It is kept apart from the panel because SetElementsInPanel
  // sets that sensitivity again at each refill.
  bool _modified = false;
  bool _replaced = false;  // a new reference was written into the operator
};

void ZAXComEdit2DOperator::BuildGraph() {
  // Without a sketch or an operator there is nothing to edit: no panel, agent or state is created
  // and the command asks to be destroyed.
  if (!GetSketch() || _operator.IsNull()) return RequestDelayedDestruction();
  Initialize();

  auto* reference = GetInitialState("SelNewRef", {_newRefAgent, _nearListAgent});
  // Each state holds its own element agent and the listener of the other list, so a click in that
  // other list is what switches states. A picked element leads back to the same state, which
  // leaves room for another pick.
  auto* near = AddDialogState("SelNewNear", {_newNearAgent, _refListAgent});
  AddTransition(reference, reference, IsOutputSetCondition(_newRefAgent),
                Action(&Self::ModifyRefElemSel, &Self::SetElementsInPanel, &Self::SetElementsInPanel));
  AddTransition(reference, near, IsOutputSetCondition(_nearListAgent), Action(&Self::ActivateNearElem));
  AddTransition(near, near, IsOutputSetCondition(_newNearAgent), Action(&Self::ModifyNearElemSel));
  AddTransition(near, reference, IsOutputSetCondition(_refListAgent), Action(&Self::ActivateRefElem));
  for (auto* state : {reference, near}) _buttons.AddTo(*this, state, Action(&Self::Update));
}

void ZAXComEdit2DOperator::Initialize() {
  _panel = MakeOwned<ZAXPanelEdit2DOperator>(this);
  const ZAXI2DWFGeometry_var typed = _result ? _result : _operator;
  // The frame has to be created before Build, which places it in the grid. It is offered just for
  // standard or construction geometry, and with the setting on.
  if (typed->IsStandardOrConstruction() && ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS) {
    _panel->CreateElementTypeFrame(typed->GetEltType());
    _panel->GetElementTypeFrame()->OnInput([this] { SetModified(); });
  }
  _panel->Build();
  _panel->SetVisibility(true);

  _refListAgent = MakeListener({.suffix = "_FrameRefSelAgent", .behavior = Agent::Repeats}, _panel,
                               ZAXSketchUINotifFrameEltRef::MetaObject());
  _nearListAgent = MakeListener({.suffix = "_FrameNearSelAgent", .behavior = Agent::Repeats}, _panel,
                                ZAXSketchUINotifFrameEltNear::MetaObject());
  _buttons = {*this, *_panel};

  _newRefAgent = MakeAgent<ZAXSku2DImportAgent>({.suffix = "_NewRefElemAgent", .behavior = Agent::Pick});
  _newRefAgent->Add3DElementTypes();
  _newRefAgent->SetElementType<ZAXIMfTriDimResult>();
  _newRefAgent->SetFilter(Filter(&Self::IsValidElemFilter));
  _newNearAgent = MakeAgent<ZAXSku2DImportAgent>({"_NewNearElemAgent"});
}

// A new reference stays with the operator when the edition is left without OK, and its results are to follow it.
void ZAXComEdit2DOperator::Cancel(ZAXCancelKind kind) {
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
  // Update has its own call for the OK path. Here the results are recomputed only if a reference
  // was really replaced, as otherwise they still match the operator.
  if (_replaced && kind == ZAXCancelKind::Interrupt) use_edges::InstantUpdate(_operator);
}

void ZAXComEdit2DOperator::Activate(ZAXActivation /*activation*/) {
  SetElementsInPanel();
  // The selected elements are handed to the editor's set before the selection is emptied; in the
  // other order there would be none left to hand over.
  ZAXFrmEditor::GetCurrentEditor()->GetHSO().AddSO(CurrentSelection().GetElements());
  CurrentSelection().Empty();
}

void ZAXComEdit2DOperator::SetElementsInPanel() {
  _panel->GetRefElemSelectorList()->ClearLine();
  for (const auto& input : _operator->GetInputs()) {
    _panel->GetRefElemSelectorList()->AddLine(ZAXSkuCmdServices::GetNameFromSupport(input).value_or(""));
    ZAXSkuCom2DServices::HighLightElement(input, true);
    ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
    ZAXSkuCom2DServices::AddIndicator(this, _indicators, input, GetResourceText("ReferenceElement"));
  }
  ZAXSktEditorToolbox::PutElemsInSO(_operator->GetResults(), ZAXElementSet::Highlight);
  ActivateRefElem();

  _panel->GetNearElemSelectorList()->SetLines({GetResourceText("NoSelection")});
  _panel->GetNearElemSelectorList()->SetSensitivity(false);
  _panel->SetOKSensitivity(_modified);
}

void ZAXComEdit2DOperator::SetModified() {
  _modified = true;
  _panel->SetOKSensitivity(true);
}

// The operator itself judges the candidate. One that would make it depend on its own result gets a
// special cursor, and each other status puts the default cursor back so that the special one does
// not linger.
bool ZAXComEdit2DOperator::IsValidElemFilter() const {
  const ZAXStatus status = _operator->CheckInput(ZAXOperatorRole::ImportedGeometry, _newRefAgent->GetElementValue());
  _newRefAgent->SetNoSelectionCursor(status == E_UPDATECYCLE ? SkuCursorUpdateCycle : ZAXCursor::Default);
  return Succeeded(status);
}

void ZAXComEdit2DOperator::ModifyRefElemSel() {
  // The reference is written into the operator at pick time, not at OK, and _replaced remembers
  // this for Cancel. The panel is refilled because its line, highlight and indicator are all read
  // from the operator's inputs.
  if (_operator->ReplaceInput(ZAXOperatorRole::ImportedGeometry, _newRefAgent->GetElementValue())) {
    _replaced = true;
    SetElementsInPanel();
  }
  SetModified();
  // Clearing the agent lets the next pick fire the same transition again.
  _newRefAgent->InitializeAcquisition();
}

void ZAXComEdit2DOperator::ModifyNearElemSel() {
  _newNearAgent->InitializeAcquisition();
  SetModified();
}

void ZAXComEdit2DOperator::ActivateRefElem() {
  _panel->GetRefElemSelectorList()->SetSelect(0);
  _panel->GetNearElemSelectorList()->ClearSelect();
  // The reference state is left as soon as this listener has a value. An earlier click must
  // therefore be cleared on the way in, or the state would be left again at once.
  _nearListAgent->InitializeAcquisition();
}

void ZAXComEdit2DOperator::ActivateNearElem() {
  _panel->GetNearElemSelectorList()->SetSelect(0);
  _panel->GetRefElemSelectorList()->ClearSelect();
  // Mirror of ActivateRefElem: the listener that leads out of the near state is cleared on
  // entering it.
  _refListAgent->InitializeAcquisition();
}

void ZAXComEdit2DOperator::Update() {
  // The geometry is recomputed first, so that the chosen type is set on an operator that is
  // already up to date.
  use_edges::InstantUpdate(_operator);
  ZAXSkuCmdServices::SetNewEltType(_operator, _panel->GetElementType());
}

class ZAXEdit2DOperator : public ZAXExtIEdit {
  ZAX_CLASS(ZAXEdit2DOperator, ZAXExtension)

  ZAXCommand* Activate(const ZAXPathElement_var& path) override {
    const auto edited = Extended<ZAXI2DUseEdgeOperator>();
    const auto result = path ? path->Search<ZAXI2DImportedGeometry>().As<ZAXI2DWFGeometry>() : nullptr;
    // With the old behaviour switched off, projections and intersections have commands of their
    // own. Other operator types use the general command below, and so does a null operator, for
    // which BuildGraph ends the command.
    if (edited && !ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR) {
      const ZAXOperatorType type = edited->GetOperatorType();
      if (type == ZAXOperatorType::Projection) return Make<ZAXComQOVUseEdgeProjection>(edited, result).Get();
      if (type == ZAXOperatorType::Intersection) return Make<ZAXComQOVUseEdgeIntersection>(edited, result).Get();
    }
    return Make<ZAXComEdit2DOperator>(edited, result).Get();
  }
};

ZAX_TIE(ZAXIEdit, ZAXEdit2DOperator)
ZAX_EXTENDS(ZAXEdit2DOperator, "Intersected2DGeometrySet", "Intersected3DGeometrySet", "Projected2DGeometrySet",
            "Projected3DGeometrySet", "Silhouette3DGeometrySet")

// Imported geometry is edited through the feature that it belongs to.
class ZAXEdit2DMark : public ZAXExtIEdit {
  ZAX_CLASS(ZAXEdit2DMark, ZAXExtension)

  ZAXCommand* Activate(const ZAXPathElement_var& path) override {
    // The path is passed on unchanged, so that the father's editor can still find in it which
    // imported element was meant. A mark without a father, or whose father has no editor, gives no
    // command.
    const auto feature = Extended<ZAXISpecObject>();
    const auto ownerEdit = feature ? feature->GetFather().As<ZAXIEdit>() : nullptr;
    return ownerEdit ? ownerEdit->Activate(path) : nullptr;
  }
};

ZAX_TIE(ZAXIEdit, ZAXEdit2DMark)
ZAX_EXTENDS(ZAXEdit2DMark, "Imported3DGeometry")
