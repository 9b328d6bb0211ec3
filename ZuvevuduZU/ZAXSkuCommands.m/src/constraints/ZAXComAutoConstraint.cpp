/*
 * Lets the user sort geometry into three sets through a panel with one list per set, and then
 * creates constraints from them in the sketch. Each set has its own dialog state, pick agent and
 * object list; a click in another set's list moves the dialog to that set's state. Picks toggle
 * membership, and the command's object lists and the panel's lines are changed together so that
 * they stay in step. On validation the sets are turned into sketch geometry, handed to the
 * sketch's service, and imports that ended up without a constraint are deleted.
 */
#include <array>
#include <unordered_set>

#include "foundation/PanelButtons.h"
#include "foundation/ZAXSkuSelectionListFrame.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/constraint/AutoConstraint.h"
#include "host/frame.h"
#include "host/sketch.h"
#include "host/sketch/UseEdges.h"

// A list for each of the three sets that the user gathers, and the mode.
class ZAXPanelAutoConstraint : public ZAXDlgDialog {
 public:
  // The values double as indices into the panel's frames and the command's gatherings, and as the
  // grid row of each frame, so they must stay consecutive from 0.
  enum Set { Elements, References, SymmetryLines };
  static constexpr std::array kSets{Elements, References, SymmetryLines};

  explicit ZAXPanelAutoConstraint(ZAXCommand* command) : ZAXDlgDialog(command, "AutoConstraintPanel") {}

  void Build();
  // The mode depends on whether there are references, so the combo is brought up to date after
  // each line added or removed.
  void AddElementLine(Set set, const ZAXString& type) {
    _frames[set]->AddType(type);
    UpdateModeCombo();
  }
  void RemoveElementLine(Set set, const ZAXString& type) {
    _frames[set]->RemoveType(type);
    UpdateModeCombo();
  }
  void SelectFrame(Set set) { _frames[set]->SelectAllLines(); }
  void ClearFrameSelection(Set set) { _frames[set]->ClearHighlight(); }
  ZAXAutoConstraintMode GetMode() const {
    return _modeCombo->GetSelect() == kStackedRow ? ZAXAutoConstraintMode::Stacked : ZAXAutoConstraintMode::Chained;
  }

 private:
  // The rows follow the order in which Build adds the items to the combo.
  static constexpr int kChainedRow = 0;
  static constexpr int kStackedRow = 1;

  // Each list sends a notification type of its own, which is how the command's frame agents tell
  // the lists apart.
  template <class Notification>
  void AddFrame(Set set, const ZAXString& name) {
    _frames[set] = AddLabelled<ZAXSkuSelectionListFrame>({set, 0}, name + "Label", name + "Frame");
    _frames[set]->GetSelectorList()->SetVisibleTextHeight(2);
    _frames[set]->GetSelectorList()->SetVisibleTextWidth(18);
    _frames[set]->GetSelectorList()->OnInput([this] { NotifyFather(Make<Notification>()); });
  }
  void UpdateModeCombo();

  // Null until Build has run; the methods that add, remove or highlight lines use these pointers
  // unchecked.
  std::array<ZAXSkuSelectionListFrame*, kSets.size()> _frames{};
  ZAXDlgCombo* _modeCombo = nullptr;
};

void ZAXPanelAutoConstraint::Build() {
  AddFrame<ZAXSketchUINotifFrameEltSel>(Elements, "ObjectSel");
  AddFrame<ZAXSketchUINotifFrameEltRef>(References, "ObjectRef");
  AddFrame<ZAXSketchUINotifFrameEltSym>(SymmetryLines, "ObjectSym");
  _modeCombo = AddLabelled<ZAXDlgCombo>({kSets.size(), 0}, "ObjectModeLabel", "ObjectModeCombo");
  _modeCombo->AddItems({"Chained", "Stacked"});
  SetGridColumnsResizable({1});
  // This has to come last, because it reads the reference frame and sets the combo. With no
  // references yet, the panel starts in the chained mode with the combo disabled.
  UpdateModeCombo();
}

// Dimensions can only be stacked on a reference.
void ZAXPanelAutoConstraint::UpdateModeCombo() {
  const bool hasReferences = _frames[References]->GetLineCount() > 0;
  // Falling back to the chained row keeps GetMode from answering Stacked once the last reference
  // has been removed.
  if (!hasReferences) _modeCombo->SetSelect(kChainedRow, Dlg::Notify);
  _modeCombo->SetSensitivity(hasReferences);
}

