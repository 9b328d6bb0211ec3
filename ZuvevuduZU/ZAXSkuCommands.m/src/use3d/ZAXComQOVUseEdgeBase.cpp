/*
 * Runs the dialog that gathers part elements, a near element and options for bringing geometry
 * into a sketch, or that edits an operator which did so. BuildGraph prepares the agents, the panel
 * and three states, and the transitions call the Act methods and the menu handlers. Those copy
 * `_inputs`, change the copy and pass it to ChangeInputs, which records an undo step, stores the
 * copy and refreshes the display through UpdatePanel. In edit mode the operator itself judges and
 * holds the elements, and `_inputs` is read back from it.
 */
#include "use3d/ZAXComQOVUseEdgeBase.h"

#include "ZAXSkuCmdServices.h"
#include "ZAXSkuSelectionServices.h"
#include "host/frame.h"
#include "host/settings.h"
#include "host/visualization/TextSymbol.h"
#include "use3d/ZAXSkuAxisFilteringAgent.h"

namespace {

constexpr char kName[] = "ZAXComQOVUseEdgeBaseImpl";

// Gives one name per leaf, not per path, so the panel can show more lines than there are paths. A
// leaf for which no name is found still gets a line, "Element", which keeps the line count equal
// to the leaf count.
ZAXPanelEdit2DUseEdgeBase::Names NamesOf(const ZAXPathList& paths) {
  ZAXPanelEdit2DUseEdgeBase::Names names;
  for (const auto& leaf : LeavesOf(paths)) {
    names.push_back(ZAXSkuCmdServices::GetNameFromSupport(leaf).value_or("Element"));
  }
  return names;
}

// Turns a null path into an empty list, so an unset near element can go through the same list code
// as the references.
ZAXPathList ListOf(const ZAXPathElement_var& path) { return path ? ZAXPathList{path} : ZAXPathList(); }

}  // namespace

// Leaves `_edited` null, which is what makes IsEditMode false for the whole life of the command.
ZAXComQOVUseEdgeBase::ZAXComQOVUseEdgeBase(Texts texts, bool fullDialog)
    : Super(kName), _texts(std::move(texts)), _fullDialog(fullDialog) {}

// `_fullDialog` keeps its default of true from the class, so editing has a panel whenever the
// sketch is found.
ZAXComQOVUseEdgeBase::ZAXComQOVUseEdgeBase(Texts texts, ZAXI2DUseEdgeOperator_var edited, ZAXI2DWFGeometry_var result)
    : Super(kName), _texts(std::move(texts)), _edited(std::move(edited)), _editedResult(std::move(result)) {}

ZAXComQOVUseEdgeBase::~ZAXComQOVUseEdgeBase() = default;

// The order matters: the filters use `_sketch`, ConfigurePartAgents dereferences the agents made
// just before it, and CreateDialogAgents attaches its listeners to controls that BuildPanel has
// made.
void ZAXComQOVUseEdgeBase::BuildGraph() {
  _sketch = GetSketch();
  if (!_sketch) return RequestDelayedDestruction();
  CreateSelectionAgents();
  ConfigurePartAgents();
  if (_fullDialog) {
    BuildPanel();
    CreateDialogAgents();
  }

  // Lists the agents common to all three states around the one that picks. Without the full dialog
  // CreateDialogAgents has not run, so the entries other than the picker are null.
  const auto agentsAround = [this](const ZAXDialogAgent_var& picker) -> Agents {
    return {_okAgent,       _cancelAgent,    _closeAgent,     picker,
            _enterRefAgent, _enterNearAgent, _modifyCanAgent, _modifyExtrapolAgent};
  };
  Agents referenceAgents = agentsAround(_refAgent);
  referenceAgents.insert(referenceAgents.end(), {_rightClickAgent, _selEdgesAgent, _selAxisAgent});
  auto* first = GetInitialState(_texts.firstState, referenceAgents);
  auto* second = AddDialogState(_texts.firstState + "2", referenceAgents);
  auto* third = AddDialogState("SelNearElemState", agentsAround(_nearAgent));
  CreateTransitions(first, second, third);
}

