// Features in no order, each at most once, that cost no allocation of their own: every feature knows its place in the
// list of each kind. A sketch keeps one list of a kind, and takes a feature out of it before the feature is destroyed.
#pragma once

#include <optional>

#include "standalone/sketch/Feature.h"

namespace model {

class FeatureList {
 public:
  explicit FeatureList(Listing listing) : _listing(static_cast<std::size_t>(listing)) {}
  FeatureList(const FeatureList&) = delete;
  FeatureList& operator=(const FeatureList&) = delete;

  bool Contains(const Feature& feature) const { return feature._placesInLists[_listing] != Feature::kNowhere; }
  // Where it stands among the members; a member that leaves gives its place to the last.
  std::optional<std::size_t> PlaceOf(const Feature& feature) const {
    if (!Contains(feature)) return std::nullopt;
    return feature._placesInLists[_listing];
  }
  bool Empty() const { return _members.empty(); }
  std::size_t Size() const { return _members.size(); }
  Feature& Back() const { return *_members.back(); }

  void Insert(Feature& feature) {
    if (Contains(feature)) return;
    // A member only once it has its place: memory may run out.
    _members.push_back(&feature);
    feature._placesInLists[_listing] = static_cast<std::uint32_t>(_members.size() - 1);
  }
  void Erase(Feature& feature) {
    std::uint32_t& place = feature._placesInLists[_listing];
    if (place == Feature::kNowhere) return;
    Feature* const last = _members.back();
    _members[place] = last;
    last->_placesInLists[_listing] = place;
    _members.pop_back();
    place = Feature::kNowhere;
  }
  // Empties it, and answers what it held.
  std::vector<Feature*> Take() {
    for (Feature* member : _members) member->_placesInLists[_listing] = Feature::kNowhere;
    return std::exchange(_members, {});
  }

 private:
  std::size_t _listing;
  std::vector<Feature*> _members;
};

// A value for each of some features, found as a list's member is.
template <class Value>
class FeatureMap {
 public:
  explicit FeatureMap(Listing listing) : _keys(listing) {}

  const Value* Find(const Feature& feature) const {
    const auto place = _keys.PlaceOf(feature);
    return place ? &_values[*place] : nullptr;
  }
  // Keeps the value that it holds already, if any.
  void Emplace(Feature& feature, Value value) {
    if (_keys.Contains(feature)) return;
    _values.push_back(std::move(value));
    try {
      _keys.Insert(feature);
    } catch (...) {
      _values.pop_back();
      throw;
    }
  }
  template <class Visitor>
  void ForEachValue(Visitor visit) const {
    for (const Value& value : _values) visit(value);
  }
  void Erase(Feature& feature) {
    const auto place = _keys.PlaceOf(feature);
    if (!place) return;
    _values[*place] = std::move(_values.back());
    _values.pop_back();
    _keys.Erase(feature);
  }

 private:
  FeatureList _keys;
  std::vector<Value> _values;  // in the places of their features
};

}  // namespace model
