#pragma once

#include "host/frame/Editor.h"

// What happens to the editor, for those that outlive the commands which run in it.
class ZAXEditorEvents {
 public:
  static ZAXEvent<>& AfterUndoOrRedo();
  // The user may be working in another object now.
  static ZAXEvent<>& UIActiveObjectSet();
  // Its commands have ended, and its sets can still be used.
  static ZAXEvent<ZAXFrmEditor&>& Closed();
};
