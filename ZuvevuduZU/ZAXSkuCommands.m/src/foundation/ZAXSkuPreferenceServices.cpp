/*
 * Reads and writes integer preferences, each found by repository name and key.
 */
#include "ZAXSkuPreferenceServices.h"

std::optional<int> ZAXSkuPreferenceServices::ReadPreference(const ZAXString& repository, const ZAXString& key) {
  return ZAXSysPreferenceRepository::GetRepository(repository).ReadAttr(key);
}

ZAXStatus ZAXSkuPreferenceServices::WritePreference(const ZAXString& repository, const ZAXString& key, int value) {
  auto& preferences = ZAXSysPreferenceRepository::GetRepository(repository);
  // A failed WriteAttr skips the save, and a failed save also makes the result a failure.
  return StatusOf(Succeeded(preferences.WriteAttr(key, value)) && Succeeded(preferences.SaveRepository()));
}
