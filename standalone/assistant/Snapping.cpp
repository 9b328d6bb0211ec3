/*
 * Finds where the cursor snaps to, and later which snaps hold at the position reached. Both
 * searches use Gather, which asks the element for candidates and sorts them by distance: Snap with
 * the caller's reach, DetectSnaps with no more than the resolution. Snap then picks one target in
 * a fixed order of preference, while DetectSnaps keeps several snaps and drops those that follow
 * from others.
 */
#include "standalone/assistant/Snapping.h"

#include "host/settings/SketcherSettings.h"
#include "host/sketch.h"
#include "standalone/assistant/Locus.h"
#include "standalone/part/Part.h"

namespace {

using Type = ZAXSktCstType;
using Candidates = ZAXListPtrZAXSktConstraint;

// In a view that is zoomed far out, only so many of the nearest curves are tried against each other.
constexpr std::size_t kMostPaths = 5;

// What the element could snap to within reach of the position, the nearest first.
Candidates Gather(ZAXISketchingElement& element, ZAXMathPoint2D at, double reach) {
  const auto accesses = element.GetGeomAccesses();
  std::vector<std::pair<double, ZAXSktConstraint>> found;
  const auto consider = [&](std::initializer_list<Type> types, const ZAXBaseUnknown_var& other) {
    for (const Type type : types) {
      for (const ZAXSktAccess access : accesses) {
        auto candidate = element.GetPossibleCst(access, type, at, other);
        // The element decides which pairs of type and access make sense, and an empty answer means
        // none.
        if (!candidate) continue;
        const double distance = DistanceTo(candidate->locus, at);
        if (distance <= reach) found.emplace_back(distance, std::move(*candidate));
      }
    }
  };

  const auto link = element.GetLinkElement();
  for (model::Element* picked : model::Part::Current().GetSketch().Pick(at, reach)) {
    const ZAXBaseUnknown_var near(picked);
    if (!element.IsValidParent(near)) continue;
    if (near.Is<IDMPoint2D>()) {
      consider({Type::Coincident, Type::ThroughPoint}, near);
    } else if (near.Is<IDMCurve2D>()) {
      consider({Type::Midpoint, Type::OnCurve}, near);
      // The link element is left out here because it is considered once below, where it counts
      // even if it was not picked.
      if (near != link) consider({Type::Tangent}, near);
    }
  }
  consider({Type::Horizontal, Type::Vertical}, nullptr);
  if (!link.IsNull()) consider({Type::Tangent}, link);

  // The sort is stable, so at equal distance the order in which the candidates were considered
  // decides.
  std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
  Candidates candidates;
  for (auto& [distance, candidate] : found) candidates.push_back(std::move(candidate));
  return candidates;
}

// Type goes before distance: a coincident point within reach beats a midpoint that is nearer. A
// point off a lock is passed over, since going there would break the lock.
std::optional<ZAXMathPoint2D> SnapToPoint(const Candidates& candidates, std::span<const ZAXSktLocus> locks) {
  for (const Type type : {Type::Coincident, Type::Midpoint}) {
    for (const auto& candidate : candidates) {
      const auto* point = std::get_if<ZAXMathPoint2D>(&candidate.locus);
      if (!point || candidate.type != type) continue;
      if (std::ranges::all_of(locks, [&](const auto& lock) { return Contains(lock, *point); })) return *point;
    }
  }
  return std::nullopt;
}

// The loci along which the cursor can still slide: curves of the sketch before guides.
std::vector<ZAXSktLocus> PathsOf(Candidates candidates) {
  std::erase_if(candidates, [](const auto& candidate) { return IsPoint(candidate.locus); });
  // Both groups stay sorted by distance. Since the list is cut afterwards, guides are the first to
  // drop out when there are many curves.
  std::ranges::stable_partition(candidates, [](const auto& candidate) { return candidate.type == Type::OnCurve; });
  std::vector<ZAXSktLocus> paths;
  for (auto& candidate : candidates | std::views::take(kMostPaths)) paths.push_back(std::move(candidate.locus));
  return paths;
}

// The nearest crossing of a path with the lock or, without a lock, with another path.
std::optional<ZAXMathPoint2D> SnapToCrossing(std::span<const ZAXSktLocus> paths, std::span<const ZAXSktLocus> locks,
                                             ZAXMathPoint2D at, double reach) {
  std::optional<ZAXMathPoint2D> best;
  // Two paths within reach that cross at a right angle do so within this distance.
  double nearest = reach * std::numbers::sqrt2;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Without locks a path is tried against those before it, so each pair comes up once; five
    // paths make ten pairs. With a lock, paths are tried against the lock alone.
    for (const auto& other : locks.empty() ? paths.first(i) : locks) {
      const auto crossing = NearestCrossing(other, paths[i], at);
      if (!crossing || Distance(*crossing, at) > nearest) continue;
      best = crossing;
      nearest = Distance(*crossing, at);
    }
  }
  return best;
}

