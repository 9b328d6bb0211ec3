#pragma once

#include "host/assistant/PolarValues.h"
#include "host/assistant/Shapes.h"
#include "host/frame/Remembered.h"

// A regular polygon. Parameters: Radius, Angle, Sides. Its third grip point gives the number of sides by the angle that
// one of them covers, seen from the centre. The model lists the sides, then the circle through the vertices and the
// inscribed one, which hold it regular.
class ZAXSktAssistantPolygon : public ZAXSktAssistantShape {
  ZAX_CLASS(ZAXSktAssistantPolygon, ZAXSktAssistantShape)
  enum Grip { kCenter = 1, kRadius = 2, kNbSides = 3 };
  // The second grip point is a vertex, or the middle of a side.
  enum class Method { CircumCircle = 0, InCircle = 1 };

  // What one run leaves for the next.
  static inline ZAXRemembered<std::optional<int>> _DefaultNbSides;

  ZAXSktAssistantPolygon();

  // Both outlive a reset.
  void SetMethodOfPolygonCreation(Method method) { _method = method; }
  // With a number, which a typed one still overrules, the second grip point completes it.
  void PresetNbSides(std::optional<int> count) { _presetNbSides = count; }
  // As the palette shows it.
  int GetNbSides() const;

  bool IsComplete() const override { return Has(kNbSides) || (Has(kRadius) && _presetNbSides); }
  std::optional<ZAXMathPoint2D> GetReferencePoint() const override;
  std::vector<ZAXSktLocus> GetLocks(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXSktConstraint> GetPossibleCst(ZAXSktAccess access, ZAXSktCstType type, ZAXMathPoint2D cursor,
                                                 const ZAXBaseUnknown_var& other) override;

 private:
  bool Draft(const Grips& grips, ShapeDraft& draft) const override;
  void Measure(const Grips& grips) override;
  void Build(ShapeBuilder& builder) const override;
  ZAXMathPoint2D Place(ZAXMathPoint2D cursor) const override;
  std::optional<ZAXMathPoint2D> PlaceByValues(ZAXMathPoint2D cursor) const override;

  int CountSides(const Grips& grips) const;
  std::vector<ZAXMathPoint2D> GetVertices(const Grips& grips) const;

  ZAXSktPolarValues _reach;
  ZAXSktParameter_var _sides;
  Method _method = Method::InCircle;
  std::optional<int> _presetNbSides;
};
