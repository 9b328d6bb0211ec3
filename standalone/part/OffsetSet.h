/*
 * Declares a sketch feature that offsets the curves of one or more elements and can be edited
 * afterwards. The source and the near element are kept by the base class, and the remaining
 * settings sit together in one journaled recipe. Setters go through one helper that skips changes
 * without effect and marks the feature stale, and Start produces the first result after
 * construction.
 */
#pragma once

#include "standalone/part/UseEdge.h"
#include "standalone/sketch/Derived.h"

namespace model {

// The chain that the user means by one curve. A circle has its left inside.
geometry::Chain Propagate(std::span<const geometry::Curve> curves, std::size_t seed, ZAXPropagationMode propagation);

// Its near element is the initial one.
class OffsetSet : public UseEdge, public virtual ZAXI2DOffsetOperator {
 public:
  struct Recipe {
    // What is offset together with the source.
    ZAXListValZAXBaseUnknown_var others;
    ZAXOffsetMode mode = ZAXOffsetMode::Project;
    // Used when the result is a single chain; when all curves are chained it plays no part.
    ZAXPropagationMode propagation = ZAXPropagationMode::None;
    ZAXOffsetCornerType corners = ZAXOffsetCornerType::Sharp;
    double offset = 0;
    bool operator==(const Recipe&) const = default;
  };

  // What is to be offset.
  static std::vector<geometry::Chain> ChainsOf(const Definition& definition, const Recipe& recipe,
                                               const ZAXMathPlane& plane);

  OffsetSet(Sketch& sketch, Definition definition, Recipe recipe);

  // Gives it its first results.
  void Start() {
    // Compute is virtual and reads the recipe, so this first run has to wait until the constructor
    // has finished.
    MarkStale();
    UpdateIfStale();
  }

  ZAXList<ZAXBaseUnknown_var> GetInputs() const override;
  // Asks the base class for its list, as the override above also appends the recipe's others.
  ZAXBaseUnknown_var GetOffsetElement() const override { return UseEdge::GetInputs().front(); }
  bool SetOffsetElement(const ZAXBaseUnknown_var& element) override;
  double GetOffsetValue() const override { return _recipe->offset; }
  bool SetOffsetValue(double offset) override;
  ZAXIVqeParm_var GetOffsetParameter() const override { return _literal.Get(); }

  ZAXOffsetCornerType GetCornerType() const override { return _recipe->corners; }
  void SetCornerType(ZAXOffsetCornerType type) override { Change(&Recipe::corners, type); }
  ZAXBaseUnknown_var GetInitialElement() const override { return GetNearElement(); }
  bool SetInitialElement(const ZAXBaseUnknown_var& element) override;
  ZAXPropagationMode GetPropagation() const override { return _recipe->propagation; }
  void SetPropagation(ZAXPropagationMode propagation) override { Change(&Recipe::propagation, propagation); }
  ZAXOffsetMode GetMode() const override;
  void SetMode(ZAXOffsetMode mode) override;

 private:
  Figure Compute(const Definition& definition) const override;

  // Takes the field to change as a member pointer. An equal value returns early, so setting Sharp
  // on a Sharp offset neither makes a journal entry nor marks anything stale.
  template <class T>
  void Change(T Recipe::*field, T value) {
    if (IsNull() || (*_recipe).*field == value) return;
    _recipe.Edit(*this).*field = std::move(value);
    MarkStale();
  }

  // Declared before the literal, whose getter reads the offset from it.
  Journaled<Recipe> _recipe;
  Literal _literal;
};

}  // namespace model
