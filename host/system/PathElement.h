#pragma once

#include "host/system/List.h"

ZAX_HANDLE(ZAXPathElement)

// A picked or selected object with its parents, from the root down to the leaf.
class ZAXPathElement : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXPathElement, ZAXBaseUnknown)

  explicit ZAXPathElement(ZAXListValZAXBaseUnknown_var rootToLeaf) : _objects(std::move(rootToLeaf)) {}
  explicit ZAXPathElement(const ZAXBaseUnknown_var& leaf) : _objects{leaf} {}

  const ZAXListValZAXBaseUnknown_var& GetObjects() const { return _objects; }
  template <class T = ZAXBaseUnknown>
  Handle<T> GetLeaf() const {
    if (_objects.empty()) return nullptr;
    if constexpr (std::same_as<T, ZAXBaseUnknown>) {
      return _objects.back().GetImpl();
    } else {
      return _objects.back().As<T>();
    }
  }
  // Paths are equal when they lead to the same object.
  bool IsEqual(const ZAXPathElement& other) const { return GetLeaf() == other.GetLeaf(); }
  bool IsNull() const override { return GetLeaf().IsNull(); }

  // The object nearest to the leaf that answers the interface, and the path down to it; null without one.
  ZAXBaseUnknown_var Search(const ZAXMetaClass& interface) const;
  ZAXPathElement_var GetSubPath(const ZAXMetaClass& interface) const;
  template <class T>
  Handle<T> Search() const {
    return Search(T::MetaObject()).template As<T>();
  }

  // A cursor that walks towards the root. The first step gives the leaf itself, the step past the root null.
  void InitToLeafElement() { _steps = 0; }
  ZAXBaseUnknown_var NextFatherElement();

 private:
  int PositionOf(const ZAXMetaClass& interface) const;

  ZAXListValZAXBaseUnknown_var _objects;
  int _steps = 0;
};

using ZAXPathList = ZAXList<ZAXPathElement_var>;

// The leaves that answer T.
template <class T = ZAXBaseUnknown>
ZAXList<Handle<T>> LeavesOf(const ZAXPathList& paths) {
  ZAXList<Handle<T>> leaves;
  for (const auto& path : paths) {
    if (auto leaf = path->GetLeaf<T>()) leaves.push_back(std::move(leaf));
  }
  return leaves;
}
