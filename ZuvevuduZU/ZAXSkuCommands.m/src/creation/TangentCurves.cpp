// The line tangent to two elements and the circle tangent to three.
#include "ZAXSkuCom2DServices.h"
#include "creation/ZAXSkuDraftingEltReplacer.h"
#include "foundation/Joining.h"
#include "host/geometry/Toolbox.h"
#include "host/settings.h"
#include "host/sketch/Drafting.h"

// Draws a rough curve through the picks, constrains it to the picked curves and points, and lets the solver carry it
// into place while those are held still. So the picks choose among the solutions.
class TangentCurveCommand : public ZAXComBase {
  ZAX_CLASS(TangentCurveCommand, ZAXComBase)

  void Cancel(ZAXCancelKind kind) override {
    // Going back one state leaves the sketch alone; any other cancel solves it again.
    if (!QOV_IsAStateCancelNotif(kind) && GetSketch()) GetSketch()->Solve();
  }

 protected:
  struct Pick {
    ZAXBaseUnknown_var element;
    ZAXMathPoint2D position;
  };

  explicit TangentCurveCommand(ZAXString name) : Super(std::move(name), Agent::OwnsPalette | Agent::GlobalUndo) {}

  // One state for each pick.
  void BuildPickGraph(const std::vector<ZAXString>& states, const ZAXDiaAction& create) {
    // Without a sketch no state is made, and the rest of the class may rely on having one.
    if (!GetSketch()) return;
    if (IsDraftingContext()) GetSketch()->Update();
    // An inconsistent sketch brings only a warning; the dialog is built all the same.
    if (GetSketch()->GetStatus() == ZAXSolvingStatus::Inconsistent) {
      ZAXSkuCom2DServices::Warn("ZAXCom2DCircle3Tangent", "Inconsistent");
    }
    ZAXSktEditorToolbox::EmptySO();

    ZAXDialogState* last = nullptr;
    for (const auto& name : states) {
      const Agents agents{AddPickAgent()};
      auto* state = last ? AddDialogState(name, agents) : GetInitialState(name, agents);
      // The pick of a state is stored on leaving it. Three names give two of these transitions,
      // First to Second and Second to Third, and the third pick is stored by the final one.
      // Undoing a step shortens _picks again.
      if (last) AddTransition(last, state, {}, [this] { SetUndoably(_picks, WithNextPick()); });
      last = state;
    }
    // The last pick must be stored before `create` runs, because the curve is built from the
    // complete list.
    AddTransition(last, kEnd, {}, AndAction([this] { _picks = WithNextPick(); }, create));
  }

  virtual bool IsDraftingContext() const = 0;
  virtual bool IsPickable(const ZAXBaseUnknown_var& element) const = 0;
  virtual bool NeedsFix(const ZAXBaseUnknown_var& element) const = 0;
  // Ties the rough curve to the picked elements.
  virtual void Constrain(const ZAXI2DCurve_var& curve, std::vector<Pick>& picks) = 0;

  const std::vector<Pick>& GetPicks() const { return _picks; }

