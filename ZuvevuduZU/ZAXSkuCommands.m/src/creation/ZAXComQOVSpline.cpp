#include "foundation/AssistantElements.h"
#include "host/command.h"
#include "host/constraint.h"
#include "host/dialog.h"
#include "host/sketch.h"

// A spline through the points that the user indicates. It is its own preview: between two clicks its last control
// point, the rubber point, follows the pointer.
class ZAXComQOVSpline : public ZAXComBase {
  ZAX_CLASS(ZAXComQOVSpline, ZAXComBase)
  ZAX_RESOURCES(ZAXComQOVSpline)

  ZAXComQOVSpline() : Super("ZAXComQOVSplineImpl", Agent::OwnsPalette) {}

  void BuildGraph() override {
    ZAXSktEditorToolbox::EmptySO();
    if (!GetSketch()) return;
    _ptAgent =
        MakePaletteAgent<ZAXSketchingAssistant>({"_Pt_Agent", "ControlPt", Agent::Point | Agent::Repeats}, _ptForCurve);
    _ptAgent->SetFilter(Filter(&Self::IsClearOfLastPoint));
    _dblClkAgent = MakeListener({"_DblClk"}, nullptr, ZAXEdit::MetaObject());
    _rightClkAgent = MakeListener({"_RightClk"}, nullptr, ZAXContext::MetaObject());
    _closeSplineAgent = MakeAgent<ZAXDialogAgent>({"_CloseSplineAgt"});

    auto* first = GetInitialState("FirstPoint", {_ptAgent});
    auto* next = AddDialogState("NextPoint", {_dblClkAgent, _rightClkAgent, _closeSplineAgent, _ptAgent});
    AddTransition(first, next, _ptAgent->WhenIndicated(), Action(&Self::ValidatePoint));
    AddTransition(next, kEnd, IsOutputSetCondition(_dblClkAgent));
    AddTransition(next, next, IsOutputSetCondition(_rightClkAgent), Action(&Self::FillContextualMenu));
    AddTransition(next, kEnd, IsOutputSetCondition(_closeSplineAgent), Action(&Self::CloseSpline));
    AddTransition(next, next, _ptAgent->WhenIndicated(), Action(&Self::ValidatePoint));
    AddTransition(next, next, _ptAgent->WhenMoving(), Action(&Self::MoveRubberPoint));
  }

  // An interruption keeps the spline too, once two points are clicked, whether or not the pointer has moved since.
  void Cancel(ZAXCancelKind /*kind*/) override {
    ZAXSktEditorToolbox::EmptySO();
    if (GetNbValidated() < kFewestPoints) return ExecuteUndoAtEnd();

    _spline->RemoveControlPoint(_rubberPoint);
    AreAnyConstraintsEnabled() ? GetSketch()->Update() : GetSketch()->Solve();
    ZAXSktEditorToolbox::PutElemInSO(_spline);
  }

 private:
  static constexpr int kFewestPoints = 2;

  // Of the spline, with the rubber point.
  int GetNbPoints() const { return _spline.IsNull() ? 0 : _spline->GetControlPoints().Size(); }
  int GetNbValidated() const { return GetNbPoints() - (_rubberPoint ? 1 : 0); }

  bool IsClearOfLastPoint() const {
    return _lastValidated.IsNull() || Distance(*_ptAgent->GetProjectedPos(), _lastValidated->GetPosition()) >
                                          ZAXZuvevuduZUTolerance::GetResolution();
  }

  void MoveRubberPoint() {
    const ZAXMathPoint2D position = *_ptAgent->GetProjectedPos();
    if (_rubberPoint.IsNull()) return AddRubberPoint(position);
    _rubberPoint->SetPosition(position);
  }

  void AddRubberPoint(ZAXMathPoint2D position) {
    SetUndoably(_rubberPoint, GetSketch()->CreateControlPoint(position));
    ZAXSktEditorToolbox::ChangePickMode(_rubberPoint, false);
    if (!_spline.IsNull()) {
      _spline->AddControlPoint(_rubberPoint);
    } else if (!_lastValidated.IsNull()) {
      SetUndoably(_spline, GetSketch()->CreateSpline({_lastValidated, _rubberPoint}));
      _ptForCurve->SetCurve(_spline);
    }
  }

  // An undo makes it the rubber point again.
  void ValidatePoint() {
    MoveRubberPoint();
    SetUndoably(_lastValidated, _rubberPoint);
    SetUndoably(_rubberPoint, nullptr);
    _ptAgent->ConstrainPoint(_lastValidated);
    ZAXSktEditorToolbox::ChangePickMode(_lastValidated, true);
    GetSketch()->Solve();

    _ptForCurve->SetModelEntity(nullptr);
    _ptAgent->InitializeAcquisition();
    _ptAgent->SetBehavior(Agent::TrackingPoint);
  }

  void FillContextualMenu() {
    const auto context = GetLastNotification().As<ZAXContext>();
    _rightClkAgent->InitializeAcquisition();
    // The closed spline leaves the rubber point out, and through two points it would only run there and back.
    if (!context || GetNbValidated() <= kFewestPoints) return;
    ZAXDlgContextualMenu* const menu = context->GetContextualMenu();
    menu->Add<ZAXDlgSeparatorItem>("");
    _closeSplineAgent->AcceptOnNotify(menu->AddItem("CloseSpline", GetResourceText("CloseSpline")),
                                      ZAXDlgPushItem::GetMenuIActivateNotification());
  }

  void CloseSpline() { _spline->SetPeriodic(true); }

  Handle<ZAXSktPointForCurve> _ptForCurve = Make<ZAXSktPointForCurve>();
  Owned<ZAXSketchingAssistant> _ptAgent;
  Owned<ZAXDialogAgent> _dblClkAgent, _rightClkAgent, _closeSplineAgent;
  ZAXI2DSplineCurve_var _spline;  // from the second point on
  ZAXI2DCstPoint_var _lastValidated;
  ZAXI2DCstPoint_var _rubberPoint;  // null from a click until the next move
};

ZAX_COMMAND(ZAXComQOVSpline)
