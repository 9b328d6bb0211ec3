#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace model {

class Feature;

// The names of a sketch's features. A new feature takes the number after the highest in use, so previews and undone
// features use up none, and there is no counter to journal.
class Names {
 public:
  int StemIndex(std::string_view stem);
  int NextNumber(int stem) const;
  std::string DefaultName(int stem, int number) const;

  void Add(Feature& feature, int stem, int number, const std::string& alias);
  void Remove(const Feature& feature, int stem, int number, const std::string& alias);
  // By alias, else by default name; null when there is none.
  Feature* Find(const std::string& name) const;

 private:
  struct Series {
    std::string stem;
    std::vector<Feature*> byNumber;  // null where a number is not in use, and none after the highest
  };

  std::vector<Series> _series;
  std::unordered_multimap<std::string, Feature*> _aliases;
};

}  // namespace model
