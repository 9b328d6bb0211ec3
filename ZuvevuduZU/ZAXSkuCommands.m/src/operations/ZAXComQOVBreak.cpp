/*
 * Breaks a curve at a point, or gives the curves at shared points ends of their own. Points win
 * over curves: if there are points to disconnect, preselected or picked, the command ends after
 * them; otherwise a curve is taken first and the place of the break second. That place comes from
 * a tracking assistant or from a second pick, depending on a flag, and both ways meet in
 * BreakCurve as a BreakPlace. There the pieces are either tied together by constraints or
 * separated.
 */
#include "foundation/Joining.h"
#include "foundation/ZAXComQOVRelimitationBase.h"
#include "foundation/ZAXSkuIndications.h"
#include "host/assistant.h"
#include "host/frame.h"
#include "host/geometry.h"
#include "host/settings.h"
#include "operations/Picks.h"
#include "operations/SharedPoints.h"

namespace {

// Says how the point was come by, because BreakCurve must delete a point made for a break that
// then fails, but never one that the user picked.
struct BreakPlace {
  ZAXI2DPoint_var point;
  bool isNew = false;
  ZAXI2DCurve_var crossed = nullptr;  // the other curve that passes there, if that was asked for
};

// After the break the curve ends at the place and the piece runs on from there to the former end.
// For a curve that was closed, that former end is also held on the curve's start, so that the loop
// stays joined at its seam.
void Connect(const ZAXI2DCurve_var& curve, const ZAXI2DCurve_var& piece, const ZAXI2DCurve_var& crossed,
             bool wasClosed) {
  HoldOnOneSupport(curve, piece);
  if (wasClosed) HoldOn(piece->GetEndPoint(), curve->GetStartPoint());
  HoldOn(piece->GetStartPoint(), crossed);
}

// Both pieces share one point after the break. The piece gets a duplicate, and the shared point is
// kept because the curve still ends on it. If that point was in a fix-together set, the duplicate
// joins the set too.
void Separate(const ZAXI2DCurve_var& piece) {
  const auto shared = piece->GetStartPoint();
  const auto own = shared->Duplicate().As<ZAXI2DPoint>();
  piece->SetStartPoint(own, ZAXReplacedPoint::Keep);
  if (const auto set = ZAXSkmRestrictedServices::GetFixTogetherFromGeom(shared)) set->AddGeometries({own});
}

}  // namespace

