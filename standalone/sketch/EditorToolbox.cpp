/*
 * Keeps the current editor's selection and highlight sets in step with sketch elements. An element
 * goes in as a path that BuildPath makes from its chain of fathers, and is taken out by the
 * element itself, so removal builds no path. Each change of a set looks up the current editor
 * first and does nothing when there is none.
 */
#include <memory>
#include <ranges>

#include "host/frame.h"
#include "standalone/part/Part.h"

namespace {

// Null while no document is open.
ZAXPathSet* SetOf(ZAXElementSet set) {
  ZAXFrmEditor* const editor = ZAXFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  return set == ZAXElementSet::Selection ? static_cast<ZAXPathSet*>(&editor->GetCSO()) : &editor->GetHSO();
}

}  // namespace

ZAXISketch_var ZAXSktEditorToolbox::GetActiveSketch() { return model::Part::Current().GetActiveSketch(); }

bool ZAXSktEditorToolbox::IsInActiveSketch(const ZAXBaseUnknown_var& element) {
  return ZAXSketchDataToolbox::IsOwner(element, GetActiveSketch());
}

ZAXPathElement_var ZAXSktEditorToolbox::BuildPath(const ZAXBaseUnknown_var& object) {
  if (object.IsNull()) return nullptr;
  const auto feature = object.As<ZAXISpecObject>();
  const auto cell = feature ? nullptr : object.As<ZAXIBRepAccess>();
  // An object that is no spec object but gives access to a feature is put under that feature,
  // which becomes the lowest father in its path.
  const ZAXISpecObject_var first = feature ? feature->GetFather() : cell ? cell->GetFeature() : nullptr;
  // A selection may hold millions of paths: those with the same fathers share them, as the last path built shows them
  // while any path holds them. The fathers are walked once, since finding one may take a search.
  thread_local std::vector<ZAXBaseUnknown_var> upwards;
  thread_local std::weak_ptr<const ZAXListValZAXBaseUnknown_var> last;
  upwards.clear();
  for (auto father = first; father; father = father->GetFather()) upwards.push_back(father);
  if (upwards.empty()) return Make<ZAXPathElement>(object);
  ZAXPathElement::Fathers fathers = last.lock();
  // The walk runs from the nearest father up to the root, but a path lists them from the root
  // down. Fathers found as S, then P are compared and stored as P, S.
  if (!fathers || !std::ranges::equal(*fathers, upwards | std::views::reverse)) {
    fathers = std::make_shared<const ZAXListValZAXBaseUnknown_var>(upwards.rbegin(), upwards.rend());
    last = fathers;
  }
  // The vector outlives the call. Emptied here, it keeps its room for the next path, but no
  // handles that would keep the fathers alive.
  upwards.clear();
  return Make<ZAXPathElement>(std::move(fathers), object);
}

void ZAXSktEditorToolbox::EmptySO() {
  for (const ZAXElementSet set : {ZAXElementSet::Selection, ZAXElementSet::Highlight}) {
    if (ZAXPathSet* paths = SetOf(set)) paths->Empty();
  }
}

void ZAXSktEditorToolbox::PutElemInSO(const ZAXBaseUnknown_var& element, ZAXElementSet set) {
  if (ZAXPathSet* paths = SetOf(set); paths && !element.IsNull()) paths->AddElement(BuildPath(element));
}

void ZAXSktEditorToolbox::RemoveElemFromSO(const ZAXBaseUnknown_var& element, ZAXElementSet set) {
  if (ZAXPathSet* paths = SetOf(set); paths) paths->RemoveLeaf(element);
}

void ZAXSktEditorToolbox::RemoveElemsFromSO(const ZAXListValZAXBaseUnknown_var& elements, ZAXElementSet set) {
  if (ZAXPathSet* paths = SetOf(set); paths) paths->RemoveLeaves(elements);
}

void ZAXSktEditorToolbox::ChangePickMode(const ZAXBaseUnknown_var& element, bool pickable) {
  if (const auto look = element.As<ZAXIVisProperties>()) look->SetPickable(pickable);
}
