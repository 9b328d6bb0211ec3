/*
 * Turns the paths of a selection into an agent's values, and ranks the picks under the pointer by
 * whether they meet the agent's plane. A selection is resolved path by path, rid of repeated
 * leaves, filtered and stored as one list before OnSelected runs, because the handler below reads
 * that stored list.
 */
#include "host/part/ImportAgents.h"

#include "standalone/part/Solid.h"

namespace {

// Judged by the mesh: this runs at every move of the pointer.
bool Reaches(const ZAXPathElement& path, const ZAXMathPlane& plane) {
  const auto shape = path.GetLeaf<model::Shape>();
  if (!shape) return false;
  const solid::Cell cell = shape->GetCell();
  if (cell.kind != solid::Cell::Kind::Face) {
    return cell.kind == solid::Cell::Kind::Solid || !shape->GetBrep().Section(cell, plane).empty();
  }
  return std::ranges::any_of(shape->GetBrep().Faces()[cell.index].triangles, [&](const auto& corners) {
    // Corners at signed distances -1, 3 and 4 straddle the plane, so the face reaches it.
    const auto [low, high] = std::minmax(
        {plane.SignedDistanceTo(corners[0]), plane.SignedDistanceTo(corners[1]), plane.SignedDistanceTo(corners[2])});
    return low <= geometry::kTouch && high >= -geometry::kTouch;
  });
}

}  // namespace

bool ZAXFeatureAgent::SetListOfValuesToSelect(const ZAXPathList& paths) {
  const ZAXPathList former = GetListOfValues();
  ZAXPathList values;
  for (const auto& path : paths) {
    const auto value = Resolve(path);
    if (!value || LeavesOf(values).Contains(value->GetLeaf())) continue;
    // The value is set before the filter is asked, since PassesFilter is not given one.
    SetValue(value);
    if (PassesFilter(ZAXValuationState::Valued)) values.push_back(value);
  }
  SetListOfValues(values.empty() ? former : values);
  if (!values.empty()) OnSelected();
  return !values.empty();
}

bool ZAXMmuFilteringPartAgent::TakePointer(const ZAXPointerEvent& event) {
  ZAXPointerEvent ranked = event;
  // The partition is stable, so picks keep their ranking within both groups; those off the plane
  // move back but are not dropped.
  if (_plane) std::ranges::stable_partition(ranked.picks, [&](const auto& path) { return Reaches(*path, *_plane); });
  const bool taken = Super::TakePointer(ranked);
  if (taken && IsClick(event) && IsOutputSet()) OnSelected();
  return taken;
}

void ZAXMmuFilteringPartAgent::OnSelected() {
  for (const auto& path : GetListOfValues()) ExtraProcessPath(path);
}
