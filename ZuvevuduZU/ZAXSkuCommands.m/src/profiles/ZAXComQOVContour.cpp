/*
 * Draws a chain of curves with three child commands, one for each kind of element, that take turns
 * as the states change. A child is seeded with the end point of the last element, or with the
 * first point while the chain is empty, and its finished curve is appended by RecordElement. The
 * list of elements is the shared state: it decides where the next curve starts, whether a tangent
 * arc may be chosen and whether the chain has closed. Undo and redo therefore adjust that list and
 * seed the line again.
 */
#include "ZAXComQOVGenericCircle3Pts.h"
#include "ZAXComQOVGenericLine.h"
#include "ZAXISwitchAgtForContour.h"
#include "foundation/DrawingCommand.h"
#include "foundation/LoadOptions.h"
#include "profiles/ProfileDimensions.h"
#include "workshop/Interfaces.h"

// A chain of lines, tangent arcs and three-point arcs. It ends when it closes, at a double click or when it is
// cancelled, which keeps what was drawn.
class ZAXComQOVContour : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVContour, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVContour)

  ZAXComQOVContour() : Super("ZAXComQOVContourImpl", Agent::GlobalUndo, GetLoadOptions().profileMode) {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    MakeAgents();

    auto* first = GetInitialState("FirstPoint", {_switchAgent, _copilot});
    auto* line = AddDialogState("CreateLine", {_dblClkAgent, _switchAgent, _genericLine});
    auto* tangentArc = AddDialogState("CreateTgtArc", {_switchAgent, _genericTgtArc});
    auto* arc = AddDialogState("Create3PtsArc", {_switchAgent, _generic3PtsArc});
    line->SetEnterAction(Action(&Self::SeedLine));
    tangentArc->SetEnterAction(Action(&Self::SeedTgtArc));
    arc->SetEnterAction(Action(&Self::Seed3PtsArc));

    // Both transitions out of this state hold when a line is chosen, so the narrower one is listed
    // first. The second is left with the three-point arc, as a tangent arc cannot be chosen before
    // there is an element.
    AddTransition(first, line, Condition(&Self::IsLineChosen), Action(&Self::CreateFirstPoint));
    AddTransition(first, arc, IsOutputSetCondition(_copilot), Action(&Self::CreateFirstPoint));
    AddTransition(line, kEnd, Condition(&Self::IsDoubleClick));
    for (auto* state : {line, tangentArc, arc}) {
      // A closing element also satisfies IsElementDone, so this transition is listed ahead of that
      // one. CloseProfile records the element itself.
      AddTransition(state, kEnd, Condition(&Self::IsClosed), Action(&Self::CloseProfile));
      if (state != line) AddTransition(state, line, IsSwitchTo(kLine));
      if (state != tangentArc) AddTransition(state, tangentArc, IsSwitchTo(kTgtArc));
      if (state != arc) AddTransition(state, arc, IsSwitchTo(k3PtsArc));
      AddTransition(state, line, Condition(&Self::IsElementDone), Action(&Self::RecordElement));
    }
  }

  void Cancel(ZAXCancelKind kind) override {
    const bool isInterrupted = QOV_IsAStateCancelNotif(kind);
    // With no element recorded there is nothing to keep, except perhaps a lone first point, so the
    // command is undone.
    if (isInterrupted && _elements.empty()) ExecuteUndoAtEnd();
    ZAXSktEditorToolbox::PutElemsInSO(_elements);
    // An interruption leaves the sketch as it stands: conflicting dimensions are removed and the
    // sketch is solved only at a regular end.
    if (isInterrupted) return;
    if (AreAnyConstraintsEnabled()) _dimensions.RemoveConflicts(*GetSketch());
    GetSketch()->Solve();
  }

 private:
  // Numbered from 1 in the order of the labels given to the switch bar, so both must change
  // together.
  enum Item { kLine = 1, kTgtArc, k3PtsArc };
  static constexpr int kStepsOfADrag = 3;

  void MakeAgents() {
    _copilot = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltFirstPt", "FirstPt", Agent::Point});
    _genericLine = MakeChild<ZAXComQOVGenericLine>("_GenericLineCmd");
    _genericTgtArc = MakeChild<ZAXComQOVGenericCircle3Pts>("_GenericTgtArcCmd");
    _generic3PtsArc = MakeChild<ZAXComQOVGenericCircle3Pts>("_Generic3PtsArcCmd", "Create3PtsArcCmd");
    _dblClkAgent = MakeListener({"_DblClkAgent", "", Agent::Repeats}, nullptr, ZAXEdit::MetaObject());

    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Option},
                                                       std::vector<ZAXString>{"Line", "TgtArc", "3PtsArc"});
    // A tangent arc needs an element to be tangent to. FollowEnd makes the item available once
    // there is one, and takes it away again when undo empties the chain.
    _switchAgent->SetItemSensitivity(kTgtArc, false);
    const auto drag = _switchAgent.As<ZAXISwitchAgtForContour>();
    // A drag of at least three moves chooses the tangent arc, as if its item had been picked in
    // the bar.
    drag->SetTargetValue(kTgtArc);
    drag->SetMinCount(kStepsOfADrag);
    _switchAgent->AddDecoder(*_switchAgent.As<ZAXISkuContourDecoderAgent>());
  }

  template <class Generic>
  Owned<Generic> MakeChild(const ZAXString& suffix, const ZAXString& resourceID = {}) {
    return MakeAgent<Generic>({suffix, resourceID, Agent::Repeats}, ZAXSmartGeomRole::Piece, Generic::Start::Given);
  }

  bool IsLineChosen() const { return _copilot->IsOutputSet() && _switchAgent->GetCurrentItem() == kLine; }
  bool IsDoubleClick() const { return !_elements.empty() && IsLastModifiedAgent(_dblClkAgent); }

  ZAXStateCondition IsSwitchTo(Item item) const {
    // The current item alone would not do: it keeps its value after the choice, and the condition
    // would go on holding when another agent was the last to change.
    return [this, item] { return IsLastModifiedAgent(_switchAgent) && _switchAgent->GetCurrentItem() == item; };
  }

  // The child that has just ended, or null.
  Handle<ZAXComQOVGenericGeomCreation> GetFinishedChild() const {
    const auto child = GetLastModifiedAgent().As<ZAXComQOVGenericGeomCreation>();
    return IsLastModifiedAgent(child) ? child : nullptr;
  }
  bool IsElementDone() const { return bool(GetFinishedChild()); }

  bool IsClosed() const {
    const auto curve = IsElementDone() ? GetFinishedChild()->GetGeom() : nullptr;
    // Squared distances are compared with the squared resolution. At least one element must have
    // been recorded before this one, whose end is then compared with the start of the first.
    return curve && !_elements.empty() &&
           curve->GetEndPosition().SquareDistanceTo(_elements.front()->GetStartPosition()) <
               ZAXZuvevuduZUTolerance::GetResolution2();
  }

  void CreateFirstPoint() {
    SetUndoably(_firstPoint, _copilot->GetOrCreatePoint());
    GetSketch()->Solve();
    _copilot->InitializeAcquisition();
  }

  // The first element shares the first point from the start, so that its dimensions reckon with what holds that.
  void Seed(ZAXComQOVGenericChainable& child, Item item) {
    _switchAgent->SetCurrentItem(item);
    child.SetStartPoint(_elements.empty() ? _firstPoint : _elements.back()->GetEndPoint());
  }

  void SeedLine() {
    Seed(*_genericLine, kLine);
    _genericLine->SetLinkElement(_elements.empty() ? nullptr : _elements.back());
  }

  void SeedTgtArc() {
    // The list is never empty here, since the tangent arc can be chosen only after an element is
    // recorded. The arc takes its direction from the derivative at the end of the last element's
    // range.
    const auto& last = _elements.back();
    _genericTgtArc->SetStartTangency(last->GetEndPosition(), last->EvalDerivative(last->GetRange().end));
    Seed(*_genericTgtArc, kTgtArc);
  }

  void Seed3PtsArc() { Seed(*_generic3PtsArc, k3PtsArc); }

  void RecordElement() {
    const auto child = GetFinishedChild();
    const auto curve = child->GetGeom();
    if (!curve) return;
    // This must precede the push: afterwards the back of the list would be the new curve, and the
    // arc would be made tangent to itself.
    if (child == _genericTgtArc) ConstrainIfEnabled(Cst::Tangent, curve, _elements.back());

    _elements.push_back(curve);
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) _dimensions.DimensionLast(_elements);
    GetSketch()->Solve();
    FollowEnd();
    // The steps handle the list and the seeding only. Going back from three elements to two makes
    // the next line start at the end of the second.
    AddToUndoStep([this] { StepBack(); }, [this, curve] { StepForward(curve); });
  }

  void StepForward(const ZAXI2DCurve_var& curve) {
    _elements.push_back(curve);
    FollowEnd();
  }

  void StepBack() {
    _elements.pop_back();
    FollowEnd();
  }

  // Every element is followed by a line, and a loop in that state runs no enter action.
  void FollowEnd() {
    _switchAgent->SetItemSensitivity(kTgtArc, !_elements.empty());
    SeedLine();
    _genericLine->Activate2();
  }

  void CloseProfile() {
    RecordElement();
    // RecordElement has just appended the closing curve, so it is the back of the list. Sharing
    // the first point joins the ends, which until then were only within the resolution of each
    // other.
    _elements.back()->SetEndPoint(_firstPoint);
  }

  Owned<ZAXSketchingAssistant> _copilot;
  Owned<ZAXComQOVGenericLine> _genericLine;
  Owned<ZAXComQOVGenericCircle3Pts> _genericTgtArc, _generic3PtsArc;
  Owned<ZAXCmdSwitchAgent> _switchAgent;
  Owned<ZAXDialogAgent> _dblClkAgent;

  ZAXI2DPoint_var _firstPoint;
  ZAXList<ZAXI2DCurve_var> _elements;
  ProfileDimensions _dimensions;
};

ZAX_COMMAND(ZAXComQOVContour)
