// What a smart geometry draws its preview with, and makes its model with.
#pragma once

#include "host/assistant/Shapes.h"
#include "host/constraint/Creation.h"
#include "host/sketch/Sketch.h"
#include "standalone/geometry/Curve.h"

inline bool Coincide(ZAXMathPoint2D a, ZAXMathPoint2D b) { return Distance(a, b) <= geometry::kResolution; }

// Whether anything may tie the point down already: a constraint, a second curve, or a constraint on its one curve.
bool IsTied(const ZAXI2DPoint_var& point);
// What comes of a snap or a typed value gives way to what the sketch has: it is deleted if it over-defines that. This
// costs a diagnosis, so it is for geometry that is tied.
ZAXI2DConstraint_var UnlessOverDefining(const ZAXI2DConstraint_var& constraint);

// The preview of a shape.
class ShapeDraft {
 public:
  // A curve that the model will get.
  void AddCurve(geometry::Curve curve) { _curves.push_back(std::move(curve)); }
  // A dashed one that only helps the eye.
  void AddGuide(geometry::Curve curve) { _guides.push_back(std::move(curve)); }
  void AddGuide(ZAXMathPoint2D from, ZAXMathPoint2D to) { AddGuide(geometry::Curve::Segment(from, to)); }
  void AddPoint(ZAXMathPoint2D position) { _points.push_back(position); }

  ZAXRep_var BuildRep() const;

 private:
  std::vector<geometry::Curve> _curves;
  std::vector<geometry::Curve> _guides;
  std::vector<ZAXMathPoint2D> _points;
};

// Puts a shape into the active sketch, and keeps count of what that takes. Everything here takes null harmlessly.
class ShapeBuilder {
 public:
  // A bare shape shares no point, and gets no constraint.
  ShapeBuilder(const ZAXSktAssistantShape& shape, bool isBare);

  // Its factory makes the curves.
  ZAXISketch& GetSketch() const { return *_sketch; }

  // Takes a new curve, the main one first, and gives it the shape's type. Wherever one of its ends lies on a point that
  // a grip point was given on, it shares that point.
  template <class Curve>
  Handle<Curve> Add(Handle<Curve> curve) {
    AddCurve(curve);
    return curve;
  }
  // The point that the grip point was given on, or else a new one. Null when it is not to become a point.
  ZAXI2DPoint_var PointAt(int grip);
  // Makes that the curve's centre.
  void Center(const ZAXI2DCenteredCurve_var& curve, int grip);
  // Whether the grip point snapped to anything that could hold a point.
  bool IsHeld(int grip) const;

  // All as far as the user's options allow.
  void Constrain(Cst type, const ZAXCstElement& first, const ZAXCstElement& second = {});
  // These two are for typed values, which a shape between two existing points may have no room for.
  void Impose(Cst type, const ZAXCstElement& first, const ZAXCstElement& second = {});
  void DimensionIfTyped(const ZAXISktParameter& parameter, Cst type, const ZAXCstElement& first,
                        const ZAXCstElement& second = {});
  bool MakesDimensions() const;
  // Counts something else that was made.
  void Keep(const ZAXBaseUnknown_var& made);

  const ZAXListValZAXBaseUnknown_var& GetCreated() const { return _created; }

 private:
  void AddCurve(const ZAXI2DCurve_var& curve);
  ZAXI2DPoint_var FindSharedPoint(ZAXMathPoint2D position) const;
  bool SpansSharedPoints() const;

  const ZAXSktAssistantShape& _shape;
  const bool _isBare;
  const ZAXISketch_var _sketch;
  ZAXListValZAXBaseUnknown_var _created;
};
