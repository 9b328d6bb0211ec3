// The smart geometries of the conic sections.
#pragma once

#include "host/assistant/PolarValues.h"
#include "host/assistant/Shapes.h"

namespace geometry {
class Curve;
}

// Parameters: MajorRadius, MinorRadius, Angle. The third grip point counts by its distance from the first axis; where
// that is the larger radius, the two axes change places.
class ZAXSktAssistantEllipseCtrRds : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantEllipseCtrRds, ZAXSktAssistantShape)
  enum Grip { kCenter = 1, kMajor = 2, kMinor = 3 };
  enum Parameter { kMajorRadius = 1, kMinorRadius = 2, kAngle = 3 };

  ZAXSktAssistantEllipseCtrRds();

  bool IsComplete() const override;
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override;
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  ZAXMathPoint2D Place(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  std::optional<ZAXMathVector2D> GetFirstAxis(const Grips& grips) const;
  std::optional<double> GetSecondRadius(const Grips& grips) const;

  ZAXSktPolarValues _firstAxis;
  ZAXSktParameter_var _secondRadius;
};

// An open conic: its first grip points give the curve, its last two the ends of the arc, which slide along that.
class ZAXSktAssistantFocalArc : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantFocalArc, ZAXSktAssistantShape)

  bool IsComplete() const override { return Has(_startGrip) && Has(_startGrip + 1); }

 protected:
  explicit ZAXSktAssistantFocalArc(int startGrip) : _startGrip(startGrip) {}

  // The part about the apex that shows what the curve is like; none while the grip points define no curve.
  virtual std::optional<geometry::Curve> GetBend(const Grips& grips) const = 0;

  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  ZAXMathPoint2D Place(ZAXMathPoint2D cursor) const override;

 private:
  const int _startGrip;
};

class ZAXSktAssistantParabolaFocus : public ZAXSktAssistantFocalArc {
  ZAX_CLASS(ZAXSktAssistantParabolaFocus, ZAXSktAssistantFocalArc)
  enum Grip { kFocus = 1, kApex = 2, kStart = 3, kEnd = 4 };

  ZAXSktAssistantParabolaFocus() : Super(kStart) {}

 private:
  std::optional<geometry::Curve> GetBend(const Grips& grips) const override;
  void Measure(const Grips&) override {}
  void Build(ShapeBuilder& builder) const override;
};

// Parameter: Eccentricity, which can stand in for the apex. That lies between the centre and the focus.
class ZAXSktAssistantHyperbolaFocus : public ZAXSktAssistantFocalArc {
  ZAX_CLASS(ZAXSktAssistantHyperbolaFocus, ZAXSktAssistantFocalArc)
  enum Grip { kFocus = 1, kCenter = 2, kApex = 3, kStart = 4, kEnd = 5 };
  enum Parameter { kEccentricity = 1 };

  ZAXSktAssistantHyperbolaFocus();

  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;

 private:
  std::optional<geometry::Curve> GetBend(const Grips& grips) const override;
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  ZAXSktParameter_var _eccentricity;
};

// Besides its ends it takes three passing points; two and a tangent; or both tangents, or their intersection, and a
// last point. Parameter: Eccentricity, which can stand in for that point: how far the arc bulges from its chord (0) to
// the intersection of the tangents (1). The curve keeps only its ends.
class ZAXSktAssistantConic : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantConic, ZAXSktAssistantShape)
  enum Grip { kStart = 1, kEnd, kPassing1, kPassing2, kPassing3, kStartTangent, kEndTangent, kIntersection, kShoulder };
  enum Parameter { kEccentricity = 1 };

  ZAXSktAssistantConic();

  bool IsComplete() const override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  ZAXSktParameter_var _eccentricity;
};
