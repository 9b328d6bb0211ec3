#include "profiles/ShapeCommand.h"

namespace {

constexpr int kSides = 6;

// `apothem` leads from the centre to the middle of the first side.
OutlinePieces HexagonOf(ZAXMathPoint2D centre, ZAXMathVector2D apothem) {
  constexpr double kStep = ZAX2PI / kSides;
  OutlinePieces pieces;
  for (int i = 0; i < kSides; ++i) pieces.push_back(centre + Rotate(apothem, (i - 0.5) * kStep) / std::cos(kStep / 2));
  return pieces;
}

// In degrees. A pointer straight above or below the centre, within the resolution, points exactly that way.
double DirectionOf(ZAXMathVector2D offset) {
  constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();
  if (std::abs(offset.x) > kResolution) return offset.Angle() * ZAXRadianToDegree;
  if (std::abs(offset.y) > kResolution) return std::copysign(90.0, offset.y);
  return 0;
}

}  // namespace

// A regular hexagon, from its centre and the middle of a side.
class ZAXCom2DHexagon : public ShapeCommand {
  ZAX_CLASS(ZAXCom2DHexagon, ShapeCommand)
  ZAX_RESOURCES(ZAXCom2DHexagon)

  ZAXCom2DHexagon() : Super("ZAXCom2DHexagonImpl") {}

 private:
  void BuildShapeGraph() override {
    _startIndic = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltStartPt", "StartPt", Agent::Point});
    _endIndic = MakePaletteAgent<ZAXSketchingAssistant>({"_CpltEndPt", "EndPt", Agent::TrackingPoint}, _rubberLine);
    _size = {*this, {"_Dimension", "Dimension"}, ZAXQuantity::Length, ShapeValue::IsPositive};
    _angle = {*this, {"_Angle", "Angle"}, ZAXQuantity::Angle, ShapeValue::IsAny};

    auto* first = GetInitialState("FirstPoint", {_startIndic});
    auto* second = AddDialogState("EndPoint", {_endIndic, _size.GetAgent(), _angle.GetAgent()});
    AddTransition(first, second, {}, Action(&Self::TakeCentre));
    AddTransition(second, second, _endIndic->WhenMoving(), Action(&Self::UpdateShape));
    AddTransition(second, second, Condition(&Self::IsValueTyped), Action(&Self::UpdateShape));
    AddTransition(second, kEnd, Condition(&Self::IsSideIndicated), Action(&Self::FinishShape));
    AddTransition(second, kEnd, Condition(&Self::AreBothValuesTyped), Action(&Self::FinishShape));
  }

  bool IsValueTyped() { return (_angle.TakeTyped() || _size.TakeTyped()) && KeepSizesShown(); }
  bool AreBothValuesTyped() const { return _angle.IsTyped() && _size.IsTyped(); }
  bool IsSideIndicated() const { return _endIndic->IsIndicated() && (_size.IsTyped() || IsPointerOffCentre()); }
  bool IsPointerOffCentre() const { return GetPointerOffset().Norm() > kResolution; }

  // A typed value counts as if the pointer were on the centre.
  ZAXMathVector2D GetPointerOffset() const {
    return IsLastModifiedAgent(_endIndic) ? *_endIndic->GetProjectedPos() - _centrePoint->GetPosition()
                                          : ZAXMathVector2D();
  }

  void TakeCentre() {
    SetUndoably(_centrePoint, TakeAnchor(*_startIndic));
    _rubberLine->SetStartPoint(_centrePoint->GetPosition());
  }

  void UpdateShape() {
    if (HasOutline() || IsPointerOffCentre()) PlaceHexagon();
  }

