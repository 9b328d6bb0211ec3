/*
 * Shapes an arc that starts tangentially on a curve while its end, radius or passing point
 * changes. Most ways of shaping work out a circle and hand it to Show, which creates the arc at
 * the first success and reshapes it afterwards; MakeCorner leaves this to the relimitation
 * services. _startPos is both the present start and the hint that picks the next solution, so each
 * success influences the choice after it. SettleEnd comes before PassThrough, which reads the
 * start saved there.
 */
#include "creation/TangentArcPreview.h"

#include "foundation/Joining.h"
#include "host/sketch.h"

namespace {

using Toolbox = ZAXSktGeometricToolbox;

constexpr double kResolution = ZAXZuvevuduZUTolerance::GetResolution();

// The two circles of the radius that touch the line and pass through `end`, the one nearer to the line's origin first.
std::optional<std::array<ZAXTangentCircle, 2>> CirclesOfRadiusTangentToLine(const ZAXMathLine2D& line,
                                                                            ZAXMathPoint2D end, double radius) {
  // The centers lie on a parallel at the radius, on the side of `end`. With the x axis as line,
  // origin (0,0), end (6,2) and radius 5 they are (2,5) and (10,5), touching at (2,0) and (10,0).
  // An end farther from the line than the diameter has none.
  const ZAXMathVector2D offset = Perpendicular(line.direction) * std::copysign(radius, line.SignedDistanceTo(end));
  const auto centers = Toolbox::IntersectLnCir({line.origin + offset, line.direction}, {end, radius});
  if (centers.size() != 2) return std::nullopt;
  std::array<ZAXTangentCircle, 2> circles{
      {{{centers[0], radius}, centers[0] - offset}, {{centers[1], radius}, centers[1] - offset}}};
  if (Distance(circles[1].tangency, line.origin) <= Distance(circles[0].tangency, line.origin)) {
    std::swap(circles[0], circles[1]);
  }
  return circles;
}

void SetPickable(const ZAXI2DCircle_var& arc, bool pickable) {
  arc->SetPickable(pickable);
  for (const auto& point : arc->GetPoints()) point->SetPickable(pickable);
}

}  // namespace

TangentArcPreview::TangentArcPreview(ZAXI2DCurve_var curve, ZAXMathPoint2D near) : _curve(std::move(curve)) {
  const ZAXCurveProjection foot = _curve->Project(near);
  _startPos = foot.point;
  _tangent = _curve->EvalTangent(foot.parameter);
}

bool TangentArcPreview::CanEndAt(ZAXMathPoint2D position, std::optional<double> radius) const {
  const ZAXMathVector2D chord = position - _startPos;
  return chord.Norm() > kResolution && std::abs(Cross(_tangent, Unit(chord))) > kResolution &&
         (!radius || CircleOfRadius(*radius, position, Solution::Nearer));
}

bool TangentArcPreview::AdmitsRadius(double radius) const {
  return radius > 0 && (!_endPos || CircleOfRadius(radius, *_endPos, Solution::Nearer));
}

bool TangentArcPreview::FollowEnd(ZAXMathPoint2D end) {
  // _endPos is already stored when this answers false, so that PassThrough can still complete the
  // half circle.
  _endPos = end;
  // Of a half circle it cannot be told yet which half is meant.
  if (!GetArc() && _tangent.IsOrthogonal(end - _startPos)) return false;
  // _tangent belongs to the first start. On a bent curve this fits only while _startPos is there,
  // which RestartAt can restore.
  const auto circle = Toolbox::CircleFrom2PtsAndTgt(_startPos, _tangent, end);
  return circle && Show(ZAXTangentCircle{*circle, _startPos});
}

bool TangentArcPreview::FollowEnd(ZAXMathPoint2D end, double radius) {
  _endPos = end;
  return Show(CircleOfRadius(radius, end, Solution::Nearer));
}

