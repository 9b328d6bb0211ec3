// Where, and in which colour, commands show their passing figures.
#pragma once

#include "host/frame.h"
#include "host/settings.h"
#include "host/visualization/Sets.h"

// The current editor's interactive set; null without an editor.
inline ZAXISO* CurrentInteractiveSet() {
  auto* editor = ZAXFrmEditor::GetCurrentEditor();
  return editor ? &editor->GetISO() : nullptr;
}

inline ZAXColor TraceColor(ZAXColor withoutSettings = {}) {
  const auto* settings = ZAXSketcherSettings::GetSketcherSettings();
  return settings ? settings->GetTraceColor() : withoutSettings;
}
