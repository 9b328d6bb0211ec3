/*
 * Two dialog states take one pick each, and the transition out of the second builds the joining
 * geometry. Leaving a state writes the current continuity and tension into that side's entry of
 * _ends; the first pick is kept in members because one agent serves both states. CreateConnection
 * turns each pick into a curve with a projected place on it, then calls the spline or the arc
 * builder. The spline builder reads _ends, so both entries must be filled before it runs, while
 * the arc builder uses the feet alone.
 */
#include "ZAXSkuCom2DServices.h"
#include "creation/CurveJoints.h"
#include "foundation/Joining.h"
#include "host/frame/Remembered.h"
#include "host/geometry.h"

namespace {

constexpr double kDefaultTension = 1;
constexpr double kLeastTension = 0.001;

// One side of the connection.
struct Foot {
  ZAXI2DCurve_var curve;
  ZAXI2DPoint_var point;  // when that was picked in place of the curve
  ZAXCurveProjection place;
};

// A point is tried first and stands for the curve that CurveThroughPoint finds; its own position
// is then projected, not the pick. With no curve the answer is empty, and CreateConnection warns
// without creating anything.
std::optional<Foot> FootOf(const ZAXBaseUnknown_var& element, ZAXMathPoint2D pick) {
  const auto point = element.As<ZAXI2DPoint>();
  const auto curve = point ? CurveThroughPoint(point) : element.As<ZAXI2DCurve>();
  if (curve.IsNull()) return std::nullopt;
  return Foot{curve, point, curve->Project(point ? point->GetPosition() : pick)};
}

// `ends` brings the continuities and the tensions.
bool ConnectBySpline(ZAXISketch& sketch, const std::array<Foot, 2>& feet, ZAXConnectDefinition ends) {
  for (const int i : {0, 1}) {
    const auto& [curve, point, place] = feet[i];
    // `ends` is a copy, so curves, points and orientations filled in here never reach the
    // command's own _ends.
    ends[i].curve = curve;
    // A picked point is itself the end of the connection; a picked curve gets a joint where the
    // pick projects onto it.
    ends[i].point = point ? point : JointOnCurve(curve, place.point);
    if (!ends[i].point) return false;
  }
  // The orientations are evaluated from both ends together, so this has to wait until the loop has
  // filled the two of them.
  const auto orientations = ZAXSktGeometricToolbox::EvalOrientConnect(ends);
  for (const int i : {0, 1}) ends[i].orientation = orientations[i];

  const auto connection = sketch.CreateConnectCurve(ends);
  ZAXSktEditorToolbox::PutElemInSO(connection);
  return bool(connection);
}

// Moves the arc until it is tangent to both curves, which stay where they are. Answers the relations that hold it.
ZAXList<ZAXI2DConstraint_var> FitArc(const ZAXI2DCircle_var& arc, const std::array<Foot, 2>& feet) {
  const ZAXISketch_var sketch = arc->GetSketch();
  const auto constrain = [](auto... arguments) { return ZAXSketchFactoryToolbox::CreateConstraint(arguments...); };
  ZAXList<ZAXI2DConstraint_var> fixes, relations;
  for (const int i : {0, 1}) {
    const ZAXI2DCurve_var& curve = feet[i].curve;
    const ZAXI2DPoint_var end = i == 0 ? arc->GetStartPoint() : arc->GetEndPoint();
    // Fixing both curves leaves the arc as the part that can move. A curve that is fixed already
    // gets no second constraint, and so keeps its own when the temporary ones are deleted.
    if (!ZAXSkuCom2DServices::IsFixed(sketch.As<ZAXI2DConstraintAnalysis>(), curve)) {
      fixes.push_back(constrain(Cst::Fix, curve));
    }
    relations.push_back(constrain(Cst::Coincident, end, curve));
    // The arc's end is read before the evaluation, and the same position marks the place of
    // tangency on the arc and on the curve.
    const ZAXMathPoint2D at = end->GetPosition();
    relations.push_back(constrain(Cst::Tangent, ZAXCstElement(arc, at), ZAXCstElement(curve, at)));
  }
  sketch->Evaluate();  // It cannot wait for an evaluation on demand: the fixes are gone by then.
  ZAXSkmRestrictedServices::DeleteAll(fixes);
  return relations;
}

bool ConnectByArc(ZAXISketch& sketch, const std::array<Foot, 2>& feet) {
  const ZAXMathPoint2D from = feet[0].place.point;
  const ZAXMathPoint2D to = feet[1].place.point;
  const ZAXMathVector2D tangent = feet[0].curve->EvalTangent(feet[0].place.parameter);
  // The arc must set out towards the second foot, so the tangent is turned round when it points
  // away. From (0,0) to (-3,2) with tangent (1,0) the dot product is -3, and the arc starts along
  // (-1,0). This arc is built on the first curve's tangent only; FitArc brings in the second.
  const auto arc = sketch.CreateTangentArc(from, Dot(to - from, tangent) < 0 ? -tangent : tangent, to);
  if (!arc) return false;

  const auto relations = FitArc(arc, feet);
  ApplyCircleGrip(arc);
  // The relations are created even when the user has them switched off, because fitting the arc
  // depends on them. In that case they are removed once the arc is in place.
  if (!AreRelationsEnabled()) ZAXSkmRestrictedServices::DeleteAll(relations);
  // Fitting can shrink the arc until its ends meet within the resolution. Such an arc is deleted
  // and reported as no solution.
  if (Distance(arc->GetStartPosition(), arc->GetEndPosition()) > ZAXZuvevuduZUTolerance::GetResolution()) return true;
  ZAXSkmRestrictedServices::Delete(arc);
  return false;
}

}  // namespace

