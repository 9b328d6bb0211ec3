// Every text that the library's sources ask for by a literal key is in its catalogue. Scripts check the texts that
// they bring up; this reads the sources, so that a box which no script opens cannot be blank either.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "host/system.h"

namespace {

namespace fs = std::filesystem;

// A key of the library's catalogue is "ZuvevuduZU.<owner>.<key>", with any one of the owners; one of another
// catalogue is the key alone.
struct Use {
  std::string where;
  std::string catalogue;
  std::vector<std::string> owners;
  std::string key;
};

std::string Read(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  // What the preprocessor would make of the framework's name and of literals that follow each other.
  auto source = std::regex_replace(text.str(), std::regex(R"re(ZAX_FRAMEWORK\s*")re"), "\"ZuvevuduZU");
  source = std::regex_replace(source, std::regex(R"re(ZAX_FRAMEWORK)re"), "\"ZuvevuduZU\"");
  return std::regex_replace(source, std::regex(R"re("\s*")re"), "");
}

std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
  return found;
}

const std::regex kResources(R"re(ZAX_RESOURCES\((\w+)\))re");

class SourceFile {
 public:
  SourceFile(const fs::path& root, const fs::path& file) : _name(fs::relative(file, root).string()), _text(Read(file)) {
    _owners = FindAll(_text, kResources);
    for (const auto& header : FindAll(_text, std::regex(R"re(#include "(\w+/\w+\.h)")re"))) {
      if (fs::exists(root / header))
        std::ranges::move(FindAll(Read(root / header), kResources), back_inserter(_owners));
    }
  }

  // The calls whose every part is a literal, then those of a command on itself, whose class is one that the file
  // defines or includes.
  void CollectUses(std::vector<Use>& uses) const {
    const std::string word = R"re("([^"]*)")re";
    const std::string texts = "(?:" + word + R"re(|\{)re" + word + R"re(,\s*)re" + word + R"re(\}))re";
    Each(R"re(BuildMessage\()re" + word + R"re(,\s*)re" + word + R"re(\s*[,)])re", [&](const std::smatch& match) {
      const std::string prefix = "ZuvevuduZU." + match[1].str() + ".";
      if (match[1] == "ZuvevuduZU" && match[2].str().starts_with(prefix)) {
        const auto key = match[2].str().substr(prefix.size());
        const auto dot = key.find('.');
        uses.push_back({_name, "ZuvevuduZU", {key.substr(0, dot)}, key.substr(dot + 1)});
      } else {
        uses.push_back({_name, match[1], {}, match[2]});
      }
    });
    Each(R"re(\b(?:Warn|Ask)\()re" + word + R"re(,\s*)re" + texts,
         [&](const std::smatch& match) { AddBox(uses, {match[1]}, match, 2); });
    if (_owners.empty()) return;
    Each(R"re(\b(?:Warn\(this|Ask\(this|ShowWarning\()\s*,?\s*)re" + texts,
         [&](const std::smatch& match) { AddBox(uses, _owners, match, 1); });
    Each(R"re(\bGetResourceText\()re" + word + R"re(\s*[,)])re", [&](const std::smatch& match) {
      uses.push_back({_name, "ZuvevuduZU", _owners, match[1]});
    });
  }

 private:
  template <class Visit>
  void Each(const std::string& pattern, Visit visit) const {
    const std::regex expression(pattern);
    for (std::sregex_iterator it(_text.begin(), _text.end(), expression), end; it != end; ++it) visit(*it);
  }

  // A box's title and message, from one case or from two.
  void AddBox(std::vector<Use>& uses, const std::vector<std::string>& owners, const std::smatch& match,
              int first) const {
    const bool isPair = !match[first].matched;
    uses.push_back({_name, "ZuvevuduZU", owners, match[isPair ? first + 1 : first].str() + ".Title"});
    uses.push_back({_name, "ZuvevuduZU", owners, match[isPair ? first + 2 : first].str() + ".Message"});
  }

  std::string _name;
  std::string _text;
  std::vector<std::string> _owners;
};

bool IsInCatalogue(const Use& use) {
  ZAXMsgCatalog catalogue;
  if (!catalogue.LoadMsgCatalog(use.catalogue)) return false;
  if (use.owners.empty()) return !catalogue.GetCatalogMsg(use.key).IsEmpty();
  return std::ranges::any_of(use.owners, [&](const std::string& owner) {
    return !catalogue.GetCatalogMsg(use.catalogue + "." + owner + "." + use.key).IsEmpty();
  });
}

TEST(Texts, EveryLiteralKeyOfTheSourcesHasItsText) {
  const fs::path root = SOURCES_FOLDER;
  std::vector<Use> uses;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
      SourceFile(root, entry.path()).CollectUses(uses);
    }
  }
  // A scan that finds next to nothing has lost its way in the sources.
  EXPECT_GT(uses.size(), 50u);
  for (const Use& use : uses) {
    EXPECT_TRUE(IsInCatalogue(use)) << use.where << ": " << use.catalogue << " " << use.key << " of "
                                    << testing::PrintToString(use.owners);
  }
}

}  // namespace
