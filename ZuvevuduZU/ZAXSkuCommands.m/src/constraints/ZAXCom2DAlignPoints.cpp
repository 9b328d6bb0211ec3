/*
 * Gathers points of the active sketch, lets the user settle a direction or pick a line, and ends
 * by constraining the points to it. The graph leads from the point selection to a central
 * direction state, with side states for changing the origin and picking a line. What the user has
 * chosen lives in _choice, which is replaced as a whole through Choose; that records an undo step
 * and brings the switch bar, guide line and highlighting into agreement. The transitions read the
 * mode from there, and the final actions all end in AlignOn.
 */
#include "constraints/ZAXSkuAlignPointsServices.h"
#include "foundation/AssistantElements.h"
#include "host/frame.h"
#include "host/geometry.h"
#include "host/sketch/UseEdges.h"

// Lines up free points: along an axis, in a direction that is shown or typed, or on a picked line.
class ZAXCom2DAlignPoints : public ZAXStateCommand {
  ZAX_CLASS(ZAXCom2DAlignPoints, ZAXStateCommand)
  ZAX_RESOURCES(ZAXCom2DAlignPoints)

  ZAXCom2DAlignPoints() : Super("2DAlignPoints", Agent::OwnsPalette) {}

  void BuildGraph() override;
  void Cancel(ZAXCancelKind kind) override;

 private:
  using Services = ZAXSkuAlignPointsServices;
  // The items of the switch bar.
  enum class Mode { AlongDirection = 1, Horizontal, Vertical, ChangeOrigin, LineSelect };

  // What the user has chosen so far.
  struct Choice {
    Services::Points points;
    ZAXI2DPoint_var origin;  // null for the first of the points
    Mode mode = Mode::AlongDirection;
  };

  void MakeAgents();
  void PreselectPoints();

  ZAXStateCondition IsMode(Mode mode) const;
  bool IsPointListEmpty() const { return _choice.points.empty(); }
  ZAXPathList KeepAlignablePoints(ZAXPathList paths) const;
  bool FilterPointSet();
  bool FilterLine();
  ZAXI2DLine_var ImportLine(const ZAXBaseUnknown_var& element) const;

  void CollectPoints();
  void SwitchChanged();
  void OriginPicked();
  void UpdateAngleFromCopilot();
  void AlignHorizontally() { AlignAlongAxis(Services::Direction::Horizontal); }
  void AlignVertically() { AlignAlongAxis(Services::Direction::Vertical); }
  void AlignAlongAxis(Services::Direction direction);
  void AlignAlongDirection();
  void AlignAlongLine() { AlignOn(_pickedLine, /*isOwnLine=*/false); }

  void Choose(const Choice& choice);
  void InitDirectionDefinition(const Choice& choice);
  ZAXI2DPoint_var GetOrigin() const { return _choice.origin ? _choice.origin : _choice.points.At(1); }
  ZAXMathPoint2D GetTarget() const;
  void AlignOn(const ZAXI2DLine_var& line, bool isOwnLine) const;

  ZAXISketch_var _sketch;
  Owned<ZAXPathElementAgent> _pointsAgent;
  Owned<ZAXPathElementAgent> _originAgent;
  Owned<ZAXPathElementAgent> _lineAgent;
  Owned<ZAXSketchingAssistant> _copilot;
  Owned<ZAXCmdSwitchAgent> _switchBar;
  Owned<ZAX2DDimension> _angle;
  // Shared with the copilot; its start point is moved to the origin whenever the choice changes.
  const ZAXSktLine_var _guide = Make<ZAXSktLineForDefTan>();
  Choice _choice;
  // Left here by FilterLine for AlignAlongLine, which runs once the pick has been accepted.
  ZAXI2DLine_var _pickedLine;
  bool _isFirstCollection = true;
};