  void AddIncidence(const ZAXBaseUnknown_var& first, const ZAXBaseUnknown_var& second) {
    _constraints.push_back(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, first, second));
  }

  // What a drawing's view has generated takes no constraint, so a copy takes its place in the pick.
  void AddTangency(const ZAXI2DCurve_var& curve, Pick& pick) {
    // The lambda reads pick.element anew at each call, so the second attempt bears on the copy.
    // The position goes along to tell which place on the element is meant.
    const auto create = [&] {
      return ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, curve, {pick.element, pick.position});
    };
    auto tangency = create();
    if (!tangency && IsDraftingContext() && ZAXSkuDraftingEltReplacer::Replace(GetSketch(), pick.element)) {
      _copies.push_back(pick.element);
      tangency = create();
    }
    _constraints.push_back(tangency);
  }

  // False, with the curve deleted, when there is no solution.
  bool Place(const ZAXI2DCurve_var& curve) {
    ZAXList<ZAXI2DConstraint_var> fixes;
    // The fixes go on the elements as picked, before Constrain may put a copy into a pick. They
    // hold the picked geometry still, so that the solver has to move the rough curve instead.
    for (const Pick& pick : _picks) {
      if (NeedsFix(pick.element)) fixes.push_back(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, pick.element));
    }
    Constrain(curve, _picks);
    GetSketch()->Evaluate();  // It cannot wait for an evaluation on demand: the fixes are gone by then.
    // The fixes served this one evaluation only; left in place they would freeze the user's
    // geometry.
    ZAXSkmRestrictedServices::DeleteAll(fixes);

    // The diagnostic is read while the constraints still exist, before they may be deleted below.
    // A curve that the solver has shrunk to nothing usable counts as a failure too.
    const bool placed = curve.As<ZAXI2DCstDiagnostic>()->GetDiagnostic() >= ZAXElementStatus::WellDefined &&
                        !ZAXSkuCom2DServices::IsDegeneratedGeometry(curve);
    if (!placed) {
      ZAXSkmRestrictedServices::Delete(curve);
      ZAXSkuCom2DServices::Warn(this, "NoSolution");
    } else if (!GetElements().OfType<ZAXI2DPoint>().empty()) {
      // A picked point yields an incidence instead of a tangency, and the user is told so.
      ZAXSkuCom2DServices::Warn(this, "NoTangent");
    }

    // When the user wants no relations, the constraints have only carried the curve into place,
    // and it stays there without them.
    if (!AreRelationsEnabled()) ZAXSkmRestrictedServices::DeleteAll(_constraints);
    for (const auto& copy : _copies) ZAXAssert(ZAXSkmRestrictedServices::Delete(copy), "", "Failed to delete element");
    GetSketch()->Solve(GetElements().OfType<ZAXI2DWFGeometry>());
    return placed;
  }

 private:
  ZAXDialogAgent_var AddPickAgent() {
    // The number is taken before the agent is added, so the first is Elem1SelAgt. Agents stand in
    // the order of the states, which WithNextPick relies on.
    const ZAXString name = "Elem" + std::to_string(_agents.size() + 1) + "SelAgt";
    auto* agent = _agents.emplace_back(MakeOwned<ZAXIndicatePathElement>(name, Agent::Pick)).Get();
    agent->SetElementType<ZAXI2DPoint, IDMCurve2D>();
    agent->SetFilter([this, agent] {
      const auto element = agent->GetElementValue();
      // An element that is already picked is refused, so all picks differ.
      return IsPickable(element) && !GetElements().Contains(element);
    });
    return agent;
  }

  std::vector<Pick> WithNextPick() const {
    // The count of stored picks is the index of the agent in use: with one pick stored, this reads
    // _agents[1]. That agent must hold an element and a position.
    const ZAXIndicatePathElement& agent = *_agents[_picks.size()];
    auto picks = _picks;
    picks.push_back({agent.GetElementValue(), *agent.Get2DCoord()});
    return picks;
  }

  ZAXListValZAXBaseUnknown_var GetElements() const {
    ZAXListValZAXBaseUnknown_var elements;
    for (const Pick& pick : _picks) elements.push_back(pick.element);
    return elements;
  }

  std::vector<Owned<ZAXIndicatePathElement>> _agents;
  std::vector<Pick> _picks;
  // Kept so that Place can delete them when relations are disabled.
  ZAXList<ZAXI2DConstraint_var> _constraints;
  ZAXListValZAXBaseUnknown_var _copies;
};

// Draws the line between the first two pick positions, so these decide which of several tangents
// results: two separate circles have four. Each end is held on its element, and a picked curve is
// touched there as well.
class ZAXCom2DLine2Tangent : public TangentCurveCommand {
  ZAX_CLASS(ZAXCom2DLine2Tangent, TangentCurveCommand)
  ZAX_RESOURCES(ZAXCom2DLine2Tangent)

  ZAXCom2DLine2Tangent() : Super("ZAXCom2DLine2TangentImpl") {}

  void BuildGraph() override { BuildPickGraph({"FirstElement", "SecondElement"}, Action(&Self::CreateLine)); }

 private:
  bool IsDraftingContext() const override { return !GetSketch()->IsAKindOf("PRTSketch"); }