  void PlaceHexagon() {
    const ZAXMathPoint2D centre = _centrePoint->GetPosition();
    const ZAXMathVector2D offset = GetPointerOffset();
    const double degrees = _angle.Or(DirectionOf(offset));
    const ZAXMathVector2D apothem = Polar(_size.Or(2 * offset.Norm()) / 2, degrees * ZAXDegreeToRadian);

    PlaceOutline(HexagonOf(centre, apothem));
    if (!_radiusLine) {
      SetUndoably(_radiusLine, GetSketch()->CreateLineBetween(_centrePoint, GetSketch()->CreatePoint(centre)));
      _radiusLine->SetEltType(EltType::Construction);
      SetAside(_radiusLine);
    }
    _radiusLine->PlaceEndPoint(centre + apothem);
  }

  void ShowSizes() override {
    const ZAXMathVector2D apothem =
        Midpoint(Corner(0)->GetPosition(), Corner(1)->GetPosition()) - _centrePoint->GetPosition();
    _angle.Or(DirectionOf(apothem));
    _size.Or(2 * apothem.Norm());
  }

  void FinishShape() {
    PlaceHexagon();
    Elements selection = GetSidesAndCorners();
    selection.push_back(_centrePoint);
    if (AreRelationsEnabled()) selection.push_back(HoldRegular());
    // A distance makes the two parallel by itself.
    if (!_size.IsTyped() || !ConstrainIfEnabled(Cst::Distance, Side(0), Side(3))) {
      for (const int side : {0, 1}) ConstrainIfEnabled(Cst::Parallel, Side(side), Side(side + 3));
    }
    if (_angle.IsTyped()) ConstrainIfEnabled(Cst::Angle, _radiusLine, GetSketch()->GetAxisSystem()->GetHDirection());
    // Last, so that a snapped direction can give way to the typed angle.
    if (_endIndic->IsIndicated()) {
      _rubberLine->SetModelLineEntity(_radiusLine);
      _endIndic->ConstrainPoint(_radiusLine->GetEndPoint());
    }
    Complete({}, selection);
  }

  // The construction with compasses: a circle through the vertices, which it answers, and two arcs through its centre
  // that make four sides as long as its radius.
  ZAXI2DCircle_var HoldRegular() {
    const ZAXMathPoint2D centre = _centrePoint->GetPosition();
    const auto circle = GetSketch()->CreateCircle(centre, Distance(centre, Corner(0)->GetPosition()));
    circle->SetEltType(EltType::Construction);
    circle->SetCenterPoint(_centrePoint);
    const std::array arcs{CreateArcAbout(Corner(4), Corner(3), Corner(5)),
                          CreateArcAbout(Corner(1), Corner(2), Corner(0))};

    for (int i = 0; i < kSides; ++i) ConstrainIfEnabled(Cst::Coincident, circle, Corner(i));
    for (const auto& arc : arcs) ConstrainIfEnabled(Cst::Coincident, arc, _centrePoint);
    ConstrainIfEnabled(Cst::Midpoint, _radiusLine->GetEndPoint(), Side(0));
    return circle;
  }

  ZAXI2DCircle_var CreateArcAbout(const ZAXI2DPoint_var& vertex, const ZAXI2DPoint_var& start,
                                  const ZAXI2DPoint_var& end) {
    const auto arc =
        GetSketch()->CreateArcThrough(start->GetPosition(), _centrePoint->GetPosition(), end->GetPosition());
    if (!arc) return nullptr;
    arc->SetEltType(EltType::Construction);
    arc->SetStartPoint(start);
    arc->SetEndPoint(end);
    arc->SetCenterPoint(vertex);
    return arc;
  }

  const ZAXSktLine_var _rubberLine = Make<ZAXSktLine>();
  Owned<ZAXSketchingAssistant> _startIndic, _endIndic;
  ShapeValue _size;   // across the flats
  ShapeValue _angle;  // in degrees
  ZAXI2DPoint_var _centrePoint;
  ZAXI2DLine_var _radiusLine;  // from the centre to the middle of the first side
};

ZAX_COMMAND(ZAXCom2DHexagon)
