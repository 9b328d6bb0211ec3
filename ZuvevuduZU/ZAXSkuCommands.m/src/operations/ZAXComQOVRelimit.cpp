/*
 * Cuts or extends curves to a limit, with a preview that really changes the sketch and has to be
 * taken back. PlanTrim works out where the operands meet and which ends move, without touching the
 * model; Preview shows such a plan and CarryOut makes it final. The command takes the first
 * element, then replans on each move of the pointer over the second, and withdraws the old preview
 * before it makes a new plan. Several preselected curves take a separate path through the graph: a
 * limit is picked, then a location, and each curve is trimmed in turn.
 */
#include "foundation/ZAXComQOVRelimitationBase.h"
#include "host/frame.h"
#include "host/frame/Remembered.h"
#include "host/geometry.h"
#include "host/geometry/UseEdgeArcs.h"
#include "host/settings.h"
#include "operations/Picks.h"
#include "operations/TrimBySide.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// One of the two elements of a trim.
struct Operand {
  // Element, pick and permission to relimit are filled in by the command; the moved end and the
  // growth are results of PlanTrim.
  ZAXI2DWFGeometry_var element;  // null for none
  ZAXMathPoint2D pick;           // on the side that stays
  bool relimits = false;
  ZAXCurveEnd moved = ZAXCurveEnd::None;
  bool grows = false;  // a spline, by one more control point

  ZAXI2DCurve_var GetCurve() const { return element.As<ZAXI2DCurve>(); }
  // Where it cuts the other element when it is no curve.
  ZAXMathPoint2D GetPosition() const {
    return element.Is<ZAXI2DPoint>() ? element.As<ZAXI2DPoint>()->GetPosition() : pick;
  }
  // Only for an operand that is a curve, since the parameter is asked of it.
  ZAXPickedCurve Picked() const { return {GetCurve(), GetCurve()->GetParameter(pick), relimits}; }
};

struct Plan {
  std::array<Operand, 2> operands;
  ZAXMathPoint2D position;
};

// Two curves meet at a crossing; a single one ends at the foot of the other operand.
std::optional<Plan> PlanTrim(Operand first, Operand second) {
  if (!first.relimits && !second.relimits) return std::nullopt;
  // Puts a curve in front. If the first operand is none, the second must be one, as it is then the
  // one to be relimited. CarryOut relies on this order when it looks for a point only in the
  // second place.
  const bool swapped = !first.GetCurve();
  if (swapped) std::swap(first, second);
  const auto found = ZAXSkmRelimitation::FindRelimitation(
      first.Picked(), second.GetCurve()
                          ? second.Picked()
                          : ZAXPickedCurve{nullptr, first.GetCurve()->GetParameter(second.GetPosition())});
  if (!found) return std::nullopt;
  Plan plan{{first, second}, found->position};
  for (const int i : {0, 1}) {
    Operand& operand = plan.operands[i];
    if (operand.relimits) operand.moved = found->movedEnds[i];
    operand.grows = found->grows[i];
    const auto stays = GetCurveEnd(operand.GetCurve(), Opposite(operand.moved));
    // The new end must not fall on the end that stays, or nothing would be left of the curve. A
    // line from (0,0) to (10,0) whose right end would move to (0,0) gets no plan.
    if (stays && Distance(stays->GetPosition(), plan.position) <= kResolution) return std::nullopt;
  }
  return plan;
}

// One cut does not open a whole closed curve.
bool IsCut(const Operand& operand) {
  // A closed curve counts as cut only if it has a start point, and so an end that can be moved.
  return operand.relimits && (!operand.GetCurve()->IsClosed() || operand.GetCurve()->GetStartPoint());
}

ZAXI2DPoint_var CreateNewEnd(const Plan& plan, ZAXISketch& sketch) {
  // If either curve grows, the shared point has to be a control point, because Grow inserts it
  // into the spline as one.
  if (std::ranges::any_of(plan.operands, &Operand::grows)) return sketch.CreateControlPoint(plan.position);
  return sketch.CreatePoint(plan.position);
}

void Grow(const ZAXI2DCurve_var& curve, ZAXCurveEnd end, const ZAXI2DPoint_var& point) {
  const auto spline = curve.As<ZAXI2DSplineCurve>();
  // Index 0 puts the point before the first control point, the size puts it after the last: a
  // spline with 4 of them grows at 0 or at 4.
  spline->InsertControlPoint(end == ZAXCurveEnd::Start ? 0 : spline->GetControlPoints().Size(),
                             point.As<ZAXI2DCstPoint>());
}

