/*
 * Edits an offset, which is either an operator with inputs and results or a lone offset curve;
 * _operator and _curve tell which, and many methods branch on the first. The graph has two states,
 * one for picking the offset element and one for the initial element, and the panel's two lists
 * switch between them. Picks and panel changes are written to the feature at once and not on OK,
 * so InitPanelAndVisu reads the feature back into the panel after a change, an undo or a redo, and
 * Cancel undoes what was written.
 */
#include "ZAXComEdit2DOffset.h"

#include "ZAXCom2DLineNormalToCrvAdapter.h"
#include "ZAXSkuCmdServices.h"
#include "edition/EditExtension.h"
#include "edition/ZAXPanelEdit2DOffset.h"
#include "host/frame.h"
#include "host/settings.h"
#include "host/visualization/TextSymbol.h"
#include "operations/OffsetConstruction.h"
#include "use3d/UseEdges.h"

namespace {

// Goes down from a curve through its bases until it meets the origin. If A is offset from B and B
// from C, A is offset from C, and a curve counts as offset from itself. A null curve, or a chain
// that ends elsewhere, gives false.
bool IsOffsetFrom(ZAXI2DOffsetCurve_var curve, const ZAXI2DOffsetCurve_var& origin) {
  while (curve && curve != origin) curve = curve->GetBaseCurve().As<ZAXI2DOffsetCurve>();
  return curve != nullptr;
}

}  // namespace

// The same feature is seen through three interfaces, and a cast that does not apply leaves its
// member null.
ZAXComEdit2DOffset::ZAXComEdit2DOffset(const ZAXBaseUnknown_var& feature)
    : Super("ZAXComEdit2DOffsetImpl", Agent::GlobalUndo),
      _feature(feature.As<ZAXI2DOffset>()),
      _operator(feature.As<ZAXI2DOffsetOperator>()),
      _curve(feature.As<ZAXI2DOffsetCurve>()) {}

ZAXComEdit2DOffset::~ZAXComEdit2DOffset() = default;

ZAXStatus ZAXComEdit2DOffset::SetShowMode(const ZAXBaseUnknown_var& object, bool shown) {
  return ZAXCom2DLineNormalToCrvAdapter::SetShowMode(object, shown);
}

void ZAXComEdit2DOffset::BuildGraph() {
  // An offset outside the active sketch ends the command before a panel or an agent is made.
  if (!ZAXSktEditorToolbox::IsInActiveSketch(_feature)) return RequestDelayedDestruction();
  // The listeners set up by ConfigureBehavior attach to the panel, so the panel comes first.
  Initialize();
  ConfigureBehavior();

  auto* offsetState = GetInitialState("SelNewOffsetElem",
                                      {_newOffsetElemAgent, _initialListAgent, _okAgent, _cancelAgent, _closeAgent});
  auto* initialState =
      AddDialogState("SelNewInitElem", {_newInitElemAgent, _offsetListAgent, _okAgent, _cancelAgent, _closeAgent});
  // Joins a pick or OK to the panel's present settings, so that these are written along with it.
  // Its undo and redo both read the feature back into the panel.
  const auto modifyAnd = [this](void (Self::*action)()) {
    return AndAction(Action(&Self::ModifyOffset), Action(action, &Self::InitPanelAndVisu, &Self::InitPanelAndVisu));
  };

  AddTransition(offsetState, offsetState, IsOutputSetCondition(_newOffsetElemAgent),
                modifyAnd(&Self::ModifyOffsetElemSel));
  // The undo of a change of list is the activation of the other one, here and in the way back
  // below.
  AddTransition(offsetState, initialState, IsOutputSetCondition(_initialListAgent),
                Action(&Self::ActivateInitElem, &Self::ActivateOffsetElem, &Self::ActivateInitElem));
  AddTransition(initialState, initialState, IsOutputSetCondition(_newInitElemAgent),
                modifyAnd(&Self::ModifyInitElemSel));
  AddTransition(initialState, offsetState, IsOutputSetCondition(_offsetListAgent),
                Action(&Self::ActivateOffsetElem, &Self::ActivateInitElem, &Self::ActivateOffsetElem));
  // OK and the ways of cancelling work alike from both states.
  for (auto* state : {offsetState, initialState}) {
    AddTransition(state, kEnd, IsOutputSetCondition(_okAgent), modifyAnd(&Self::Update));
    AddTransition(state, GetCancelState(),
                  OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent)));
  }
}

