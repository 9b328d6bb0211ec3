/*
 * Holds a path of objects from root to leaf, with the leaf apart from a shared list of its
 * fathers, and searches it from the leaf upwards for an interface.
 */
#include "host/system.h"

ZAXPathElement::ZAXPathElement(ZAXListValZAXBaseUnknown_var rootToLeaf) {
  if (rootToLeaf.empty()) return;
  _leaf = std::move(rootToLeaf.back());
  _hasLeaf = true;
  rootToLeaf.pop_back();
  if (!rootToLeaf.empty()) _fathers = std::make_shared<const ZAXListValZAXBaseUnknown_var>(std::move(rootToLeaf));
}

ZAXListValZAXBaseUnknown_var ZAXPathElement::GetObjects() const {
  ZAXListValZAXBaseUnknown_var objects;
  objects.reserve(static_cast<std::size_t>(GetDepth()));
  if (_fathers) objects.insert(objects.end(), _fathers->begin(), _fathers->end());
  if (_hasLeaf) objects.push_back(_leaf);
  return objects;
}

int ZAXPathElement::PositionOf(const ZAXMetaClass& interface) const {
  // Counts from 1 at the root, so 0 means that no object has the interface; null objects are
  // passed over.
  int position = GetDepth();
  while (position > 0 && !(At(position) && At(position)->QueryInterface(interface))) --position;
  return position;
}

ZAXBaseUnknown_var ZAXPathElement::Search(const ZAXMetaClass& interface) const {
  const int position = PositionOf(interface);
  return position ? At(position) : nullptr;
}

ZAXPathElement_var ZAXPathElement::GetSubPath(const ZAXMetaClass& interface) const {
  const int position = PositionOf(interface);
  if (!position) return nullptr;
  ZAXListValZAXBaseUnknown_var objects = GetObjects();
  // With a match at position 2 of 3, the first two objects remain.
  objects.resize(static_cast<std::size_t>(position));
  return Make<ZAXPathElement>(std::move(objects));
}

ZAXBaseUnknown_var ZAXPathElement::NextFatherElement() {
  // Starts at the leaf and goes a step nearer the root on each call, then gives null.
  return _steps < GetDepth() ? At(GetDepth() - _steps++) : nullptr;
}
