/*
 * Gives access to the editor's events: the engine's own for undo and redo, static ones otherwise.
 */
#include "host/frame/EditorEvents.h"

#include "standalone/command/Engine.h"

ZAXEvent<>& ZAXEditorEvents::AfterUndoOrRedo() { return Engine::Get().afterUndoOrRedo; }

ZAXEvent<>& ZAXEditorEvents::UIActiveObjectSet() {
  static ZAXEvent<> event;
  return event;
}

ZAXEvent<ZAXFrmEditor&>& ZAXEditorEvents::Closed() {
  static ZAXEvent<ZAXFrmEditor&> event;
  return event;
}