// Has the curves of the sketch end where a plan says, until it is withdrawn.
class Preview {
 public:
  bool IsShown() const { return !_point.IsNull(); }

  void Show(const Plan& plan, const ZAXISketch_var& sketch) {
    _point = CreateNewEnd(plan, *sketch);
    _point->SetPickable(false);
    for (const Operand& operand : plan.operands) {
      if (!IsCut(operand)) continue;
      const auto curve = MakeRelimitable(operand.GetCurve());
      if (curve != operand.element) curve->SetPickable(false);
      if (operand.grows) {
        Grow(curve, operand.moved, _point);
      } else {
        // The former end is read before it is replaced, and Keep leaves it in the sketch, so that
        // Withdraw can put it back.
        _moves.push_back({operand.GetCurve(), curve, operand.moved, GetCurveEnd(curve, operand.moved)});
        SetCurveEnd(curve, operand.moved, _point, ZAXReplacedPoint::Keep);
      }
    }
  }

  void Withdraw() {
    // Curves return to their former ends before the point is deleted, as until then they end on
    // it. Emptying the list as it is read keeps a second call from moving them again.
    for (const Move& move : std::exchange(_moves, {})) {
      SetCurveEnd(move.curve, move.end, move.former, ZAXReplacedPoint::Keep);
      DropIfCopy(move.curve, move.picked);
    }
    // That also takes it out of a spline which has grown by it.
    ZAXSkmRestrictedServices::Delete(std::exchange(_point, nullptr));
  }

 private:
  struct Move {
    ZAXI2DCurve_var picked;
    ZAXI2DCurve_var curve;
    ZAXCurveEnd end;
    ZAXI2DPoint_var former;
  };

  ZAXI2DPoint_var _point;
  std::vector<Move> _moves;
};

void CarryOut(const Plan& plan, const ZAXISketch_var& sketch, bool constrain) {
  // Leaves before a point is created, so that a plan without a cut adds nothing to the sketch.
  if (std::ranges::none_of(plan.operands, IsCut)) return;
  const Operand& other = plan.operands[1];
  // A picked point that already lies at the meeting place becomes the new end itself, which ties
  // the curve to it without a second point on top.
  const bool isOnPoint = other.element.Is<ZAXI2DPoint>() && Distance(other.GetPosition(), plan.position) <= kResolution;
  const auto point = isOnPoint ? other.element.As<ZAXI2DPoint>() : CreateNewEnd(plan, *sketch);

  std::vector<std::pair<ZAXI2DPoint_var, ZAXI2DCurve_var>> formerEnds;
  for (const Operand& operand : plan.operands) {
    if (!IsCut(operand)) continue;
    const auto curve = MakeRelimitable(operand.GetCurve());
    if (operand.grows) {
      Grow(curve, operand.moved, point);
      continue;
    }
    const auto former = MoveEnd(curve, operand.moved, point);
    // Former ends of arcs are not collected, so they are not held on the arc below.
    if (!curve.Is<ZAXI2DArc>()) formerEnds.emplace_back(former, curve);
  }
  if (!constrain) return;
  // A curve that keeps its ends, asked to or not, holds the new end where it meets it.
  for (const Operand& operand : plan.operands) {
    if (!IsCut(operand)) HoldOn(point, operand.GetCurve());
  }
  // What is still built on a former end must go on seeing the curve pass through it.
  for (const auto& [former, curve] : formerEnds) {
    if (!former.IsNull() && !former->GetDependants().empty()) HoldOn(former, curve);
  }
}

}  // namespace

