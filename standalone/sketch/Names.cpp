/*
 * Finds features by alias in a multimap, or by stem and number in one vector per stem. StemIndex
 * hands out the index that the other calls take; it stays valid because series are only appended.
 * Remove needs the same stem, number and alias that Add was given.
 */
#include "standalone/sketch/Names.h"

#include <algorithm>
#include <charconv>

namespace model {

int Names::StemIndex(std::string_view stem) {
  const auto index = std::ranges::find(_series, stem, &Series::stem) - _series.begin();
  if (index == std::ssize(_series)) _series.push_back({std::string(stem)});
  return static_cast<int>(index);
}

// Slot 0 counts towards the size, so the size is one more than the highest number: 3 in use gives
// size 4, hence 4. An empty series gives 1.
int Names::NextNumber(int stem) const { return std::max<int>(1, static_cast<int>(_series[stem].byNumber.size())); }

std::string Names::DefaultName(int stem, int number) const { return _series[stem].stem + '.' + std::to_string(number); }

void Names::Add(Feature& feature, int stem, int number, const std::string& alias) {
  auto& byNumber = _series[stem].byNumber;
  if (static_cast<std::size_t>(number) >= byNumber.size()) byNumber.resize(number + 1);
  // A number that is taken stays with the feature that holds it.
  if (!byNumber[number]) byNumber[number] = &feature;
  if (!alias.empty()) _aliases.emplace(alias, &feature);
}

void Names::Remove(const Feature& feature, int stem, int number, const std::string& alias) {
  auto& byNumber = _series[stem].byNumber;
  if (static_cast<std::size_t>(number) < byNumber.size()) byNumber[number] = nullptr;
  while (!byNumber.empty() && !byNumber.back()) byNumber.pop_back();
  // Features may share an alias, so the entry is matched by feature too.
  const auto [first, last] = _aliases.equal_range(alias);
  const auto entry = std::find_if(first, last, [&](const auto& named) { return named.second == &feature; });
  if (entry != last) _aliases.erase(entry);
}

Feature* Names::Find(const std::string& name) const {
  if (const auto aliased = _aliases.find(name); aliased != _aliases.end()) return aliased->second;
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return nullptr;
  const auto series = std::ranges::find(_series, name.substr(0, dot), &Series::stem);
  int number = 0;
  const char* const end = name.data() + name.size();
  if (series == _series.end() || std::from_chars(name.data() + dot + 1, end, number).ptr != end) return nullptr;
  const bool isInUse = number >= 0 && static_cast<std::size_t>(number) < series->byNumber.size();
  return isInUse ? series->byNumber[number] : nullptr;
}

}  // namespace model