// Gathers elements, references and symmetry lines, and has the sketch constrain the elements.
class ZAXComAutoConstraint : public ZAXComBase {
  ZAX_CLASS(ZAXComAutoConstraint, ZAXComBase)
  ZAX_RESOURCES(ZAXComAutoConstraint)

  ZAXComAutoConstraint() : Super("ZAXComAutoConstraintImpl", Agent::GlobalUndo) {}

  void BuildGraph() override;
  void Activate(ZAXActivation activation) override;

 private:
  using Panel = ZAXPanelAutoConstraint;
  using Geometries = ZAXISketchAutoConstraint::Geometries;

  struct Gathering {
    Owned<ZAXPathElementAgent> pickAgent;
    Owned<ZAXDialogAgent> frameAgent;
    ZAXDialogState* state = nullptr;
    ZAXListValZAXBaseUnknown_var objects;
  };

  void AddGathering(Panel::Set set, const ZAXString& name, const ZAXMetaClass& frameNotification);
  void EnterState(Panel::Set set);
  void TogglePicked(Panel::Set set);
  void Toggle(Panel::Set set, const ZAXListValZAXBaseUnknown_var& objects);
  void Validate();
  Geometries ToSketchGeometry(Panel::Set set) const;
  static void RemoveUnusedImports(const Geometries& geometries);

  Owned<Panel> _panel;
  std::array<Gathering, Panel::kSets.size()> _sets;
  PanelButtons _buttons;
};

void ZAXComAutoConstraint::BuildGraph() {
  // Without a sketch no panel is made, and Activate takes the missing panel as its sign to do
  // nothing.
  if (!GetSketch()) return RequestDelayedDestruction();
  _panel = MakeOwned<Panel>(this);
  _buttons = PanelButtons(*this, *_panel);
  // All three gatherings must exist before the loop below, since each state is given the frame
  // agents of the other two.
  AddGathering(Panel::Elements, "EltSel", ZAXSketchUINotifFrameEltSel::MetaObject());
  AddGathering(Panel::References, "EltRef", ZAXSketchUINotifFrameEltRef::MetaObject());
  AddGathering(Panel::SymmetryLines, "EltSym", ZAXSketchUINotifFrameEltSym::MetaObject());
  AddCSOClient(_sets[Panel::Elements].pickAgent);

  for (const Panel::Set set : Panel::kSets) {
    ZAXDialogState* const state = _sets[set].state;
    // The transition leads back to the same state, so the user can go on picking into the same
    // set.
    AddTransition(state, state, IsOutputSetCondition(_sets[set].pickAgent), [this, set] { TogglePicked(set); });
    for (const Gathering& other : _sets) {
      if (other.state == state) continue;
      state->AddDialogAgent(other.frameAgent);
      AddTransition(state, other.state, IsLastModifiedAgentCondition(other.frameAgent));
    }
    _buttons.AddTo(*this, state, Action(&Self::Validate));
  }
}

void ZAXComAutoConstraint::AddGathering(Panel::Set set, const ZAXString& name, const ZAXMetaClass& frameNotification) {
  // These are references into the stored gathering, so the assignments below fill _sets[set]
  // itself.
  auto& [pickAgent, frameAgent, state, objects] = _sets[set];
  pickAgent =
      MakeAgent<ZAXPathElementAgent>({.suffix = "_" + name + "Agent", .behavior = Agent::Pick | Agent::MultiPick});
  pickAgent->SetOrderedTypeList<ZAXI2DWFGeometry, ZAXPoint, ZAXLine, ZAXPlane, ZAXIREdge, ZAXIRSur, ZAXGeometry>();
  frameAgent = MakeListener({.suffix = "Frame" + name, .behavior = Agent::Repeats}, _panel, frameNotification);

  const Agents agents{pickAgent};
  state =
      set == Panel::Elements ? GetInitialState("stateGet" + name, agents) : AddDialogState("stateGet" + name, agents);
  const auto enter = [this, set] { EnterState(set); };
  const auto leave = [] { ZAXFrmEditor::GetCurrentEditor()->GetHSO().Empty(); };
  // The actions are given as do, undo and redo. Undoing an entry therefore clears the highlight,
  // and undoing a leave highlights the set again.
  state->SetEnterAction({enter, leave, enter});
  state->SetLeaveAction({leave, enter, leave});
}

void ZAXComAutoConstraint::Activate(ZAXActivation activation) {
  if (!_panel || activation != ZAXActivation::Start) return;
  _panel->Build();
  _panel->SetVisibility(true);
}

// The highlight in the editor and the selected lines in the panel both show which set the next
// pick goes to.
void ZAXComAutoConstraint::EnterState(Panel::Set set) {
  ZAXSktEditorToolbox::PutElemsInSO(_sets[set].objects, ZAXElementSet::Highlight);
  for (const Panel::Set any : Panel::kSets) _panel->ClearFrameSelection(any);
  _panel->SelectFrame(set);
}