// Cuts or extends a curve to a second element, or two curves to each other; each keeps the side on which it was picked.
// Several selected curves are cut at one limit instead.
class ZAXComQOVRelimit : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(ZAXComQOVRelimit, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(ZAXComQOVRelimit)

  ZAXComQOVRelimit() : Super("ZAXComQOVRelimit") {}

  void BuildGraph() override {
    if (!InitSketchOperators()) return;
    MakeAgents();

    auto* initial = GetInitialState("");
    auto* first = AddDialogState("FirstElem", {_firstAgent, _switchAgent});
    auto* second = AddDialogState("SecondElem", {_elementAgent, _switchAgent});
    auto* limit = AddDialogState("TrimElemForMSel", {_limitAgent, _switchAgent});
    auto* location = AddDialogState("LocationForMsel", {_elementAgent});

    // The transition for several selected curves comes before the unconditional one to the first
    // element, which would otherwise be open to them as well.
    AddTransition(initial, limit, [this] { return !_selectedCurves.empty(); });
    AddTransition(limit, location, IsLastModifiedAgentCondition(_limitAgent));
    AddTransition(location, kEnd, Condition(&Self::IsLastNotificationActivate), Action(&Self::TrimSelectedCurves));
    AddTransition(initial, first);
    AddTransition(first, second, IsOutputSetCondition(_firstAgent),
                  Action(&Self::TakeFirstElement, &Self::UndoFirstElement, &Self::RedoFirstElement));
    AddTransition(second, kEnd, Condition(&Self::IsLastNotificationActivate), Action(&Self::CommitRelimitation));
    AddTransition(second, second, IsLastModifiedAgentCondition(_elementAgent), Action(&Self::PreviewRelimitation));
    // Comes last, because it sets values on the agents and fills the list of curves on which the
    // finished graph depends.
    ReadPreselection();
  }

 private:
  // Numbered from 1 in the order of the switch's items.
  enum Item { kTrimAll = 1, kTrimFirst = 2 };

  void MakeAgents() {
    _firstAgent = MakeAgent<ZAXIndicatePathElement>({.suffix = "_FirstAgent", .behavior = Agent::Pick});
    _firstAgent->SetElementType<ZAXI2DPoint, IDMCurve2D>();
    _firstAgent->SetFilter([this] { return IsAcceptableFirstElement(_firstAgent->GetElementValue()); });

    _limitAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_TrimElemAgent", .behavior = Agent::Pick});
    _limitAgent->SetElementType<IDMCurve2D>();

    constexpr auto kFollows = Agent::Pointer | Agent::ReportsMoves | Agent::Prehighlights | Agent::Repeats;
    _elementAgent = MakeAgent<ZAXIndicatePathElement>({.suffix = "_PointIndic", .behavior = kFollows});
    _elementAgent->SetElementType<IDMPoint2D, IDMCurve2D>();
    _elementAgent->SetMode(ZAXIndicatePathElement::Mode::ElementOrPosition);
    _elementAgent->SetFilter(Filter(&Self::IsAcceptableSecondElement));

    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Repeats},
                                                       std::vector<ZAXString>{"Trim_All", "Trim_El1"});
    _switchAgent->SetCurrentItem(_lastItem);
  }

  void ReadPreselection() {
    auto elements = CurrentSelection().GetLeaves<ZAXI2DWFGeometry>();
    std::erase_if(elements, [](const auto& element) { return !IsAcceptableFirstElement(element); });
    const auto curves = elements.OfType<ZAXI2DCurve>();
    const auto points = elements.OfType<ZAXI2DPoint>();
    // Two or more curves are trimmed as a group, and any points among the selection are ignored.
    // The switch is then fixed to the first item's curve alone, and its former item is saved for
    // TrimSelectedCurves to restore. A single curve goes before points; without a curve, the last
    // point becomes the first element.
    if (curves.size() > 1) {
      _selectedCurves = curves;
      _savedItem = _switchAgent->GetCurrentItem();
      _lastItem = kTrimFirst;
      _switchAgent->SetCurrentItem(kTrimFirst);
      _switchAgent->SetItemSensitivity(kTrimAll, false);
    } else if (curves.empty() && points.empty()) {
      ZAXSktEditorToolbox::EmptySO();
    } else {
      _firstAgent->SetValue(
          ZAXSktEditorToolbox::BuildPath(curves.empty() ? ZAXBaseUnknown_var(points.back()) : curves[0]));
      _firstAgent->SetValuation();
    }
  }

  static bool IsAcceptableFirstElement(const ZAXBaseUnknown_var& element) {
    return ZAXSktEditorToolbox::IsInActiveSketch(element) && ZAXSkmUseEdgeArcs::IsAnAuthorizedRelimitingCurve(element);
  }

  bool IsAcceptableSecondElement() const {
    const auto element = _elementAgent->GetElementValue();
    const auto arc = _first.element.As<ZAXI2DArc>();
    // An arc is not trimmed by the curve that supports it, on which it lies along its whole
    // length.
    return _first.element && _sketch->Contains(element) && !(arc && arc->GetSupportCurve() == element);
  }

  void TakeFirstElement() {
    _first = {_firstAgent->GetElementValue<ZAXI2DWFGeometry>()};
    if (const auto curve = _first.GetCurve()) {
      _first.pick = PickPositionOf(*_firstAgent);
      _first.relimits = IsRelimitable(curve) && MayRelimit(curve);
      // Recorded before a preview exists, because a preview replaces an end of the curve by its
      // own point.
      _firstEnds = {curve->GetStartPoint(), curve->GetEndPoint()};
    }
    // A new first element lets the question about the second be put afresh.
    _asked = nullptr;
    _firstAgent->InitializeAcquisition();
  }

  // The preview goes and comes back with the model.
  void UndoFirstElement() { _undonePreview = std::exchange(_preview, {}); }

  void RedoFirstElement() {
    _preview = _undonePreview;
    ZAXSktEditorToolbox::EmptySO();
  }

  // What the pointer asks for. The questions about the second element are put once, when `asks` first allows it.
  std::optional<Plan> PlanAtPointer(bool asks) {
    Operand second{_elementAgent->GetElementValue<ZAXI2DWFGeometry>(), *_elementAgent->Get2DCoord()};
    // The first element itself and control points serve only as a position, as if the pointer were
    // over empty space.
    if (second.element == _first.element || second.element.Is<ZAXI2DCstPoint>()) second.element = nullptr;
    // An end of the first curve is no limit for that curve.
    if (second.element && _first.GetCurve() && _firstEnds.Contains(second.element)) return std::nullopt;

    second.relimits = _switchAgent->GetCurrentItem() == kTrimAll && IsRelimitable(second.element);
    const auto plan = PlanTrim(_first, second);
    if (!plan || !second.relimits) return plan;
    // Asks only when the element differs from the last one asked about, and only after a plan has
    // been found for it. Ten moves over one curve thus lead to one question, and the commit reuses
    // the answer.
    if (asks && std::exchange(_asked, second.element) != second.element) _isRefused = !MayRelimit(second.element);
    if (second.element != _asked || !_isRefused) return plan;
    // A refused second curve still serves as a limit: the plan is made again with only the first
    // curve changing.
    second.relimits = false;
    return PlanTrim(_first, second);
  }

  void PreviewRelimitation() {
    // The plan must be made from the curves as they really are, not from ends that the last
    // preview has moved.
    _preview.Withdraw();
    if (const auto plan = PlanAtPointer(ZAXSkuFLAGS::CHECK_DRAGTRIM_MIDPOINT)) _preview.Show(*plan, _sketch);
    _elementAgent->InitializeAcquisition();
  }

  void CommitRelimitation() {
    _preview.Withdraw();
    // By now the question must be put, even if the preview has left it open.
    if (const auto plan = PlanAtPointer(true)) CarryOut(*plan, _sketch, AreRelationsEnabled());
  }

  void TrimSelectedCurves() {
    const auto limit = _limitAgent->GetElementValue<IDMCurve2D>();
    for (const auto& curve : _selectedCurves) {
      TrimCurveBySide(curve, limit, *_elementAgent->Get2DCoord(), AreRelationsEnabled());
    }
    // The switch gets its former item back before CancelCleanup stores the current one for the
    // next run.
    _switchAgent->SetItemSensitivity(kTrimAll, true);
    _switchAgent->SetCurrentItem(_savedItem);
  }

  // A preview that is still shown has changed the sketch, so cancelling then needs an undo.
  bool IsUndoAtCancelNecessary() const override { return _preview.IsShown(); }

  void CancelCleanup(ZAXCancelKind) override {
    ZAXSktEditorToolbox::EmptySO();
    _lastItem = _switchAgent->GetCurrentItem();
  }

  static inline ZAXRemembered<int> _lastItem{kTrimAll};

  Owned<ZAXIndicatePathElement> _firstAgent;
  Owned<ZAXPathElementAgent> _limitAgent;
  Operand _first;
  ZAXListValZAXBaseUnknown_var _firstEnds;  // as they are without a preview
  ZAXI2DWFGeometry_var _asked;              // the second element that the user was last asked about
  bool _isRefused = false;
  // The second holds the preview of an undone first element until a redo brings it back.
  Preview _preview, _undonePreview;
  ZAXList<ZAXI2DCurve_var> _selectedCurves;  // none, or two and more
  int _savedItem = kTrimAll;
};

ZAX_COMMAND(ZAXComQOVRelimit)
