// Features in no order, each at most once, that cost no allocation of their own: every feature knows its place in the
// list of each kind. A sketch keeps one list of a kind, and takes a feature out of it before the feature is destroyed.
#pragma once

#include "standalone/sketch/Feature.h"

namespace model {

class FeatureList {
 public:
  explicit FeatureList(Listing listing) : _listing(static_cast<std::size_t>(listing)) {}
  FeatureList(const FeatureList&) = delete;
  FeatureList& operator=(const FeatureList&) = delete;

  bool Contains(const Feature& feature) const { return feature._placesInLists[_listing] != Feature::kNowhere; }
  bool Empty() const { return _members.empty(); }
  std::size_t Size() const { return _members.size(); }
  Feature& Back() const { return *_members.back(); }

  void Insert(Feature& feature) {
    if (Contains(feature)) return;
    feature._placesInLists[_listing] = static_cast<std::uint32_t>(_members.size());
    _members.push_back(&feature);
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

}  // namespace model
