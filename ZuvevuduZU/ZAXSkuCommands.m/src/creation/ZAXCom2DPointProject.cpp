/*
 * Projects the picked points onto a target curve in one of two modes. The mode is held in
 * _projectionMode, which outlives a single run and decides which state follows the picking of the
 * points. Orthogonal mode asks for the target at once, while the other mode first fixes a
 * direction by a click or a typed angle and keeps it as the construction line _directionCurve.
 * Both paths end in ProjectPoints, which treats the points one by one, gathers the results in
 * _createdPoints and warns when a point got none.
 */
#include "ZAXSkuCom2DServices.h"
#include "creation/DerivedPointsCommand.h"
#include "creation/Normals.h"
#include "foundation/AssistantElements.h"
#include "host/frame/Remembered.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
// Of the line that shows a typed direction, until the projection takes its end to the curve.
constexpr double kDirectionLength = 10;

// Where the line's support meets the target's, nearest to `from` but not at it. None if they lie on one another.
std::optional<ZAXMathPoint2D> NearestIntersection(const ZAXI2DLine_var& line, const ZAXI2DCurve_var& target,
                                                  ZAXMathPoint2D from) {
  std::optional<ZAXMathPoint2D> nearest;
  for (const ZAXCurveIntersection& meeting : line->GetSketch()->Intersect(line, target, ZAXCurveExtent::Support)) {
    // Any other kind means that the two supports overlap, so there is no single arrival point and
    // the whole search gives up.
    if (meeting.kind != ZAXIntersectionKind::Point) return std::nullopt;
    const double distance = Distance(meeting.point, from);
    // Meetings at distances 0, 4 and 3 from the source give the one at 3. The one at 0 is the
    // source itself, already on the target, and would give a line without length.
    if (distance > kResolution && (!nearest || distance < Distance(*nearest, from))) nearest = meeting.point;
  }
  return nearest;
}

}  // namespace

// Projects points onto a curve, along its normals or along one direction.
class ZAXCom2DPointProject : public DerivedPointsCommand {
  ZAX_CLASS(ZAXCom2DPointProject, DerivedPointsCommand)
  ZAX_RESOURCES(ZAXCom2DPointProject)

  ZAXCom2DPointProject() : Super("2DPointIntersect") {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    CreateAgents();
    auto* element = GetInitialState("Element", {_pointsAgent, _switchAgent});
    auto* orthogonal = AddDialogState("ProjectOrtho", {_switchAgent, _targetAgent});
    auto* direction = AddDialogState("ProjectAlongDir", {_switchAgent, _directionAgent, _angleAgent});
    auto* alongDirection = AddDialogState("ProjectOntoCurve", {_switchAgent, _targetAgent});
    // The preview line starts at the first picked point, which is not known before this state is
    // entered.
    direction->SetEnterAction([this] { _directionLine->SetStartPoint(GetDirectionStart()); });

    const auto switched = IsOutputSetCondition(_switchAgent);
    const auto isOrthogonal = [] { return _projectionMode == kOrthogonal; };
    const auto picked = IsOutputSetCondition(_pointsAgent);
    const auto targetPicked = IsOutputSetCondition(_targetAgent);

    AddTransition(element, element, switched, Action(&Self::SwitchChanged));
    AddTransition(element, orthogonal, AndCondition(picked, isOrthogonal));
    // In orthogonal mode this condition holds as well, so the transition above has to be added
    // before it.
    AddTransition(element, direction, picked);
    AddTransition(orthogonal, direction, AndCondition(switched, Condition(&Self::IsOtherModeChosen)),
                  Action(&Self::SwitchChanged));
    AddTransition(orthogonal, kEnd, targetPicked, Action(&Self::ProjectPoints));
    AddTransition(direction, orthogonal, AndCondition(switched, Condition(&Self::IsOtherModeChosen)),
                  Action(&Self::SwitchChanged));
    AddTransition(direction, direction, _directionAgent->WhenMoving(), Action(&Self::TrackDirection));
    AddTransition(direction, alongDirection, IsOutputSetCondition(_directionAgent), Action(&Self::DefineByClick));
    AddTransition(direction, alongDirection, IsOutputSetCondition(_angleAgent), Action(&Self::DefineByAngle));
    // A change of mode here does not leave the state, because both modes need the same target.
    // ProjectPoints reads the mode when the target is picked.
    AddTransition(alongDirection, alongDirection, switched, Action(&Self::SwitchChanged));
    AddTransition(alongDirection, kEnd, targetPicked, Action(&Self::ProjectPoints));
  }

  void Cancel(ZAXCancelKind kind) override {
    // Without created points the direction line serves nothing and goes. Once points exist it may
    // carry the projection of the first one, so it stays.
    if (_createdPoints.empty()) DeleteDirection();
    if (!QOV_IsAStateCancelNotif(kind) && GetSketch()) GetSketch()->Solve(_createdPoints);
  }