// Joins two curves by an arc that is tangent to both, or by a connect curve between two of their points.
class ZAXComQOVConnect : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVConnect, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVConnect)

  ZAXComQOVConnect() : Super("ZAXComQOVConnect") {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    MakeAgents();
    const Agents agents{_elemAgent, _typeSwitch, _continuitySwitch, _tensionAgent};
    auto* first = GetInitialState("FirstElem", agents);
    auto* second = AddDialogState("SecondElem", agents);
    first->SetLeaveAction([this] { RecordEnd(_ends[0]); });
    // The second end starts from a tension of 1 instead of inheriting the first end's value. The
    // continuity is not reset and does carry over.
    second->SetEnterAction([this] { _tensionAgent->SetValue(kDefaultTension); });
    second->SetLeaveAction([this] { RecordEnd(_ends[1]); });

    for (auto* state : {first, second}) {
      AddTransition(state, state, IsLastModifiedAgentCondition(_continuitySwitch), Action(&Self::ChangeContinuity));
      AddTransition(state, state, IsLastModifiedAgentCondition(_typeSwitch), Action(&Self::UpdateTypeBehaviours));
    }
    AddTransition(first, second, IsLastModifiedAgentCondition(_elemAgent), Action(&Self::RecordFirstElement));
    AddTransition(second, kEnd, IsLastModifiedAgentCondition(_elemAgent), Action(&Self::CreateConnection));
    ZAXSktEditorToolbox::EmptySO();
  }

  void Activate(ZAXActivation /*activation*/) override {
    // The switch is null when BuildGraph returned early for want of a sketch; Cancel tests it for
    // the same reason.
    if (_typeSwitch) UpdateTypeBehaviours();
  }

  void Cancel(ZAXCancelKind /*kind*/) override {
    if (_typeSwitch) _sConnectType = _typeSwitch->GetCurrentItem();
  }

 private:
  enum TypeItem { kCircle = 1, kSpline = 2 };
  enum ContinuityItem { kContinuity0 = 1, kContinuity1 = 2, kContinuity2 = 3 };

  void MakeAgents() {
    _elemAgent = MakeAgent<ZAXIndicatePathElement>({"DialogAgent", {}, Agent::Pick});
    _elemAgent->SetElementType<ZAXI2DCurve, ZAXI2DPoint>();
    _elemAgent->SetFilter([this] { return ZAXSktEditorToolbox::IsInActiveSketch(_elemAgent->GetElementValue()); });

    _typeSwitch = MakePaletteAgent<ZAXCmdSwitchAgent>({"_SwitchBar", "SwitchBar", Agent::Repeats},
                                                      std::vector<ZAXString>{"Circle", "Spline"});
    _typeSwitch->SetCurrentItem(_sConnectType);
    _continuitySwitch =
        MakePaletteAgent<ZAXCmdSwitchAgent>({"_ContinuitySwitchBar", "ContinuitySwitchBar", Agent::Repeats},
                                            std::vector<ZAXString>{"Continuity0", "Continuity1", "Continuity2"});
    _continuitySwitch->SetCurrentItem(_sContinuityItem);
    _tensionAgent = MakePaletteAgent<ZAX2DDimension>({"Tension", "Tension"}, ZAXQuantity::Real, kDefaultTension);
    _tensionAgent->SetRange(kLeastTension);
  }

  bool IsSpline() const { return _typeSwitch->GetCurrentItem() == kSpline; }

  void UpdateTypeBehaviours() {
    _continuitySwitch->SetBehavior(IsSpline() ? Agent::Enabled : Agent::Disabled);
    // An arc has no use for continuity or tension. For a spline, ChangeContinuity decides whether
    // the tension is open, which leaves it enabled only with continuity 1 or 2.
    IsSpline() ? ChangeContinuity() : _tensionAgent->SetBehavior(Agent::Disabled);
  }

  void ChangeContinuity() {
    _sContinuityItem = _continuitySwitch->GetCurrentItem();
    _tensionAgent->SetBehavior(_sContinuityItem == kContinuity0 ? Agent::Disabled : Agent::Enabled);
  }

  void RecordEnd(ZAXConnectEnd& end) {
    // Switch items count from 1 and the continuity from 0, so item 3 becomes continuity 2.
    end.continuity = static_cast<ZAXContinuity>(_continuitySwitch->GetCurrentItem() - kContinuity0);
    end.tension = _tensionAgent->GetValue();
  }

  void RecordFirstElement() {
    // Element and position are saved before the agent is reset, since the second state waits for a
    // new pick on this same agent.
    _firstElem = _elemAgent->GetElementValue();
    _firstPos = _elemAgent->Get2DCoord().value_or(ZAXMathO2D);
    _elemAgent->InitializeAcquisition();
  }

  void CreateConnection() {
    const auto first = FootOf(_firstElem, _firstPos);
    const auto second = FootOf(_elemAgent->GetElementValue(), _elemAgent->Get2DCoord().value_or(ZAXMathO2D));
    if (!first || !second) return ZAXSkuCom2DServices::Warn("ZAXComEdit2DConnect", "ErrorPoint");

    const std::array feet{*first, *second};
    const bool made = IsSpline() ? ConnectBySpline(*GetSketch(), feet, _ends) : ConnectByArc(*GetSketch(), feet);
    if (!made) return ZAXSkuCom2DServices::Warn(this, "NoSolution");
    GetSketch()->Solve();
  }

  static inline ZAXRemembered<int> _sConnectType{kSpline};
  static inline ZAXRemembered<int> _sContinuityItem{kContinuity2};

  Owned<ZAXIndicatePathElement> _elemAgent;
  Owned<ZAXCmdSwitchAgent> _typeSwitch, _continuitySwitch;
  Owned<ZAX2DDimension> _tensionAgent;
  ZAXBaseUnknown_var _firstElem;
  ZAXMathPoint2D _firstPos;
  ZAXConnectDefinition _ends;  // their continuities and tensions
};

ZAX_COMMAND(ZAXComQOVConnect)