void ZAXComEdit2DOffset::Initialize() {
  // The panel writes to the operator by no transition.
  const auto undoably = [this](void (Self::*change)()) {
    // The member pointer is copied into the callback, which the panel calls long after this
    // function has returned.
    return [this, change] {
      (this->*change)();
      AddToUndoStep([this] { InitPanelAndVisu(); }, [this] { InitPanelAndVisu(); });
    };
  };
  _panel = MakeOwned<ZAXPanelEdit2DOffset>(
      this, _operator != nullptr,
      ZAXPanelEdit2DOffset::Client{undoably(&Self::ModifyOffset), undoably(&Self::RemoveConicData)});
  const auto properties = _feature.As<ZAXI2DProperties>();
  // The type frame has to exist before Build lays out the panel.
  if (ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS && properties->IsStandardOrConstruction()) {
    _panel->CreateElementTypeFrame(properties->GetEltType());
  }
  _panel->Build(_feature->GetOffsetParameter());
}

void ZAXComEdit2DOffset::ConfigureBehavior() {
  _offsetListAgent =
      MakeListener({"_FrameOffsetSelAgent", {}, Agent::Repeats}, _panel, ZAXSketchUINotifFrameEltRef::MetaObject());
  _initialListAgent =
      MakeListener({"_FrameInitSelAgent", {}, Agent::Repeats}, _panel, ZAXSketchUINotifFrameEltInit::MetaObject());
  _okAgent = MakeListener({"_OkAgent"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"_CancelAgent"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent = MakeListener({"_CloseAgent"}, _panel, ZAXDlgDialog::GetWindCloseNotification());

  _newOffsetElemAgent = MakeAgent<ZAXSku2DImportAgent>({"_NewOffsetElemAgent", {}, Agent::Pick});
  _newInitElemAgent = MakeAgent<ZAXSku2DImportAgent>({"_NewInitElemAgent", {}, Agent::Pick});
  _newOffsetElemAgent->SetFilter(Filter(&Self::IsValidElemFilterForOffset));
  // Only an operator can take 3D elements as inputs. A lone offset curve is limited to curves of
  // the sketch.
  if (_operator) {
    _newOffsetElemAgent->Add3DElementTypes();
    _newInitElemAgent->Add3DElementTypes();
  } else {
    _newOffsetElemAgent->SetElementType<IDMCurve2D>();
  }
}

void ZAXComEdit2DOffset::Activate(ZAXActivation activation) {
  // A command that ran in between may have deleted the offset, or changed the preferences.
  if (_feature.IsNull()) return RequestDelayedDestruction();
  // The mode is set on each activation, so a preference changed in the meantime takes effect.
  ZAXSkuCmdServices::ConfigureFeaturizationModeAgent(_newOffsetElemAgent.Get(),
                                                     ZAXSkuCmdServices::GetIntersectionEdgeMode());
  InitPanelAndVisu();
  // Only the start chooses a list; a resume leaves the one the user was on.
  if (activation == ZAXActivation::Start) _panel->SelectOffsetElemList();
  _panel->SetVisibility(true);

  // The selected elements go to the highlight before the selection is emptied, or there would be
  // nothing left to show.
  ZAXFrmEditor::GetCurrentEditor()->GetHSO().AddSO(CurrentSelection().GetElements());
  CurrentSelection().Empty();
}

void ZAXComEdit2DOffset::Desactivate() { _panel->SetVisibility(false); }

// Picks are written into the offset at once: Escape, like Cancel, takes them back.
void ZAXComEdit2DOffset::Cancel(ZAXCancelKind kind) {
  if (QOV_IsAStateCancelNotif(kind)) ExecuteUndoAtEnd();
}

void ZAXComEdit2DOffset::InitPanelAndVisu() {
  _panel->SetOffsetElemLine(ZAXSkuCmdServices::GetNameFromSupport(_feature->GetOffsetElement()));
  _panel->SetCornerType(_feature.As<ZAXI2DOffsetCorners>()->GetCornerType());
  // What follows belongs to operators; a lone curve has only its base and its corner type to show.
  if (!_operator) return;
  _panel->SetInitElemLine(ZAXSkuCmdServices::GetNameFromSupport(_operator->GetInitialElement()));
  _panel->SetMode(_operator->GetMode());
  _panel->SetPropagation(_operator->GetPropagation());
  _panel->SetOptions(_operator->GetOptions());

  // A smooth intersection edge propagates by itself.
  const auto edge = _operator->GetOffsetElement().As<ZAXIMfIntersectionEdge>();
  const bool isSmoothEdge = edge && edge->GetMode() == ZAXIMfIntersectionEdge::Mode::C1;
  // Propagation is closed to the user only for a smooth edge with no initial element; once there
  // is one, the choice is open again.
  _panel->SetPropagationSensitivity(!isSmoothEdge || _operator->GetInitialElement());
}

void ZAXComEdit2DOffset::ActivateInitElem() {
  _panel->SelectInitElemList();
  HighlightReferenceElement();
  // The other list's listener is cleared, so that the next click there is taken as a new one and
  // can lead back.
  _offsetListAgent->InitializeAcquisition();
}

void ZAXComEdit2DOffset::ActivateOffsetElem() {
  _panel->SelectOffsetElemList();
  HighlightInParameters();
  _initialListAgent->InitializeAcquisition();
}

void ZAXComEdit2DOffset::ModifyOffset() {
  _feature.As<ZAXI2DOffsetCorners>()->SetCornerType(_panel->GetCornerType());
  if (!_operator) return;
  const ZAXPropagationMode propagation = _panel->GetPropagation();
  // The old propagation is compared before it is overwritten below. Only a change to None counts:
  // None chosen again gives false and leaves the conic data alone.
  const bool stopsPropagating = propagation == ZAXPropagationMode::None && _operator->GetPropagation() != propagation;
  _operator->SetPropagation(propagation);
  _operator->SetMode(_panel->GetMode());
  if (!ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR) _operator->SetOptions(_panel->GetOptions());
  if (!stopsPropagating) return;
  HighlightInParameters();
  RemoveConicData();
}

bool ZAXComEdit2DOffset::IsValidElemFilterForOffset() {
  const auto candidate = _newOffsetElemAgent->GetElementValue();
  // An operator must not take as input something that depends on itself. The cursor says so while
  // the element is under it, and goes back to the default for any other.
  const bool isCycle =
      _operator && _operator->CheckInput(ZAXOperatorRole::ImportedGeometry, candidate) == E_UPDATECYCLE;
  _newOffsetElemAgent->SetNoSelectionCursor(isCycle ? SkuCursorUpdateCycle : ZAXCursor::Default);
  if (!candidate || isCycle) return false;
  if (_operator) return true;
  // The offset of a line or a circle is a line or a circle, and no offset curve.
  if (candidate.Is<ZAXI2DLine>() || candidate.Is<ZAXI2DCircle>() || candidate.Is<ZAXI2DImportedGeometry>())
    return false;
  // A base that is this curve, or is itself offset from it, would close the chain into a loop.
  return !IsOffsetFrom(candidate.As<ZAXI2DOffsetCurve>(), _curve);
}

void ZAXComEdit2DOffset::ModifyOffsetElemSel() {
  const auto element = _newOffsetElemAgent->GetElementValue();
  // The value is read before the agent is cleared for the next pick.
  _newOffsetElemAgent->InitializeAcquisition();
  ZAXSkuCmdServices::ConfigureTangentPropagationMode(element);
  // A lone curve is given a new base, an operator a new input. When that is refused, the panel and
  // the highlight stay as they were.
  if (!(_curve ? ReplaceBaseCurve(element.As<ZAXI2DCurve>()) : _feature->SetOffsetElement(element))) return;
  InitPanelAndVisu();
  HighlightInParameters();
  HighlightOutParameters();
}

// The hidden lines that tie the curve's ends to those of its base are built again on the new one.
bool ZAXComEdit2DOffset::ReplaceBaseCurve(const ZAXI2DCurve_var& reference) {
  // Picking the same base again counts as done, with no link taken apart.
  if (reference == _curve->GetBaseCurve()) return true;
  // The curves at the ends are gathered before the base changes, while they still hang on the old
  // one.
  ZAXList<ZAXI2DCurve_var> attached;
  for (const auto& end : _curve->GetPoints()) attached.Append(end->GetDependants().OfType<ZAXI2DCurve>());
  if (!_curve->SetOffsetElement(reference)) return false;

  bool wasLinked = false;
  // The |= calls the removal for each curve even after one has answered true, where || would stop
  // at the first.
  for (const auto& curve : attached) wasLinked |= ZAXSkmRestrictedServices::ManageComplexCstRemove(curve);
  // Ends that were not linked before are not linked now.
  if (wasLinked) LinkOffsetEnds(reference, _curve, OffsetLink::OnTangent);
  return true;
}

void ZAXComEdit2DOffset::ModifyInitElemSel() {
  SetInitialElement(_newInitElemAgent->GetElementValue());
  _newInitElemAgent->InitializeAcquisition();
}

void ZAXComEdit2DOffset::SetInitialElement(const ZAXBaseUnknown_var& element) {
  // Without an operator there is no initial element to set. A refused one leaves the panel and the
  // highlight alone.
  if (!_operator || !_operator->SetInitialElement(element)) return;
  InitPanelAndVisu();
  HighlightReferenceElement();
}

void ZAXComEdit2DOffset::Update() {
  const auto properties = _feature.As<ZAXI2DProperties>();
  const auto type = _panel->GetOfferedElementType();
  // The type is written only when the panel offers one and it differs from the present one.
  if (type && properties->IsStandardOrConstruction() && properties->GetEltType() != *type) {
    properties->SetEltType(*type);
  }
  // An operator has an update of its own; a lone curve is brought up to date with the sketch.
  if (_operator) return use_edges::InstantUpdate(_operator);
  GetSketch()->Update();
}

void ZAXComEdit2DOffset::HighlightInParameters() {
  // The old indicators go first, so that repeated calls do not pile them up.
  ZAXSkuCom2DServices::RemoveAllIndicators(_inputIndicators);
  // A lone curve has its base as its single input. Inputs that are null are skipped.
  for (const auto& input : _operator ? _operator->GetInputs() : ZAXListValZAXBaseUnknown_var{_curve->GetBaseCurve()}) {
    if (!input) continue;
    ZAXSkuCom2DServices::AddIndicator(this, _inputIndicators, input, GetResourceText("ReferenceElement"));
    ZAXSkuCom2DServices::HighLightElement(input, true);
  }
}

void ZAXComEdit2DOffset::HighlightOutParameters() {
  // Only an operator has results to show.
  if (_operator) ZAXSktEditorToolbox::PutElemsInSO(_operator->GetResults(), ZAXElementSet::Highlight);
}

void ZAXComEdit2DOffset::HighlightReferenceElement() {
  ZAXSkuCom2DServices::RemoveAllIndicators(_referenceIndicators);
  const auto initial = _operator ? _operator->GetInitialElement() : nullptr;
  // With no initial element to point at, the highlight left by the other list is emptied instead.
  if (!initial) return ZAXFrmEditor::GetCurrentEditor()->GetHSO().Empty();
  const auto text = ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComEdit2DOperator.ReferenceElement");
  ZAXSkuCom2DServices::AddIndicator(this, _referenceIndicators, initial, text);
  ZAXSkuCom2DServices::HighLightElement(initial, true);
}

// One edition serves both types named here, which is why it takes any object and sorts out the
// interfaces in its constructor.
ZAX_EDIT_EXTENSION(ZAXEdit2DOffset, ZAXComEdit2DOffset, ZAXBaseUnknown, "OffsetGeometrySet", "2DOffsetCurve")
