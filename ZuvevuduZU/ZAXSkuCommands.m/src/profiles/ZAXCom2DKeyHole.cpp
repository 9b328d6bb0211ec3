/*
 * Draws a key hole in three steps: an axis from a child line command, a pointer position for half
 * the slot's width, and another for the large radius. The axis and the small radius are stored
 * undoably once taken, because the next step builds on them, while the large radius is measured
 * afresh from the pointer whenever it is needed. Filters turn down positions that give no proper
 * outline, moves redraw the outline through PlaceKeyHole, and the last click adds the constraints.
 */
#include "ZAXComQOVGenericLine.h"
#include "profiles/ShapeCommand.h"

// A large arc about the start of an axis, and a slot from there to a half circle about its end.
class ZAXCom2DKeyHole : public ShapeCommand {
  ZAX_CLASS(ZAXCom2DKeyHole, ShapeCommand)
  ZAX_RESOURCES(ZAXCom2DKeyHole)

  ZAXCom2DKeyHole() : Super("ZAXCom2DKeyHoleImpl", Agent::GlobalUndo) {}

 private:
  // The order follows the corners listed in PlaceKeyHole: each side starts at the corner with its
  // own index, so the two lists must change together.
  enum SideName { kLine1, kBigArc, kLine2, kSmallArc };

  void BuildShapeGraph() override {
    _genericLine = MakeAgent<ZAXComQOVGenericLine>({"_GenericLineCmd", "Entraxe"}, ZAXSmartGeomRole::Piece);
    _genericLine->SetEltShape(EltType::Axis);
    _firstRadiusIndic = MakePaletteAgent<ZAXSketchingAssistant>({"_mpPointIndic", "FirstRadius", Agent::TrackingPoint});
    _firstRadiusIndic->SetFilter(Filter(&Self::AcceptSmallRadius));
    _secondRadiusIndic =
        MakePaletteAgent<ZAXSketchingAssistant>({"_mpPointIndic", "SecondRadius", Agent::TrackingPoint});
    _secondRadiusIndic->SetFilter(Filter(&Self::AcceptBigRadius));

    auto* first = GetInitialState("FirstSide", {_genericLine});
    auto* second = AddDialogState("SecondSide", {_firstRadiusIndic});
    auto* third = AddDialogState("ThirdSide", {_secondRadiusIndic});
    AddTransition(first, second, IsOutputSetCondition(_genericLine), Action(&Self::TakeAxis));
    AddTransition(second, second, _firstRadiusIndic->WhenMoving(), Action(&Self::FollowSmallRadius));
    AddTransition(second, third, _firstRadiusIndic->WhenIndicated(), Action(&Self::TakeSmallRadius));
    AddTransition(third, third, _secondRadiusIndic->WhenMoving(), Action(&Self::FollowBigRadius));
    AddTransition(third, kEnd, _secondRadiusIndic->WhenIndicated(), Action(&Self::FinishShape));
  }

  double MeasureSmallRadius() const {
    return _axis->Project(*_firstRadiusIndic->GetProjectedPos(), ZAXCurveExtent::Limits).distance;
  }
  double MeasureBigRadius() const {
    return Distance(*_secondRadiusIndic->GetProjectedPos(), _axis->GetStartPosition());
  }
  // How far along the axis the large arc meets the slot.
  double MeasureNeck() const { return std::sqrt(std::pow(MeasureBigRadius(), 2) - std::pow(_smallRadius, 2)); }

  bool AcceptSmallRadius() const { return MeasureSmallRadius() > kResolution; }
  // The slot's sides must have a length too. Where the large arc would reach the end of the axis, it would swallow the
  // small one and the outline would cross itself.
  bool AcceptBigRadius() const {
    // With a small radius of 3 and an axis 10 long, a large radius of 5 puts the neck at 4 and
    // leaves sides 6 long. The radii are compared first because a large radius below the small one
    // would make MeasureNeck take the root of a negative number.
    return MeasureBigRadius() > _smallRadius && MeasureNeck() < _axis->GetLength() - kResolution;
  }

  void TakeAxis() {
    SetUndoably(_axis, _genericLine->GetGeom<ZAXI2DLine>());
    TakeCentreCurve(_axis);
  }

  // There is no large radius yet, so the neck is put halfway along the axis, which implies one:
  // with an axis of 10 and a small radius of 3, the arc passes through (5, 3) and its radius is
  // about 5.83.
  void FollowSmallRadius() { PlaceKeyHole(MeasureSmallRadius(), _axis->GetLength() / 2); }
  void FollowBigRadius() { PlaceKeyHole(_smallRadius, MeasureNeck()); }

  void TakeSmallRadius() {
    FollowSmallRadius();
    SetUndoably(_smallRadius, MeasureSmallRadius());
  }

  void PlaceKeyHole(double smallRadius, double neckDistance) {
    using Bend = OutlinePiece::Bend;
    constexpr auto kClockwise = OutlinePiece::Sense::Clockwise;
    const ZAXMathPoint2D head = _axis->GetStartPosition();
    const ZAXMathPoint2D tip = _axis->GetEndPosition();
    const ZAXMathPoint2D neck = head + _axis->GetDirection() * neckDistance;
    const ZAXMathVector2D left = Perpendicular(_axis->GetDirection()) * smallRadius;
    // Both arcs run clockwise, one about the head and one about the tip, so that each bulges away
    // from the slot. They get the axis's own end points along with the centre positions.
    PlaceOutline({tip - left,
                  {neck - left, Bend{head, kClockwise, _axis->GetStartPoint()}},
                  neck + left,
                  {tip + left, Bend{tip, kClockwise, _axis->GetEndPoint()}}});
  }

  void FinishShape() {
    FollowBigRadius();
    // The large arc is left out: the neck lies some way along the axis from its centre, so it
    // meets the sides at a corner.
    for (const auto line : {kLine1, kLine2}) ConstrainIfEnabled(Cst::Tangent, Side(kSmallArc), Side(line));
    ConstrainIfEnabled(Cst::Parallel, Side(kLine1), Side(kLine2));
    ConstrainIfEnabled(Cst::Parallel, Side(kLine1), _axis);
    for (const auto arc : {kBigArc, kSmallArc}) ConstrainIfEnabled(Cst::Radius, Side(arc));
    Complete({{Cst::Length, _axis}}, {_axis, Side(kLine1), Side(kLine2), Side(kBigArc), Side(kSmallArc)});
  }

  Owned<ZAXComQOVGenericLine> _genericLine;
  Owned<ZAXSketchingAssistant> _firstRadiusIndic, _secondRadiusIndic;
  ZAXI2DLine_var _axis;
  double _smallRadius = 0;
};

ZAX_COMMAND(ZAXCom2DKeyHole)
