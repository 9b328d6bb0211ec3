/*
 * Edits a spline around one current control point, which the list, a pick in the sketch or the
 * last change decides. A single state loops on itself for each input. Changes to the spline go
 * through EndChange, which records the selection for undo and redo, updates the sketch and selects
 * the resulting point; SelectPoint then redraws panel, handles and highlight through ShowModel.
 * While a tangent handle is under the pointer or held, clicks are not taken as new points. Point
 * numbers start at 1.
 */
#include "edition/EditExtension.h"
#include "edition/ZAXComGenericEditCstPoint.h"
#include "edition/ZAXPanelEdit2DSpline.h"
#include "foundation/AssistantElements.h"
#include "host/command/Transaction.h"
#include "host/constraint.h"
#include "host/part/ImportAgents.h"
#include "host/settings.h"

// Edits a spline through its control points: adds, replaces and removes them, and imposes tangents and curvatures.
class ZAXComEdit2DSpline : public ZAXComGenericEditCstPoint {
  ZAX_CLASS(ZAXComEdit2DSpline, ZAXComGenericEditCstPoint)
  ZAX_RESOURCES(ZAXComEdit2DSpline)

  explicit ZAXComEdit2DSpline(const ZAXI2DSplineCurve_var& spline) : Super("ZAXComEdit2DSpline", spline, spline) {}

  void BuildGraph() override;

 private:
  using Operation = ZAXPanelEdit2DSpline::Operation;

  void CreatePanel();
  void MakeAgents();

  bool NewPointFilter() const;
  bool CstPointFilter() const;

  ZAXI2DCstPoint_var GetEditedCstPoint() const override;
  void ShowModel() override;
  void ShowPoints();
  void CreateTangencyManipulator() override;
  void BeginManipulateAction() override;
  void SetManipulating(bool manipulating);
  void SelectPoint(int index);

  void ApplyValues(Request request) override;
  void NewPointAction();
  void PickPointAction();
  ZAXI2DCstPoint_var PlacePoint(ZAXMathPoint2D position);
  void RemovePoint();
  void CloseSpline();
  void EndChange(int current);

  Owned<ZAXPanelEdit2DSpline> _splinePanel;
  // The QOV10_ADD_POINT_SPLINE setting decides which one MakeAgents creates; the other stays null,
  // so code shared by both modes must test it.
  Owned<ZAXSketchingAssistant> _newPointAgent;  // one of these two
  Owned<ZAXPathElementAgent> _pickPointAgent;
  Owned<ZAXFeatureImportAgent> _cstPointAgent;
  Owned<ZAXDialogAgent> _listAgent, _startAgent, _endAgent;
  int _current = 1;
  bool _manipulating = false;  // a handle is under the pointer, or held
};

void ZAXComEdit2DSpline::BuildGraph() {
  if (!InitActiveSketch()) return RequestDelayedDestruction();
  CreatePanel();
  MakeAgents();

  auto* state = GetInitialState("SelNewPoint",
                                {_startAgent, _endAgent, _listAgent, _cstPointAgent, _newPointAgent, _pickPointAgent});
  AddTransition(state, state, IsLastModifiedAgentCondition(_startAgent), [this] { SetManipulating(true); });
  AddTransition(state, state, IsLastModifiedAgentCondition(_endAgent), [this] { SetManipulating(false); });
  AddTransition(state, state, IsLastModifiedAgentCondition(_listAgent),
                [this] { SelectPoint(_splinePanel->GetSelectedIndex()); });
  AddTransition(state, state, IsLastModifiedAgentCondition(_cstPointAgent), [this] {
    SelectPoint(_spline->GetControlPoints().Locate(_cstPointAgent->GetElementValue<ZAXI2DCstPoint>()));
  });
  // A click meant for a tangent handle would otherwise also add a point beneath it.
  AddTransition(state, state, AndCondition(IsOutputSetCondition(_newPointAgent), [this] { return !_manipulating; }),
                Action(&Self::NewPointAction));
  AddTransition(state, state, IsOutputSetCondition(_pickPointAgent), Action(&Self::PickPointAction));
  Connect(state, *_splinePanel, _splinePanel->GetTangentFrame());
}

void ZAXComEdit2DSpline::CreatePanel() {
  _splinePanel = MakeOwned<ZAXPanelEdit2DSpline>(this, [this](Request request) { ValueChangedCallback(request); });
  // As the frame is laid out with the rest of the panel, it is created before Build.
  if (_spline->IsStandardOrConstruction() && ZAXSkuFLAGS::SKT_CONSTRUCTION_ELEMENTS) {
    _splinePanel->CreateElementTypeFrame(_spline->GetEltType());
  }
  _splinePanel->Build();
  _splinePanel->GetRemoveButton().OnInput([this] { RemovePoint(); });
  _splinePanel->GetCloseCheck().OnInput([this] { CloseSpline(); });
}