void ZAXCom2DAlignPoints::BuildGraph() {
  _sketch = ZAXSktEditorToolbox::GetActiveSketch();
  // Cancel tests _sketch as well, since it stays null when the graph is not built.
  if (!_sketch) return;
  ZAXFrmEditor::GetCurrentEditor()->GetHSO().Empty();
  MakeAgents();

  auto* points = GetInitialState("SelectPointSetState", {_pointsAgent});
  auto* direction = AddDialogState("AlignAlongDirState", {_switchBar, _copilot, _angle});
  auto* origin = AddDialogState("ChangeOriginState", {_switchBar, _originAgent});
  auto* line = AddDialogState("LineSelectState", {_switchBar, _lineAgent});
  const auto isSwitched = IsOutputSetCondition(_switchBar);
  const auto hasDirection = OrCondition(IsOutputSetCondition(_copilot), IsOutputSetCondition(_angle));

  AddTransition(points, direction, IsOutputSetCondition(_pointsAgent), Action(&Self::CollectPoints));
  // SwitchChanged stores the new mode and re-arms the bar. The IsMode transitions below then lead
  // out of this state, for Horizontal and Vertical straight to the end.
  AddTransition(direction, direction, isSwitched, Action(&Self::SwitchChanged));
  AddTransition(direction, kEnd, IsMode(Mode::Horizontal), Action(&Self::AlignHorizontally));
  AddTransition(direction, kEnd, IsMode(Mode::Vertical), Action(&Self::AlignVertically));
  // The filtering in CollectPoints may leave no point. It also resets the mode to AlongDirection,
  // so neither axis exit applies and the user is sent back to pick again.
  AddTransition(direction, points, Condition(&Self::IsPointListEmpty));
  AddTransition(direction, origin, IsMode(Mode::ChangeOrigin));
  AddTransition(direction, line, IsMode(Mode::LineSelect));
  AddTransition(direction, direction, _copilot->WhenMoving(), Action(&Self::UpdateAngleFromCopilot));
  AddTransition(direction, kEnd, hasDirection, Action(&Self::AlignAlongDirection));
  AddTransition(origin, direction, IsOutputSetCondition(_originAgent), Action(&Self::OriginPicked));
  // Every switch passes through the direction state: going from ChangeOrigin to LineSelect returns
  // there first, and its IsMode transition leads on to the line state.
  AddTransition(origin, direction, isSwitched, Action(&Self::SwitchChanged));
  AddTransition(line, kEnd, IsOutputSetCondition(_lineAgent), Action(&Self::AlignAlongLine));
  AddTransition(line, direction, isSwitched, Action(&Self::SwitchChanged));

  PreselectPoints();
}

void ZAXCom2DAlignPoints::MakeAgents() {
  _pointsAgent = MakeAgent<ZAXPathElementAgent>({"_pAcqPointsSetAgent", {}, Agent::Pick | Agent::MultiPick});
  _pointsAgent->SetElementType<ZAXI2DPoint>();
  _pointsAgent->SetFilter(Filter(&Self::FilterPointSet));

  constexpr ZAXBehavior kOriginBehavior = Agent::Pointer | Agent::SinglePick | Agent::Prehighlights;
  _originAgent = MakeAgent<ZAXPathElementAgent>({"_pAcqOriginPointAgent", {}, kOriginBehavior});
  _originAgent->SetElementType<ZAXI2DPoint>();

  _lineAgent = MakeAgent<ZAXPathElementAgent>({"_pAcqLineSelectAgent", {}, Agent::Pick});
  // Wider than lines on purpose of the filter: FilterLine decides which of these elements yield a
  // line.
  _lineAgent->SetElementType<ZAXI2DWFGeometry, ZAXIREdge, ZAXLine, ZAXGeometry>();
  _lineAgent->SetFilter(Filter(&Self::FilterLine));

  // The order must match Mode, which counts from 1: AlongDirection is item 1 and LineSelect item
  // 5. SwitchChanged and InitDirectionDefinition cast directly between the two.
  const std::vector<ZAXString> items{"AlongDirection", "Horizontal", "Vertical", "ChangeOrigin", "LineSelect"};
  _switchBar = MakePaletteAgent<ZAXCmdSwitchAgent>({"SwitchBarAgt", "SwitchBar", Agent::Repeats}, items);
  _copilot = MakePaletteAgent<ZAXSketchingAssistant>({"_pEndPtCoPilot", "EndPtCoPilot", Agent::TrackingPoint}, _guide);
  _angle = MakePaletteAgent<ZAX2DDimension>({"AngleValueRetrieveAgt", "AlignAngle", Agent::Option}, ZAXQuantity::Angle);
}

