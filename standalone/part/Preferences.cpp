/*
 * Hands out one shared preferences object, built at the first call.
 */
#include "host/part/Preferences.h"

ZAXMmuPartInfrastructurePreferences& ZAXMmuPartInfrastructurePreferences::Get() {
  static ZAXMmuPartInfrastructurePreferences preferences;
  return preferences;
}