  bool IsPickable(const ZAXBaseUnknown_var& element) const override {
    // Climbs through the fathers to the nearest sketch, so an element nested deeper still counts
    // as the sketch's own. An element with no sketch above it is refused.
    auto above = element.As<ZAXISpecObject>();
    while (above && !above.Is<ZAXISketch>()) above = above->GetFather();
    return above == GetSketch();
  }

  bool NeedsFix(const ZAXBaseUnknown_var& element) const override {
    // What is fixed already needs no second fix.
    return !ZAXSkuCom2DServices::IsFixed(GetSketch().As<ZAXI2DConstraintAnalysis>(), element);
  }

  void CreateLine() { Place(GetSketch()->CreateLine(GetPicks()[0].position, GetPicks()[1].position)); }

  void Constrain(const ZAXI2DCurve_var& line, std::vector<Pick>& picks) override {
    for (Pick& pick : picks) {
      if (!pick.element.Is<ZAXI2DPoint>()) AddTangency(line, pick);
    }
    // The incidences come after the tangencies, because AddTangency may have exchanged an element
    // for its copy, and the ends must lie on the same copy.
    AddIncidence(picks[0].element, line->GetStartPoint());
    AddIncidence(picks[1].element, line->GetEndPoint());
  }
};

ZAX_COMMAND(ZAXCom2DLine2Tangent)

class ZAXCom2DCircle3Tangent : public TangentCurveCommand {
  ZAX_CLASS(ZAXCom2DCircle3Tangent, TangentCurveCommand)
  ZAX_RESOURCES(ZAXCom2DCircle3Tangent)

  // A drawing's view starts it with an argument.
  explicit ZAXCom2DCircle3Tangent(const ZAXCommandArgument& argument)
      : Super("ZAXCom2DCircle3TangentImpl"), _draftingContext(!std::holds_alternative<std::monostate>(argument)) {}

  void BuildGraph() override {
    BuildPickGraph({"FirstElement", "SecondElement", "ThirdElement"}, Action(&Self::CreateCircle));
  }

 private:
  // Picks very close together would give a tiny starting circle. With a reference length of 1000
  // the rough radius is at least 2.
  static constexpr double kLeastRadius = 0.002 * ZAXZuvevuduZUTolerance::GetReferenceLength();

  bool IsDraftingContext() const override { return _draftingContext; }

  bool IsPickable(const ZAXBaseUnknown_var& element) const override {
    const bool isBackground =
        ZAXSktUILevelManager::QOV16_4VK_PICKING_BACKGROUND_ELT && element.Is<ZAXISktTransientGeom2D>();
    return !isBackground && ZAXSketchDataToolbox::IsOwner(element, GetSketch());
  }

  bool NeedsFix(const ZAXBaseUnknown_var& element) const override {
    // Only underdefined geometry can be moved by the solver; output parameters are left without a
    // fix.
    return element.Is<ZAXI2DWFGeometry>() && !element.Is<ZAXI2DOutParameters>() && QOV_GetUnderDefinedStatus(element);
  }

  void CreateCircle() {
    const auto& picks = GetPicks();
    const auto rough = ZAXSktGeometricToolbox::CircleFrom3Pts(picks[0].position, picks[1].position, picks[2].position);
    // Picks on one straight line have no circle through them, and the command then ends with
    // nothing drawn.
    if (!rough) return;
    const auto circle = GetSketch()->CreateCircle(rough->center, std::max(rough->radius, kLeastRadius));
    // On failure Place has deleted the circle, so nothing below may touch it.
    if (!circle || !Place(circle)) return;
    ApplyCircleGrip(circle);
    if (QOV_IsAutoDimCstPossibleOnActiveSketch()) QOV_CreateAutoDimCstOnElts(circle, nullptr, Cst::Radius);
  }

  void Constrain(const ZAXI2DCurve_var& circle, std::vector<Pick>& picks) override {
    for (Pick& pick : picks) {
      // A circle passes through a picked point and touches a picked curve.
      pick.element.Is<ZAXI2DPoint>() ? AddIncidence(circle, pick.element) : AddTangency(circle, pick);
    }
  }

  const bool _draftingContext;
};

ZAX_COMMAND(ZAXCom2DCircle3Tangent)
