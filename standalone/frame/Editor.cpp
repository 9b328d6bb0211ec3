#include "host/frame/Editor.h"

#include <bit>

#include "host/frame/EditorEvents.h"
#include "host/frame/Remembered.h"
#include "host/sketch.h"
#include "host/visualization/Sets.h"
#include "standalone/part/Part.h"

namespace {

ZAXFrmEditor* currentEditor = nullptr;
std::uint64_t editorsMade = 0;
std::uint64_t currentSerial = 0;

}  // namespace

// Leaves made one after another lie near each other, and so do their slots, which spares the caches: the page of a
// leaf picks a run of slots, and its place in the page one of those.
std::size_t ZAXPathSet::Leaves::Home(const ZAXBaseUnknown* leaf) const {
  constexpr int kPage = 12;
  constexpr int kRun = 4;
  const auto address = reinterpret_cast<std::uintptr_t>(leaf);
  const std::size_t inPage = (address >> (kPage - kRun)) & ((std::size_t{1} << kRun) - 1);
  const int bits = std::countr_zero(_slots.size());
  if (bits <= kRun) return inPage & (_slots.size() - 1);
  return ((address >> kPage) * 0x9E3779B97F4A7C15u >> (64 - (bits - kRun)) << kRun) | inPage;
}

std::size_t ZAXPathSet::Leaves::Find(const ZAXBaseUnknown* leaf) const {
  const std::size_t mask = _slots.size() - 1;
  std::size_t slot = Home(leaf);
  while (_slots[slot] && _slots[slot] != leaf) slot = (slot + 1) & mask;
  return slot;
}

bool ZAXPathSet::Leaves::Insert(const ZAXBaseUnknown* leaf) {
  const std::size_t slot = Find(leaf);
  if (_slots[slot]) return false;
  _slots[slot] = leaf;
  if (2 * ++_size > _slots.size()) Grow();
  return true;
}

// What follows in the same run moves back where it may, so that no search stops short of it.
bool ZAXPathSet::Leaves::Erase(const ZAXBaseUnknown* leaf) {
  std::size_t hole = Find(leaf);
  if (!_slots[hole]) return false;
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t slot = (hole + 1) & mask; _slots[slot]; slot = (slot + 1) & mask) {
    // Whether its home lies cyclically in (hole, slot], where it may not leave.
    const std::size_t home = Home(_slots[slot]);
    if (((slot - home) & mask) < ((slot - hole) & mask)) continue;
    _slots[hole] = _slots[slot];
    hole = slot;
  }
  _slots[hole] = nullptr;
  --_size;
  return true;
}

void ZAXPathSet::Leaves::Grow() {
  std::vector<const ZAXBaseUnknown*> held =
      std::exchange(_slots, std::vector<const ZAXBaseUnknown*>(2 * _slots.size()));
  for (const ZAXBaseUnknown* leaf : held) {
    if (leaf) _slots[Find(leaf)] = leaf;
  }
}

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

void ZAXPathSet::Empty() {
  RemoveIf([](const ZAXBaseUnknown&) { return true; });
}

void ZAXPathSet::DispatchChange() {
  RemoveIf([](const ZAXBaseUnknown& leaf) { return leaf.IsNull(); });
  if (std::exchange(_hasChanged, false)) changed();
}

ZAXFrmEditor* ZAXFrmEditor::GetCurrentEditor() { return currentEditor; }

std::uint64_t ZAXCurrentEditorSerial() { return currentSerial; }

ZAXFrmEditor::ZAXFrmEditor() : _interactive(Make<ZAXISO>()) {
  currentEditor = this;
  currentSerial = ++editorsMade;
}

ZAXFrmEditor::~ZAXFrmEditor() {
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
