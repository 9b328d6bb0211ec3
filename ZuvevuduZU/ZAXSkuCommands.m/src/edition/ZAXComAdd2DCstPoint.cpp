/*
 * Inserts a control point into a spline at the place recorded by the contextual menu and lets it
 * follow the pointer until a click fixes it. A selection that lies in the sketch is handed to the
 * curve agent, whose output leads through PickSplineAction to the state in which the point moves.
 * Both the moves and the final click act on _newPoint, and do nothing while it is null. Ending the
 * command can open the edition of the new point, depending on the mode, while cancelling it undoes
 * the work.
 */
#include "edition/ZAXComEdit2DCstPoint.h"
#include "foundation/AssistantElements.h"
#include "host/frame.h"
#include "workshop/ZAXSketcherExtIContextualSubMenu.h"

namespace {

// The number of the control point after which the position lies along the spline; 0 when it is between no two.
int FindInsertionIndex(const ZAXI2DSplineCurve_var& spline, ZAXMathPoint2D position) {
  // On a periodic spline the parameters are brought into one period before they are compared.
  const auto period = spline->GetPeriod();
  const auto parameterOf = [&](ZAXMathPoint2D at) {
    return period ? Wrap(spline->GetParameter(at), 0, *period) : spline->GetParameter(at);
  };
  const double parameter = parameterOf(position);
  const auto points = spline->GetControlPoints();
  // The first control point is taken to lie at parameter 0, so the search starts with the span
  // from there to the second point.
  double from = 0;
  for (int index = 1; index < points.Size(); ++index) {
    const double to = parameterOf(points.At(index + 1)->GetPosition());
    // With points at 0, 3 and 7, parameter 5 gives 2, so the new point becomes the third. Both
    // bounds count, so parameter 3 already matches the first span and gives 1.
    if (from <= parameter && parameter <= to) return index;
    from = to;
  }
  // On a closed spline, what lies in no span is between the last point and the first: with period
  // 10 and points at 0, 3 and 7, parameter 9 gives 3.
  return spline->IsPeriodic() ? points.Size() : 0;
}

}  // namespace

// Inserts a control point where the spline's contextual menu was opened. It then follows the pointer until a click.
class ZAXComAdd2DCstPoint : public ZAXComBase {
  ZAX_CLASS(ZAXComAdd2DCstPoint, ZAXComBase)
  ZAX_RESOURCES(ZAXComAdd2DCstPoint)
  enum class Mode { Plain = 0, ThenEdit = 1 };

  explicit ZAXComAdd2DCstPoint(Mode mode = Mode::Plain)
      : Super("ZAXComAdd2DCstPointImpl", Agent::OwnsPalette | Agent::GlobalUndo), _mode(mode) {}

  void BuildGraph() override {
    if (!GetSketch()) return RequestDelayedDestruction();
    _curveAgent = MakeAgent<ZAXPathElementAgent>({.behavior = Agent::Pick | Agent::MultiPick});
    _curveAgent->SetElementType<ZAXI2DCurve>();
    _assistant = MakePaletteAgent<ZAXSketchingAssistant>({"_Pt_Agent", "ControlPt", Agent::Point | Agent::Repeats},
                                                         _pointOnCurve);
    _assistant->SetFilter(Filter(&Self::NewPointFilter));

    auto* select = GetInitialState("SelElem", {_curveAgent, _assistant});
    auto* add = AddDialogState("AddPt", {_assistant});
    AddTransition(select, add, IsOutputSetCondition(_curveAgent), Action(&Self::PickSplineAction));
    AddTransition(add, add, _assistant->WhenMoving(), Action(&Self::MoveAction));
    AddTransition(add, kEnd, _assistant->WhenIndicated(), Action(&Self::ValidateAction));
    PreselectFromSelection();
  }

  void Cancel(ZAXCancelKind kind) override {
    if (QOV_IsAStateCancelNotif(kind)) {
      // A cancelled state rolls everything back and opens no edition, whatever the mode.
      ExecuteUndoAtEnd();
    } else if (_mode == Mode::ThenEdit && !_newPoint.IsNull()) {
      Make<ZAXComEdit2DCstPoint>(_newPoint);
    }
    ZAXSktEditorToolbox::EmptySO();
  }

