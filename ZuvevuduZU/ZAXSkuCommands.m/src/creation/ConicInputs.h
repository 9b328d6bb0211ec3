#pragma once

#include "host/sketch.h"

// What the user has given of a conic curve so far, and what the chosen definition still asks for.
struct ConicInputs {
  // The values are the items of the two switch bars.
  enum class Mode { TwoPoints = 1, FourPoints = 2, FivePoints = 3 };
  enum class TangentMode { StartEndTgt = 1, TgtIntPt = 2 };
  // In the order in which they are asked for. All but the last can carry a tangent.
  enum Place { kStartPt, kEndPt, kPass1, kPass2, kPass3, kPlaceCount };

  Mode mode = Mode::TwoPoints;
  TangentMode tangentMode = TangentMode::StartEndTgt;
  bool tangentOn = true;  // with four points: the current point is to carry the tangent

  std::array<ZAXI2DPoint_var, kPlaceCount> points;
  std::array<ZAXI2DCurve_var, kPlaceCount> tangents;
  std::optional<Place> tangentPlace;  // with four points: the tangent that counts
  ZAXI2DPoint_var tgtIntPt;
  std::optional<double> parameter;       // once typed
  ZAXList<ZAXI2DLine_var> createdLines;  // the construction lines that stand for tangents

  // `curve` is the one that the point lies on, or null.
  void SetPoint(Place place, const ZAXI2DPoint_var& point, const ZAXI2DCurve_var& curve);
  void SetTangent(Place place, const ZAXI2DCurve_var& tangent);

  // The point that completes the definition, and so the one that a preview follows.
  Place GetLastPlace() const;
  bool IsTangentPending(Place place) const;
  // The point is there, with its tangent if it needs one.
  bool IsDone(Place place) const { return points[place] && !IsTangentPending(place); }
  bool IsTangentIntersectionDue() const;
  bool IsParamStepDue() const;
  bool IsPassPointDue(Place place) const;
  // A conic runs once through each of its points, and its end tangents meet off its chord: no other input can
  // complete it. For a tangent given by a curve, its direction where it comes nearest counts.
  bool Admits(Place place, ZAXMathPoint2D position) const;
  bool AdmitsTangent(Place place, const ZAXMathLine2D& tangent) const;
  bool AdmitsTangent(Place place, const ZAXI2DCurve_var& curve, ZAXMathPoint2D at) const {
    return AdmitsTangent(place, TangentLine(curve, at));
  }
  bool IsOffChord(ZAXMathPoint2D position) const;
  // Whether the last point alone would define the curve.
  bool CanPreview() const;

  // Without the inputs that the mode has no use for.
  ZAXConicDefinition GetDefinition() const;
  ZAXList<ZAXI2DLine_var> GetUnusedLines() const;
  // With two points: how far the position is from the middle of the chord, relative to where the tangents meet. None
  // when they do not.
  std::optional<double> ComputeParameter(ZAXMathPoint2D position) const;

 private:
  bool UsesEndTangents() const { return mode == Mode::TwoPoints && tangentMode == TangentMode::StartEndTgt; }
  bool UsesTangentIntersection() const { return mode == Mode::TwoPoints && tangentMode == TangentMode::TgtIntPt; }
  ZAXI2DCurve_var GetUsedTangent(Place place) const;
  // With tangents at both ends, the end other than the place, once given.
  std::optional<Place> GetOtherEnd(Place place) const;
  static ZAXMathLine2D TangentLine(const ZAXI2DCurve_var& curve, ZAXMathPoint2D at);
};
