#pragma once

#include "host/geometry.h"

// An arc that leaves a curve tangentially while the user shapes it: a real arc, unpickable until it is released. It
// is the shorter of the two arcs between its ends. What has no solution leaves it as it is, and answers false.
class TangentArcPreview {
 public:
  TangentArcPreview() = default;
  TangentArcPreview(ZAXI2DCurve_var curve, ZAXMathPoint2D near);

  const ZAXI2DCurve_var& GetCurve() const { return _curve; }
  // Null until it shows, and once an undo has taken it away.
  ZAXI2DCircle_var GetArc() const { return _arc.IsNull() ? nullptr : _arc; }
  const std::optional<ZAXMathPoint2D>& GetEnd() const { return _endPos; }

  // False on the tangent at the start, where no arc ends, and where no arc of a fixed radius reaches.
  bool CanEndAt(ZAXMathPoint2D position, std::optional<double> radius = std::nullopt) const;
  // Whether some arc of that radius reaches the end. Any does while there is no end.
  bool AdmitsRadius(double radius) const;

  // The three ways to follow an end point. The first keeps the start; in the others it slides along the curve.
  bool FollowEnd(ZAXMathPoint2D end);
  bool FollowEnd(ZAXMathPoint2D end, double radius);
  // On a line, the pointer reaches the other solution by turning back.
  bool SteerEnd(ZAXMathPoint2D end, double radius);
  // Puts the start back where it was at first, from the next change on.
  void RestartAt(ZAXMathPoint2D start) { _startPos = start; }

  // The end stays there from now on.
  void SettleEnd(ZAXMathPoint2D end);
  bool PassThrough(ZAXMathPoint2D position);
  // As the corner between its curve and another: through the position, or of the radius and near the position.
  bool MakeCorner(const ZAXI2DCurve_var& other, ZAXMathPoint2D position, std::optional<double> radius);

  // Hands the arc over, pickable. Null without one.
  ZAXI2DCircle_var Release();

 private:
  enum class Solution { Nearer, Farther };

  std::optional<ZAXTangentCircle> CircleOfRadius(double radius, ZAXMathPoint2D end, Solution solution) const;
  bool Show(const std::optional<ZAXTangentCircle>& circle);
  void Adopt(ZAXI2DCircle_var arc);
  void KeepWithinHalfTurn();

  ZAXI2DCurve_var _curve;
  ZAXI2DCircle_var _arc;
  ZAXMathVector2D _tangent;  // of the curve, where the arc started at first
  ZAXMathPoint2D _startPos;
  ZAXMathPoint2D _savedStartPos;  // as it was when the end was settled; it chooses among solutions
  std::optional<ZAXMathPoint2D> _endPos;
  ZAXMathVector2D _lastMove;
};