 private:
  void PreselectFromSelection() {
    ZAXPathList paths = CurrentSelection().GetElements();
    // Elements outside the current sketch are dropped. If none remain, the agent stays without a
    // value and the user picks the curve.
    std::erase_if(paths, [this](const ZAXPathElement_var& path) {
      return !ZAXSketchDataToolbox::IsInsideSketch(path->GetLeaf<ZAXI2DWFGeometry>(), GetSketch());
    });
    if (paths.empty()) return;
    _curveAgent->SetListOfValues(std::move(paths));
    _curveAgent->SetValuation();
  }

  void PickSplineAction() {
    const auto selected = CurrentSelection().GetLeaves();
    // Only a single selected spline counts; with two selected, nothing is inserted.
    const auto spline = selected.size() == 1 ? selected.front().As<ZAXI2DSplineCurve>() : nullptr;
    // A place that the menu recorded on another spline, or before this one changed, is no place on it.
    const auto position = ZAXSketcherExtIContextualSubMenu::GetContextualMenuPoint();
    const bool isOnSpline =
        spline && position &&
        spline->Project(*position, ZAXCurveExtent::Limits).distance <= ZAXZuvevuduZUTolerance::GetResolution();
    // The transition to the next state happens even if this inserts nothing. The point then stays
    // null, and the next click just ends the command.
    if (isOnSpline && spline->IsModifiable()) InsertPoint(spline, *position);
    _curveAgent->InitializeAcquisition();
    _assistant->InitializeAcquisition();
    _assistant->SetBehavior(Agent::TrackingPoint);
  }

  void InsertPoint(const ZAXI2DSplineCurve_var& spline, ZAXMathPoint2D position) {
    _spline = spline;
    _pointOnCurve->SetCurve(spline);
    _newPoint = GetSketch()->CreateControlPoint(position);
    ZAXSktEditorToolbox::ChangePickMode(_newPoint, false);  // Else the pointer would snap to it.
    // The index is worked out before the insertion, while the new point is not yet among the
    // control points that are searched.
    spline->InsertControlPoint(FindInsertionIndex(spline, position), _newPoint);
  }

  // The point keeps clear of its two neighbours, as if the spline were closed.
  bool NewPointFilter() const {
    const auto points = _newPoint.IsNull() ? ZAXList<ZAXI2DCstPoint_var>() : _spline->GetControlPoints();
    // Positions count from 1, and 0 means not found. Before the insertion the list is empty, so
    // every position passes.
    const int index = points.Locate(_newPoint);
    if (index == 0) return true;
    const auto isClearOf = [&](int neighbour) {
      return Distance(points.At(neighbour)->GetPosition(), *_assistant->GetProjectedPos()) >=
             ZAXZuvevuduZUTolerance::GetResolution();
    };
    // The neighbours wrap around: of four points, the first has 4 and 2 beside it, and the last
    // has 3 and 1.
    return isClearOf(index == 1 ? points.Size() : index - 1) && isClearOf(index == points.Size() ? 1 : index + 1);
  }

  void MoveAction() {
    if (_newPoint) _newPoint->SetPosition(*_assistant->GetProjectedPos());
  }

  void ValidateAction() {
    if (_newPoint.IsNull()) return;
    // Takes the position of the click itself, which may differ from that of the last move.
    MoveAction();
    ZAXSktEditorToolbox::ChangePickMode(_newPoint, true);
    _assistant->ConstrainPoint(_newPoint);
    GetSketch()->Update();
  }

  const Mode _mode;
  // Handed to the assistant in BuildGraph, before the spline is known; InsertPoint gives it its
  // curve later.
  const Handle<ZAXSktPointForCurve> _pointOnCurve = Make<ZAXSktPointForCurve>();
  Owned<ZAXSketchingAssistant> _assistant;
  Owned<ZAXPathElementAgent> _curveAgent;
  ZAXI2DSplineCurve_var _spline;
  ZAXI2DCstPoint_var _newPoint;
};

ZAX_COMMAND(ZAXComAdd2DCstPoint)

// Gives way at once to the command that adds a point and then opens its edition.
class ZAXCom2DCstPointTangencyCurv : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DCstPointTangencyCurv, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DCstPointTangency)

  ZAXCom2DCstPointTangencyCurv() : Super("ZAXCom2DCstPointTangencyCurvImpl") {
    // Creating the other command is all this one does. The mode makes its Cancel open the edition
    // once a point has been inserted.
    Make<ZAXComAdd2DCstPoint>(ZAXComAdd2DCstPoint::Mode::ThenEdit);
  }
};

ZAX_COMMAND(ZAXCom2DCstPointTangencyCurv)
