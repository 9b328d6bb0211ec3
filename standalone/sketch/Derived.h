// The curves that are computed from other elements, or were once.
#pragma once

#include "host/sketch/Offsets.h"
#include "standalone/geometry/FreeForms.h"
#include "standalone/geometry/Offsets.h"
#include "standalone/knowledge/Parameter.h"
#include "standalone/sketch/Curve.h"

namespace model {

// A number of a feature, offered as a parameter. A value that the feature refuses is taken back.
class Literal {
 public:
  Literal(Feature& owner, ZAXVqeType type, ZAXString name, std::function<double()> read,
          std::function<void(double)> write);

  ZAXIVqeParm_var Get() const { return _parameter.Get(); }
  // The number has changed.
  void Refresh() { _parameter->SetStoredValue(_read()); }

 private:
  const std::function<double()> _read;
  ModelParameter _parameter;
};

// When its inputs give no curve it falls back on the shape that it kept, stretched between its two own ends.
class DerivedCurve : public Curve {
 public:
  static constexpr std::size_t kOwnStartSlot = kFirstOwnSlot;
  static constexpr std::size_t kOwnEndSlot = kFirstOwnSlot + 1;
  static constexpr std::size_t kFirstSourceSlot = kFirstOwnSlot + 2;

  geometry::Curve BuildSupport(const Values& values) const final;
  // The kept shape that BuildSupport falls back on where the inputs give no support.
  geometry::Curve KeptSupport(const Values& values) const;
  void TransformOwn(const ZAXMathTransformation2D& similarity) override;
  // Replaces the shape that it falls back on.
  void Keep(const geometry::Curve& shape);
  // Leaves it nothing but its ends.
  bool CutLoose();

 protected:
  DerivedCurve(Sketch& sketch, Kind kind, const ZAXMetaClass& type, std::string_view stem, const geometry::Curve& shape,
               Features inputs);

  virtual std::optional<geometry::Curve> Compute(const Values& /*values*/) const { return std::nullopt; }
  std::span<const Handle<Feature>> OwnInputs() const { return std::span(Inputs()).subspan(kFirstOwnSlot); }
  // Takes the inputs from the first own slot on. False when one of them is built on this curve.
  bool SetOwnInputs(const Features& own);

  Point* NaturalEnd(Side side) const override {
    return Input<Point>(side == Side::Start ? kOwnStartSlot : kOwnEndSlot);
  }
  void KeepShape() override { Keep(BuildSupport(Values())); }

 private:
  Journaled<std::shared_ptr<const geometry::Curve>> _kept;
};

// A shape that follows nothing but its ends: a concatenation, or the image of a free-form edge.
class CompositeCurve : public DerivedCurve {
 public:
  CompositeCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs);

 protected:
  Handle<Element> Copy(Features inputs) const override;
};

class Polyline : public DerivedCurve, public virtual IDMPolyline2D {
 public:
  Polyline(Sketch& sketch, const geometry::Curve& shape, Features inputs);

  std::vector<ZAXMathPoint2D> GetVertices() const override;

 protected:
  Handle<Element> Copy(Features inputs) const override;
};

inline geometry::Corners CornersOf(ZAXOffsetCornerType type) {
  return type == ZAXOffsetCornerType::Round ? geometry::Corners::Round : geometry::Corners::Sharp;
}

