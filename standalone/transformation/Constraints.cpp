// Which constraints hold for the images of their elements. That is read from the transformation, without solving.
#include <algorithm>

#include "standalone/constraint/Groups.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/transformation/Transformation.h"

namespace transformation {
namespace {

using constraint::Constraint;
using constraint::Dimension;
using constraint::FixTogether;
using constraint::ProfileOffset;

using Restraints = std::vector<constraint::Restraint*>;

// Each once, oldest first. A run takes very many elements, so their users are walked once for all kinds.
Restraints RestraintsOn(const Images& images) {
  Restraints restraints;
  for (const Geometry& source : images.Sources()) {
    source->ForEachUser([&](model::Feature& user) {
      if (auto* const restraint = user.AsElement() ? nullptr : CastByTable<constraint::Restraint>(user.GetImpl()))
        restraints.push_back(restraint);
    });
  }
  std::ranges::sort(restraints, {}, &constraint::Restraint::Id);
  restraints.erase(std::unique(restraints.begin(), restraints.end()), restraints.end());
  return restraints;
}

template <class T>
std::vector<Handle<T>> Only(const Restraints& restraints) {
  std::vector<Handle<T>> wanted;
  for (constraint::Restraint* restraint : restraints) {
    if (T* const one = CastByTable<T>(restraint->GetImpl())) wanted.emplace_back(one);
  }
  return wanted;
}

template <class T>
std::vector<Handle<T>> BearingOn(const Images& images) {
  return Only<T>(RestraintsOn(images));
}

// The values of a profile offset go with that.
std::vector<Handle<Constraint>> ConstraintsAmong(const Restraints& restraints) {
  auto constraints = Only<Constraint>(restraints);
  std::erase_if(constraints, [](const Handle<Constraint>& c) { return c->GetFather().Is<ProfileOffset>(); });
  return constraints;
}

// The line along which a distance is measured only lends its direction.
bool IsDirectionOf(const Constraint& constraint, const Geometry& element) {
  return constraint.GetCreationCode() == Cst::Distance && constraint.GetElement(3) == element;
}

bool IsInternal(const constraint::Restraint& restraint, const Images& images) {
  return std::ranges::all_of(restraint.Elements(), [&](const Geometry& element) { return images.Has(element); });
}

bool KeepsDirection(const Geometry& element, const Similarity& similarity) {
  const auto line = element.As<IDMLine2D>();
  return line && line->GetDirection().IsParallel(similarity * line->GetDirection());
}

bool KeepsLengths(const Similarity& similarity) { return std::abs(similarity.Scale() - 1) <= ZAXMathAngularEpsilon; }

bool Stays(ZAXMathPoint2D point, const Similarity& similarity) {
  return Distance(similarity * point, point) <= geometry::kTouch;
}

// Whether it is all the same to the constraint if this element of it is transformed or not.
bool IsIndifferent(const Geometry& element, const Constraint& constraint, const Similarity& similarity) {
  const Cst type = constraint.GetCreationCode();
  if (type == Cst::Equal) return KeepsLengths(similarity);
  if (const auto line = model::ShapeOf(element); line && type == Cst::Midpoint)
    return Stays(line->Middle(), similarity);
  const bool betweenLines = constraint.GetElements().OfType<IDMLine2D>().size() == 2;
  const bool onDirection = type == Cst::Parallel || type == Cst::Angle ||
                           (type == Cst::Perpendicular && betweenLines) || IsDirectionOf(constraint, element);
  return (onDirection && KeepsDirection(element, similarity)) || IsInvariant(element, similarity);
}

// What the constraint is on the images; none when it is broken. A quarter turn swaps horizontal and vertical.
std::optional<Cst> TypeAfter(const Constraint& constraint, const Images& images, const Similarity& similarity) {
  const Cst type = constraint.GetCreationCode();
  if (type == Cst::Horizontal || type == Cst::Vertical) {
    const ZAXMathVector2D direction = similarity * (type == Cst::Horizontal ? ZAXMathI2D : ZAXMathJ2D);
    if (direction.IsParallel(ZAXMathI2D)) return Cst::Horizontal;
    return direction.IsParallel(ZAXMathJ2D) ? std::optional(Cst::Vertical) : std::nullopt;
  }
  const bool holds = std::ranges::all_of(constraint.Elements(), [&](const Geometry& element) {
    return images.Has(element) || IsIndifferent(element, constraint, similarity);
  });
  return holds ? std::optional(type) : std::nullopt;
}

// Whether it ties to other elements, and what has moved of it might as well have stayed.
bool IsUntouched(const Constraint& constraint, const Images& moved, const Similarity& similarity) {
  return !IsInternal(constraint, moved) && std::ranges::all_of(constraint.Elements(), [&](const Geometry& element) {
    return !moved.Has(element) || IsIndifferent(element, constraint, similarity);
  });
}

// Whether a dimension can simply take another value. Between two lines, a distance would make them parallel again.
bool CanBeMeasuredAgain(const Constraint& constraint, const Images& images, const Similarity& similarity) {
  if (constraint.GetCreationCode() != Cst::Distance) return constraint.GetCreationCode() == Cst::Angle;
  const auto lines = constraint.GetElements().OfType<IDMLine2D>().OfType<model::Element>();
  return lines.size() < 2 || KeepsDirection(images.Has(lines[0]) ? lines[1] : lines[0], similarity);
}

Handle<Constraint> CreateOnImages(const Constraint& source, Cst type, const Images& images) {
  auto elements = source.Elements();
  for (Geometry& element : elements) {
    if (images.Has(element)) element = images.Of(element);
  }
  return Constraint::Create(type, elements);
}

void MoveLabel(const Dimension& from, Dimension& to, const Similarity& similarity) {
  if (const auto label = from.GetLabelPosition()) to.SetLabelPosition(similarity * *label);
}

// A fix ties to the sketch, whereas a distance along one of its axes is the elements' own affair.
bool TiesToOthers(const Constraint& constraint, const Images& images) {
  return constraint.GetCreationCode() == Cst::Fix ||
         std::ranges::any_of(constraint.Elements(), [&](const Geometry& element) {
           return !images.Has(element) && !IsDirectionOf(constraint, element);
         });
}

void CopyConstraint(const Constraint& source, const Images& copies, const Similarity& similarity,
                    const ZAXTransfo2DOptions& options) {
  const bool external = TiesToOthers(source, copies);
  if (!(external ? options.externalConstraints : options.internalConstraints)) return;
  auto type = TypeAfter(source, copies, similarity);
  if (!type && external && CanBeMeasuredAgain(source, copies, similarity)) type = source.GetCreationCode();
  const auto copy = type ? CreateOnImages(source, *type, copies).As<Dimension>() : nullptr;
  if (!copy) return;
  copy->SetSector(source.GetSector());
  copy->SetDimensionAttribute(source.GetDimensionAttribute());
  copy->SetMode(external && !options.keepConstraintMode ? ZAXCstMode::Measured : source.GetMode());
  MoveLabel(static_cast<const Dimension&>(source), *copy, similarity);
}

void CopyGroups(const Images& copies, const Restraints& restraints) {
  for (const auto& set : Only<FixTogether>(restraints)) {
    ZAXList<ZAXI2DWFGeometry_var> members;
    for (const Geometry& member : set->Elements()) members.push_back(copies.Of(member));
    if (!set->IsInactive()) set->Owner().Add<FixTogether>()->AddGeometries(members, ZAXDependentPoints::Without);
  }
  for (const auto& profile : Only<ProfileOffset>(restraints)) {
    ZAXList<ZAXI2DWFGeometry_var> bases, offsets;
    for (int index = 1; index <= profile->GetCount(); ++index) {
      // A pair with a value of its own would take the global one.
      if (profile->GetLocalParameter(profile->Base(index))) continue;
      bases.push_back(copies.Of(profile->Base(index)));
      offsets.push_back(copies.Of(profile->Offset(index)));
    }
    if (IsInternal(*profile, copies)) ProfileOffset::Create(profile->Owner(), bases, offsets);
  }
}

// All values are read before any is written, since equivalent dimensions follow each other.
void Scale(const std::vector<Handle<Dimension>>& dimensions, const Similarity& similarity) {
  std::vector<double> values;
  for (const auto& dimension : dimensions) values.push_back(dimension->GetValue());
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    Dimension& dimension = *dimensions[i];
    if (!dimension.IsAngular() && !KeepsLengths(similarity)) dimension.SetValue(values[i] * similarity.Scale());
    MoveLabel(dimension, dimension, similarity);
  }
}

}  // namespace

