#pragma once

#include <memory>

#include "host/command.h"
#include "host/frame.h"
#include "host/frame/Headers.h"
#include "host/frame/Workshop.h"
#include "standalone/frame/Library.h"
#include "standalone/frame/Menu.h"
#include "standalone/frame/Picker.h"

ZAX_HANDLE(ZAXISketch)
ZAX_HANDLE(ZAX3DViewer)
class ActiveWorkshop;
class HandleDriver;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
};

// The running sketcher: a part with one sketch, the library of commands and its workshop. Scripts, the window, tests
// and benchmarks all give their input here, and each call is one event of the engine. There is one at a time.
class Application {
 public:
  // Switches and environment must be set by now. Raises a ZAXError when the library cannot be loaded.
  Application();
  Application(const Application&) = delete;
  ~Application();

  // The part's sketch, also after the user has left it.
  const ZAXISketch_var& GetSketch() const { return _sketch; }
  ZAXFrmEditor& GetEditor() { return _editor; }
  // Its zoom decides how far picks and snaps reach.
  ZAX3DViewer& GetViewer() const;
  const ZAXCmdWorkshop_var& GetWorkshop() const;
  Picker& GetPicker() { return _picker; }

  // False when the header is missing or unavailable. With `repeat` its command starts anew each time it is done.
  bool StartHeader(const ZAXString& id, bool repeat = false);
  // False for an unknown class.
  bool RunCommand(const ZAXString& className, const ZAXCommandArgument& argument = {});
  void Escape();
  // False when there was nothing to undo or redo.
  bool Undo();
  bool Redo();
  // The recurring event.
  void Tick();

  // The pointer in the viewer, in sketch coordinates. A double click follows the release of its first click. A drag
  // from where no element is frames an area, if no command runs or the command takes several elements.
  void Move(ZAXMathPoint2D position, Modifiers keys = {});
  void Press(ZAXMathPoint2D position, Modifiers keys = {});
  void Release(ZAXMathPoint2D position, Modifiers keys = {});
  void DoubleClick(ZAXMathPoint2D position, Modifiers keys = {});
  void RightClick(ZAXMathPoint2D position, Modifiers keys = {});
  // Moves there, presses and releases.
  void Click(ZAXMathPoint2D position, Modifiers keys = {});

  // The pointer in the tree. A double click there includes its first click.
  void ClickInTree(const ZAXPathElement_var& path, Modifiers keys = {});
  void DoubleClickInTree(const ZAXPathElement_var& path);
  void RightClickInTree(const ZAXPathElement_var& path);
  // Replaces the selection, whatever runs.
  void Select(const ZAXPathList& paths);

  // The contextual menu that a right click has opened; any other event closes it. Empty when none is open.
  const Menu& GetMenu() const { return _menu; }
  // Opens the contextual menu of a dialog's control.
  void OpenMenu(Menu menu) { _menu = std::move(menu); }
  void Choose(MenuEntry entry);

  // Which handle the pointer would take at a position.
  const HandleDriver& GetHandles() const { return *_handles; }

  // The texts of the errors that have cancelled a command since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  struct ButtonDown {
    ZAXPointerEvent event;
    bool onHandle = false;
    bool dragging = false;
    ZAXBaseUnknown_var outline = nullptr;  // While the drag frames an area.
  };

  void AfterEvent();

  // The event of the pointer at that position, which the viewer and the window learn too.
  ZAXPointerEvent Locate(ZAXMathPoint2D position, Modifiers keys);
  // Of the points that a click there would pick, the nearest.
  std::optional<ZAXMathPoint2D> PointAt(ZAXMathPoint2D position) const;
  void Hover(const ZAXPointerEvent& event);
  void DragTo(const ZAXPointerEvent& event);
  void FrameArea(ZAXMathPoint2D corner);
  void SelectArea(const ZAXMathBox2D& area, bool adds);
  void SendClick(const ZAXPointerEvent& event);
  void SendDoubleClick(const ZAXPointerEvent& event);
  void SendRightClick(ZAXPointerEvent event);

  Library _library;
  ZAXFrmEditor _editor;
  ZAXISketch_var _sketch;
  ZAX3DViewer_var _viewer;
  ZAXFrmWindow _window;
  Picker _picker;
  std::unique_ptr<HandleDriver> _handles;
  std::unique_ptr<ActiveWorkshop> _workshop;

  std::optional<ButtonDown> _button;
  bool _lastClickSelected = false;
  bool _modelWasRestored = false;
  Owned<ZAXDlgContextualMenu> _commandMenu;
  Menu _menu;
  std::vector<std::string> _errors;
  ZAXEventSubscriber _subscriptions;
};