class OffsetCurve : public DerivedCurve, public virtual ZAXI2DOffsetCurve, public virtual ZAXI2DOffsetCorners {
 public:
  OffsetCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, double offset);

  Curve* Base() const { return Input<Curve>(kFirstSourceSlot); }

  ZAXBaseUnknown_var GetOffsetElement() const override { return Base(); }
  bool SetOffsetElement(const ZAXBaseUnknown_var& element) override;
  double GetOffsetValue() const override { return *_offset; }
  bool SetOffsetValue(double offset) override;
  ZAXIVqeParm_var GetOffsetParameter() const override { return _literal.Get(); }
  ZAXOffsetCornerType GetCornerType() const override { return *_corners; }
  void SetCornerType(ZAXOffsetCornerType type) override { Assign(_corners, type); }
  void TransformOwn(const ZAXMathTransformation2D& similarity) override;
  // The base of the first of a run of offsets in place of its own.
  std::vector<Feature*> ShapeInputs() const override;

  // What its support is computed from. Offsets with the same source and corners compute the same support, to the last
  // bit, whatever their own limits, as the pieces of one offset do.
  struct Source {
    Curve* base;
    double offset;
  };
  // Each of a run of copies comes straight from the first base: that is cheaper, and piles up no rounding.
  Source SourceOf() const;
  // The support computed from a source that SourceOf gave, for a caller that asks many times while the run of offsets
  // stays as it is, as a solve does: finding the source goes down the whole run.
  std::optional<geometry::Curve> ComputeFrom(const Source& source, const Values& values) const;

 protected:
  std::optional<geometry::Curve> Compute(const Values& values) const override;
  Handle<Element> Copy(Features inputs) const override;

 private:
  void Invalidate() override;
  bool IsUncut() const;
  void ResetLimits();

  // The offsets last computed. A solver's trials rebuild the same base again and again, most of all under a chain of
  // offsets, where each level is rebuilt for every variable of those below it.
  struct Computed {
    geometry::Curve base;
    double offset;
    geometry::Corners corners;
    std::optional<geometry::Curve> result;
    std::shared_ptr<const geometry::OffsetLayout> layout;
  };
  std::optional<geometry::Curve> OffsetOf(const geometry::Curve& base, double offset) const;
  const Computed& Laid(const geometry::Curve& base, double offset) const;
  std::optional<geometry::Curve> OffsetLike(const geometry::Curve& base, double offset,
                                            const geometry::Curve& nearBase) const;

  Journaled<double> _offset;
  Journaled<ZAXOffsetCornerType> _corners{ZAXOffsetCornerType::Sharp};
  mutable std::optional<bool> _isUncut;
  mutable std::vector<Computed> _computed;
  Literal _literal;
};

class ConicCurve : public DerivedCurve, public virtual ZAXI2DConicCurve {
 public:
  // Null unless the definition is valid.
  static Handle<ConicCurve> Create(Sketch& sketch, const ZAXConicDefinition& definition);
  ConicCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, double parameter);

  ZAXDefinitionStatus DefinitionStatus() const override;

  ZAXConicDefinition GetDefinition() const override;
  bool SetDefinition(const ZAXConicDefinition& definition) override;
  ZAXIVqeParm_var GetLiteralParameter() const override { return _literal.Get(); }
  ZAXDefinitionStatus GetDefinitionStatus() const override { return DefinitionStatus(); }
  bool Isolate() override { return CutLoose(); }

 protected:
  std::optional<geometry::Curve> Compute(const Values& values) const override;
  Handle<Element> Copy(Features inputs) const override;

 private:
  void SetParameter(double parameter);

  Journaled<double> _parameter;
  Literal _literal;
};

class ConnectCurve : public DerivedCurve, public virtual ZAXI2DConnectCurve {
 public:
  struct Joint {
    ZAXContinuity continuity;
    int orientation;
    double tension;
    bool operator==(const Joint&) const = default;
  };
  using Joints = std::array<Joint, 2>;

  // Null unless the definition is valid.
  static Handle<ConnectCurve> Create(Sketch& sketch, const ZAXConnectDefinition& definition);
  ConnectCurve(Sketch& sketch, const geometry::Curve& shape, Features inputs, const Joints& joints);

  ZAXDefinitionStatus DefinitionStatus() const override;

  ZAXConnectDefinition GetDefinition() const override;
  bool SetDefinition(const ZAXConnectDefinition& definition) override;
  std::array<ZAXIVqeParm_var, 2> GetTensionParameters() const override {
    return {_tensions[0].Get(), _tensions[1].Get()};
  }
  ZAXDefinitionStatus GetDefinitionStatus() const override { return DefinitionStatus(); }
  bool Isolate() override { return CutLoose(); }

 protected:
  std::optional<geometry::Curve> Compute(const Values& values) const override;
  Handle<Element> Copy(Features inputs) const override;

 private:
  Literal TensionLiteral(std::size_t end);

  Journaled<Joints> _joints;
  std::array<Literal, 2> _tensions;
};

}  // namespace model
