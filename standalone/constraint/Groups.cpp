/*
 * Keeps lists of elements together: rigid sets, profiles with their offsets, and ties that delete
 * helpers along with their owner. Membership is held in the inputs of each feature, so a set or a
 * profile is found from an element by walking that element's users. A profile makes the equations
 * for its pairs and reads their distances from dimensions that use it, a local one before the
 * global one. Editing calls build a new input list and hand it over whole through SetInputs. The
 * restricted services at the end find or create these features for callers that hold plain
 * geometry.
 */
#include "standalone/constraint/Groups.h"

#include <unordered_set>

#include "standalone/constraint/Equations.h"
#include "standalone/sketch/Sketch.h"

using model::Feature;
using model::Features;
using model::Side;

namespace constraint {
namespace {

const ZAXMetaClass& kFixTogetherType = model::FeatureType("2DFixTogether");
const ZAXMetaClass& kProfileOffsetType = model::FeatureType("2DProfileOffset");
const ZAXMetaClass& kComplexType = model::FeatureType("2DComplexConstraint");

// Takes the list by value, so a caller can pass Inputs() and gets a shortened copy; the feature
// itself changes only once SetInputs is called.
Features Without(Features features, const Feature& feature) {
  std::erase_if(features, [&](const auto& other) { return other.Get() == &feature; });
  return features;
}

// Nulls go first because GetPoints is called on what remains. A point shared by two curves comes
// out twice, so callers have to cope with repeats.
ZAXList<ZAXI2DWFGeometry_var> WithPoints(ZAXList<ZAXI2DWFGeometry_var> geometries, ZAXDependentPoints points) {
  std::erase_if(geometries, [](const auto& geometry) { return geometry.IsNull(); });
  if (points == ZAXDependentPoints::Without) return geometries;
  // The loop runs over a copy, since appending to the list being walked could invalidate its
  // iterators.
  for (const auto& geometry : std::vector(geometries)) geometries.Append(geometry->GetPoints());
  return geometries;
}

// A value of a profile offset, which makes the equations. Its last input is the profile; a local one has its pair too.
class OffsetDimension : public Dimension {
 public:
  using Dimension::Dimension;

  std::vector<Geometry> Elements() const override {
    // A global dimension has the profile as its only input and so no pair of its own. It borrows
    // the first pair that has no local value, and moves on when that pair gets one.
    if (!IsGlobal()) return Dimension::Elements();
    const int index = Profile().FirstWithGlobalValue();
    return {Profile().Base(index), Profile().Offset(index)};
  }
  // The profile imposes the distance itself, so a binding dimension would state it twice.
  bool IsBinding() const override { return false; }
  void SetMode(ZAXCstMode) override {}
  ZAXElementStatus GetDiagnostic() const override { return Profile().GetDiagnostic(); }
  ZAXISpecObject_var GetFather() const override { return &Profile(); }
  // Hides the constraint interface of the global dimension only; a local one still answers to it.
  bool Withholds(const ZAXMetaClass& interface) const override {
    return IsGlobal() && &interface == &ZAXI2DConstraint::MetaObject();
  }

 private:
  bool IsGlobal() const { return GetCreationCode() == Cst::ProfileOffset; }
  // The profile is last in both forms: input 0 of a global dimension, input 2 of a local one after
  // its base and offset.
  ProfileOffset& Profile() const { return *Input<ProfileOffset>(Inputs().size() - 1); }
  void OnDeleted() override {
    // The profile reads its distance from the global dimension and cannot do without it, so both
    // go together. Deleting a local dimension merely returns its pair to the global value.
    if (IsGlobal()) Profile().Delete();
  }
};

// Its first input takes the others along when it is deleted. Made without others, it marks a helper.
class ComplexTie : public Feature {
 public:
  // The inputs are copied to the base class, not moved, because _isMark still reads their number
  // afterwards.
  ComplexTie(model::Sketch& sketch, Features inputs)
      : Feature(sketch, kComplexType, "ComplexConstraint", inputs), _isMark(inputs.size() == 1) {}

  // Whether it has deleted anything.
  bool Dissolve() {
    // Copied before Delete, so that the list outlives the tie's own hold on its inputs. For
    // {owner, c1, c2} the loop then deletes c1 and c2; for a mark {helper} nothing is dropped and
    // the helper itself is deleted.
    const Features inputs = Inputs();
    bool deleted = false;
    Delete();
    for (const auto& input : inputs | std::views::drop(_isMark ? 0 : 1)) deleted |= input->Delete();
    return deleted;
  }