// Splits a curve in two, or disconnects the curves that share a point.
class ZAXComQOVBreak : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(ZAXComQOVBreak, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(ZAXComQOVBreak)

  ZAXComQOVBreak() : Super("ZAXComQOVBreak") {}

  void BuildGraph() override {
    if (!InitSketchOperators()) return;
    MakeAgents();

    auto* initial = GetInitialState("");
    // A point always lies on its curves, so it must be offered the click before they are.
    auto* first = AddDialogState("FirstElem", {_pointsAgent, _firstAgent});
    // One of these two agents is null, according to the flag read in MakeAgents.
    auto* second = AddDialogState("SecondElem", {_assistant, _secondAgent});

    const auto hasPoints = [this] { return !_breakPoints.empty(); };
    // Stands before the unconditional transition, which would otherwise lead past points that were
    // already confirmed.
    AddTransition(initial, kEnd, hasPoints, Action(&Self::DisconnectAtPoints));
    AddTransition(initial, first);
    AddTransition(first, kEnd, hasPoints, Action(&Self::ConfirmDisconnect));
    // Comes before the transition that takes the curve: both wait for the same output, and a
    // refused curve must end the command instead of reaching the second step.
    AddTransition(first, kEnd, Condition(&Self::IsCurveRefused));
    AddTransition(first, second, IsOutputSetCondition(_firstAgent), Action(&Self::TakeCurve, &Self::UndoTakeCurve));
    if (_assistant) {
      second->SetEnterAction(Action(&Self::LockAssistant));
      AddTransition(second, second, _assistant->WhenMoving(), Action(&Self::ShowBreakPosition));
      AddTransition(second, kEnd, _assistant->WhenIndicated(), [this] { BreakCurve(PlaceOfAssistant()); });
    } else {
      AddTransition(second, kEnd, {}, [this] { BreakCurve(PlaceOfSecondPick()); });
    }
    // Fills _breakPoints, which the first transition out of the initial state looks at; the lambda
    // reads the member when it is run, so filling it after the graph is built is early enough.
    ReadPreselectedPoints();
  }

 private:
  void MakeAgents() {
    _firstAgent = MakeAgent<ZAXIndicatePathElement>({.suffix = "DialogAgent1", .behavior = Agent::Pick});
    _firstAgent->SetElementType<IDMCurve2D>();
    _firstAgent->SetFilter([this] { return IsRelimitable(_firstAgent->GetElementValue()); });
    AddCSOClient(_firstAgent);

    _pointsAgent = MakeAgent<ZAXPathElementAgent>({.suffix = "_PointsSet", .behavior = Agent::Pick | Agent::MultiPick});
    _pointsAgent->SetElementType<ZAXI2DPoint>();
    // The filter also stores its result: the points that pass are left in _breakPoints for the
    // transitions.
    _pointsAgent->SetFilter([this] { return CollectBreakPoints(_pointsAgent->GetListOfValues()); });

    if (ZAXSkuFLAGS::SKT_NEW_BREAK_COMMAND) {
      _assistant = MakePaletteAgent<ZAXSketchingAssistant>({"_Pt_Agent", "Break_Point", Agent::TrackingPoint});
    } else {
      _secondAgent = MakeAgent<ZAXIndicatePathElement>(
          {.suffix = "DialogAgent2", .behavior = Agent::Pointer | Agent::Prehighlights});
      _secondAgent->SetElementType<ZAXI2DPoint, IDMCurve2D>();
      _secondAgent->SetFilter([this] { return _sketch->Contains(_secondAgent->GetElementValue()); });
    }
  }

  bool IsUndoAtCancelNecessary() const override { return false; }
  void CancelCleanup(ZAXCancelKind) override { _manipulator = nullptr; }

  // Serves preselection and picking alike. Points that are not shared are dropped, and false means
  // that none was left.
  bool CollectBreakPoints(const ZAXPathList& paths) {
    _breakPoints = LeavesOf<ZAXI2DPoint>(paths);
    std::erase_if(_breakPoints, std::not_fn(IsSharedPoint));
    return !_breakPoints.empty();
  }

  void ReadPreselectedPoints() {
    if (!CollectBreakPoints(CurrentSelection().GetElements())) return;
    ZAXSktEditorToolbox::RemoveElemsFromSO(_breakPoints);
    // After a yes the points stay, and the command goes straight to disconnecting. After a no they
    // are cleared, so that it goes on as if nothing had been selected.
    if (AsksToDisconnect()) return;
    _breakPoints.clear();
    ZAXSktEditorToolbox::EmptySO();
  }

  bool AsksToDisconnect() const {
    return ShowWarning({"Explode", _breakPoints.size() == 1 ? "Explode1" : "Explode"}, Box::Question);
  }

  void ConfirmDisconnect() const {
    // The command ends after this question whatever the answer; a no just leaves the points as
    // they are.
    if (AsksToDisconnect()) DisconnectAtPoints();
  }

  void DisconnectAtPoints() const {
    for (const auto& point : _breakPoints) Disconnect(point);
  }

  bool IsCurveRefused() {
    const auto curve = _firstAgent->GetElementValue();
    return _firstAgent->IsOutputSet() && !MayRelimit(curve, Curve::Only, true);
  }

  void TakeCurve() {
    _curve = _firstAgent->GetElementValue<ZAXI2DCurve>();
    // Kept for the second pick, where it decides which of several crossings is meant.
    _firstPick = PickPositionOf(*_firstAgent);
  }

  void UndoTakeCurve() { _manipulator = nullptr; }

  void LockAssistant() {
    _assistant->InitializeAcquisition();
    // Ties the tracked point to the curve, so that the projected position used for the preview and
    // the break lies on it.
    _assistant->AddLockCst(ZAXSktConstraint::OnCurve(_curve));
  }

  void ShowBreakPosition() {
    // Made at the first move, and dropped when the pick is undone or the command is cancelled.
    if (!_manipulator) _manipulator = MakeManipulator<ZAXSkuBreakCmdManip>(this);
    // The new piece will run between the two.
    _manipulator->SetPoints(_curve->GetEndPosition(), *_assistant->GetProjectedPos());
  }

  BreakPlace NewPlace(ZAXMathPoint2D position, const ZAXI2DCurve_var& crossed = nullptr) const {
    return {_sketch->CreatePoint(position), true, crossed};
  }

  BreakPlace PlaceOfAssistant() const {
    const ZAXMathPoint2D position = *_assistant->GetProjectedPos();
    const auto parents = _assistant->GetModel()->GetCstParents();  // The first is the curve itself.
    const auto other = parents.Size() > 1 ? parents.At(2).As<ZAXI2DCurve>() : nullptr;
    // A curve that runs along the broken one, an axis under a line say, passes everywhere and crosses nowhere.
    const auto meetings =
        other ? _sketch->Intersect(_curve, other, ZAXCurveExtent::Support) : std::vector<ZAXCurveIntersection>();
    // One overlap among the meetings is enough to rule the other curve out; the break then gets no
    // constraint to it.
    const bool runsAlong = std::ranges::count(meetings, ZAXIntersectionKind::OverlapStart, &ZAXCurveIntersection::kind);
    const bool crosses = !runsAlong && ZAXSktGeometricToolbox::IsPointOnCurve(other, position);
    return NewPlace(position, crosses ? other : nullptr);
  }

  BreakPlace PlaceOfSecondPick() const {
    // A picked point is used as it stands, with isNew left false.
    if (const auto point = _secondAgent->GetElementValue<ZAXI2DPoint>()) return {point};
    const auto other = _secondAgent->GetElementValue<ZAXI2DCurve>();
    // A curve that stops short of the picked one breaks it where it would meet it.
    const auto crossings = _sketch->Intersect(_curve, other == _curve ? nullptr : other, ZAXCurveExtent::Support);
    if (crossings.empty()) return NewPlace(*_secondAgent->Get2DCoord());
    const double picked = _curve->GetParameter(_firstPick);
    // Round a whole closed curve, the way past its seam may be the shorter.
    const double period = _curve->IsClosed() ? _curve->GetPeriod().value_or(0) : 0;
    // Takes the shorter way round: with a period of 6.28, a pick at 0.2 and a crossing at 6.1, the
    // plain gap is 5.9 but the way past the seam is 0.38, so this crossing beats one at 1.0. The
    // remainder covers parameters more than a period apart. A period of 0 stands for no wrapping
    // and keeps fmod from dividing by zero.
    const auto gap = [&](const auto& at) {
      const double along = std::abs(at.onFirst - picked);
      return period > 0 ? std::min(std::fmod(along, period), period - std::fmod(along, period)) : along;
    };
    const double nearest = std::ranges::min(crossings, {}, gap).onFirst;
    const ZAXMathPoint2D position = _curve->EvalPoint(nearest);
    // Where the other curve ends at the crossing, its end point becomes the break point, and no
    // further hold on that curve is asked for.
    const auto end = EndAt(other, position);
    return end ? BreakPlace{end} : NewPlace(position, other);
  }

  void BreakCurve(const BreakPlace& place) const {
    // Asked before the break, after which the curve may be closed no longer.
    const bool wasClosed = _curve->IsClosed();
    const auto curve = MakeRelimitable(_curve);
    const auto piece = ZAXSkmRelimitation::Break(curve, place.point);
    // Takes back what was prepared: the point if it was made for this break, and the curve if
    // MakeRelimitable had made a copy.
    if (!piece) {
      if (place.isNew) ZAXSkmRestrictedServices::Delete(place.point);
      return DropIfCopy(curve, _curve);
    }
    QOV_RerouteExtremityTangencyCst(curve, piece, nullptr);
    ApplyCircleGrip(piece);
    AreRelationsEnabled() ? Connect(curve, piece, place.crossed, wasClosed) : Separate(piece);
    if (!_assistant) return;
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemInSO(piece);
  }

  Owned<ZAXIndicatePathElement> _firstAgent;
  Owned<ZAXPathElementAgent> _pointsAgent;
  // One of these two takes the place of the break.
  Owned<ZAXSketchingAssistant> _assistant;
  Owned<ZAXIndicatePathElement> _secondAgent;
  Owned<ZAXSkuBreakCmdManip> _manipulator;
  ZAXList<ZAXI2DPoint_var> _breakPoints;
  ZAXI2DCurve_var _curve;
  ZAXMathPoint2D _firstPick;
};

ZAX_COMMAND(ZAXComQOVBreak)
