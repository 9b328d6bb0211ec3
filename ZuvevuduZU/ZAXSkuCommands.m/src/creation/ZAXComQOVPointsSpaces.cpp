#include "ZAXSkuKnowledgeServices.h"
#include "creation/DerivedPointsCommand.h"
#include "creation/ZAXPanelPointsSpaces.h"
#include "host/command/Prompts.h"
#include "host/settings.h"

namespace {

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

bool IsOpen(const ZAXI2DCurve_var& curve) {
  return curve.Is<IDMLine2D>() || Distance(curve->GetStartPosition(), curve->GetEndPosition()) >= kResolution;
}

ZAXCurveProjection Locate(const ZAXI2DPoint_var& point, const ZAXI2DCurve_var& curve) {
  return curve->Project(point->GetPosition(), ZAXCurveExtent::Limits);
}

// Negative against the curve, but always forwards round a whole circle or ellipse.
double LengthBetween(const ZAXI2DPoint_var& from, const ZAXI2DPoint_var& to, const ZAXI2DCurve_var& curve) {
  const double length = curve->GetLength(Locate(from, curve).parameter, Locate(to, curve).parameter);
  const bool goesRound = length < -kResolution && curve.Is<IDMEllipse2D>() && curve->IsClosed();
  return goesRound ? length + curve->GetLength() : length;
}

}  // namespace

// Points at equal distances along a curve: over all of it, from an origin on it, or from there to an end point. They
// are real from the first pick on, and follow the panel.
class ZAXComQOVPointsSpaces : public DerivedPointsCommand {
  ZAX_CLASS(ZAXComQOVPointsSpaces, DerivedPointsCommand)
  ZAX_RESOURCES(ZAXComQOVPointsSpaces)

  ZAXComQOVPointsSpaces() : Super("ZAXComQOVPointsSpacesImpl", Agent::GlobalUndo) {}

  void BuildGraph() override {
    if (!GetSketch()) return;
    _panel = MakeOwned<ZAXPanelPointsSpaces>(this, "2DPointsSpacesPanel");
    ConfigureAgents();

    auto* support = GetInitialState(IsPointFirst() ? "SelPtCrvSupport" : "SelCrvSupport", {_supportAgent});
    auto* origin = AddDialogState("SelOriginPoint", {_originAgent, _okAgent, _applyAgent, _cancelAgent});
    auto* end = AddDialogState("SelEndPoint", {_endAgent, _okAgent, _applyAgent, _cancelAgent});
    auto* parameters = AddDialogState("KeyParameters", {_okAgent, _applyAgent, _cancelAgent});
    if (IsPointFirst()) QOV_SetStatePrompt(*this, *end, "SelEndPoint2");

    const auto supportPicked = IsOutputSetCondition(_supportAgent);
    const auto isCurve = [this] { return _supportAgent->GetElementValue().Is<ZAXI2DCurve>(); };
    AddTransition(support, origin, AndCondition(supportPicked, isCurve), Undoable(&Self::SelectCurve));
    AddTransition(support, end, supportPicked, Undoable(&Self::SelectFirstPoint));
    AddTransition(origin, end, IsOutputSetCondition(_originAgent), Undoable(&Self::SelectOrigin));
    AddTransition(end, parameters, IsOutputSetCondition(_endAgent), Undoable(&Self::SelectEnd));
    for (auto* state : {origin, end, parameters}) {
      AddTransition(state, state, IsOutputSetCondition(_applyAgent), Action(&Self::UpdatePoints));
      AddTransition(state, GetCancelState(), IsOutputSetCondition(_cancelAgent));
      AddTransition(state, kEnd, IsOutputSetCondition(_okAgent), Action(&Self::CreateConstraints));
    }
  }

  void Cancel(ZAXCancelKind kind) override {
    if (QOV_IsAStateCancelNotif(kind)) return ExecuteUndoAtEnd();
    if (GetSketch()) GetSketch()->Solve();
  }

 private:
  using Mode = ZAXPanelPointsSpaces::Mode;

  struct Picks {
    ZAXI2DCurve_var curve;
    ZAXI2DPoint_var origin;
    ZAXI2DPoint_var end;
    bool isConstructionLine = false;  // the curve was drawn between the two points
  };

