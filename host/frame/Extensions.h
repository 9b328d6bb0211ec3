#pragma once

// What the frame asks of model objects and commands, and the bases of the extensions that answer.

#include "host/frame/Workshop.h"
#include "host/system.h"

class ZAXCommand;

// Answered by what a double click can edit.
ZAX_HANDLE(ZAXIEdit)
class ZAXIEdit : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIEdit)

  // The command that edits the object at the end of `path`, already on its way to start; null for none.
  virtual ZAXCommand* Activate(const ZAXPathElement_var& path) = 0;
};

class ZAXExtIEdit : public ZAXExtension, public ZAXIEdit {};

// Before it shows a sub-menu, the frame calls the library's exported function "<type>ContextualSubMenuPreCond" for the
// object's late type or else for its nearest supertype that has one. False leaves the sub-menu out.
using ZAXContextualSubMenuPreCond = bool (*)(ZAXBaseUnknown* object);

ZAX_HANDLE(ZAXIContextualSubMenu)
class ZAXIContextualSubMenu : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIContextualSubMenu)

  // The first of a chain of starters and separators; null for none.
  virtual ZAXCmdAccess_var GetContextualSubMenu() = 0;
};

class ZAXExtIContextualSubMenu : public ZAXExtension, public ZAXIContextualSubMenu {};

// The sub-menu of a part's feature.
class ZAXMMUIContextualSubMenu : public ZAXExtIContextualSubMenu {
 public:
  // Whether the object lies in the part that is being worked on.
  static bool IsInUIActive(ZAXBaseUnknown* object);
};

// Answered by a command that may start again when it ends.
ZAX_HANDLE(ZAXIRepeatableCommand)
class ZAXIRepeatableCommand : public virtual ZAXBaseUnknown {
  ZAX_INTERFACE(ZAXIRepeatableCommand)

  virtual void SetRepeatMode() = 0;
};