void ZAXCom2DAlignPoints::PreselectPoints() {
  const auto paths = KeepAlignablePoints(CurrentSelection().GetElements());
  if (paths.empty()) return;
  _pointsAgent->SetListOfValues(paths);
  // Marks the agent as valued, so a usable preselection serves as the first pick.
  _pointsAgent->SetValuation();
}

void ZAXCom2DAlignPoints::Cancel(ZAXCancelKind kind) {
  // A cancel that concerns only a state skips the update, and so does a run that had no sketch.
  if (_sketch && !QOV_IsAStateCancelNotif(kind)) _sketch->Update();
}

ZAXStateCondition ZAXCom2DAlignPoints::IsMode(Mode mode) const {
  // The mode is captured by value, but _choice is read each time the condition is evaluated.
  return [this, mode] { return _choice.mode == mode; };
}

ZAXPathList ZAXCom2DAlignPoints::KeepAlignablePoints(ZAXPathList paths) const {
  // The list is a copy, so the erasing leaves the caller's own list as it was.
  std::erase_if(paths, [this](const ZAXPathElement_var& path) {
    return !ZAXSketchDataToolbox::IsInsideSketch(path->GetLeaf<ZAXI2DPoint>(), _sketch);
  });
  return paths;
}

bool ZAXCom2DAlignPoints::FilterPointSet() {
  // Trims the pick instead of refusing it: of three points with one outside the sketch, two remain
  // and the pick is accepted. It is refused only when none remains.
  _pointsAgent->SetListOfValues(KeepAlignablePoints(_pointsAgent->GetListOfValues()));
  return !_pointsAgent->GetListOfValues().empty();
}

bool ZAXCom2DAlignPoints::FilterLine() {
  const auto element = _lineAgent->GetElementValue();
  // An element that belongs to the sketch is merely cast, so it must already be a line. Any other
  // is imported first, which means that this filter can add to the sketch.
  _pickedLine = ZAXSketchDataToolbox::IsOwner(element, _sketch) ? element.As<ZAXI2DLine>() : ImportLine(element);
  return _pickedLine != nullptr;
}

ZAXI2DLine_var ZAXCom2DAlignPoints::ImportLine(const ZAXBaseUnknown_var& element) const {
  try {
    const auto imported = ZAXSkmUseEdges::Import3DGeometryForConstraint(_sketch, element);
    const auto line = imported.As<ZAXI2DLine>();
    // A refused pick leaves nothing behind.
    if (const auto link = imported.As<ZAXI2DOutParameters>(); link && !line && imported->GetDependants().empty()) {
      // Reached only if the import gave something other than a line and nothing depends on it; an
      // import already in use is kept.
      ZAXSkmRestrictedServices::Delete(link->GetOperator());
    }
    return line;
  } catch (const ZAXError&) {
    // A failed import counts as a refused pick, because FilterLine rejects null.
    return nullptr;
  }
}

void ZAXCom2DAlignPoints::CollectPoints() {
  auto points = LeavesOf<ZAXI2DPoint>(_pointsAgent->GetListOfValues());
  _pointsAgent->InitializeAcquisition();
  const auto rejection = Services::FilterAlignablePoints(points);
  // The flag is cleared by the first call, so collections made after a return to the point
  // selection show no warning.
  if (std::exchange(_isFirstCollection, false)) Services::DisplayEmptyAlignWarning(rejection, *this);
  // Starts afresh: the origin falls back to the first point and the mode to AlongDirection.
  Choose({.points = points});
}