// The first state is only the starting point: reference picks and menu choices lead to the second,
// which then loops on itself. The third is the one where the near element is picked.
void ZAXComQOVUseEdgeBase::CreateTransitions(ZAXDialogState* first, ZAXDialogState* second, ZAXDialogState* third) {
  if (!_fullDialog) {
    // Short form: the pick is taken into `_inputs` first, because CondCreate works on what has
    // been chosen, and the command ends there. The other two states get no transitions.
    AddTransition(first, kEnd, IsOutputSetCondition(_refAgent),
                  AndAction(Action(&Self::ActPickReference), Action(&Self::CondCreate)));
    return;
  }
  // CondCreate does the creation from inside a condition, so its result decides whether the dialog
  // may close. The test for a reference stands before it.
  const auto validated = AndCondition(IsOutputSetCondition(_okAgent),
                                      AndCondition(Condition(&Self::CondHasReference), Condition(&Self::CondCreate)));
  const auto cancelled = OrCondition(IsOutputSetCondition(_cancelAgent), IsOutputSetCondition(_closeAgent));
  const auto optionChanged =
      OrCondition(IsOutputSetCondition(_modifyCanAgent), IsOutputSetCondition(_modifyExtrapolAgent));

  for (auto* state : {first, second, third}) {
    AddTransition(state, kEnd, validated);
    AddTransition(state, second, IsOutputSetCondition(_enterRefAgent), [this] { ActSelectField(false); });
    AddTransition(state, third, IsOutputSetCondition(_enterNearAgent), [this] { ActSelectField(true); });
    AddTransition(state, GetCancelState(), cancelled, Action(&Self::ActCancel));
    // A changed option must not move the user out of near picking, so the third state returns to
    // itself, while the first goes on to the second.
    AddTransition(state, state == third ? third : second, optionChanged, Action(&Self::ActModifyOption));
  }
  for (auto* state : {first, second}) {
    AddTransition(state, second, IsOutputSetCondition(_refAgent), Action(&Self::ActPickReference));
    AddTransition(state, second, IsOutputSetCondition(_rightClickAgent), Action(&Self::ShowContextualMenu));
    AddTransition(state, second, IsOutputSetCondition(_selEdgesAgent), Action(&Self::ReplaceFaceByEdges));
    AddTransition(state, second, IsOutputSetCondition(_selAxisAgent), Action(&Self::ReplaceFaceByAxis));
  }
  AddTransition(third, third, IsOutputSetCondition(_nearAgent), Action(&Self::ActPickNear));
}

// Virtual, so a derived command can supply other agents. Both must be set on return, since
// ConfigurePartAgents dereferences them without a test.
void ZAXComQOVUseEdgeBase::CreateSelectionAgents() {
  _refAgent = MakeAgent<ZAXSkuAxisFilteringAgent>({"_SelRefElt"});
  _nearAgent = MakeAgent<ZAXSkuAxisFilteringAgent>({"_SelNearElt"});
}

void ZAXComQOVUseEdgeBase::ConfigurePartAgents() {
  use_edges::ConfigureReferenceAgent(*_refAgent, {AcceptBodies(), AcceptWireElements()});
  _refAgent->SetFilter(Filter(&Self::FilterReference));
  // An operator has one imported geometry to replace, hence the single pick in edit mode; creation
  // can take several elements at once.
  _refAgent->SetBehavior(Agent::Pick | (IsEditMode() ? Agent::SinglePick : Agent::MultiPick));
  _nearAgent->SetFilter(Filter(&Self::FilterNear));
  _nearAgent->SetBehavior(Agent::Pick | Agent::SinglePick);
}

