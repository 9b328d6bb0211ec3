/*
 * Walks a list of selected paths and turns them into elements through a filter. The paths come
 * from a live selection, which InitCSO reads anew, or from a fixed set, which it merely rewinds.
 * NextPathElt and NextElt share one cursor, so a path taken by one is skipped by the other, while
 * GetElts leaves that cursor alone.
 */
#include "ZAXSkuCSOServices.h"

#include "host/part.h"
#include "host/sketch.h"
#include "host/visualization/Sets.h"

ZAXBaseUnknown_var ZAXSkuCSOServices::NoFilter(const ZAXPathElement_var& path) {
  return path ? path->GetLeaf() : nullptr;
}

ZAXBaseUnknown_var ZAXSkuCSOServices::OutParamBRepFilter(const ZAXPathElement_var& path) {
  if (!path) return nullptr;
  path->InitToLeafElement();
  const ZAXBaseUnknown_var leaf = path->NextFatherElement();
  return leaf.Is<ZAXIBRepAccess>() && path->Search<ZAXI2DOutParameters>() ? path->NextFatherElement() : leaf;
}

ZAXSkuCSOServices::ZAXSkuCSOServices(ZAXFrmEditor* editor) {
  if (editor) SetCSO(editor->GetCSO());
}

ZAXSkuCSOServices::ZAXSkuCSOServices(const ZAXSO& set) : _paths(set.GetPaths()) {}

ZAXListValZAXBaseUnknown_var ZAXSkuCSOServices::GetElts(Filter filter) const {
  ZAXListValZAXBaseUnknown_var elements;
  for (const auto& path : _paths) {
    if (auto element = filter(path)) elements.push_back(std::move(element));
  }
  return elements;
}

void ZAXSkuCSOServices::InitCSO() {
  if (_selection) _paths = _selection->GetElements();
  _restart = false;
  _pathCount = _elementCount = 0;
  _currentPath = nullptr;
  _currentElement = nullptr;
}

ZAXPathElement_var ZAXSkuCSOServices::NextPathElt() {
  if (_restart) InitCSO();
  _currentElement = nullptr;
  // The call that finds the end returns null and arms a restart. With two paths, the third call
  // gives null and the fourth starts over at the first path.
  _restart = _pathCount == Size();
  if (_restart) return nullptr;
  _currentPath = _paths[_pathCount++];
  _currentPath->InitToLeafElement();
  return _currentPath;
}

ZAXBaseUnknown_var ZAXSkuCSOServices::NextElt(Filter filter) {
  while (const auto path = NextPathElt()) {
    // A path that the filter rejects is passed over and not counted as an element.
    _currentElement = filter(path);
    if (_currentElement) {
      ++_elementCount;
      break;
    }
  }
  return _currentElement;
}

void ZAXSkuCSOServices::SetCSO(ZAXCSO& selection) {
  _selection = &selection;
  _paths = selection.GetElements();
  _restart = true;
}

void ZAXSkuCSOServices::FillCSO(const ZAXListValZAXBaseUnknown_var& toAdd, bool dispatch,
                                const ZAXListValZAXBaseUnknown_var& toRemove) {
  if (!_selection) return;
  // With nothing to remove, the new objects replace the selection; otherwise they join what is
  // left of it.
  if (toRemove.empty()) _selection->Empty();
  _selection->RemoveLeaves(toRemove);
  for (const auto& object : toAdd) _selection->AddElement(Make<ZAXPathElement>(object));
  SetCSO(*_selection);
  if (dispatch) DispatchChanges();
}

void ZAXSkuCSOServices::DispatchChanges() {
  if (_selection) _selection->DispatchChange();
}