 private:
  // The items of the switch.
  enum Mode { kOrthogonal = 1, kAlongDirection = 2 };

  void CreateAgents() {
    _pointsAgent = MakeSetAgent("_PointsSet", [this](const ZAXBaseUnknown_var& point) {
      return IsOwn(point) && point != GetSketch()->GetAxisSystem()->GetOrigin();
    });
    _pointsAgent->SetElementType<IDMPoint2D>();
    // A point of the sketch is no target, so that a click on one takes the curve that it lies on.
    _targetAgent = MakeAgent<ZAXIndicatePathElement>({.suffix = "_ProjElement", .behavior = Agent::Pick});
    AcceptCurvesAndSolids(*_targetAgent);

    // The order of the items must match the values of Mode, which count from 1.
    _switchAgent = MakePaletteAgent<ZAXCmdSwitchAgent>({"SwitchBarAgt", "SwitchBar", Agent::Repeats},
                                                       std::vector<ZAXString>{"Orthogonal", "AlongDirection"});
    _switchAgent->SetCurrentItem(_projectionMode);
    _directionAgent = MakePaletteAgent<ZAXSketchingAssistant>(
        {"_PtProjDirCopilot", "ProjDirCplt", Agent::TrackingPoint | Agent::NoUndoStep}, _directionLine);
    // A pointer on the start point gives a vector of no length, from which no direction can be
    // taken.
    _directionAgent->SetFilter([this] { return GetPointedDirection().Norm() > kResolution; });
    _angleAgent = MakePaletteAgent<ZAX2DDimension>({"_AngleProj_agt", "ProjAngle", Agent::Option}, ZAXQuantity::Angle);
  }

  ZAXList<ZAXI2DPoint_var> CollectPoints() const { return LeavesOf<ZAXI2DPoint>(_pointsAgent->GetListOfValues()); }
  ZAXI2DPoint_var GetFirstPoint() const { return _pointsAgent->GetElementValue<ZAXI2DPoint>(); }
  ZAXMathPoint2D GetDirectionStart() const { return GetFirstPoint()->GetPosition(); }
  ZAXMathVector2D GetPointedDirection() const { return *_directionAgent->GetProjectedPos() - GetDirectionStart(); }

  bool IsOtherModeChosen() const { return _switchAgent->GetCurrentItem() != _projectionMode; }

  void SwitchChanged() {
    _switchAgent->InitializeAcquisition();
    // Picking the current item again must not leave an undo step that changes nothing.
    if (!IsOtherModeChosen()) return;
    const auto chosen = static_cast<Mode>(_switchAgent->GetCurrentItem());
    // The former mode is copied before SetMode overwrites it, so undo can bring it back.
    AddToUndoStep([this, former = *_projectionMode] { SetMode(former); }, [this, chosen] { SetMode(chosen); });
    SetMode(chosen);
  }

  // Writes the mode and the switch together, so that after an undo or redo IsOtherModeChosen()
  // finds them equal.
  void SetMode(Mode mode) {
    _projectionMode = mode;
    _switchAgent->SetCurrentItem(mode);
  }

  // The agent works in degrees and the vector's angle is in radians: a pointer straight above the
  // start shows as 90.
  void TrackDirection() { _angleAgent->SetValue(NormalizeAngle(GetPointedDirection().Angle()) * ZAXRadianToDegree); }

  // The end of the line is about to move, so only what was detected on the line itself is kept.
  void DefineByClick() {
    CreateDirection(GetPointedDirection());
    _directionLine->SetModelLineEntity(_directionCurve);
    _directionAgent->CreateModelConstraint();
    GetSketch()->Solve();
  }

