#include "standalone/sketch/Names.h"

#include <algorithm>
#include <charconv>

namespace model {

int Names::StemIndex(std::string_view stem) {
  const auto index = std::ranges::find(_series, stem, &Series::stem) - _series.begin();
  if (index == std::ssize(_series)) _series.push_back({std::string(stem)});
  return static_cast<int>(index);
}

int Names::NextNumber(int stem) const {
  const auto& features = _series[stem].features;
  return features.empty() ? 1 : features.rbegin()->first + 1;
}

std::string Names::DefaultName(int stem, int number) const { return _series[stem].stem + '.' + std::to_string(number); }

void Names::Add(Feature& feature, int stem, int number, const std::string& alias) {
  auto& features = _series[stem].features;
  features.emplace_hint(features.end(), number, &feature);
  if (!alias.empty()) _aliases.emplace(alias, &feature);
}

void Names::Remove(const Feature& feature, int stem, int number, const std::string& alias) {
  _series[stem].features.erase(number);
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
  const auto numbered = series->features.find(number);
  return numbered == series->features.end() ? nullptr : numbered->second;
}

}  // namespace model
