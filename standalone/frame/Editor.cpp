/*
 * Keeps the sets of selected and highlighted paths and knows which editor is current. A set holds
 * one path for each leaf, in the order of entry, with the leaves also in _leaves for quick lookup;
 * both must change together. Changes are only noted at first, and DispatchChange announces them
 * all at once. Until then, reads skip leaves that have become null.
 */
#include "host/frame/Editor.h"

#include "host/frame/EditorEvents.h"
#include "host/frame/Remembered.h"
#include "host/sketch.h"
#include "host/visualization/Sets.h"
#include "standalone/part/Part.h"

namespace {

ZAXFrmEditor* currentEditor = nullptr;
// Counts up and is never reset, so a new editor gets a new serial even at the address of an old
// one. Serial 0 means that none is current.
std::uint64_t editorsMade = 0;
std::uint64_t currentSerial = 0;

}  // namespace

ZAXPathList ZAXPathSet::GetElements() const {
  ZAXPathList paths;
  for (const auto& entry : _entries) {
    if (!entry.leaf->IsNull()) paths.push_back(entry.path);
  }
  return paths;
}

int ZAXPathSet::GetSize() const {
  return static_cast<int>(std::ranges::count_if(_entries, [](const Entry& entry) { return !entry.leaf->IsNull(); }));
}

bool ZAXPathSet::IsEmpty() const {
  return std::ranges::all_of(_entries, [](const Entry& entry) { return entry.leaf->IsNull(); });
}

ZAXPathElement_var ZAXPathSet::GetElement(int position) const {
  for (const auto& entry : _entries) {
    // Positions start at 1 and count only live leaves. Zero, negative or too large ones give null.
    if (!entry.leaf->IsNull() && --position == 0) return entry.path;
  }
  return nullptr;
}

bool ZAXPathSet::Contains(const ZAXBaseUnknown_var& leaf) const {
  return !leaf.IsNull() && _leaves.Contains(leaf.GetImpl());
}

void ZAXPathSet::AddElement(const ZAXPathElement_var& path) {
  if (path.IsNull()) return;
  ZAXBaseUnknown* const leaf = path->GetLeaf().GetImpl();
  // A leaf that is already there keeps its first path, and the set does not count as changed.
  if (!_leaves.Insert(leaf)) return;
  _entries.push_back({path, leaf});
  _hasChanged = true;
}

void ZAXPathSet::AddSO(const ZAXPathList& paths) {
  for (const auto& path : paths) AddElement(path);
}

template <class Predicate>
void ZAXPathSet::RemoveIf(Predicate goes) {
  const auto removed =
      std::erase_if(_entries, [&](const Entry& entry) { return goes(*entry.leaf) && _leaves.Erase(entry.leaf); });
  if (removed > 0) _hasChanged = true;
}

void ZAXPathSet::RemoveElement(const ZAXPathElement_var& path) {
  if (path) RemoveLeaf(path->GetLeaf());
}

void ZAXPathSet::RemoveLeaf(const ZAXBaseUnknown_var& leaf) {
  if (!_leaves.Contains(leaf.GetImpl())) return;
  RemoveIf([&](const ZAXBaseUnknown& held) { return &held == leaf.GetImpl(); });
}

void ZAXPathSet::RemoveLeaves(const ZAXListValZAXBaseUnknown_var& leaves) {
  // Gathering the leaves first lets one pass over the entries remove them all.
  PointerSet going;
  for (const auto& leaf : leaves) {
    if (Contains(leaf)) going.Insert(leaf.GetImpl());
  }
  if (going.Size() > 0) RemoveIf([&](const ZAXBaseUnknown& held) { return going.Contains(&held); });
}

void ZAXPathSet::Empty() {
  RemoveIf([](const ZAXBaseUnknown&) { return true; });
}

void ZAXPathSet::DispatchChange() {
  // Dropping leaves that have become null counts as a change too.
  RemoveIf([](const ZAXBaseUnknown& leaf) { return leaf.IsNull(); });
  // The flag is cleared before the call, so a change that a subscriber makes is kept for the next
  // dispatch.
  if (std::exchange(_hasChanged, false)) changed();
}

ZAXFrmEditor* ZAXFrmEditor::GetCurrentEditor() { return currentEditor; }

std::uint64_t ZAXCurrentEditorSerial() { return currentSerial; }

ZAXFrmEditor::ZAXFrmEditor() : _interactive(Make<ZAXISO>()) {
  currentEditor = this;
  currentSerial = ++editorsMade;
}

ZAXFrmEditor::~ZAXFrmEditor() {
  // A newer editor may have taken over, and it must stay current.
  if (currentEditor != this) return;
  currentEditor = nullptr;
  currentSerial = 0;
}

ZAXPathElement_var ZAXFrmEditor::GetUIActiveObject() const {
  const auto sketch = ZAXSktEditorToolbox::GetActiveSketch();
  return sketch ? ZAXSktEditorToolbox::BuildPath(sketch)
                : Make<ZAXPathElement>(ZAXBaseUnknown_var(&model::Part::Current()));
}

void ZAXFrmEditor::SetUIActiveObject(const ZAXPathElement_var& path) {
  model::Part::Current().SetSketchActive(path->GetLeaf().Is<ZAXISketch>());
  ZAXEditorEvents::UIActiveObjectSet()();
}

ZAXCSO& CurrentSelection() {
  if (!currentEditor) throw ZAXError("there is no selection without an open document");
  return currentEditor->GetCSO();
}
