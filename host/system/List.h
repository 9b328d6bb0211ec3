#pragma once

#include <algorithm>
#include <vector>

#include "host/system/Object.h"
#include "host/system/Status.h"

// A std::vector that also speaks in positions, which count from 1.
template <class T>
class ZAXList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  ZAXList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
  // A list of lines serves as a list of objects.
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, AnyHandle> && std::convertible_to<U, T>)
      ZAXList(const std::vector<U>& items)
      : std::vector<T>(items.begin(), items.end()) {}

  int Size() const { return static_cast<int>(this->size()); }

  // A position outside the list raises a ZAXError.
  T& At(int position) { return (*this)[IndexOf(position)]; }
  const T& At(int position) const { return (*this)[IndexOf(position)]; }
  void RemovePosition(int position) { this->erase(this->begin() + IndexOf(position)); }

  // The position of the first such item, 0 when there is none.
  int Locate(const T& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? 0 : static_cast<int>(found - this->begin()) + 1;
  }
  bool Contains(const T& item) const { return Locate(item) != 0; }

  void Append(const ZAXList& items) { this->insert(this->end(), items.begin(), items.end()); }
  // Both answer whether the list has changed.
  bool AppendUnique(const T& item) {
    if (Contains(item)) return false;
    this->push_back(item);
    return true;
  }
  bool RemoveValue(const T& item) {
    const int position = Locate(item);
    if (position) RemovePosition(position);
    return position != 0;
  }

  // Of a list of handles, those that answer U.
  template <class U>
  ZAXList<Handle<U>> OfType() const {
    ZAXList<Handle<U>> matches;
    for (const AnyHandle& item : *this) {
      if (U* match = QueryPointer<U>(item.GetImpl())) matches.push_back(match);
    }
    return matches;
  }

 private:
  int IndexOf(int position) const {
    if (position < 1 || position > Size()) throw ZAXError("a position outside a list was used");
    return position - 1;
  }
};

using ZAXListValZAXBaseUnknown_var = ZAXList<ZAXBaseUnknown_var>;
using ZAXRawCollint = ZAXList<int>;
using ZAXRawColldouble = ZAXList<double>;
