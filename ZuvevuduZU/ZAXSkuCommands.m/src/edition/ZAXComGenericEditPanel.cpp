/*
 * Runs the one-state dialog of a command that edits a single sketch element in a panel. BuildGraph
 * updates the sketch, has Initialize create the panel and its agents, and ties their notifications
 * to actions. OK writes the panel's values into the element, while Cancel and Close both lead to
 * the cancel state. When the command resumes after another one, Activate brings the panel in line
 * with the element's present shape and locks.
 */
#include "ZAXComGenericEditPanel.h"

#include "ZAXSkuCom2DServices.h"
#include "foundation/ZAXSkuElementPanel.h"
#include "foundation/ZAXSkuManipNotifications.h"
#include "host/settings.h"
#include "use3d/ZAXComEdit2DOutputSelector.h"

ZAXComGenericEditPanel::ZAXComGenericEditPanel(ZAXString name, ZAXI2DWFGeometry_var element)
    : Super(std::move(name), Agent::GlobalUndo), _element(std::move(element)) {
  // The outputs are looked up from the selection as it is at construction. Initialize and
  // EditOutputOn later work from these stored lists.
  GeneratesOutputLists();
}

ZAXComGenericEditPanel::~ZAXComGenericEditPanel() = default;

void ZAXComGenericEditPanel::BuildGraph() {
  // Started from its header with no such element selected, it would wait behind no panel.
  if (_element.IsNull()) return RequestDelayedDestruction();
  // Bringing the sketch up to date can delete the element, as an imported set given a new reference and not yet
  // updated replaces its results and what was made of them.
  if (const auto sketch = GetSketch()) sketch->Update();
  if (_element.IsNull()) return RequestDelayedDestruction();
  // This creates the agents, so it must come before the state and the transitions that use them.
  Initialize();
  auto* state =
      GetInitialState("PanelState", {_okAgent, _cancelAgent, _closeAgent, _updateAgent, _beginManipulateAgent});
  const auto show = [this] { ShowPanel(true); };
  const auto hide = [this] { ShowPanel(false); };
  // The three actions are for doing, undoing and redoing. Undoing the entry hides the panel, and
  // undoing the exit shows it again, so the panel follows the state through the history.
  state->SetEnterAction({show, hide, show});
  state->SetLeaveAction({hide, show, hide});

  AddTransition(state, state, IsOutputSetCondition(_updateAgent), Action(&Self::UpdatePanel));
  AddTransition(state, state, IsOutputSetCondition(_beginManipulateAgent), Action(&Self::BeginManipulateAction));
  AddTransition(state, kEnd, IsOutputSetCondition(_okAgent), [this] {
    // A command that ran in between may have deleted the element.
    if (!_element.IsNull()) ApplyPanelValues();
  });
  AddTransition(state, GetCancelState(),
                OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent)));
}