 private:
  void OnInputDeleted(Feature& input) override {
    if (&input == Input(0)) {
      Dissolve();
    } else if (Inputs().size() > 2) {
      // With three or more inputs a companion is still left after this one goes. With two, only
      // the owner would remain, so the tie is deleted instead.
      SetInputs(Without(Inputs(), input));
    } else {
      Delete();
    }
  }

  // Fixed at construction: a tie made with companions never turns into a mark, whose dissolving
  // would delete its first input.
  const bool _isMark;
};

}  // namespace

FixTogether::FixTogether(model::Sketch& sketch) : Restraint(sketch, kFixTogetherType, "FixTogether") {}

Handle<FixTogether> FixTogether::Of(const Feature& member) {
  // Most elements are in no set, which a walk tells without the list of users in their order.
  bool isInOne = false;
  // Elements are passed over before the cast, because only a user that is no element can be a set.
  member.ForEachUser(
      [&](Feature& user) { isInOne = isInOne || (!user.AsElement() && CastByTable<FixTogether>(user.GetImpl())); });
  if (!isInOne) return nullptr;
  const auto sets = UsersOf<FixTogether>(member);
  return sets.empty() ? nullptr : sets.front();
}

void FixTogether::Impose(Translation& translation) const { ImposeRigidity(translation, Elements()); }

void FixTogether::ReplaceInput(const Feature& input, Feature& replacement) {
  // A replacement that is already in a set, this one included, is not added again; the old input
  // is just dropped. This keeps an element from being listed twice or held by two frames.
  SetInputs(Of(replacement) ? Without(Inputs(), input) : InputsWith(input, &replacement));
}

void FixTogether::OnInputDeleted(Feature& input) { SetInputs(Without(Inputs(), input)); }

void FixTogether::AddGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries, ZAXDependentPoints points) {
  Features members = Inputs();
  // Of cannot see members gathered in this call, because SetInputs comes after the loop. This set
  // catches a corner that two of the given curves share.
  std::unordered_set<const Feature*> added;
  for (const auto& geometry : WithPoints(geometries, points)) {
    model::Element* const element = Owner().Own<model::Element>(geometry);
    // Elements of kind Other are left out, as are those that already belong to a set; neither
    // stops the rest from being added.
    const bool hasShape = element && element->GetKind() != model::Kind::Other;
    if (hasShape && !Of(*element) && added.insert(element).second) members.push_back(element);
  }
  SetInputs(std::move(members));
}

void FixTogether::RemoveGeometries(const ZAXList<ZAXI2DWFGeometry_var>& geometries, ZAXDependentPoints points) {
  ZAXList<ZAXI2DWFGeometry_var> staying = GetGeometries();
  // Whatever is named in the call leaves here, points included, even if a remaining curve uses
  // them. Only points that come along with a curve are spared below.
  std::erase_if(staying, [&](const auto& member) { return geometries.Contains(member); });
  // A point that a remaining curve shares stays with it.
  auto leaving = WithPoints(geometries, points);
  // If two member lines share corner P and the first is removed with its points, P is struck from
  // the leaving list because the second line stays. The first line's other end still goes.
  for (const auto& curve : staying.OfType<ZAXI2DCurve>()) {
    for (const auto& point : curve->GetPoints()) std::erase(leaving, point);
  }
  std::erase_if(staying, [&](const auto& member) { return leaving.Contains(member); });
  SetInputs(staying.OfType<Feature>());
}

Handle<ProfileOffset> ProfileOffset::Create(model::Sketch& sketch, const ZAXList<ZAXI2DWFGeometry_var>& bases,
                                            const ZAXList<ZAXI2DWFGeometry_var>& offsets) {
  // Bases and offsets are matched by position, so lists of different length are refused, as are
  // empty ones.
  if (bases.empty() || bases.size() != offsets.size()) return nullptr;
  Features pairs;
  for (std::size_t i = 0; i < bases.size(); ++i) {
    pairs.insert(pairs.end(), {sketch.Own<model::Curve>(bases[i]), sketch.Own<model::Curve>(offsets[i])});
  }
  // All pairs are checked before anything is added, so a geometry that is no curve of this sketch
  // leaves the sketch unchanged.
  if (std::ranges::any_of(pairs, &AnyHandle::IsNull)) return nullptr;

  const auto profile = sketch.Add<ProfileOffset>(pairs);
  // The distance is measured once, from the middle of the first offset curve to the support of its
  // base, and becomes the value for the whole profile.
  const double distance = profile->Base(1)->Shape().ProjectOnSupport(profile->Offset(1)->Shape().Middle()).distance;
  // This must follow the profile at once: GlobalDimension takes the first dimension among the
  // profile's users, and DistanceAt relies on there being one.
  sketch.Add<OffsetDimension>(Cst::ProfileOffset, Features{profile})->SetValue(distance);
  return profile;
}

