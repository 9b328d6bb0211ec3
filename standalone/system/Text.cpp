/*
 * Finds resource files, loads message catalogues from .msg files, fills parameters into messages,
 * and turns numbers into text and back. A catalogue is read when first asked for and then kept,
 * and ZAXMsgCatalog looks it up there by name. A built text carries the key of its message, and
 * the keys of its parameters are gathered with it.
 */
#include <dlfcn.h>

#include <charconv>
#include <cstdio>
#include <fstream>

#include "host/system.h"
#include "standalone/system/Resources.h"

namespace fs = std::filesystem;

namespace {

using Messages = std::unordered_map<ZAXString, std::string>;

// The carriage return is there for files with Windows line ends, where getline leaves it. The
// result is a view into the text.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::set<fs::path> EntriesOf(const fs::path& folder) {
  std::error_code missing;
  // With an error code, a missing folder gives no entries instead of an exception. The set sorts
  // them, as a directory lists them in no fixed order.
  const fs::directory_iterator entries(folder, missing);
  return {fs::begin(entries), fs::end(entries)};
}

// The resources lie beside the folder of the host library, one folder for each owner.
const std::set<fs::path>& ResourceFolders() {
  static const auto folders = [] {
    Dl_info library{};
    // Finds the library that holds this very code: /opt/host/lib/libhost.so leads to
    // /opt/host/resources.
    dladdr(reinterpret_cast<void*>(&EntriesOf), &library);
    return EntriesOf(fs::weakly_canonical(library.dli_fname).parent_path().parent_path() / "resources");
  }();
  return folders;
}

std::string Unescaped(std::string_view text) {
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::string result(text);
  for (std::size_t at = 0; (at = result.find("\\n", at)) != std::string::npos;) result.replace(at, 2, "\n");
  return result;
}

void ReadMessages(const fs::path& file, Messages& messages) {
  std::ifstream in(file);
  ZAXString prefix;
  for (std::string raw; std::getline(in, raw);) {
    const auto line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      // Under [Box] the key Title becomes Box.Title; an empty [] ends the prefix.
      prefix = line.substr(1, line.size() - 2);
      if (!prefix.empty()) prefix += '.';
    } else if (const auto equals = line.find('='); equals != std::string_view::npos) {
      messages[prefix + ZAXString(Trimmed(line.substr(0, equals)))] = Unescaped(Trimmed(line.substr(equals + 1)));
    } else {
      ZAXSysLogError(file.string() + ": not a message: " + raw);
    }
  }
}

const Messages& Catalogue(const ZAXString& name) {
  static std::map<ZAXString, Messages> catalogues;
  const auto [entry, isNew] = catalogues.try_emplace(name);
  // The entry stays even if nothing was found, so the files are not searched again.
  if (isNew && !name.empty()) {
    for (const auto& folder : ResourceFolders()) {
      for (const auto& file : EntriesOf(folder / name)) {
        if (file.extension() == ".msg") ReadMessages(file, entry->second);
      }
    }
  }
  return entry->second;
}

}  // namespace

std::optional<fs::path> FindResourceFile(const fs::path& name) {
  for (const auto& folder : ResourceFolders()) {
    if (fs::exists(folder / name)) return folder / name;
  }
  return std::nullopt;
}

ZAXUnicodeString ZAXUnicodeString::BuildFromNum(double number, int decimals) {
  std::string text(std::snprintf(nullptr, 0, "%.*f", decimals, number), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, number);
  // Zeros go only after a point, so 100 stays as it is; with two decimals 2.50 becomes 2.5 and
  // -0.001 ends as 0.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::optional<int> ZAXUnicodeString::ConvertToNum() const {
  auto digits = Trimmed(_text);
  // from_chars takes no plus sign. It must use up the text, so 12 mm gives nothing, as do an empty
  // text and a number beyond int.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int number = 0;
  const char* const last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

const std::vector<ZAXString>& ZAXUnicodeString::GetKeys() const {
  static const std::vector<ZAXString> kNone;
  return _keys ? *_keys : kNone;
}

ZAXUnicodeString& ZAXUnicodeString::operator+=(const ZAXUnicodeString& more) {
  _text += more._text;
  if (!more._keys || more._keys->empty()) return *this;
  if (!_keys || _keys->empty()) {
    _keys = more._keys;
    return *this;
  }
  // The list may be shared with other texts, so a longer copy replaces it.
  auto keys = *_keys;
  keys.insert(keys.end(), more._keys->begin(), more._keys->end());
  _keys = std::make_shared<const std::vector<ZAXString>>(std::move(keys));
  return *this;
}

ZAXUnicodeString ZAXMsg::BuildMessage(const ZAXMsgParameters& parameters) const {
  ZAXUnicodeString text("", _key);
  std::size_t done = 0;
  for (std::size_t at = 0; (at = _pattern.find("/p", at)) != std::string::npos; at += 2) {
    // At the very end of the pattern this reads the terminating null, which is no digit.
    const char digit = _pattern[at + 2];
    if (digit < '1' || digit > '9') continue;
    text += _pattern.substr(done, at - done);
    // A number without a parameter leaves a gap: Move /p1 to /p2 with only A gives Move A to.
    if (const std::size_t index = digit - '1'; index < parameters.size()) text += parameters[index];
    done = at + 3;
  }
  return text + _pattern.substr(done);
}

bool ZAXMsgCatalog::LoadMsgCatalog(const ZAXString& name) {
  _name = name;
  return !Catalogue(name).empty();
}

ZAXMsg ZAXMsgCatalog::GetCatalogMsg(const ZAXString& key) const {
  const Messages& messages = Catalogue(_name);
  const auto found = messages.find(key);
  // An unknown key gives an empty pattern, but the message keeps the key.
  return {key, found == messages.end() ? "" : found->second};
}

ZAXUnicodeString ZAXMsgCatalog::BuildMessage(const ZAXString& catalogue, const ZAXString& key,
                                             const ZAXMsgParameters& parameters) {
  ZAXMsgCatalog messages;
  messages.LoadMsgCatalog(catalogue);
  return messages.GetCatalogMsg(key).BuildMessage(parameters);
}
