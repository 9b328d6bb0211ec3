#pragma once

#include "host/sketch/Operators.h"
#include "standalone/sketch/Feature.h"

namespace model {

enum class Kind : std::uint8_t {
  Point,
  Line,
  Tangent,  // the direction imposed at a control point
  Circle,
  Ellipse,
  Parabola,
  Hyperbola,
  Conic,
  Spline,
  Connect,
  Offset,
  Polyline,
  Composite,
  Other,  // no shape of its own: an operator, a group
};

inline const ZAXMetaClass& ElementType(std::string_view name) {
  [[maybe_unused]] static const auto& supertype = FeatureType("SketchElement");
  return FeatureType(name, "SketchElement");
}

inline bool IsFinite(ZAXMathVector2D v) { return std::isfinite(v.SquareNorm()); }
inline bool IsFinite(ZAXMathPoint2D p) { return IsFinite(p - ZAXMathO2D); }

// Geometry. The operations of the host's interfaces refuse to reshape what is not modifiable; those that only the
// model declares (MoveTo, SetNumbers, TransformOwn) do as they are told.
class Element : public Feature, public virtual ZAXI2DWFGeometry, public virtual ZAXI2DImportedGeometry {
 public:
  // The first input of every element is the operator whose result it is.
  static constexpr std::size_t kOperatorSlot = 0;

  Element* AsElement() final { return this; }
  Kind GetKind() const { return _kind; }
  bool IsCurve() const { return _kind != Kind::Point && _kind != Kind::Other; }
  // The sketch's origin or one of its axes.
  virtual bool IsOfAxisSystem() const { return false; }

  // A linked element is not modifiable, has the operator for father and goes with it. Null isolates it in place.
  void LinkTo(Feature* source) { SetInput(kOperatorSlot, source); }
  bool IsLinked() const { return Input(kOperatorSlot) != nullptr; }

  // Empty for what has no shape.
  virtual ZAXMathBox2D Box() const { return {}; }
  virtual double DistanceTo(ZAXMathPoint2D /*position*/) const { return ZAXMathInfinite; }
  // Applies a similarity to its own numbers. Its points are elements of their own, and stay.
  virtual void TransformOwn(const ZAXMathTransformation2D& /*similarity*/) {}

  EltType GetEltType() const override { return GetLook().type; }
  bool SetEltType(EltType type) override;
  bool IsModifiable() const override { return !IsLinked() && !IsOfAxisSystem(); }
  ZAXList<ZAXI2DPoint_var> GetPoints() const override { return {}; }
  ZAXI2DWFGeometry_var Duplicate() final;
  // A copy of it on these inputs, which stand slot for slot for its own; null where a copy means nothing. It is not
  // linked, whatever the operator's slot holds. With a similarity, the copy is made where that takes it, and raises a
  // ZAXError where there is none.
  Handle<Element> DuplicateOn(Features inputs, const ZAXMathTransformation2D* similarity = nullptr);
  ZAXISpecObject_var GetFather() const override;
  ZAXI2DOperator_var GetOperator() const override { return Query<ZAXI2DOperator>(Input(kOperatorSlot)); }
  bool Withholds(const ZAXMetaClass& interface) const override;

 protected:
  // `inputs` starts with the operator's slot, unless it is empty.
  Element(Sketch& sketch, Kind kind, const ZAXMetaClass& type, std::string_view stem, Features inputs = {})
      : Feature(sketch, type, stem, std::move(inputs)), _kind(kind) {}

  bool CanChange() const { return !IsNull() && IsModifiable(); }
  bool CanBeDeleted() const override { return !IsOfAxisSystem(); }
  // A new element of this kind with the same numbers, on `inputs`. Null where that means nothing.
  virtual Handle<Element> Copy(Features /*inputs*/) const { return nullptr; }
  // The copy as Copy and then TransformOwn leave it. A kind that can make it in its place at once, with no notice of a
  // move that nobody saw, does so; one that copies or moves in a way of its own must then override both again.
  virtual Handle<Element> CopyMoved(Features inputs, const ZAXMathTransformation2D& similarity) const;

  // Gives a journaled member a new value and tells the sketch, if that is a change.
  template <class State>
  void Assign(Journaled<State>& member, State value) {
    if (IsNull() || *member == value) return;
    member.Edit(*this) = std::move(value);
    NotifyChanged();
  }

 private:
  friend class SpatialIndex;

  const Kind _kind;
  // Where the sketch's spatial index keeps its place, if it is there.
  static constexpr std::uint32_t kNotIndexed = ~std::uint32_t{0};
  std::uint32_t _placeInIndex = kNotIndexed;
};

}  // namespace model