bool TangentArcPreview::SteerEnd(ZAXMathPoint2D end, double radius) {
  // The first step draws the arc with whatever radius the end gives; the fixed radius applies from
  // the next move. It also ensures that _endPos is set for the exchange below.
  if (!GetArc()) return FollowEnd(end);
  const ZAXMathVector2D move = end - *std::exchange(_endPos, end);
  const bool hasMoved = move.Norm() > kResolution;
  // Moves within the resolution neither count as turning back nor replace _lastMove. After a turn
  // the farther contact becomes _startPos, so the next Nearer stays with that solution.
  const bool hasTurnedBack = hasMoved && Dot(_lastMove, move) < -kResolution;
  if (hasMoved) _lastMove = move;
  return Show(CircleOfRadius(radius, end, hasTurnedBack ? Solution::Farther : Solution::Nearer));
}

void TangentArcPreview::SettleEnd(ZAXMathPoint2D end) {
  _endPos = end;
  _savedStartPos = _startPos;
}

// Also where the end alone gave no arc, a half circle of which the passing point tells the side.
bool TangentArcPreview::PassThrough(ZAXMathPoint2D position) {
  if (!_endPos) return false;
  const auto line = _curve.As<IDMLine2D>();
  return Show(line ? Toolbox::CircleFromLnAnd2Pts(line->GetLineData(), position, *_endPos, _savedStartPos)
                   : Toolbox::CircleFromTgtCurveAnd2Pts(_curve, position, *_endPos, _savedStartPos));
}

bool TangentArcPreview::MakeCorner(const ZAXI2DCurve_var& other, ZAXMathPoint2D position,
                                   std::optional<double> radius) {
  if (!CheckCurvesLength(_curve, other)) return false;
  if (GetArc()) {
    if (!ZAXSkmRelimitation::UpdateCorner(_arc, _curve, other, position, radius)) return false;
  } else {
    Adopt(ZAXSkmRelimitation::CreateCorner(_curve, other, position, radius));
    if (!_arc) return false;
  }
  // The relimitation decides both ends, so they are read back from the arc.
  _startPos = _arc->GetStartPosition();
  _endPos = _arc->GetEndPosition();
  return true;
}

ZAXI2DCircle_var TangentArcPreview::Release() {
  const auto arc = GetArc();
  if (arc) SetPickable(arc, true);
  _arc = nullptr;
  return arc;
}

std::optional<ZAXTangentCircle> TangentArcPreview::CircleOfRadius(double radius, ZAXMathPoint2D end,
                                                                  Solution solution) const {
  if (!_curve.Is<IDMLine2D>()) return Toolbox::CircleFromRadiusPointAndTgtCurve(_curve, radius, end, _startPos);
  // A line has the same direction everywhere, so _tangent still serves after the start has slid.
  const auto circles = CirclesOfRadiusTangentToLine({_startPos, _tangent}, end, radius);
  if (!circles) return std::nullopt;
  return solution == Solution::Nearer ? circles->front() : circles->back();
}

// From where the circle touches the curve to the end.
bool TangentArcPreview::Show(const std::optional<ZAXTangentCircle>& circle) {
  // The callers must have set _endPos.
  if (!circle || circle->radius <= kResolution || Distance(circle->tangency, *_endPos) <= kResolution) return false;
  if (!GetArc()) {
    Adopt(_curve->GetSketch()->CreateArc(circle->center, circle->radius, (circle->tangency - circle->center).Angle(),
                                         (*_endPos - circle->center).Angle()));
  }
  if (!_arc || !_arc->SetCircleData(circle->center, circle->radius)) return false;
  _startPos = circle->tangency;
  // The ends are placed after the circle data, since they must lie on the new circle.
  _arc->PlaceStartPoint(_startPos);
  _arc->PlaceEndPoint(*_endPos);
  KeepWithinHalfTurn();
  return true;
}

void TangentArcPreview::Adopt(ZAXI2DCircle_var arc) {
  _arc = std::move(arc);
  if (_arc) SetPickable(_arc, false);
}

void TangentArcPreview::KeepWithinHalfTurn() {
  // A sweep of 270 degrees becomes 90. The tolerance keeps an exact half turn from flipping.
  if (_arc->GetSweep() > ZAXPI + ZAXZuvevuduZUTolerance::GetAngle()) _arc->Complement();
}
