#pragma once

#include "standalone/part/Figure.h"
#include "standalone/sketch/Links.h"
#include "standalone/sketch/Sketch.h"

namespace model {

// An operator that keeps linked elements in the shape of a figure, which it computes from a solid or from a cell.
class UseEdge : public Element,
                public virtual ZAXI2DUseEdgeOperator,
                public virtual ZAXIDescendants,
                public ResultKeeper {
 public:
  struct Definition {
    ZAXBaseUnknown_var source;
    ZAXBaseUnknown_var nearElement;
    ZAXUseEdgeOptions options;
    bool operator==(const Definition&) const = default;
  };

  // A projection, an intersection or a silhouette. It has no results until it is updated.
  UseEdge(Sketch& sketch, ZAXOperatorType type, Definition definition);

  // Gives the results this shape. They keep their identity, and so their constraints, where their kind allows.
  void Realize(const Figure& figure);
  void UpdateIfStale();

  ZAXOperatorType GetOperatorType() const override { return _type; }
  ZAXList<ZAXBaseUnknown_var> GetInputs() const override { return {_state->definition.source}; }
  ZAXList<ZAXI2DWFGeometry_var> GetResults() const override;
  ZAXList<ZAXI2DWFGeometry_var> IsolateResults() override;
  ZAXList<ZAXISpecObject_var> GetAllChildren() const override;
  // That of its results, leaving out those that a cut copy stands for.
  EltType GetEltType() const override;
  bool SetEltType(EltType type) override;
  bool IsModifiable() const override { return false; }

  ZAXBaseUnknown_var GetNearElement() const override { return _state->definition.nearElement; }
  void RemoveNearElement() override { Redefine(&Definition::nearElement, {}); }
  ZAXUseEdgeOptions GetOptions() const override { return _state->definition.options; }
  void SetOptions(ZAXUseEdgeOptions options) override { Redefine(&Definition::options, options); }
  void InstantUpdate() override;

  ZAXStatus CheckInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) const override;
  bool ReplaceInput(ZAXOperatorRole role, const ZAXBaseUnknown_var& element) override;
  using Element::ReplaceInput;
  bool HasUpdateError() const override { return _state->failed; }

  bool IsInactive() const override { return _state->inactive; }
  void Activate() override { SetInactive(false); }
  void Inactivate() override { SetInactive(true); }

 protected:
  UseEdge(Sketch& sketch, ZAXOperatorType type, const ZAXMetaClass& lateType, std::string_view stem,
          Definition definition);

  virtual Figure Compute(const Definition& definition) const;
  // What Compute answers has changed: the results follow at the next update.
  void MarkStale();

 private:
  struct State {
    Definition definition;
    bool stale = false;
    bool failed = false;
    bool inactive = false;
    bool operator==(const State&) const = default;
  };

  template <class T>
  void Redefine(T Definition::*field, T value) {
    if (IsNull() || _state->definition.*field == value) return;
    _state.Edit(*this).definition.*field = std::move(value);
    MarkStale();
  }
  void SetInactive(bool inactive);
  // Curves and points, oldest first.
  std::vector<Handle<Element>> Linked() const;
  bool IsPointOfResult(const Element& element) const;
  void OnResultDeleted(Element& result) override;

  const ZAXOperatorType _type;
  Journaled<State> _state;
  bool _isRealizing = false;
};

}  // namespace model
