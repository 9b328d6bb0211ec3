#pragma once

#include "host/frame/Editor.h"
#include "host/frame/Headers.h"
#include "host/frame/Workshop.h"

// The sketcher's workshop, entered for as long as this lives: its headers exist and its toolbars are up. The library
// must be loaded and a sketch active, since some headers take hold of that.
class ActiveWorkshop {
 public:
  explicit ActiveWorkshop(ZAXCSO& selection);
  ActiveWorkshop(const ActiveWorkshop&) = delete;
  ~ActiveWorkshop();

  // The toolbars and the menu bar.
  const ZAXCmdWorkshop_var& GetLayout() const { return _layout; }

 private:
  void CreateToolbarReps(const ZAXCmdContainer& container);

  ZAXIWorkshop_var _workshop;
  ZAXCmdWorkshop_var _layout;
  std::vector<Handle<ZAXCommandHeader>> _inToolbars;
  ZAXSubscription _selectionChange;
};
