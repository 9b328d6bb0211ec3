#pragma once

#include "host/frame.h"

class ZAXSO;

// A walk over the selection, or over any set of picked objects. It walks the set as it was at the start, so the set
// may change meanwhile.
//   for (const auto& line : ZAXSkuCSOServices::Selected<ZAXI2DLine>()) ...
//   for (const auto& path : ZAXSkuCSOServices()) ...
class ZAXSkuCSOServices {
 public:
  // The object that a path stands for; null rejects the path.
  using Filter = ZAXBaseUnknown_var (*)(const ZAXPathElement_var& path);
  static ZAXBaseUnknown_var NoFilter(const ZAXPathElement_var& path);
  // The leaf, except that a cell of an operator's result stands for that result.
  static ZAXBaseUnknown_var OutParamBRepFilter(const ZAXPathElement_var& path);

  // The selected objects that answer T.
  template <class T = ZAXBaseUnknown>
  static ZAXList<Handle<T>> Selected(Filter filter = NoFilter) {
    return ZAXSkuCSOServices().GetElts(filter).OfType<T>();
  }

  // Over the editor's selection; empty without an editor.
  explicit ZAXSkuCSOServices(ZAXFrmEditor* editor = ZAXFrmEditor::GetCurrentEditor());
  explicit ZAXSkuCSOServices(ZAXCSO& selection) { SetCSO(selection); }
  explicit ZAXSkuCSOServices(const ZAXSO& set);
  explicit ZAXSkuCSOServices(ZAXPathList paths) : _paths(std::move(paths)) {}

  auto begin() const { return _paths.begin(); }
  auto end() const { return _paths.end(); }
  int Size() const { return _paths.Size(); }
  ZAXListValZAXBaseUnknown_var GetElts(Filter filter = NoFilter) const;

  // Step by step. Null marks the end, and the step after that starts again.
  void InitCSO();
  ZAXPathElement_var NextPathElt();
  ZAXBaseUnknown_var NextElt(Filter filter);
  const ZAXPathElement_var& CurrentPathElt() const { return _currentPath; }
  const ZAXBaseUnknown_var& CurrentElt() const { return _currentElement; }
  int GetNbPathElts() const { return _pathCount; }
  int GetNbElts() const { return _elementCount; }

  // Null for a walk over anything but a selection, and then the last two do nothing.
  ZAXCSO* GetCSO() const { return _selection; }
  void SetCSO(ZAXCSO& selection);
  // Without objects to remove, the whole selection is replaced.
  void FillCSO(const ZAXListValZAXBaseUnknown_var& toAdd, bool dispatch,
               const ZAXListValZAXBaseUnknown_var& toRemove = {});
  void DispatchChanges();

 private:
  ZAXCSO* _selection = nullptr;
  ZAXPathList _paths;
  bool _restart = true;
  int _pathCount = 0;
  int _elementCount = 0;
  ZAXPathElement_var _currentPath;
  ZAXBaseUnknown_var _currentElement;
};