  // Whether two points may stand for the curve.
  static bool IsPointFirst() { return ZAXSkuFLAGS::QOV_POINTS_POINT_FIRST; }

  void ConfigureAgents() {
    _supportAgent = MakePickAgent(IsPointFirst() ? "_SelPtCrvAgent" : "_SelCrvAgent");
    _supportAgent->SetElementType<IDMCurve2D>();
    if (IsPointFirst()) _supportAgent->SetElementType<IDMPoint2D>();
    _supportAgent->SetFilter([this] { return IsOwn(_supportAgent->GetElementValue()); });
    AddCSOClient(_supportAgent);
    _originAgent = MakePointAgent("_SelOriginAgent");
    _endAgent = MakePointAgent("_SelEndAgent");

    _okAgent = MakeListener({"_OkAgent"}, _panel, ZAXDlgDialog::GetDiaOKNotification());
    _applyAgent = MakeListener({"_ApplyAgent", {}, Agent::Option}, _panel, ZAXDlgDialog::GetDiaAPPLYNotification());
    _cancelAgent = MakeListener({"_CancelAgent"}, _panel, ZAXDlgDialog::GetDiaCANCELNotification());
    _cancelAgent->AcceptOnNotify(_panel, ZAXDlgDialog::GetWindCloseNotification());
  }

  Owned<ZAXPathElementAgent> MakePointAgent(const ZAXString& suffix) {
    auto agent = MakePickAgent(suffix);
    agent->SetElementType<IDMPoint2D>();
    agent->SetFilter([this, agent = agent.Get()] { return PointFilter(agent->GetElementValue<ZAXI2DPoint>()); });
    return agent;
  }

  bool PointFilter(const ZAXI2DPoint_var& point) const {
    if (!ZAXSketchDataToolbox::IsInsideSketch(point, GetSketch())) return false;
    if (!_picks.curve) return Distance(point->GetPosition(), _picks.origin->GetPosition()) > kResolution;
    return !_points.Contains(point) && Locate(point, _picks.curve).distance < kResolution;
  }

  // Undo and redo exchange the picks with those on the other side of the step, and so the values of a panel that shows
  // on both sides.
  ZAXDiaAction Undoable(void (Self::*select)()) {
    return [this, select] {
      const auto other = std::make_shared<std::pair<Picks, ZAXPanelPointsSpaces::Values>>(_picks, _panel->GetValues());
      const auto exchange = [this, other] {
        std::swap(_picks, other->first);
        if (_picks.curve && other->first.curve) _panel->SetValues(std::exchange(other->second, _panel->GetValues()));
        UpdatePanelState();
      };
      const auto undo = [this, exchange] {
        exchange();
        if (!_points.empty()) _panel->SetNbPoints(_points.Size());
      };
      AddToUndoStep(undo, exchange);
      (this->*select)();
    };
  }

  void SelectCurve() {
    _picks.curve = _supportAgent->GetElementValue<ZAXI2DCurve>();
    SpreadOver(_picks.curve->GetLength());
  }

  void SelectFirstPoint() { _picks.origin = _supportAgent->GetElementValue<ZAXI2DPoint>(); }

  // The points run towards the farther end of the curve.
  void SelectOrigin() {
    _picks.origin = _originAgent->GetElementValue<ZAXI2DPoint>();
    UpdatePanelState();
    const auto [start, end] = _picks.curve->GetRange();
    if (GetStartParameter() > (start + end) / 2) _panel->ToggleReverse();
    UpdatePoints();
  }

  void SelectEnd() {
    _picks.end = _endAgent->GetElementValue<ZAXI2DPoint>();
    if (!_picks.curve) CreateConstructionLine();
    SpreadOver(LengthBetween(_picks.origin, _picks.end, _picks.curve));
  }

  void CreateConstructionLine() {
    _picks.curve = GetSketch()->CreateLine(_picks.origin->GetPosition(), _picks.end->GetPosition());
    _picks.curve->SetEltType(EltType::Construction);
    _picks.curve->SetShown(false);
    _picks.isConstructionLine = true;
  }

  void SpreadOver(double length) {
    if (std::abs(length) <= kResolution) return;
    UpdatePanelState();
    _panel->SetLength(length);
    UpdatePoints();
  }

