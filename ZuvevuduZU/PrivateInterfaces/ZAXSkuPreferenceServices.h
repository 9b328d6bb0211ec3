#pragma once

#include <optional>

#include "host/system.h"

// Whole-number preferences, which commands keep from one session to the next.
class ZAXSkuPreferenceServices {
 public:
  static std::optional<int> ReadPreference(const ZAXString& repository, const ZAXString& key);
  // Saves the repository too.
  static ZAXStatus WritePreference(const ZAXString& repository, const ZAXString& key, int value);
};
