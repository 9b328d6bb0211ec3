#pragma once

#include <map>
#include <optional>
#include <set>

#include "host/system/Object.h"
#include "host/system/Status.h"

// Null, or nothing, for a variable that is not defined.
const char* ZAXGetEnv(const char* name);
std::optional<ZAXString> ZAXGetEnvValue(const char* name);

// Named whole-number settings. They take no part in undo, and outlive the process once they are saved.
class ZAXSettingRepository {
 public:
  static ZAXSettingRepository& GetRepository(const ZAXString& name);

  std::optional<int> ReadAttr(const ZAXString& attribute) const;
  // Fails for a locked attribute.
  ZAXStatus WriteAttr(const ZAXString& attribute, int value);
  bool IsLocked(const ZAXString& attribute) const { return _locked.contains(attribute); }
  void Lock(const ZAXString& attribute) { _locked.insert(attribute); }
  ZAXStatus SaveRepository() const;

 private:
  explicit ZAXSettingRepository(ZAXString name);

  ZAXString _name;
  std::map<ZAXString, int> _values;
  std::set<ZAXString> _locked;
};

using ZAXSysSettingRepository = ZAXSettingRepository;
using ZAXSysPreferenceRepository = ZAXSettingRepository;
