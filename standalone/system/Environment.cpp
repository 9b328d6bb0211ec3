/*
 * Provides environment lookup, error logging, assertions and named repositories of integer
 * settings, each kept in a text file of one folder. A repository reads its file only when it is
 * constructed, so the folder must be set before a name is first asked for. Writing an attribute
 * changes memory alone until the repository is saved.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>

#include "host/system.h"
#include "standalone/system/Resources.h"

namespace {

std::filesystem::path repositoryFolder;

std::filesystem::path FileOf(const ZAXString& repository) { return repositoryFolder / (repository + ".settings"); }

}  // namespace

const char* ZAXGetEnv(const char* name) { return std::getenv(name); }

std::optional<ZAXString> ZAXGetEnvValue(const char* name) {
  if (const char* value = ZAXGetEnv(name)) return value;
  return std::nullopt;
}

void ZAXSysLogError(std::string_view text) {
  // The precision bounds the read, since a view need not end in a null.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool ZAXAssert(bool holds, std::string_view kind, std::string_view message, std::source_location where) {
  if (holds) return true;
  std::array<char, 287> text{};
  // The precisions keep the text within the buffer, and the temporary strings live until the call
  // returns.
  std::snprintf(text.data(), text.size(), ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<",
                std::string(kind).c_str(), std::string(message).c_str(),
                std::filesystem::path(where.file_name()).filename().c_str(), static_cast<int>(where.line()));
  ZAXSysLogError(text.data());
  return false;
}

void SetRepositoryFolder(const std::filesystem::path& folder) { repositoryFolder = folder; }

ZAXSettingRepository::ZAXSettingRepository(ZAXString name) : _name(std::move(name)) {
  // The one setting that is on until the user says otherwise.
  if (_name == "ZAX4VKToolsOptions") _values["CreateAssociativeUseEdges"] = 1;
  if (repositoryFolder.empty()) return;
  std::ifstream in(FileOf(_name));
  ZAXString attribute;
  // Stops at the first pair that does not parse. What the file says replaces the default above.
  for (int value = 0; in >> std::quoted(attribute) >> value;) _values[attribute] = value;
}

namespace {

std::map<ZAXString, ZAXSettingRepository>& Repositories() {
  static std::map<ZAXString, ZAXSettingRepository> repositories;
  return repositories;
}

}  // namespace

// References obtained from GetRepository dangle after this; the next request reads the file again.
void ForgetRepositories() { Repositories().clear(); }

// Looks before it constructs, so a known name costs no file access. Adding others leaves earlier
// references valid, as map nodes do not move.
ZAXSettingRepository& ZAXSettingRepository::GetRepository(const ZAXString& name) {
  auto& repositories = Repositories();
  auto found = repositories.find(name);
  if (found == repositories.end()) found = repositories.emplace(name, ZAXSettingRepository(name)).first;
  return found->second;
}

std::optional<int> ZAXSettingRepository::ReadAttr(const ZAXString& attribute) const {
  const auto found = _values.find(attribute);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

ZAXStatus ZAXSettingRepository::WriteAttr(const ZAXString& attribute, int value) {
  if (IsLocked(attribute)) return E_FAIL;
  _values[attribute] = value;
  return S_OK;
}

// Rewrites the whole file; without a folder it succeeds and writes nothing.
ZAXStatus ZAXSettingRepository::SaveRepository() const {
  if (repositoryFolder.empty()) return S_OK;
  std::error_code shownByTheStream;
  std::filesystem::create_directories(repositoryFolder, shownByTheStream);
  std::ofstream out(FileOf(_name));
  for (const auto& [attribute, value] : _values) out << std::quoted(attribute) << ' ' << value << '\n';
  // Flushing first brings out errors of buffered writes, and a file that could not be opened fails
  // here too.
  return StatusOf(out.flush().good());
}