  void DefineByAngle() {
    // The way back from degrees to radians. A typed 90 gives a span of length 10 straight up; the
    // length is provisional and only the direction counts.
    CreateDirection(Polar(kDirectionLength, _angleAgent->GetValue() * ZAXDegreeToRadian));
    // The typed angle becomes a constraint against the horizontal axis. A direction given by click
    // takes what the assistant detected instead.
    if (AreRelationsEnabled()) {
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Angle, _directionCurve,
                                                GetSketch()->GetAxisSystem()->GetHDirection());
    }
    GetSketch()->Solve();
  }

  void CreateDirection(ZAXMathVector2D span) {
    const auto end = GetSketch()->CreatePoint(GetDirectionStart() + span);
    // The line starts on the user's own first point, not on a copy, which is why DeleteDirection
    // has to detach it before deleting.
    SetUndoably(_directionCurve, GetSketch()->CreateLineBetween(GetFirstPoint(), end));
    _directionCurve->SetEltType(EltType::Construction);
  }

  // The line lets go of its start first: a construction point of the user's would be deleted with it.
  void DeleteDirection() {
    if (_directionCurve.IsNull()) return;
    _directionCurve->SetStartPoint(nullptr, ZAXReplacedPoint::Keep);
    ZAXSkmRestrictedServices::Delete(_directionCurve);
  }

  void ProjectPoints() {
    const auto picked = _targetAgent->GetElementValue<IDMCurve2D>();
    const auto target = picked ? BringIntoSketch(picked) : nullptr;
    // A direction may be left over if the user defined one and then switched to orthogonal in the
    // last state.
    if (_projectionMode == kOrthogonal) DeleteDirection();
    if (!target || (_projectionMode == kAlongDirection && _directionCurve.IsNull())) return;

    const auto points = CollectPoints();
    for (const auto& point : points) {
      _projectionMode == kOrthogonal ? ProjectOrthogonally(point, target) : ProjectAlongDirection(point, target);
    }
    // The update comes after the loop, once for all the points and constraints.
    GetSketch()->Update();
    SelectAlone(_createdPoints);

    // Each point that gets no projection leaves the count short. With three sources, two results
    // give the partial warning and none gives the warning of the current mode.
    if (_createdPoints.size() == points.size()) return;
    const char* none = _projectionMode == kOrthogonal ? "NotProjPoint" : "NotProjPointAlongDir";
    ZAXSkuCom2DServices::Warn(this, {"PointProjection", _createdPoints.empty() ? none : "PartialProjPoint"});
  }

  void ProjectOrthogonally(const ZAXI2DPoint_var& source, const ZAXI2DCurve_var& target) {
    const auto normal = NormalThrough(target, source->GetPosition());
    // A source that already lies on the target would coincide with its projection. It is skipped
    // and so counts as not projected.
    if (!normal || Distance(normal->origin, source->GetPosition()) <= kResolution) return;
    const auto foot = _createdPoints.emplace_back(CreatePoint(normal->origin));
    // The line to the foot exists to carry the constraints; without them the bare point is the
    // whole result.
    if (!AreRelationsEnabled()) return;

    const auto line = GetSketch()->CreateLineBetween(source, foot);
    line->SetEltType(EltType::Construction);
    const auto incidence = ConstrainIfEnabled(Cst::Coincident, target, foot);
    // Targets that do not take a perpendicular constraint are held through a hidden tangent
    // instead, and the steps below are left out.
    if (!TakesNormalConstraint(target)) return ConstrainThroughHiddenTangent(line, target, foot, incidence);
    const auto normality = ConstrainIfEnabled(Cst::Perpendicular, target, line);
    // On a curved target the coincidence and the perpendicularity are marked as belonging together
    // with the line; a straight target does without this.
    if (!target.Is<IDMLine2D>()) ZAXSkmRestrictedServices::SetComplexCstProperty({incidence, normality}, {line});
  }

  // The first point travels on the direction's own line, each other one on a parallel.
  void ProjectAlongDirection(const ZAXI2DPoint_var& source, const ZAXI2DCurve_var& target) {
    const bool isFirst = source == GetFirstPoint();
    const ZAXMathPoint2D from = source->GetPosition();
    // The other points get an unlimited line through their own position, so that the target can be
    // met on either side of the source.
    const auto line =
        isFirst ? _directionCurve : GetSketch()->CreateUnlimitedLine(from, _directionCurve->GetDirection());
    const auto arrival = NearestIntersection(line, target, from);
    if (!arrival) {
      // The helper line of a failed point is removed. The direction line must survive, since the
      // other points still take their direction from it.
      if (!isFirst) ZAXSkmRestrictedServices::Delete(line);
      return;
    }

    // From here the line is kept. It starts on the source itself, and its end is placed on the
    // target to become the projected point.
    line->SetStartPoint(source);
    const auto point = _createdPoints.emplace_back(line->PlaceEndPoint(*arrival));
    point->SetEltType(GetSketch()->GetNewEltType());
    ConstrainIfEnabled(Cst::Coincident, target, point);
    // The first point's line is the reference, so it cannot be made parallel to itself.
    if (!isFirst) ConstrainIfEnabled(Cst::Parallel, _directionCurve, line);
  }

  // Static, so the next run starts in the mode last chosen.
  static inline ZAXRemembered<Mode> _projectionMode{kOrthogonal};

  Owned<ZAXPathElementAgent> _pointsAgent, _targetAgent;
  Owned<ZAXCmdSwitchAgent> _switchAgent;
  Owned<ZAXSketchingAssistant> _directionAgent;
  Owned<ZAX2DDimension> _angleAgent;
  // The preview shown while the direction is being pointed out; _directionCurve is the line made
  // in the sketch.
  const ZAXSktLine_var _directionLine = Make<ZAXSktLineForDefTan>();
  ZAXI2DLine_var _directionCurve;
  ZAXList<ZAXI2DPoint_var> _createdPoints;
};

ZAX_COMMAND(ZAXCom2DPointProject)