void ZAXComAutoConstraint::TogglePicked(Panel::Set set) {
  // The values are read before the agent is reset for the next pick, as the reset would take them
  // away.
  const auto picked = LeavesOf<ZAXBaseUnknown>(_sets[set].pickAgent->GetListOfValues());
  _sets[set].pickAgent->InitializeAcquisition();
  // A preselection would hide which set is highlighted.
  CurrentSelection().Empty();
  // Toggling is its own inverse, so one closure serves for undo and redo. It holds the picked
  // objects by value because the agent has moved on by then. If A is in the set and B is not,
  // picking both leaves B, and toggling both again leaves A.
  const auto toggle = [this, set, picked] { Toggle(set, picked); };
  toggle();
  AddToUndoStep(toggle, toggle);
}

void ZAXComAutoConstraint::Toggle(Panel::Set set, const ZAXListValZAXBaseUnknown_var& objects) {
  for (const auto& object : objects) {
    // RemoveValue both tests for the object and takes it out; what was not there is added instead.
    if (_sets[set].objects.RemoveValue(object)) {
      _panel->RemoveElementLine(set, object->IsA());
      ZAXSktEditorToolbox::RemoveElemFromSO(object, ZAXElementSet::Highlight);
    } else {
      _sets[set].objects.push_back(object);
      _panel->AddElementLine(set, object->IsA());
      ZAXSktEditorToolbox::PutElemInSO(object, ZAXElementSet::Highlight);
    }
  }
}

void ZAXComAutoConstraint::Validate() {
  if (_sets[Panel::Elements].objects.empty()) return;
  const auto sketch = GetSketch();
  // This must be taken before the service runs, as the new constraints are recognised at the end
  // by not being in it.
  const auto before = sketch->GetChildren<ZAXICst>();

  const Geometries elements = ToSketchGeometry(Panel::Elements);
  const Geometries references = ToSketchGeometry(Panel::References);
  const Geometries symmetryLines = ToSketchGeometry(Panel::SymmetryLines);
  if (const auto service = sketch.As<ZAXISketchAutoConstraint>()) {
    service->CreateConstraints(references, symmetryLines, elements, _panel->GetMode());
  }
  // This has to wait until the constraints exist, because an import is kept on the strength of the
  // constraints that depend on it.
  RemoveUnusedImports(references);
  RemoveUnusedImports(symmetryLines);

  const std::unordered_set<ZAXICst_var> older(before.begin(), before.end());
  for (const auto& constraint : sketch->GetChildren<ZAXICst>()) {
    // Constraints that were there before keep the position they have.
    if (!older.contains(constraint)) QOV_ChangeDefaultRadiusCstPosition(constraint);
  }
}

// Geometry of the sketch is used directly and anything else is imported first. Objects that give
// no geometry are dropped, so the result can be shorter than the set.
ZAXComAutoConstraint::Geometries ZAXComAutoConstraint::ToSketchGeometry(Panel::Set set) const {
  Geometries geometries;
  for (const auto& object : _sets[set].objects) {
    try {
      const auto geometry = GetSketch()->Contains(object)
                                ? object.As<ZAXI2DWFGeometry>()
                                : ZAXSkmUseEdges::Import3DGeometryForConstraint(GetSketch(), object);
      if (geometry) geometries.push_back(geometry);
    } catch (const ZAXError&) {
      // What cannot be brought into the sketch is left out.
    }
  }
  return geometries;
}

// Deletes the operators behind imports that no constraint uses. Geometry that was not imported, or
// whose operator is not a phantom, is left alone.
void ZAXComAutoConstraint::RemoveUnusedImports(const Geometries& geometries) {
  const auto isConstrained = [](const ZAXI2DWFGeometry_var& geometry) {
    return !geometry->GetDependants().OfType<ZAXICst>().empty();
  };
  for (const auto& geometry : geometries) {
    const auto imported = geometry.As<ZAXI2DImportedGeometry>();
    const auto source = imported.IsNull() ? nullptr : imported->GetOperator();
    if (!source || !source->IsPhantom()) continue;
    // A constraint may hang on one of the geometry's points instead of the geometry itself, so the
    // points are asked as well.
    if (!isConstrained(geometry) && std::ranges::none_of(geometry->GetPoints(), isConstrained)) {
      ZAXSkmRestrictedServices::Delete(source);
    }
  }
}

ZAX_COMMAND(ZAXComAutoConstraint)
