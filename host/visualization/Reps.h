// Representations: trees of bags with primitives at their leaves. 2D and 3D ones mix freely, and one may hang in
// several trees. Their extent is found by drawing them, so they carry no bounding elements.
#pragma once

#include "host/visualization/Primitives.h"

ZAX_HANDLE(ZAXRep)

class ZAXRep : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXRep, ZAXBaseUnknown)

  void SetColorRGBA(ZAXColor color) { _attributes.color = color; }
  void SetLineType(ZAXLineType type) { _attributes.lineType = type; }
  void SetThickness(int pixels) { _attributes.thickness = pixels; }
  void SetPickable(bool pickable) { _attributes.pickable = pickable; }
  // A filtered representation draws nothing.
  void SetFiltered(bool filtered) { _attributes.hidden = filtered; }
  // A sum of ZAXInherit values.
  void SetInheritanceMode(unsigned mode) { _inheritance = mode; }

  void Draw(const ZAXRender& render) const;

 private:
  virtual void DrawContent(const ZAXRender& render) const = 0;

  ZAXGraphicAttributeSet _attributes;
  unsigned _inheritance = 0;
};

ZAX_HANDLE(ZAXCustomRep)

// Primitives, each with attributes of its own.
class ZAXCustomRep : public ZAXRep {
 public:
  ZAXCustomRep() = default;
  explicit ZAXCustomRep(ZAXGraphicPrimitive_var primitive, const ZAXGraphicAttributeSet& attributes = {}) {
    AddGP(std::move(primitive), attributes);
  }

  void AddGP(ZAXGraphicPrimitive_var primitive, const ZAXGraphicAttributeSet& attributes = {}) {
    _primitives.emplace_back(std::move(primitive), attributes);
  }
  void RemoveAllGPs() { _primitives.clear(); }

 private:
  void DrawContent(const ZAXRender& render) const override;

  std::vector<std::pair<ZAXGraphicPrimitive_var, ZAXGraphicAttributeSet>> _primitives;
};

// One primitive, in the attributes of the representation.
template <class Primitive>
class ZAXPrimitiveRep : public ZAXRep {
 public:
  template <class... Arguments>
  explicit ZAXPrimitiveRep(Arguments&&... arguments) : _primitive(std::forward<Arguments>(arguments)...) {}

 private:
  void DrawContent(const ZAXRender& render) const override { _primitive.ImmediateDraw(render); }

  Primitive _primitive;
};

ZAX_HANDLE(ZAXBagRep)

class ZAXBagRep : public ZAXRep {
 public:
  void AddChild(ZAXRep_var child) { _children.push_back(std::move(child)); }

 protected:
  void DrawContent(const ZAXRender& render) const override;

 private:
  std::vector<ZAXRep_var> _children;
};

// A bag whose matrix moves its children.
template <class Matrix>
class ZAXPlacedBagRep : public ZAXBagRep {
 public:
  explicit ZAXPlacedBagRep(const Matrix& matrix = {}) : _matrix(matrix) {}

  const Matrix& GetMatrix() const { return _matrix; }
  void SetMatrix(const Matrix& matrix) { _matrix = matrix; }

 protected:
  void DrawContent(const ZAXRender& render) const override { ZAXBagRep::DrawContent(render.Moved(_matrix)); }

 private:
  Matrix _matrix;
};

using ZAX2DCustomRep = ZAXCustomRep;
using ZAX3DCustomRep = ZAXCustomRep;
using ZAX2DLineRep = ZAXPrimitiveRep<ZAX2DLineGP>;     // from, to; or any number of points
using ZAX2DPointRep = ZAXPrimitiveRep<ZAX2DMarkerGP>;  // position, symbol
using ZAX2DBagRep = ZAXPlacedBagRep<ZAXMathTransformation2D>;
using ZAX3DBagRep = ZAXPlacedBagRep<ZAXMathTransformation>;
using ZAXSkuBag2DTo3DAdapterRep = ZAX2DBagRep;

// Lays a 2D representation on a plane.
class ZAX2DTo3DRep : public ZAX3DBagRep {
 public:
  ZAX2DTo3DRep(ZAXRep_var flat, const ZAXMathPlane& plane) : _plane(plane) { AddChild(std::move(flat)); }

 private:
  void DrawContent(const ZAXRender& render) const override { ZAX3DBagRep::DrawContent(render.OnPlane(_plane)); }

  ZAXMathPlane _plane;
};

ZAX_HANDLE(ZAXI2DGeoVisu)

// Answered by what can be drawn in sketch coordinates. Null when there is nothing to see.
class ZAXI2DGeoVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI2DGeoVisu)

  virtual ZAXRep_var BuildRep() = 0;
};

ZAX_HANDLE(ZAXI3DGeoVisu)

// The same in model coordinates.
class ZAXI3DGeoVisu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXI3DGeoVisu)

  virtual ZAXRep_var BuildRep() = 0;
};

// Base of the extensions that give an object its 3D representation.
class ZAXExtIVisu : public ZAXExtension, public ZAXI3DGeoVisu {
  ZAX_CLASS(ZAXExtIVisu, ZAXExtension)
};

ZAX_HANDLE(ZAXModelForRep)

// Carries a ready representation in the interactive set. It is never picked.
class ZAXModelForRep : public ZAXI3DGeoVisu {
  ZAX_CLASS(ZAXModelForRep, ZAXBaseUnknown)

  explicit ZAXModelForRep(ZAXRep_var rep = nullptr) : _rep(std::move(rep)) {}

  void SetRep(ZAXRep_var rep) { _rep = std::move(rep); }
  ZAXRep_var BuildRep() override { return _rep; }

 private:
  ZAXRep_var _rep;
};
