#pragma once

#include "host/system/List.h"

ZAX_HANDLE(ZAXPathElement)

// A picked or selected object with its parents, from the root down to the leaf.
class ZAXPathElement : public virtual ZAXBaseUnknown {
  ZAX_CLASS(ZAXPathElement, ZAXBaseUnknown)

  // The objects above the leaf, from the root down. A selection may hold millions of paths into one sketch, which all
  // share one list of them.
  using Fathers = std::shared_ptr<const ZAXListValZAXBaseUnknown_var>;

  explicit ZAXPathElement(ZAXListValZAXBaseUnknown_var rootToLeaf);
  explicit ZAXPathElement(const ZAXBaseUnknown_var& leaf) : _leaf(leaf), _hasLeaf(true) {}
  ZAXPathElement(Fathers fathers, const ZAXBaseUnknown_var& leaf)
      : _fathers(std::move(fathers)), _leaf(leaf), _hasLeaf(true) {}

  ZAXListValZAXBaseUnknown_var GetObjects() const;
  int GetDepth() const { return FatherCount() + (_hasLeaf ? 1 : 0); }
  template <class T = ZAXBaseUnknown>
  Handle<T> GetLeaf() const {
    if constexpr (std::same_as<T, ZAXBaseUnknown>) {
      return _leaf.GetImpl();
    } else {
      return _leaf.As<T>();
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
  int FatherCount() const { return _fathers ? _fathers->Size() : 0; }
  // From 1 at the root to the depth at the leaf.
  const ZAXBaseUnknown_var& At(int position) const { return position > FatherCount() ? _leaf : _fathers->At(position); }
  int PositionOf(const ZAXMetaClass& interface) const;

  Fathers _fathers;
  ZAXBaseUnknown_var _leaf;
  int _steps = 0;
  bool _hasLeaf = false;  // false for an empty path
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
