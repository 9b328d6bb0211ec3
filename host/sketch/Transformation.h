#pragma once

#include "host/sketch/Elements.h"

// All but the first option are about copies. Elements that move keep the constraints which the move leaves true.
struct ZAXTransfo2DOptions {
  bool duplicate = true;
  // The copies get the constraints that the elements have among themselves.
  bool internalConstraints = false;
  // They get the relations to other elements that hold for them too, and the dimensions to other elements.
  bool externalConstraints = false;
  // The dimensions to other elements drive if the originals do. Otherwise they only measure.
  bool keepConstraintMode = false;
};

struct ZAXTransformedElement {
  ZAXI2DWFGeometry_var source;
  ZAXI2DWFGeometry_var image;
};

// Moves or copies elements of the active sketch, with their points, by a similarity. In the interactive set it shows
// where they would go.
ZAX_HANDLE(ZAXITransfo2D)
class ZAXITransfo2D : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXITransfo2D)

  using Elements = ZAXList<ZAXI2DWFGeometry_var>;

  // Never the axis system; linked geometry, and an operator for its results, only as a copy.
  virtual bool CanTransform(const ZAXBaseUnknown_var& element, bool duplicate) const = 0;

  virtual void SetElements(Elements elements) = 0;
  virtual void SetOptions(const ZAXTransfo2DOptions& options) = 0;
  virtual void SetTransformation(const ZAXMathTransformation2D& similarity) = 0;
  // How many images the preview shows, each made from the one before. A run makes one.
  virtual void SetOccurrences(int count) = 0;

  // A move solves too; copies leave that to the caller, who may make many. Curves that move part from the curves that
  // stay, unless their common point is one of the elements.
  virtual void Run() = 0;
  // The images of the elements, as the last run made them.
  virtual Elements GetResult() const = 0;
  // The same with their sources, followed by the points and the helper lines that went with them.
  virtual std::vector<ZAXTransformedElement> GetSourcesAndImages() const = 0;
};

ZAXITransfo2D_var ZAXSkuCreateTransfo2D();
