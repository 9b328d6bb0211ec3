// The features that bear on whole lists of elements.
#pragma once

#include "standalone/constraint/Constraint.h"

namespace constraint {

// Its inputs are its members.
class FixTogether : public Restraint, public virtual ZAXI2DFixTogether, public virtual ZAXIMechanicalProperties {
 public:
  explicit FixTogether(model::Sketch& sketch);
  // The first set that uses the member, or null when there is none.
  static Handle<FixTogether> Of(const model::Feature& member);

  // An inactive set keeps its members but does not bind them, so it can be activated again as it
  // was.
  bool IsBinding() const override { return !*_inactive; }
  void Impose(Translation& translation) const override;
  bool HoldsAsPlaced() const override { return true; }
  void ReplaceInput(const Feature& input, Feature& replacement) override;

  ZAXList<ZAXI2DWFGeometry_var> GetGeometries() const override { return Elements(); }
  void AddGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries, ZAXDependentPoints points) override;
  void RemoveGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries, ZAXDependentPoints points) override;

  bool IsInactive() const override { return *_inactive; }
  void Activate() override { Assign(_inactive, false); }
  void Inactivate() override { Assign(_inactive, true); }

 protected:
  void OnInputDeleted(Feature& input) override;

 private:
  // Changed through Assign alone, by Activate and Inactivate.
  Journaled<bool> _inactive;
};

// Its inputs are a base and its offset, in turn. Its dimensions are among its users.
class ProfileOffset : public Restraint, public virtual ZAXI2DProfileOffset, public virtual ZAXIDescendants {
 public:
  static Handle<ProfileOffset> Create(model::Sketch& sketch, const ZAXList<ZAXI2DWFGeometry_var>& bases,
                                      const ZAXList<ZAXI2DWFGeometry_var>& offsets);
  ProfileOffset(model::Sketch& sketch, model::Features pairs);

  // The profile binds on behalf of its dimensions, which answer false.
  bool IsBinding() const override { return true; }
  void Prepare() override;
  void Impose(Translation& translation) const override;

  // Counts pairs, not curves: four inputs make two.
  int GetCount() const override { return static_cast<int>(Inputs().size()) / 2; }
  ZAXI2DWFGeometry_var GetBaseElement(int index) const override { return Base(index); }
  ZAXI2DWFGeometry_var GetOffsetElement(int index) const override { return Offset(index); }
  int GetIndex(const ZAXI2DWFGeometry_var& geometry) const override;
  // Needs the global dimension to exist, which Create sees to.
  ZAXIVqeParm_var GetGlobalParameter() override { return GlobalDimension()->GetParameter(); }
  ZAXIVqeParm_var GetLocalParameter(const ZAXI2DWFGeometry_var& base) override;
  ZAXIVqeParm_var CreateLocalParameter(const ZAXI2DWFGeometry_var& base) override;
  void RemoveLocalParameter(const ZAXI2DWFGeometry_var& base) override;
  // Local dimensions have the profile as an input too, so they are listed beside the global one.
  ZAXList<ZAXISpecObject_var> GetAllChildren() const override { return UsersOf<Dimension>(*this); }

  // Pairs count from 1: pair 1 is inputs 0 and 1, pair 2 is inputs 2 and 3. The index is not
  // checked here, so it must lie between 1 and GetCount().
  model::Curve* Base(int index) const { return Input<model::Curve>(2 * index - 2); }
  model::Curve* Offset(int index) const { return Input<model::Curve>(2 * index - 1); }
  // Where the global dimension is shown; the last pair when all have local values.
  int FirstWithGlobalValue() const;

 protected:
  void OnInputDeleted(Feature& input) override;

 private:
  // The global dimension is made together with the profile and local ones only later, so it comes
  // first among the users. At counts from 1.
  Handle<Dimension> GlobalDimension() const { return UsersOf<Dimension>(*this).At(1); }
  Handle<Dimension> LocalDimension(int index) const;
  // The size of the distance without its sign; a local value goes before the global one.
  double DistanceAt(int index) const;
  // Pairs of a base corner and the offset joint that faces it, in the order that ImposeOffset
  // expects.
  std::vector<std::pair<Geometry, Geometry>> SmoothJoints(int index) const;
};

}  // namespace constraint
