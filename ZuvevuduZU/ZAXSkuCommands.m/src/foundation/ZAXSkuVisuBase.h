#pragma once

#include "host/system/List.h"
#include "host/visualization/Reps.h"

// One temporary representation in the interactive set, from Display until Erase or its own destruction.
class ZAXSkuVisuBase {
 public:
  ZAXSkuVisuBase(const ZAXSkuVisuBase&) = delete;
  virtual ~ZAXSkuVisuBase() { Erase(); }

  // Builds the representation anew, in place of the former one.
  void Display();
  void Erase();

 protected:
  enum class Content { Reps, FlatPrimitives };

  explicit ZAXSkuVisuBase(Content content);

  bool Is3D() const { return _is3D; }

 private:
  // For flat primitives, in sketch coordinates.
  virtual void FillAdapterRep(ZAX2DCustomRep& /*rep*/) const {}
  // For ready representations, 3D ones in a 3D viewer.
  virtual void FillBagRep(ZAXBagRep& /*bag*/) const {}

  ZAXRep_var BuildReps() const;

  Content _content;
  bool _is3D;
  ZAXMathPlane _plane;
  ZAXModelForRep_var _model;
};

// Polygons, whose vertices follow one another in `points`. Nothing is drawn unless the counts add up to those.
class ZAXSkuVisuPolygon : public ZAXSkuVisuBase {
 public:
  ZAXSkuVisuPolygon(std::vector<int> counts, std::vector<ZAXMathPoint2D> points)
      : ZAXSkuVisuBase(Content::FlatPrimitives), _counts(std::move(counts)), _points(std::move(points)) {}

 private:
  void FillAdapterRep(ZAX2DCustomRep& rep) const override;

  std::vector<int> _counts;
  std::vector<ZAXMathPoint2D> _points;
};

// Sketch elements, drawn once more in the trace colour, even those that the viewer leaves out.
class ZAXSkuVisuSketchElts : public ZAXSkuVisuBase {
 public:
  ZAXSkuVisuSketchElts() : ZAXSkuVisuBase(Content::Reps) {}

  void SetElements(ZAXListValZAXBaseUnknown_var elements) { _elements = std::move(elements); }

 private:
  void FillBagRep(ZAXBagRep& bag) const override;

  ZAXListValZAXBaseUnknown_var _elements;
};
