/*
 * Looks up the assistant's messages in one catalogue, by key.
 */
#pragma once

#include "host/system/Text.h"

inline ZAXUnicodeString AssistantText(const ZAXString& key, const ZAXMsgParameters& parameters = {}) {
  return ZAXMsgCatalog::BuildMessage("ZAXSketchingAssistant", key, parameters);
}