void ZAXComQOVUseEdgeBase::BuildPanel() {
  _panel = CreatePanel();
  // The result by which the user came to the operator has priority over the operator itself. In
  // creation both are null, so no element type frame is made.
  const ZAXI2DWFGeometry_var typed = _editedResult ? _editedResult : _edited;
  if (typed && typed->IsStandardOrConstruction() && ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS) {
    // Made ahead of Build, which gives this frame its place in the grid.
    _panel->CreateElementTypeFrame(typed->GetEltType());
    _panel->GetElementTypeFrame()->OnInput([this] { _modified = true; });
  }
  _panel->clearReferences = [this] { ClearReferences(); };
  _panel->clearNearElement = [this] { ClearNearElement(); };
  _panel->Build();
}

void ZAXComQOVUseEdgeBase::CreateDialogAgents() {
  _okAgent = MakeListener({"OK"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
  _cancelAgent = MakeListener({"Cancel"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
  _closeAgent = MakeListener({"Close"}, _panel, ZAXDlgDialog::GetWindCloseNotification());

  // A control can be absent, as the panel makes no near list and no option boxes for a silhouette.
  // Its agent is then null as well.
  const auto listenTo = [this](ZAXDialog* control, const ZAXString& suffix, const ZAXMetaClass& notification) {
    return control ? MakeListener({.suffix = suffix, .behavior = Agent::Repeats}, control, notification) : nullptr;
  };
  const auto& selected = ZAXDlgSelectorList::GetListSelectNotification();
  const auto& toggled = ZAXDlgCheckButton::GetModifyNotification();
  _enterRefAgent = listenTo(_panel->GetReferenceList(), "EnterRefElt", selected);
  _enterNearAgent = listenTo(_panel->GetNearList(), "EnterNearElt", selected);
  _modifyCanAgent = listenTo(_panel->GetNoCanonicityCheck(), "ModifyCan", toggled);
  _modifyExtrapolAgent = listenTo(_panel->GetExtrapolModeCheck(), "_ModifyExtrapol", toggled);

  _rightClickAgent = MakeListener({"_RightClk"}, nullptr, ZAXContext::MetaObject());
  _selEdgesAgent = MakeAgent<ZAXDialogAgent>({"_SelEdges"});
  // Stays null when the setting is off; ShowContextualMenu tests the agent before it offers the
  // axis.
  if (ZAXSkuFLAGS::QOV_SKT_SEL_AXIS_MB3) _selAxisAgent = MakeAgent<ZAXDialogAgent>({"_SelAxis"});
}

void ZAXComQOVUseEdgeBase::Activate(ZAXActivation activation) {
  if (_panel) {
    _panel->SetSensitivity(true);
    _panel->SetVisibility(true);
  }
  // On resume the choices made so far are still in `_inputs`. Reading the operator or the
  // selection again would overwrite or toggle them.
  if (activation == ZAXActivation::Resume) return;
  if (IsEditMode()) {
    _inputs = ReadOperatorInputs();
  } else {
    // Copies the stored options, so changes made in the panel do not reach the store through
    // `_inputs`.
    if (_fullDialog && GetOptionStore()) _inputs.options = *GetOptionStore();
    TakeCurrentSelection();
  }
  UpdatePanel();
}

// The panel stays in view but takes no input until Activate makes it sensitive again.
void ZAXComQOVUseEdgeBase::Desactivate() {
  if (_panel) _panel->SetSensitivity(false);
}

void ZAXComQOVUseEdgeBase::Cancel(ZAXCancelKind /*kind*/) {
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
  if (_panel) _panel->SetVisibility(false);
}

void ZAXComQOVUseEdgeBase::TakeCurrentSelection() { SetReferencePaths(CurrentSelection().GetElements()); }

// An axis that comes this way is meant as an axis.
void ZAXComQOVUseEdgeBase::SetReferencePaths(const ZAXPathList& paths) {
  // Null if a derived command has made an agent of another type; the axes are then passed on like
  // other paths. Registration comes before the agent receives the list.
  const auto filteringAgent = _refAgent.As<ZAXSkuAxisFilteringAgent>();
  for (const auto& path : paths) {
    if (filteringAgent && path->Search<ZAXICharacteristicAxis>()) filteringAgent->RegisterAxisPath(path);
  }
  if (_refAgent->SetListOfValuesToSelect(paths)) _refAgent->SetValuation();
}

// Used for creation only. In edit mode CheckInput of the operator takes its place.
bool ZAXComQOVUseEdgeBase::IsReferenceAccepted(const ZAXBaseUnknown_var& element) const {
  return use_edges::ComesFromOutside(element, _sketch) && IsElementAccepted(element);
}

// A gathering of several picks goes through, and its paths are judged one by one when it is taken.
bool ZAXComQOVUseEdgeBase::FilterReference() const {
  if (IsEditMode()) {
    return Succeeded(_edited->CheckInput(ZAXOperatorRole::ImportedGeometry, _refAgent->GetElementValue()));
  }
  const ZAXPathList& paths = _refAgent->GetListOfValues();
  // With three paths the filter says yes and ActPickReference skips the unsuitable ones. An empty
  // list passes too, so front() is reached only with exactly one path.
  return paths.size() != 1 || IsReferenceAccepted(paths.front()->GetLeaf());
}

// Looser than the reference filter in creation: the element only has to lie outside the sketch,
// and IsElementAccepted is not asked.
bool ZAXComQOVUseEdgeBase::FilterNear() const {
  const auto element = _nearAgent->GetElementValue();
  return IsEditMode() ? Succeeded(_edited->CheckInput(ZAXOperatorRole::NearElem, element))
                      : !_sketch->Contains(element);
}

void ZAXComQOVUseEdgeBase::ActSelectField(bool isNear) {
  Inputs inputs = _inputs;
  inputs.isNearCurrent = isNear;
  ChangeInputs(inputs);
  (isNear ? _enterNearAgent : _enterRefAgent)->InitializeAcquisition();
}

// A second pick takes a reference out again.
void ZAXComQOVUseEdgeBase::ActPickReference() {
  Inputs inputs = _inputs;
  if (IsEditMode()) {
    ReplaceInput(ZAXOperatorRole::ImportedGeometry, _refAgent->GetElementValue(), inputs);
  } else {
    for (const auto& path : _refAgent->GetListOfValues()) {
      if (!IsReferenceAccepted(path->GetLeaf())) continue;
      ZAXSkuCmdServices::ConfigureTangentPropagationMode(path->GetLeaf());
      // erase_if returns how many references it removed, and only a count of 0 leads to an
      // insertion. With A and B chosen, picking B leaves A, and picking C then gives A and C. The
      // loop works on the growing copy, so a path that occurs twice in one gathering cancels
      // itself.
      const auto isSame = [&](const auto& reference) { return reference->IsEqual(*path); };
      if (std::erase_if(inputs.references, isSame) == 0) inputs.references.push_back(path);
    }
  }
  ChangeInputs(inputs);
  // Done after the values have been read, to make the agent ready for the next pick.
  _refAgent->InitializeAcquisition();
}

void ZAXComQOVUseEdgeBase::ActPickNear() {
  Inputs inputs = _inputs;
  const auto picked = _nearAgent->GetValue();
  if (IsEditMode()) {
    ReplaceInput(ZAXOperatorRole::NearElem, picked->GetLeaf(), inputs);
  } else {
    // Picking the current near element again clears it; another one replaces it, as there is never
    // more than one.
    inputs.near = inputs.near && inputs.near->IsEqual(*picked) ? nullptr : picked;
  }
  ChangeInputs(inputs);
  _nearAgent->InitializeAcquisition();
}

void ZAXComQOVUseEdgeBase::ActModifyOption() {
  Inputs inputs = _inputs;
  inputs.options = _panel->GetOptions();
  _modified = true;
  ChangeInputs(inputs);
  _modifyCanAgent->InitializeAcquisition();
  _modifyExtrapolAgent->InitializeAcquisition();
}

// Leaves the near element and the options as they are. Accepting the list's agent afterwards
// brings the dialog back to the reference field, as a click in the list would.
void ZAXComQOVUseEdgeBase::ClearReferences() {
  Inputs inputs = _inputs;
  inputs.references.clear();
  ChangeInputs(inputs);
  _enterRefAgent->Accept();
}

void ZAXComQOVUseEdgeBase::ClearNearElement() {
  Inputs inputs = _inputs;
  inputs.near = nullptr;
  // The operator holds its own near element, so emptying `_inputs` alone would not remove it.
  if (IsEditMode()) _edited->RemoveNearElement();
  _modified = true;
  ChangeInputs(inputs);
  _enterNearAgent->Accept();
}

void ZAXComQOVUseEdgeBase::ReplaceInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element, Inputs& inputs) {
  // On refusal `inputs` stays untouched and the caller shows the former elements again.
  if (!_edited->ReplaceInput(role, element)) return;
  _modified = true;
  _sketch->Update();
  const Inputs replaced = ReadOperatorInputs();
  // Only the two element fields are copied. ReadOperatorInputs also returns the operator's options
  // and a false `isNearCurrent`, which would undo option changes in the panel and move the user to
  // the other field.
  inputs.references = replaced.references;
  inputs.near = replaced.near;
}

// Takes the first input as the reference, so the operator must have at least one. `isNearCurrent`
// is not given and falls back to false.
ZAXComQOVUseEdgeBase::Inputs ZAXComQOVUseEdgeBase::ReadOperatorInputs() const {
  return {ListOf(ZAXSktEditorToolbox::BuildPath(_edited->GetInputs().front())),
          ZAXSktEditorToolbox::BuildPath(_edited->GetNearElement()), _edited->GetOptions()};
}

// Expects `_inputs` to be still unchanged, since its present value becomes the undo side of the
// step. This is why callers edit a copy.
void ZAXComQOVUseEdgeBase::ChangeInputs(const Inputs& inputs) {
  const auto setting = [this](const Inputs& chosen) {
    // Captures `chosen` by value: the step outlives this call and the caller's local copy.
    return [this, chosen] {
      _inputs = chosen;
      UpdatePanel();
    };
  };
  AddToUndoStep(setting(_inputs), setting(inputs));
  setting(inputs)();
}

void ZAXComQOVUseEdgeBase::UpdatePanel() {
  ZAXHSO& highlighted = ZAXFrmEditor::GetCurrentEditor()->GetHSO();
  highlighted.Empty();
  // Only the elements of the current field are highlighted, whereas the indicators mark both
  // kinds. Both are refreshed even without a panel.
  highlighted.AddSO(_inputs.isNearCurrent ? ListOf(_inputs.near) : _inputs.references);
  RefreshIndicators();
  if (!_panel) return;

  _panel->SetReferenceLines(NamesOf(_inputs.references));
  _panel->SetNearLines(NamesOf(ListOf(_inputs.near)));
  // Comes after both lists are refilled, because filling resets their lines and the highlight has
  // to be set on the new ones.
  _panel->SelectField(_inputs.isNearCurrent);
  _panel->SetOptions(_inputs.options);
  // Counts the lines just written, so it must follow SetReferenceLines.
  _panel->SetOKSensitivity(_panel->GetReferenceCount() > 0);
  // What was built on a free-form curve cannot go back to a line or a circle.
  if (IsEditMode() && !_edited->GetOptions().canonical) _panel->GetNoCanonicityCheck()->SetSensitivity(false);
}

void ZAXComQOVUseEdgeBase::RefreshIndicators() {
  // Old indicators go first, otherwise each refresh would add a second set.
  ZAXSkuCom2DServices::RemoveAllIndicators(_indicators);
  const auto addIndicatorsFor = [this](const ZAXPathList& paths, const ZAXString& titleKey) {
    for (const auto& leaf : LeavesOf(paths)) {
      ZAXSkuCom2DServices::AddIndicator(this, _indicators, leaf, GetResourceText(titleKey));
    }
  };
  addIndicatorsFor(_inputs.references, "RefElemIndicator.Title");
  addIndicatorsFor(ListOf(_inputs.near), "NearElemIndicator.Title");
}

void ZAXComQOVUseEdgeBase::ShowContextualMenu() {
  using Services = ZAXSkuSelectionServices;
  const auto request = GetLastNotification().As<ZAXContext>();
  // Placed before the early return, so that a click without a menu does not keep the agent from
  // hearing the next one.
  _rightClickAgent->InitializeAcquisition();
  ZAXDlgContextualMenu* const menu = request ? request->GetContextualMenu() : nullptr;
  if (!menu) return;

  // Kept in a member because the menu item is chosen later, when the pointer is no longer on the
  // face.
  _menuPath = _refAgent->GetHoveredPath();
  // The edges and the axis of a face are of use only to a command that takes edges and lines.
  const bool takesWires = AcceptWireElements();
  const bool offersEdges = takesWires && !IsEditMode() && Services::IsPossibleFindEdges(_menuPath);
  // With USTHSurface as the only one of the two filters, the axis is not offered. With USTHCurve,
  // with both or with neither, it is.
  const bool offersAxis =
      takesWires && _selAxisAgent && Services::IsPossibleFindAxis(_menuPath) &&
      (Services::IsUserSelectionFilter("USTHCurve") || !Services::IsUserSelectionFilter("USTHSurface"));
  const auto offer = [&](const ZAXString& name, ZAXDialogAgent& agent) {
    const auto title =
        ZAXMsgCatalog::BuildMessage(ZAX_FRAMEWORK, ZAX_FRAMEWORK ".ZAXComQOVUseEdgeProjection.Menu" + name);
    // Ties the menu item to the agent, whose transition then calls ReplaceFaceByEdges or
    // ReplaceFaceByAxis.
    agent.AcceptOnNotify(menu->AddItem(name, title), ZAXDlgPushItem::GetMenuIActivateNotification());
  };
  if (offersEdges) offer("SelectionEdges", *_selEdgesAgent);
  if (offersAxis) offer("SelectionAxis", *_selAxisAgent);
}

void ZAXComQOVUseEdgeBase::ReplaceFaceByEdges() {
  _selEdgesAgent->InitializeAcquisition();
  ReplaceMenuFace(ZAXSkuSelectionServices::ExtractEdgesPath(_menuPath));
}

void ZAXComQOVUseEdgeBase::ReplaceFaceByAxis() {
  _selAxisAgent->InitializeAcquisition();
  const auto axis = ZAXSkuSelectionServices::ExtractAxisPath(_menuPath);
  // In edit mode the axis goes through the reference agent, so that ActPickReference replaces the
  // operator's input. In creation it takes the place of the face in the list.
  IsEditMode() ? SetReferencePaths(axis) : ReplaceMenuFace(axis);
}

// Unlike a pick, this takes nothing out: what the face gives joins the references, and the face leaves them.
void ZAXComQOVUseEdgeBase::ReplaceMenuFace(const ZAXPathList& paths) {
  if (paths.empty()) return;
  Inputs inputs = _inputs;
  // Looks into the copy being changed, so it also finds paths added earlier in the loop. With
  // references F and E1, where face F gives E1 and E2, the result is E1 and E2.
  const auto isIn = [&](const ZAXPathElement_var& path) {
    return std::ranges::any_of(inputs.references, [&](const auto& reference) { return reference->IsEqual(*path); });
  };
  std::erase_if(inputs.references, [this](const auto& reference) { return reference->IsEqual(*_menuPath); });
  for (const auto& path : paths) {
    if (IsReferenceAccepted(path->GetLeaf()) && !isIn(path)) inputs.references.push_back(path);
  }
  ChangeInputs(inputs);
}