void ZAXCom2DAlignPoints::SwitchChanged() {
  _switchBar->InitializeAcquisition();
  Choose({_choice.points, _choice.origin, static_cast<Mode>(_switchBar->GetCurrentItem())});
}

void ZAXCom2DAlignPoints::OriginPicked() {
  const auto origin = _originAgent->GetElementValue<ZAXI2DPoint>();
  _originAgent->InitializeAcquisition();
  // Leaving ChangeOrigin matters here, as the direction state would otherwise lead straight back
  // to the origin state.
  Choose({_choice.points, origin, Mode::AlongDirection});
}

void ZAXCom2DAlignPoints::Choose(const Choice& choice) {
  // The former choice is copied before it is overwritten. Undo and redo call
  // InitDirectionDefinition rather than Choose, which would record a further step.
  AddToUndoStep([this, former = _choice] { InitDirectionDefinition(former); },
                [this, choice] { InitDirectionDefinition(choice); });
  InitDirectionDefinition(choice);
}

void ZAXCom2DAlignPoints::InitDirectionDefinition(const Choice& choice) {
  _choice = choice;
  // Needed for undo and redo, where the mode changes without a click on the bar.
  _switchBar->SetCurrentItem(static_cast<int>(choice.mode));
  // An empty list has no first point for GetOrigin to fall back on.
  if (!choice.points.empty()) _guide->SetStartPoint(GetOrigin()->GetPosition());
  QOV_EmptySO();
  // The points are not highlighted while a new origin is being picked.
  if (choice.mode != Mode::ChangeOrigin) ZAXSktEditorToolbox::PutElemsInSO(choice.points);
}

void ZAXCom2DAlignPoints::UpdateAngleFromCopilot() {
  const auto pointer = _copilot->GetProjectedPos();
  if (!pointer) return;
  const double angle = ZAXSktGeometricToolbox::AngleVectVect(ZAXMathI2D, *pointer - GetOrigin()->GetPosition());
  // The field holds degrees; GetTarget converts them back to radians.
  _angle->SetValue(angle * ZAXRadianToDegree);
}

void ZAXCom2DAlignPoints::AlignAlongAxis(Services::Direction direction) {
  AlignOn(Services::CreateHVLine(_sketch, GetOrigin(), direction), /*isOwnLine=*/true);
}

void ZAXCom2DAlignPoints::AlignAlongDirection() {
  AlignOn(Services::CreateLineThroughPoints(_sketch, GetOrigin()->GetPosition(), GetTarget()), /*isOwnLine=*/true);
}

// Where the direction points to from the origin: exactly at a point of the sketch, if one lies there.
ZAXMathPoint2D ZAXCom2DAlignPoints::GetTarget() const {
  constexpr double kReachOfTypedAngle = 10;
  // A typed angle gives only a direction, so the point is put at a fixed reach: from an origin at
  // (0, 0), 90 degrees gives (0, 10).
  const auto typed = GetOrigin()->GetPosition() + Polar(kReachOfTypedAngle, _angle->GetValue() * ZAXDegreeToRadian);
  // The copilot's position takes precedence when its output is set; the typed angle serves
  // otherwise, or if there is no projected position.
  const auto target = _copilot->IsOutputSet() ? _copilot->GetProjectedPos().value_or(typed) : typed;
  for (const auto& point : _sketch->GetChildren<ZAXI2DPoint>()) {
    if (Distance(point->GetPosition(), target) < ZAXZuvevuduZUTolerance::GetResolution()) return point->GetPosition();
  }
  return target;
}

void ZAXCom2DAlignPoints::AlignOn(const ZAXI2DLine_var& line, bool isOwnLine) const {
  // The flag is true for a line created by this command and false for a picked one. A null line
  // creates no constraints.
  if (line) Services::CreateAlignConstraints(_sketch, line, _choice.points, AreRelationsEnabled(), isOwnLine);
}

ZAX_COMMAND(ZAXCom2DAlignPoints)