ProfileOffset::ProfileOffset(model::Sketch& sketch, Features pairs)
    : Restraint(sketch, kProfileOffsetType, "ProfileOffset", std::move(pairs)) {}

void ProfileOffset::Impose(Translation& translation) const {
  // Offset curves have the value built in, where the solver would take it for a second opinion.
  const bool drives =
      std::ranges::none_of(Elements(), [](const Geometry& one) { return one->GetKind() == model::Kind::Offset; });
  for (int index = 1; index <= GetCount(); ++index) {
    ImposeOffset(translation, Base(index), Offset(index), DistanceAt(index), SmoothJoints(index), drives);
  }
}

// An offset of a free form keeps its distance by itself, so it is told the value.
void ProfileOffset::Prepare() {
  for (int index = 1; index <= GetCount(); ++index) {
    if (auto* offset = QueryPointer<ZAXI2DOffset>(Offset(index));
        offset && Offset(index)->GetKind() == model::Kind::Offset) {
      // DistanceAt is never negative, so the side is taken from the sign already stored: a stored
      // -3 with a new distance of 5 becomes -5.
      offset->SetOffsetValue(std::copysign(DistanceAt(index), offset->GetOffsetValue()));
    }
  }
}

int ProfileOffset::FirstWithGlobalValue() const {
  // Stops at the last pair without testing it. With three pairs and local values on 1 and 2 the
  // result is 3, and it is also 3 when all have one.
  int index = 1;
  while (index < GetCount() && LocalDimension(index)) ++index;
  return index;
}

double ProfileOffset::DistanceAt(int index) const {
  const Handle<Dimension> local = LocalDimension(index);
  return std::abs((local ? local : GlobalDimension())->GetValue());
}

// Where the chain runs on smoothly, the two offset curves touch without crossing, and do not place their common end.
std::vector<std::pair<Geometry, Geometry>> ProfileOffset::SmoothJoints(int index) const {
  std::vector<std::pair<Geometry, Geometry>> joints;
  // Wraps round, so with three pairs the last is compared with the first. With a single pair next
  // equals index, and the loop below skips it.
  const int next = index % GetCount() + 1;
  const auto ends = [](const model::Curve* curve) {
    return std::array{curve->EndPoint(Side::Start), curve->EndPoint(Side::End)};
  };
  const auto tangentAt = [](const model::Curve* curve, ZAXMathPoint2D at) {
    return curve->Shape().TangentAt(curve->Shape().ProjectOnSupport(at).parameter);
  };
  for (model::Point* joint : ends(Offset(index))) {
    // Counts only an end that both offset curves share as the same point; ends that merely lie at
    // the same place are no joint. A missing end is skipped.
    if (!joint || next == index || std::ranges::count(ends(Offset(next)), joint) == 0) continue;
    const ZAXMathPoint2D at = joint->GetPosition();
    // The matching base corner is the end nearest to the joint. A missing end counts as infinitely
    // far, so it is chosen only when there is no other, and the test below then drops it.
    model::Point* const corner = std::ranges::min(
        ends(Base(index)), {}, [&](const model::Point* end) { return end ? end->DistanceTo(at) : ZAXMathInfinite; });
    // With different distances the offset curves would not run on smoothly, so both the distances
    // and the tangents must agree.
    if (corner && DistanceAt(index) == DistanceAt(next) &&
        tangentAt(Offset(index), at).IsParallel(tangentAt(Offset(next), at))) {
      joints.emplace_back(corner, joint);
    }
  }
  return joints;
}

int ProfileOffset::GetIndex(const ZAXI2DWFGeometry_var& geometry) const {
  // Inputs run base, offset, base, offset, so the second offset is at position 3 and gives 3 / 2 +
  // 1 = 2, the same as its base at position 2. Pairs count from 1, which leaves 0 for a geometry
  // that is not in the profile.
  const auto found = std::ranges::find_if(Inputs(), [&](const AnyHandle& input) { return input == geometry; });
  return found == Inputs().end() ? 0 : static_cast<int>(found - Inputs().begin()) / 2 + 1;
}

Handle<Dimension> ProfileOffset::LocalDimension(int index) const {
  // Pair 0 means not found, and Offset(0) would ask for input -1. This lets the parameter methods
  // pass on GetIndex unchecked.
  if (index == 0) return nullptr;
  for (const auto& dimension : UsersOf<Dimension>(*Offset(index))) {
    // The offset curve may carry dimensions of its own that have nothing to do with the profile.
    // The global one does not use the curve, so it is not met here.
    if (dimension->Uses(*this)) return dimension;
  }
  return nullptr;
}

