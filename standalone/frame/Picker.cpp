/*
 * Gathers the paths of objects at a position or within an area and passes them through the checked
 * selection filters. Pick joins sketch geometry, added sources and solids in that order, so a
 * candidate's rank is simply its place in the list. PickIn looks at the active sketch alone. Both
 * end in Filtered, which keeps the order but may shorten a path to an object above its leaf.
 */
#include "standalone/frame/Picker.h"

#include "host/frame/Headers.h"
#include "host/sketch.h"
#include "host/visualization/Viewer.h"
#include "standalone/part/SolidView.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/visualization/ModelDisplay.h"

namespace {

ZAXPathList PickGeometry(ZAXMathPoint2D position, double reach) {
  ZAXPathList paths;
  if (const auto sketch = ZAXSktEditorToolbox::GetActiveSketchForm<model::Sketch>()) {
    for (auto* element : sketch->Pick(position, reach)) {
      if (!ModelDisplay::Get().IsLeftOut(element)) paths.push_back(ZAXSktEditorToolbox::BuildPath(element));
    }
  }
  return paths;
}

ZAXPathList PickSolids(ZAXMathPoint2D position, double reach) {
  const ZAXViewer* viewer = ZAXViewer::GetCurrentViewer();
  if (!viewer) return {};
  // Solids lie in space, so the position is put on the viewer's 2D plane and the pick follows a
  // line through it along the sight direction.
  const ZAXMathLine sight(viewer->Get2DModePlane().EvalPoint(position), viewer->GetMainViewpoint().GetSightDirection());
  return model::SolidView::Current().Pick(sight, reach);
}

// None while no type filter is checked.
std::optional<ZAXList<ZAXString>> GetAdmittedTypes() {
  std::vector modes{ZAXSelectionMode::Feature, ZAXSelectionMode::Geometry};
  std::vector<const ZAXAfrSelectionTypeHeader*> filters;
  for (const auto* header : ZAXCommandHeader::GetHeaderList()) {
    if (!header->IsChecked()) continue;
    if (const auto* filter = dynamic_cast<const ZAXAfrSelectionTypeHeader*>(header)) filters.push_back(filter);
    // A checked mode replaces both default modes, and a later checked one replaces an earlier.
    if (const auto* mode = dynamic_cast<const ZAXAfrSelectionModeHeader*>(header)) modes = {mode->GetMode()};
  }
  if (filters.empty()) return std::nullopt;

  ZAXList<ZAXString> types;
  for (const auto* filter : filters) {
    for (const auto mode : modes) types.Append(filter->GetTypeList(mode));
  }
  return types;
}

// The path down to the object nearest its leaf that is of one of the types; null without one.
ZAXPathElement_var Admit(const ZAXPathElement& path, const ZAXList<ZAXString>& types) {
  // Tries the leaf first, then drops one object at a time. With a path A, B, C and a type that
  // only B has, C is dropped and the result is A, B.
  for (auto objects = path.GetObjects(); !objects.empty(); objects.pop_back()) {
    const auto isOfType = [&](const ZAXString& type) { return objects.back()->QueryInterface(type) != nullptr; };
    if (std::ranges::any_of(types, isOfType)) return Make<ZAXPathElement>(objects);
  }
  return nullptr;
}

ZAXPathList Filtered(ZAXPathList paths) {
  // No checked filter leaves the list as it is, whereas checked filters that yield no types remove
  // every path. An empty list skips the scan of the headers.
  if (const auto types = paths.empty() ? std::nullopt : GetAdmittedTypes()) {
    for (auto& path : paths) path = Admit(*path, *types);
    std::erase(paths, nullptr);
  }
  return paths;
}

}  // namespace

ZAXPathList Picker::Pick(ZAXMathPoint2D position, double reach) const {
  ZAXPathList paths = PickGeometry(position, reach);
  for (const auto& source : _sources) paths.Append(source(position, reach));
  paths.Append(PickSolids(position, reach));
  return Filtered(std::move(paths));
}

ZAXPathList Picker::PickIn(const ZAXMathBox2D& area) {
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketchForm<model::Sketch>();
  if (!sketch) return {};
  auto elements = sketch->ElementsIn(area);
  std::ranges::sort(elements, {}, &model::Element::Id);
  ZAXPathList paths;
  for (auto* element : elements) {
    const bool isOffered = element->IsShown() && element->IsPickable() && !ModelDisplay::Get().IsLeftOut(element);
    if (isOffered && !element->IsOfAxisSystem() && area.IsContaining(element->Box()))
      paths.push_back(ZAXSktEditorToolbox::BuildPath(element));
  }
  return Filtered(std::move(paths));
}
