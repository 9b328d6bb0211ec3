#include "constraints/ZAXComQOVEqualDimension.h"

#include "host/constraint.h"
#include "host/frame.h"
#include "host/sketch.h"

namespace {

using Group = ZAXList<ZAXI2DWFGeometry_var>;

constexpr int kLargestSelection = 99;

// The lines, then the circles.
std::array<Group, 2> SplitSelection() {
  if (CurrentSelection().GetSize() > kLargestSelection) return {};
  Group lines = CurrentSelection().GetLeaves<ZAXI2DLine>();
  std::erase_if(lines, [](const ZAXI2DWFGeometry_var& line) { return line.Is<ZAXI2DDirection>(); });
  return {lines, CurrentSelection().GetLeaves<ZAXI2DCircle>()};
}

// Whether a chain of equalities leads from one to the other.
bool AreTied(const ZAXI2DWFGeometry_var& first, const ZAXI2DWFGeometry_var& second) {
  std::unordered_set<ZAXI2DWFGeometry_var> reached{first};
  for (Group open{first}; !open.empty();) {
    const auto block = open.back().As<ZAXIBloc>();
    open.pop_back();
    for (const auto& constraint : block->ListConstraints()) {
      if (constraint->GetCreationCode() != Cst::Equal) continue;
      for (const auto& element : constraint->GetElements()) {
        if (element == second) return true;
        if (reached.insert(element).second) open.push_back(element);
      }
    }
  }
  return false;
}

// Whether an equality would add anything. The sketch makes none for an unlimited line, nor between two elements that
// cannot change, such as linked geometry, where it could only make the sketch inconsistent.
bool CanTie(const ZAXI2DWFGeometry_var& first, const ZAXI2DWFGeometry_var& second) {
  const auto analysis = ZAXSktEditorToolbox::GetActiveSketchForm<ZAXI2DConstraintAnalysis>();
  return analysis && analysis->CanConstrain(Cst::Equal, {first, second}) && !AreTied(first, second);
}

bool NeedsEquality(const Group& group) { return std::ranges::adjacent_find(group, CanTie) != group.end(); }

// False when it made none.
bool CreateEqualities(const Group& group) {
  bool created = false;
  for (std::size_t i = 1; i < group.size(); ++i) {
    if (!CanTie(group[i - 1], group[i])) continue;
    if (ZAXSketchFactoryToolbox::CreateConstraint(Cst::Equal, group[i - 1], group[i])) created = true;
  }
  return created;
}

}  // namespace

bool ZAXComQOVEqualDimension::IsAvailable(const ZAXBaseUnknown_var& sketch) {
  return sketch && std::ranges::any_of(SplitSelection(), NeedsEquality);
}

void ZAXComQOVEqualDimension::Activate(ZAXActivation) {
  RequestDelayedDestruction();
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return;
  const auto [lines, circles] = SplitSelection();
  const bool tiedLines = CreateEqualities(lines);
  const bool tiedCircles = CreateEqualities(circles);
  if (tiedLines || tiedCircles) sketch->Update();
}

ZAX_COMMAND(ZAXComQOVEqualDimension)