std::optional<ZAXMathPoint2D> SnapToGrid(ZAXISketchingElement& element, ZAXMathPoint2D at) {
  if (!ZAXSketcherSettings::GetSketcherSettings()->GetSnapGrid()) return std::nullopt;
  const auto node = element.GetPossibleCst(ZAXSktAccess::Point, Type::Grid, at, nullptr);
  return node ? std::optional(Project(node->locus, at)) : std::nullopt;
}

// On a horizontal or vertical guide the grid still says how far; on any other path only with a node that lies on it.
ZAXMathPoint2D Slide(const ZAXSktLocus& path, ZAXMathPoint2D at, std::optional<ZAXMathPoint2D> node) {
  const auto* line = std::get_if<ZAXMathLine2D>(&path);
  // The product is zero when the direction has no x or no y part: (1, 0) follows the grid, (0.6,
  // 0.8) does not.
  const bool followsGrid = line && line->direction.x * line->direction.y == 0;
  // On the guide y = 3 with a grid step of 10, a cursor at (12, 3.2) has its node at (10, 0),
  // which projects to (10, 3).
  return Project(path, node && (followsGrid || Contains(path, *node)) ? *node : at);
}

// Judges a snap by what was kept before it, so it relies on DetectSnaps going through the types
// from the strongest to the weakest.
bool IsImplied(const ZAXSktConstraint& snap, const Candidates& kept) {
  const auto count = [&](Type type) { return std::ranges::count(kept, type, &ZAXSktConstraint::type); };
  switch (snap.type) {
    case Type::Coincident:
    case Type::ThroughPoint:
      return count(Type::Coincident) > 0;
    case Type::Midpoint:
      return count(Type::Coincident) + count(Type::Midpoint) > 0;
    case Type::OnCurve:
      // Two curves already fix the point where they cross, so a third adds nothing.
      return count(Type::Coincident) + count(Type::Midpoint) > 0 || count(Type::OnCurve) == 2;
    case Type::Tangent:
      // In line with a horizontal or vertical line.
      return snap.parent.Is<IDMLine2D>() && count(Type::Horizontal) + count(Type::Vertical) > 0;
    default:
      return false;
  }
}

}  // namespace

ZAXMathPoint2D Obey(std::span<const ZAXSktLocus> locks, ZAXMathPoint2D cursor) {
  if (locks.empty()) return cursor;
  // The first lock is crossed with the others in turn, and the first crossing found wins. If there
  // is none, as with parallel lines, the cursor is projected onto the first lock.
  for (const auto& other : locks.subspan(1)) {
    if (const auto crossing = NearestCrossing(locks.front(), other, cursor)) return *crossing;
  }
  return Project(locks.front(), cursor);
}

ZAXMathPoint2D Snap(ZAXISketchingElement& element, std::span<const ZAXSktLocus> locks, ZAXMathPoint2D cursor,
                    double reach) {
  const ZAXMathPoint2D at = Obey(locks, cursor);
  // Two locks leave no freedom to snap with.
  if (locks.size() > 1) return at;

  const Candidates candidates = Gather(element, at, reach);
  if (const auto point = SnapToPoint(candidates, locks)) return *point;
  const auto paths = PathsOf(candidates);
  if (const auto crossing = SnapToCrossing(paths, locks, at, reach)) return *crossing;

  const auto node = SnapToGrid(element, at);
  // A lock comes before any path, because leaving it for a nearby curve would undo a typed value.
  if (!locks.empty()) return Slide(locks.front(), at, node);
  if (!paths.empty()) return Slide(paths.front(), at, node);
  return node.value_or(at);
}

ZAXListPtrZAXSktConstraint DetectSnaps(ZAXISketchingElement& element, ZAXMathPoint2D position) {
  const Candidates holding = Gather(element, position, ZAXZuvevuduZUTolerance::GetResolution());
  Candidates kept;
  for (const Type type : {Type::Coincident, Type::Midpoint, Type::OnCurve, Type::ThroughPoint, Type::Horizontal,
                          Type::Vertical, Type::Tangent}) {
    for (const auto& snap : holding) {
      if (snap.type != type || IsImplied(snap, kept)) continue;
      kept.push_back(snap);
      // The shape later uses this position to match the snap to its grip point and to find the
      // model element it applies to.
      kept.back().position = position;
    }
  }
  return kept;
}