ZAXIVqeParm_var ProfileOffset::GetLocalParameter(const ZAXI2DWFGeometry_var& base) {
  const Handle<Dimension> local = LocalDimension(GetIndex(base));
  return local ? local->GetParameter() : nullptr;
}

ZAXIVqeParm_var ProfileOffset::CreateLocalParameter(const ZAXI2DWFGeometry_var& base) {
  const int index = GetIndex(base);
  if (index > 0 && !IsNull() && !LocalDimension(index)) {
    // Read before the dimension exists, so it is the global value. The pair starts with the
    // distance it had, and nothing moves until the parameter is changed.
    const double distance = DistanceAt(index);
    Owner().Add<OffsetDimension>(Cst::Distance, Features{Base(index), Offset(index), this})->SetValue(distance);
  }
  return GetLocalParameter(base);
}

void ProfileOffset::RemoveLocalParameter(const ZAXI2DWFGeometry_var& base) {
  if (const Handle<Dimension> local = LocalDimension(GetIndex(base))) local->Delete();
}

void ProfileOffset::OnInputDeleted(Feature& input) {
  const int index = GetIndex(input.AsElement());
  if (GetCount() == 1) {
    Delete();
  } else {
    // A pair goes as a whole, whichever of its curves was deleted, or the later inputs would
    // change roles. Both curves are looked up before SetInputs, while the index is still right.
    SetInputs(Without(Without(Inputs(), *Base(index)), *Offset(index)));
  }
}

}  // namespace constraint

using constraint::ComplexTie;
using constraint::FixTogether;

void ZAXSkmRestrictedServices::SetComplexCstProperty(const ZAXList<ZAXBaseUnknown_var>& elements,
                                                     const ZAXList<ZAXBaseUnknown_var>& companions) {
  for (const auto& owner : elements.OfType<Feature>()) {
    ZAXList<Handle<Feature>> inputs{owner};
    for (const auto& companion : companions.OfType<Feature>()) {
      // An owner that is among its own companions is not entered twice.
      if (!companion.IsNull()) inputs.AppendUnique(companion);
    }
    // When companions were given but none besides the owner remains, no tie is made: with one
    // input it would be a mark, and dissolving it would delete the owner.
    if (!owner.IsNull() && (companions.empty() || inputs.size() > 1))
      owner->Owner().Add<ComplexTie>(inputs)->SetShown(false);
  }
}

bool ZAXSkmRestrictedServices::ManageComplexCstRemove(const ZAXBaseUnknown_var& element) {
  const auto feature = element.As<Feature>();
  if (feature.IsNull()) return false;
  bool removed = false;
  for (const auto& tie : constraint::UsersOf<ComplexTie>(*feature)) {
    // Only ties that the feature owns are dissolved. Where it is a mere companion, its tie stays.
    if (!tie.IsNull() && tie->Input(0) == feature.Get()) removed |= tie->Dissolve();
  }
  return removed;
}

ZAXI2DFixTogether_var ZAXSkmRestrictedServices::GetFixTogetherFromGeom(const ZAXBaseUnknown_var& geometry) {
  const auto feature = geometry.As<Feature>();
  return feature.IsNull() ? nullptr : FixTogether::Of(*feature);
}

ZAXList<ZAXI2DWFGeometry_var> ZAXSkmRestrictedServices::CheckFixTogether(const ZAXI2DFixTogether_var& set) {
  ZAXList<ZAXI2DWFGeometry_var> outside;
  if (set.IsNull()) return outside;
  for (const auto& member : set->GetGeometries()) {
    for (const auto& point : member->GetPoints()) {
      // A point that belongs to some other set is not reported either; only points in no set are.
      if (!GetFixTogetherFromGeom(point)) outside.AppendUnique(point);
    }
  }
  return outside;
}

ZAXList<ZAXI2DWFGeometry_var> ZAXSkmRestrictedServices::GetAdditionalTransformableGeomsFromFixTogethers(
    const ZAXList<ZAXI2DWFGeometry_var>& elements) {
  ZAXList<ZAXI2DFixTogether_var> sets;
  for (const auto& element : elements) {
    const auto set = GetFixTogetherFromGeom(element);
    // Inactive sets bring nothing along. Each set is kept once, so two given elements of one set
    // do not list its members twice.
    if (set && !set.As<ZAXIMechanicalProperties>()->IsInactive()) sets.AppendUnique(set);
  }
  const std::unordered_set<ZAXI2DWFGeometry_var> given(elements.begin(), elements.end());
  ZAXList<ZAXI2DWFGeometry_var> additional;
  for (const auto& set : sets) {
    for (const auto& member : set->GetGeometries()) {
      if (member->IsModifiable() && !given.contains(member)) additional.push_back(member);
    }
  }
  return additional;
}