bool IsInvariant(const Geometry& element, const Similarity& similarity) {
  if (const auto point = element.As<IDMPoint2D>()) return Stays(point->GetPosition(), similarity);
  if (const auto circle = element.As<IDMCircle2D>())
    return Stays(circle->GetCenter(), similarity) && KeepsLengths(similarity);
  if (!KeepsDirection(element, similarity)) return false;
  const ZAXMathLine2D line = element.As<IDMLine2D>()->GetLineData();
  return line.DistanceTo(similarity * line.origin) <= geometry::kTouch;
}

void CopyConstraints(const Images& copies, const Similarity& similarity, const ZAXTransfo2DOptions& options) {
  if (!options.internalConstraints && !options.externalConstraints) return;
  // What is made on the copies adds no user to their sources.
  const Restraints restraints = RestraintsOn(copies);
  for (const auto& source : ConstraintsAmong(restraints)) CopyConstraint(*source, copies, similarity, options);
  if (options.internalConstraints) CopyGroups(copies, restraints);
}

void AdaptConstraints(const Images& moved, const Similarity& similarity) {
  std::vector<Handle<Dimension>> dimensions;
  for (const auto& constraint : ConstraintsAmong(RestraintsOn(moved))) {
    if (constraint.IsNull() || IsUntouched(*constraint, moved, similarity)) continue;
    const auto type = TypeAfter(*constraint, moved, similarity);
    if (type == constraint->GetCreationCode()) {
      if (const auto dimension = constraint.As<Dimension>()) dimensions.push_back(dimension);
    } else if (constraint->IsBinding() || !CanBeMeasuredAgain(*constraint, moved, similarity)) {
      if (type) CreateOnImages(*constraint, *type, moved);
      constraint->Delete();
    }
  }
  for (const auto& profile : BearingOn<ProfileOffset>(moved)) {
    if (!IsInternal(*profile, moved)) profile->Delete();
    for (const auto& value : constraint::UsersOf<Dimension>(*profile)) dimensions.push_back(value);
  }
  Scale(dimensions, similarity);
}

}  // namespace transformation
