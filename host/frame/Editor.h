#pragma once

#include <vector>

#include "host/system.h"
#include "host/system/PointerSet.h"

ZAX_HANDLE(ZAXISO)

// Paths in the order of their adding, one for each leaf. A deleted object counts as gone at once.
class ZAXPathSet {
 public:
  // A copy, so that a walk survives changes of the set and of the model.
  ZAXPathList GetElements() const;
  // The leaves that answer T: `for (const auto& line : selection.GetLeaves<ZAXI2DLine>())`.
  template <class T = ZAXBaseUnknown>
  ZAXList<Handle<T>> GetLeaves() const {
    return LeavesOf<T>(GetElements());
  }
  // The first leaf that answers T and passes `accepts`, without a copy of the set; null when there is none. `accepts`
  // must change neither the set nor the model.
  template <class T, class Accept>
  Handle<T> FindLeaf(Accept accepts) const {
    for (const Entry& entry : _entries) {
      if (entry.leaf->IsNull()) continue;
      if (auto leaf = entry.path->GetLeaf<T>(); leaf && accepts(std::as_const(leaf))) return leaf;
    }
    return nullptr;
  }
  int GetSize() const;
  bool IsEmpty() const;
  // From 1; null outside the set.
  ZAXPathElement_var GetElement(int position) const;
  bool Contains(const ZAXBaseUnknown_var& leaf) const;

  // Null paths, and paths to nothing, are ignored.
  void AddElement(const ZAXPathElement_var& path);
  void AddSO(const ZAXPathList& paths);
  void RemoveElement(const ZAXPathElement_var& path);
  void RemoveLeaf(const ZAXBaseUnknown_var& leaf);
  // In one pass over the set, however many there are.
  void RemoveLeaves(const ZAXListValZAXBaseUnknown_var& leaves);
  void Empty();

  // Sends `changed` if the set has changed since it was last sent. The frame does so at the end of every event.
  void DispatchChange();
  ZAXEvent<> changed;

 private:
  struct Entry {
    ZAXPathElement_var path;
    ZAXBaseUnknown* leaf;
  };

  template <class Predicate>
  void RemoveIf(Predicate goes);

  std::vector<Entry> _entries;
  PointerSet _leaves;  // a set may hold millions
  bool _hasChanged = false;
};

// The current selection.
class ZAXCSO : public ZAXPathSet {};
// What a command highlights.
class ZAXHSO : public ZAXPathSet {};
// What a click would pick.
class ZAXPSO : public ZAXPathSet {};

// Answered by what the user can work in: the part, a sketch.
ZAX_HANDLE(ZAXIUIActivate)
class ZAXIUIActivate : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIUIActivate)
};

// The editor of the open document.
class ZAXFrmEditor {
 public:
  // Null only while no document is open, and then no command runs.
  static ZAXFrmEditor* GetCurrentEditor();

  // It is the current one for as long as it lives.
  ZAXFrmEditor();
  ZAXFrmEditor(const ZAXFrmEditor&) = delete;
  ~ZAXFrmEditor();

  ZAXCSO& GetCSO() { return _selection; }
  ZAXHSO& GetHSO() { return _highlighted; }
  ZAXPSO& GetPSO() { return _prehighlighted; }
  // The temporary graphics.
  ZAXISO& GetISO() { return *_interactive; }

  // The path of what is being worked in.
  ZAXPathElement_var GetUIActiveObject() const;
  void SetUIActiveObject(const ZAXPathElement_var& path);

  // The header that is pressed again each time its command ends; empty for none.
  const ZAXString& GetRepeatedCommand() const { return _repeatedHeader; }
  void SetRepeatedCommand(ZAXString headerId) { _repeatedHeader = std::move(headerId); }
  void UnsetRepeatedCommand() { _repeatedHeader.clear(); }

 private:
  ZAXCSO _selection;
  ZAXHSO _highlighted;
  ZAXPSO _prehighlighted;
  ZAXISO_var _interactive;
  ZAXString _repeatedHeader;
};

// The current editor's selection.
ZAXCSO& CurrentSelection();
