/*
 * Declares the relations between sketch elements and the dimensions that add a value to them. Both
 * answer one interface: a plain relation gives fixed replies to questions about values and ignores
 * the setters, while a dimension overrides them. The placement and state are journaled and
 * replaced whole through Assign, whereas the parameter lies outside the journal and is brought
 * into line after an undo.
 */
#pragma once

#include "standalone/constraint/Restraint.h"
#include "standalone/knowledge/Parameter.h"

namespace constraint {

// A relation. Its inputs are its elements.
class Constraint : public Restraint, public virtual ZAXI2DConstraint {
 public:
  // Null unless the type suits the elements.
  static Handle<Constraint> Create(Cst type, const std::vector<Geometry>& elements,
                                   std::optional<ZAXMathPoint2D> near = {});
  Constraint(model::Sketch& sketch, Cst type, model::Features inputs, std::optional<ZAXMathPoint2D> near = {});

  bool IsBinding() const override { return true; }
  void Impose(Translation& translation) const override;
  // Fix is the one type here that answers yes.
  bool HoldsAsPlaced() const override { return _type == Cst::Fix; }
  void OnSolved() override;

  // The exact type, where GetCstType gives the generic one: Parallel for a Horizontal.
  Cst GetCreationCode() const override { return _type; }
  ZAXCstType GetCstType() const override;
  ZAXI2DWFGeometry_var GetElement(int index) const override;
  ZAXList<ZAXI2DWFGeometry_var> GetElements() const override { return Elements(); }
  bool SwapLocation() override;

  ZAXCstMode GetMode() const override { return ZAXCstMode::Constrained; }
  void SetMode(ZAXCstMode) override {}
  double GetValue() const override { return 0; }
  void SetValue(double) override {}
  ZAXCstDimension GetDimensionAttribute() const override { return ZAXCstDimension::Radius; }
  void SetDimensionAttribute(ZAXCstDimension) override {}
  // Dimension overrides the setter but not this, as the sector is part of the placement that both
  // share.
  int GetSector() const override { return _placement->sector; }
  void SetSector(int) override {}

 protected:
  // A snapshot: later changes to the placement or inputs need a new call.
  Definition Define() const { return {*_placement, _type, Elements()}; }

  Journaled<Placement> _placement;

 private:
  const Cst _type;
};

// A constraint with a value. Its parameter is made when first asked for, and holds the value from then on.
class Dimension : public Constraint, public virtual ZAXIDimCst, public virtual ZAXIParmSelector {
 public:
  // The value stays 0 until Remeasure or SetSector is called, as Create does.
  Dimension(model::Sketch& sketch, Cst type, model::Features inputs) : Constraint(sketch, type, std::move(inputs)) {}

  // Takes the value that the geometry has.
  void Remeasure();

  // A measured dimension follows the geometry instead of holding it.
  bool IsBinding() const override { return _state->mode == ZAXCstMode::Constrained; }
  void Impose(Translation& translation) const override;
  void OnSolved() override;

  ZAXCstMode GetMode() const override { return _state->mode; }
  void SetMode(ZAXCstMode mode) override;
  double GetValue() const override;
  void SetValue(double value) override;
  ZAXCstDimension GetDimensionAttribute() const override { return _state->shownAs; }
  void SetDimensionAttribute(ZAXCstDimension dimension) override;
  void SetSector(int sector) override;

  ZAXIVqeParm_var GetParameter() override { return GetSelectedParameter(); }
  ZAXIVqeParm_var GetSelectedParameter() const override;
  void SetParameter(const ZAXIVqeParm_var& parameter) override;
  bool IsAngular() const override { return GetCreationCode() == Cst::Angle; }
  std::optional<ZAXMathPoint2D> GetLabelPosition() const override { return _state->label; }
  void SetLabelPosition(std::optional<ZAXMathPoint2D> position) override;

 protected:
  void Invalidate() override;
  void OnDeleted() override;

 private:
  // The value is kept as shown, so a circle of radius 5 has 10 here when shown as a diameter.
  // Angles are in radians.
  struct State {
    double value = 0;
    ZAXCstMode mode = ZAXCstMode::Constrained;
    ZAXCstDimension shownAs = ZAXCstDimension::Radius;
    std::optional<ZAXMathPoint2D> label;
    bool operator==(const State&) const = default;
  };

  // Copies the state, changes one member and assigns the whole, so that the change passes through
  // the journal.
  template <class T>
  void Set(T State::*member, T value) {
    State state = *_state;
    state.*member = value;
    Assign(_state, state);
  }
  double Measured() const;
  double Diameters() const { return _state->shownAs == ZAXCstDimension::Diameter ? 2 : 1; }
  // From a value to what its parameter stores.
  double Scale() const { return IsAngular() ? ZAXRadianToDegree : 1; }
  void StoreQuietly(double value);
  void OnValuated();
  void OnSettled();

  Journaled<State> _state;
  // Mutable because the const getter makes it on first demand.
  mutable std::unique_ptr<ModelParameter> _parameter;
};

// Offsets are recognised by their creation code, since their generic type is Distance, like that
// of ordinary distances, which must stay in the list.
inline ZAXList<Handle<Constraint>> ConstraintsOn(const model::Feature& element) {
  auto constraints = UsersOf<Constraint>(element);
  std::erase_if(constraints,
                [](const auto& constraint) { return constraint->GetCreationCode() == Cst::ProfileOffset; });
  return constraints;
}

}  // namespace constraint