  void UpdatePanelState() {
    _panel->SetVisibility(bool(_picks.curve));
    if (!_picks.curve) return;
    _panel->SetIntervalOffset(IsOpen(_picks.curve) ? 1 : 0);
    _panel->SetParameterMode(_picks.origin && !_picks.end ? std::optional(Mode::NbAndSpacing) : std::nullopt);
  }

  double GetStartParameter() const {
    return _picks.origin ? Locate(_picks.origin, _picks.curve).parameter : _picks.curve->GetRange().start;
  }

  // As many of them as the curve has room for.
  std::vector<ZAXMathPoint2D> ComputePositions() const {
    std::vector<ZAXMathPoint2D> positions;
    if (!_picks.curve) return positions;
    const double step = _panel->IsReversed() ? -_panel->GetSpacing() : _panel->GetSpacing();
    // Each from the one before, so that the lengths measured do not grow with the number of points.
    double from = GetStartParameter();
    for (int i = 1, count = _panel->GetNbPoints(); i <= count; ++i) {
      const auto parameter = _picks.curve->GetParameterAtLength(from, step);
      if (!parameter) break;
      from = *parameter;
      positions.push_back(_picks.curve->EvalPoint(from));
    }
    return positions;
  }

  // The points that are there keep their identity and their order.
  void UpdatePoints() {
    const auto positions = ComputePositions();
    auto points = _points;
    for (; points.size() > positions.size(); points.pop_back()) ZAXSkmRestrictedServices::Delete(points.back());
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->SetPosition(positions[i]);
    while (points.size() < positions.size()) points.push_back(CreatePoint(positions[points.size()]));
    SetUndoably(_points, std::move(points));

    SelectAlone(_points);
    GetSketch()->Solve();
    _applyAgent->InitializeAcquisition();
  }

  void CreateConstraints() {
    if (!_points.empty()) ConstrainPoints();
    if (_picks.isConstructionLine) SettleConstructionLine();
    if (!_points.empty() && AreAnyConstraintsEnabled()) GetSketch()->Update();
  }

  // One value drives all the distances. A closed curve without an origin has none before its first point.
  void ConstrainPoints() {
    auto previous = _picks.origin || !IsOpen(_picks.curve) ? _picks.origin : _picks.curve->GetStartPoint();
    ZAXList<ZAXIVqeParm_var> distances;
    for (const auto& point : _points) {
      ConstrainIfEnabled(Cst::Coincident, _picks.curve, point);
      const auto distance = previous ? CreateDistance(previous, point).As<ZAXIDimCst>() : nullptr;
      if (distance) distances.push_back(distance->GetParameter());
      previous = point;
    }
    // The update that follows solves for them all.
    ZAXSkmRestrictedServices::ConstraintMultiEdition(GetSketch(), true);
    ZAXSkuKnowledgeServices::CreateEquivalentDimensions({}, distances);
    ZAXSkmRestrictedServices::ConstraintMultiEdition(GetSketch(), false);
  }

  // A distance along a curve is measured in the curve's own direction.
  ZAXI2DConstraint_var CreateDistance(ZAXI2DPoint_var from, ZAXI2DPoint_var to) const {
    if (_picks.curve.Is<IDMLine2D>()) return ConstrainIfEnabled(Cst::Distance, from, to);
    if (_panel->IsReversed()) std::swap(from, to);
    return ConstrainIfEnabled(Cst::CurvilinearDistance, from, to, _picks.curve);
  }

  // It stays only if it holds the points.
  void SettleConstructionLine() {
    const auto& line = _picks.curve;
    if (_points.empty() || !AreRelationsEnabled()) {
      ZAXSkmRestrictedServices::Delete(line);
      return;
    }
    ConstrainIfEnabled(Cst::Coincident, line->GetStartPoint(), _picks.origin);
    ConstrainIfEnabled(Cst::Coincident, line->GetEndPoint(), _picks.end);
    line->SetShown(true);
    ZAXSktEditorToolbox::PutElemInSO(line);
  }

  Owned<ZAXPanelPointsSpaces> _panel;
  Owned<ZAXPathElementAgent> _supportAgent, _originAgent, _endAgent;
  Owned<ZAXDialogAgent> _okAgent, _applyAgent, _cancelAgent;
  Picks _picks;
  ZAXList<ZAXI2DPoint_var> _points;  // in the order of the distribution
};

ZAX_COMMAND(ZAXComQOVPointsSpaces)