void ZAXComEdit2DSpline::MakeAgents() {
  // With the setting on, the assistant accepts a free position, filtered by NewPointFilter.
  // Otherwise an existing point has to be picked, and its position is used.
  if (ZAXSkuFLAGS::QOV10_ADD_POINT_SPLINE) {
    const auto element = Make<ZAXSktPointForCurve>();
    element->SetCurve(_spline);
    _newPointAgent =
        MakePaletteAgent<ZAXSketchingAssistant>({"_NewPointAgent", "ControlPt", Agent::TrackingPoint}, element);
    _newPointAgent->SetFilter(Filter(&Self::NewPointFilter));
  } else {
    _pickPointAgent = MakeAgent<ZAXPathElementAgent>({"_NewPointAgent2", {}, Agent::Pointer | Agent::Prehighlights});
    _pickPointAgent->SetElementType<IDMPoint2D>();
  }
  _cstPointAgent = MakeAgent<ZAXFeatureImportAgent>({"CstPointAgent", {}, Agent::Pointer | Agent::Option});
  _cstPointAgent->SetElementType<ZAXI2DCstPoint>();
  _cstPointAgent->SetFilter(Filter(&Self::CstPointFilter));
  _listAgent = MakeListener({"ListAgent", {}, Agent::Option}, &_splinePanel->GetList(),
                            ZAXDlgMultiList::GetListSelectNotification());

  // No particular handle is named as sender, since ShowModel makes the handles anew after each
  // change. Hovering and grabbing both count as a start; leaving, releasing and the end of a
  // manipulation all count as an end.
  _startAgent = MakeListener({"pStartAgent", {}, Agent::Option}, nullptr, ZAXSkuPreactivateNotification::MetaObject());
  _startAgent->AcceptOnNotify(nullptr, ZAXSkuActivateNotification::MetaObject());
  _endAgent = MakeListener({"pEndAgent", {}, Agent::Option}, nullptr, ZAXSkuEndManipulateNotification::MetaObject());
  _endAgent->AcceptOnNotify(nullptr, ZAXSkuEndPreactivateNotification::MetaObject());
  _endAgent->AcceptOnNotify(nullptr, ZAXSkuEndActivateNotification::MetaObject());
}

// A new point may not fall on either of the two that it would lie between.
bool ZAXComEdit2DSpline::NewPointFilter() const {
  const Operation operation = _splinePanel->GetOperation();
  // A replacement moves the current point, so no neighbour is tested.
  if (operation == Operation::Replace) return true;
  const auto points = _spline->GetControlPoints();
  const auto isAt = [&](int index) {
    // Neighbours beyond either end do not exist and never block. With point 3 current, adding
    // after tests points 3 and 4, adding before tests 3 and 2; with point 1 current, adding before
    // tests point 1 alone.
    return index >= 1 && index <= points.Size() &&
           Distance(points.At(index)->GetPosition(), *_newPointAgent->GetProjectedPos()) <
               ZAXZuvevuduZUTolerance::GetResolution();
  };
  return !isAt(_current) && !isAt(operation == Operation::AddAfter ? _current + 1 : _current - 1);
}

bool ZAXComEdit2DSpline::CstPointFilter() const {
  return _spline->GetControlPoints().Contains(_cstPointAgent->GetElementValue<ZAXI2DCstPoint>());
}

ZAXI2DCstPoint_var ZAXComEdit2DSpline::GetEditedCstPoint() const {
  if (_spline.IsNull()) return nullptr;
  const auto points = _spline->GetControlPoints();
  // The current number can exceed the size for a moment, for example after an undo took points
  // away, until ShowModel lowers it.
  return _current <= points.Size() ? points.At(_current) : nullptr;
}

void ZAXComEdit2DSpline::ShowModel() {
  if (_spline.IsNull()) return DeleteManipulator();
  // This comes before the calls below, which all use the current number. If point 5 was current
  // and 4 points remain, point 4 becomes current.
  _current = std::min(_current, _spline->GetControlPoints().Size());
  ShowPoints();
  const auto point = GetEditedCstPoint();
  _splinePanel->GetTangentFrame().Update(GetCstPointInfo(point));
  CreateTangencyManipulator();
  ZAXSktEditorToolbox::EmptySO();
  ZAXSktEditorToolbox::PutElemInSO(point, ZAXElementSet::Highlight);
}

void ZAXComEdit2DSpline::ShowPoints() {
  _splinePanel->Refresh(_spline->GetControlPoints(), _current, _spline->IsPeriodic());
}

// A handle that is gone never tells that the pointer has left it.
void ZAXComEdit2DSpline::CreateTangencyManipulator() {
  Super::CreateTangencyManipulator();
  _manipulating = false;
}

