/*
 * Offsets curves derived from solids within the plane of a sketch. The elements are first
 * flattened into curves, these are linked into chains, and each chain is offset as a whole and
 * written back as a figure. The direction of a chain decides on which side a positive offset
 * falls, so much of the code keeps directions consistent between a part of a contour and the
 * whole. Setters edit the recipe and mark the result stale, and Compute rebuilds it from the
 * recipe and the definition.
 */
#include "standalone/part/OffsetSet.h"

#include "standalone/part/Solid.h"

namespace model {
namespace {

using CellKind = solid::Cell::Kind;
using Curves = std::vector<geometry::Curve>;

const ZAXMetaClass& kOffsetSetType = ElementType("OffsetGeometrySet");

bool IsOfKind(const ZAXBaseUnknown_var& element, CellKind kind) {
  const auto shape = element.As<Shape>();
  return shape && shape->GetCell().kind == kind;
}

// An edge is projected even in Intersect mode, since cutting it would give points and not curves.
// Prolonging matters only for the intersection.
Curves CurvesOf(const ZAXBaseUnknown_var& element, ZAXOffsetMode mode, const ZAXMathPlane& plane, bool prolonged) {
  if (mode == ZAXOffsetMode::Intersect && !IsOfKind(element, CellKind::Edge)) {
    return FigureOf(ZAXOperatorType::Intersection, element, plane, nullptr, {.extrapolated = prolonged}).curves;
  }
  const bool isSolid = IsOfKind(element, CellKind::Solid);
  return FigureOf(isSolid ? ZAXOperatorType::Silhouette : ZAXOperatorType::Projection, element, plane).curves;
}

// In space an edge branches at every vertex. It is followed round the face that shows the most of itself in the sketch.
Curves CurvesAround(const Shape& edge, const ZAXMathPlane& plane) {
  Curves best;
  for (const int face : edge.GetBrep().Edges()[edge.GetCell().index].faces) {
    const auto& faces = edge.GetSolid().Cells(CellKind::Face);
    const Curves curves = FigureOf(ZAXOperatorType::Projection, faces.at(face), plane).curves;
    // On a tie the face listed first wins.
    if (curves.size() > best.size()) best = curves;
  }
  return best;
}

// The result for an empty list is 0, which is no valid index, so the list must be checked
// beforehand.
std::size_t NearestTo(geometry::Point position, const Curves& curves) {
  const auto distance = [&](const geometry::Curve& curve) { return curve.Project(position).distance; };
  return std::ranges::min_element(curves, {}, distance) - curves.begin();
}

}  // namespace

geometry::Chain Propagate(std::span<const geometry::Curve> curves, std::size_t seed, ZAXPropagationMode propagation) {
  using geometry::Joints;
  geometry::Chain chain = geometry::ChainThrough(curves, seed,
                                                 propagation == ZAXPropagationMode::Point     ? Joints::Any
                                                 : propagation == ZAXPropagationMode::Tangent ? Joints::Smooth
                                                                                              : Joints::None);
  // A circle with a negative sense has its left outside, so the chain is turned to bring it
  // inside.
  if (const auto* circle = curves[seed].As<geometry::Circle>(); circle && circle->sense < 0) chain.Reverse();
  return chain;
}

// Without an initial element, a source that is not a lone edge gives all chains of the curves.
// Otherwise the result is a single chain, grown from the edge itself or from the curve nearest to
// the initial element.
std::vector<geometry::Chain> OffsetSet::ChainsOf(const Definition& definition, const Recipe& recipe,
                                                 const ZAXMathPlane& plane) {
  const auto curvesOf = [&](const ZAXBaseUnknown_var& element) {
    return CurvesOf(element, recipe.mode, plane, definition.options.extrapolated);
  };
  // The source's curves come first, so that index 0 below means the image of the edge.
  Curves curves = curvesOf(definition.source);
  for (const auto& other : recipe.others) std::ranges::copy(curvesOf(other), std::back_inserter(curves));

  const auto initial = definition.nearElement.As<Shape>();
  const bool isEdge = recipe.others.empty() && IsOfKind(definition.source, CellKind::Edge);
  if (curves.empty() || !(isEdge || initial)) return geometry::ChainsOf(curves);

  if (isEdge && recipe.propagation != ZAXPropagationMode::None) {
    // The edge takes the place of its image among the others, so that left stays left.
    const geometry::Curve own = curves.front();
    if (Curves around = CurvesAround(*definition.source.As<Shape>(), plane); !around.empty()) {
      // The face's outline contains the edge once more. That copy is removed, or the edge would be
      // in the list twice.
      around.erase(around.begin() + NearestTo(own.Middle(), around));
      std::ranges::copy(around, std::back_inserter(curves));
    }
  }
  if (!initial) return {Propagate(curves, 0, recipe.propagation)};

  // The chain keeps the side that it has within the whole.
  const std::size_t seed = NearestTo(plane.Project(initial->GetMiddle()), curves);
  // These reference chains are built without regard to the chosen propagation and serve only to
  // tell which way the seed runs.
  const auto wholes =
      isEdge ? std::vector{Propagate(curves, 0, ZAXPropagationMode::Point)} : geometry::ChainsOf(curves);
  const auto isTurned = [seed](const geometry::Chain& chain) {
    return std::ranges::any_of(chain.links, [seed](auto link) { return link.index == seed && link.reversed; });
  };
  geometry::Chain chain = Propagate(curves, seed, recipe.propagation);
  // Say the whole runs through the seed backwards, while the chain grown from the seed alone runs
  // forwards: the two answers differ and the chain is reversed. Otherwise the offset would jump to
  // the other side when the propagation changes.
  if (isTurned(chain) != std::ranges::any_of(wholes, isTurned)) chain.Reverse();
  return {chain};
}

OffsetSet::OffsetSet(Sketch& sketch, Definition definition, Recipe recipe)
    : UseEdge(sketch, ZAXOperatorType::Offset, kOffsetSetType, "Offset", std::move(definition)),
      _recipe(std::move(recipe)),
      _literal(
          *this, ZAXVqeType::Length, "Offset", [this] { return _recipe->offset; },
          [this](double value) { SetOffsetValue(value); }) {}

Figure OffsetSet::Compute(const Definition& definition) const {
  Figure figure;
  for (const geometry::Chain& chain : ChainsOf(definition, *_recipe, Owner().GetPlane())) {
    const auto pieces = geometry::OffsetOf(chain, _recipe->offset, CornersOf(_recipe->corners));
    // One chain that cannot be offset empties the whole figure, including the chains already done.
    if (!pieces) return {};
    for (const auto& [curve, source] : *pieces) {
      // A piece from a reversed link is turned back, so that it runs like the curve it came from.
      // Pieces without a source keep their direction.
      const bool isReversed = source && chain.links[*source].reversed;
      figure.curves.push_back(isReversed ? curve.Reversed() : curve);
    }
  }
  ApplyOptions(figure, definition.options);
  return figure;
}

ZAXList<ZAXBaseUnknown_var> OffsetSet::GetInputs() const {
  auto inputs = UseEdge::GetInputs();
  inputs.Append(_recipe->others);
  return inputs;
}

bool OffsetSet::SetOffsetElement(const ZAXBaseUnknown_var& element) {
  if (!ReplaceInput(ZAXOperatorRole::ImportedGeometry, element)) return false;
  // The new element stands for the whole selection, so the others are cleared, but only once the
  // replacement has succeeded.
  Change(&Recipe::others, {});
  return true;
}

bool OffsetSet::SetOffsetValue(double offset) {
  // Written as a negated comparison so that NaN is refused along with values of kFar or more in
  // size. Negative offsets are accepted.
  if (IsNull() || !(std::abs(offset) < geometry::kFar)) return false;
  Change(&Recipe::offset, offset);
  // The literal reads the recipe, so it is refreshed after the change.
  _literal.Refresh();
  return true;
}

bool OffsetSet::SetInitialElement(const ZAXBaseUnknown_var& element) {
  if (element) return ReplaceInput(ZAXOperatorRole::NearElem, element);
  RemoveNearElement();
  return !IsNull();
}

ZAXOffsetMode OffsetSet::GetMode() const {
  // The mode has no effect on an edge, so None is reported while the stored mode is kept for a
  // later source.
  return IsOfKind(GetOffsetElement(), CellKind::Edge) ? ZAXOffsetMode::None : _recipe->mode;
}

void OffsetSet::SetMode(ZAXOffsetMode mode) {
  // None cannot be stored; asking for it leaves the mode as it was.
  if (mode != ZAXOffsetMode::None) Change(&Recipe::mode, mode);
}

}  // namespace model