void ZAXComGenericEditPanel::Initialize() {
  _panel = CreatePanel();
  if (_element->IsStandardOrConstruction()) _panel->CreateElementTypeFrame(_element->GetEltType());
  // The mask is stored as the panel is built with it, which gives FollowLocks something to compare
  // with later.
  _panel->Build(_lockMask = GetLockMask());
  InitPanel();
  _panel->SetEditOutputVisible(!_outputProfiles.empty() || !_otherOutputs.empty());
  // The code above makes a type frame only for a standard or construction element, so there may be
  // none to connect.
  if (auto* frame = _panel->GetElementTypeFrame()) frame->GetEditOutputButton()->OnInput([this] { EditOutputOn(); });

  _okAgent = MakeListener({"_OK"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"_Cancel"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent = MakeListener({"_Close"}, _panel, ZAXDlgDialog::GetWindCloseNotification());
  if (!ZAXSkuFLAGS::QOV_SKU_CONIC_MANIPULATION) return;
  _updateAgent = MakeListener({.suffix = "_pUpdateDialogAgent", .behavior = Agent::Option}, nullptr,
                              ZAXSkuManipulateNotification::MetaObject());
  _beginManipulateAgent = MakeListener({.suffix = "_pBeginManipulateAgent", .behavior = Agent::Option}, nullptr,
                                       ZAXSkuBeginManipulateNotification::MetaObject());
}

void ZAXComGenericEditPanel::GeneratesOutputLists() {
  std::tie(_outputProfiles, _otherOutputs) = ZAXComEdit2DOutputSelector::FindOutputsOfSelection();
}

void ZAXComGenericEditPanel::EditOutputOn() { Make<ZAXComEdit2DOutputSelector>(_outputProfiles, _otherOutputs); }

void ZAXComGenericEditPanel::Activate(ZAXActivation activation) {
  // Other activations need nothing here, as the state's enter action shows the panel.
  if (activation != ZAXActivation::Resume) return;
  // An undo or a redo of what the other command did reshapes the element again, or gives it back its constraints, and
  // the panel follows it there too.
  const auto follow = [this] {
    // An undo or a redo can reach this callback when the element no longer exists. The panel is
    // then left alone.
    if (_element.IsNull()) return false;
    const bool reshaped = FollowElement();
    // FollowLocks stands first so that it runs even when the element was reshaped. The other way
    // round, `||` would skip it and leave the panel with the former locks.
    return FollowLocks() || reshaped;
  };
  // The undo step is added only if something changed. The same function serves undo and redo
  // because it reads the current state.
  if (follow()) AddToUndoStep(follow, follow);
  ShowPanel(true);
}

// Builds the panel again only when the mask differs from the one it was last built with, and tells
// whether it did.
bool ZAXComGenericEditPanel::FollowLocks() {
  const unsigned mask = GetLockMask();
  if (mask == _lockMask) return false;
  _panel->Build(_lockMask = mask);
  return true;
}

void ZAXComGenericEditPanel::Desactivate() { ShowPanel(false); }

void ZAXComGenericEditPanel::Cancel(ZAXCancelKind /*kind*/) { ZAXSktEditorToolbox::EmptySO(); }

void ZAXComGenericEditPanel::ShowPanel(bool shown) {
  // There is no panel before Initialize, nor when BuildGraph gave up for want of an element.
  if (_panel) _panel->SetVisibility(shown);
}

// Settles the cases that need no look at the constraints, and returns nothing when the caller must
// work out the mask. With geometry bits 3 and type bit 4, an element outside the active sketch
// gives 7, and one inside it that is a phantom or cannot be modified gives 3.
std::optional<unsigned> ZAXComGenericEditPanel::GetFixedLockMask(unsigned geometryBits, unsigned typeBit) const {
  if (!ZAXSktEditorToolbox::IsInActiveSketch(_element)) return geometryBits | typeBit;
  if (!_element->IsModifiable() || _element->IsPhantom()) return geometryBits;
  return std::nullopt;
}

// The sketch is updated first so that the diagnostic reflects its present constraints. An empty
// result stands alike for no sketch, no diagnostic and an over-defined element, so a caller cannot
// tell them apart.
ZAXFreedoms ZAXComGenericEditPanel::Diagnose(const ZAXI2DWFGeometry_var& geometry) const {
  const auto sketch = GetSketch();
  if (!sketch) return {};
  sketch->Update();
  const auto diagnostic = geometry.As<ZAXI2DCstDiagnostic>();
  if (!diagnostic || diagnostic->GetDiagnostic() == ZAXElementStatus::OverDefined) return {};
  return diagnostic->GetFreedoms();
}

bool ZAXComGenericEditPanel::ApplyElementType() {
  const EltType type = _panel->GetElementType();
  // True only if the type was really changed. The tests before SetEltType keep it from being
  // called for another kind of element or for the type it already has.
  return _element->IsStandardOrConstruction() && _element->GetEltType() != type && _element->SetEltType(type);
}

void ZAXComGenericEditPanel::WarningRadiusValueNotVerified() {
  ZAXSkuCom2DServices::Warn(ClassName(), "WarningRadiusValueNotVerified");
}

void ZAXComGenericEditPanel::YesNoResponseWarning() {
  // A "no" has the command's changes undone when it ends, while a "yes" leaves them as they are.
  if (!ZAXSkuCom2DServices::Ask(ClassName(), "WarningGeometryPartialModif")) ExecuteUndoAtEnd();
}