void ZAXComEdit2DSpline::BeginManipulateAction() {
  Super::BeginManipulateAction();
  ShowPoints();
  SetManipulating(true);
}

void ZAXComEdit2DSpline::SetManipulating(bool manipulating) {
  _manipulating = manipulating;
  // Whatever the agent had begun to acquire is dropped, so that it does not become a point once
  // the handle is released.
  if (_newPointAgent) _newPointAgent->InitializeAcquisition();
}

// Without an index the current point stays.
void ZAXComEdit2DSpline::SelectPoint(int index) {
  if (index > 0) _current = index;
  ShowModel();
}

void ZAXComEdit2DSpline::ApplyValues(Request request) {
  ApplyTangentAndCurvature(GetEditedCstPoint(), request);
  EndChange(_current);
}

void ZAXComEdit2DSpline::NewPointAction() {
  if (const auto point = PlacePoint(*_newPointAgent->GetProjectedPos())) {
    // The constraint is set before EndChange, so that the update there already takes it into
    // account.
    _newPointAgent->ConstrainPoint(point);
    // The number is looked up after the insertion, and the new point becomes current. Adding after
    // point 2 makes point 3 current, so the next click continues from there.
    EndChange(_spline->GetControlPoints().Locate(point));
  }
  // Done even if no point was placed, so that the next click is accepted.
  _newPointAgent->InitializeAcquisition();
}

void ZAXComEdit2DSpline::PickPointAction() {
  const auto picked = _pickPointAgent->GetElementValue<IDMPoint2D>();
  if (const auto point = PlacePoint(picked->GetPosition())) {
    ConstrainIfEnabled(Cst::Coincident, point, picked);
    EndChange(_spline->GetControlPoints().Locate(point));
  }
  _pickPointAgent->InitializeAcquisition();
}

// Answers the new or replaced point; null when the spline cannot be changed.
ZAXI2DCstPoint_var ZAXComEdit2DSpline::PlacePoint(ZAXMathPoint2D position) {
  const auto current = GetEditedCstPoint();
  if (!current || !_spline->IsModifiable()) return nullptr;
  NoteChange();
  const Operation operation = _splinePanel->GetOperation();
  if (operation == Operation::Replace) {
    // The constraints and the tangent belong to the old place of the point and would hold it back,
    // so they go before the move.
    ZAXSkmRestrictedServices::DeleteAll(_sketch.As<ZAXI2DConstraintAnalysis>()->GetConstraints({current}));
    current->RemoveTangent();
    // A curve that shares the point follows it, where a plain solve would have the two meet halfway.
    _sketch->Transform({{current, ZAXMathTransformation2D::Translation(position - current->GetPosition())}});
    return current;
  }
  const auto point = _sketch->CreateControlPoint(position);
  // The number passed is that of the point to insert behind. With point 3 current, adding after
  // passes 3 and the new point becomes 4; adding before passes 2 and it becomes 3. Passing 0 puts
  // it first.
  _spline->InsertControlPoint(operation == Operation::AddAfter ? _current : _current - 1, point);
  // If the spline is in a fix-together set, the new point has to join it, or it would not move
  // with the others.
  if (const auto set = ZAXSkmRestrictedServices::GetFixTogetherFromGeom(_spline)) set->AddGeometries({point});
  return point;
}

void ZAXComEdit2DSpline::RemovePoint() {
  const auto point = GetEditedCstPoint();
  DeleteManipulator();  // Another curve may keep the point, which then needs its tangent line.
  // On refusal, ShowModel brings back the handle that was deleted just above.
  if (!_spline->RemoveControlPoint(point)) return ShowModel();
  NoteChange();
  // The previous point becomes current, so removing point 4 selects 3; removing the first selects
  // the new first one.
  EndChange(std::max(_current - 1, 1));
}

void ZAXComEdit2DSpline::CloseSpline() {
  // On refusal, ShowModel refreshes the panel from the spline, so the check box shows the real
  // state again.
  if (!_spline->SetPeriodic(_splinePanel->IsCloseChecked())) return ShowModel();
  NoteChange();
  EndChange(_current);
}

void ZAXComEdit2DSpline::EndChange(int current) {
  // The former number is copied now, because SelectPoint overwrites _current below. Undo goes back
  // to it, and redo selects the new one.
  AddToUndoStep([this, former = _current] { SelectPoint(former); }, [this, current] { SelectPoint(current); });
  ApplyElementType();
  _sketch->Update();
  QOV_NewDlgTransaction();
  // Selection comes last, so that panel and handles are drawn from the updated sketch.
  SelectPoint(current);
}

ZAX_EDIT_EXTENSION(ZAXEdit2DSpline, ZAXComEdit2DSpline, ZAXI2DSplineCurve, "2DSplineCurve")
