#pragma once

#include <optional>

#include "host/frame/Extensions.h"
#include "host/sketch.h"

// Which kinds of features a selection holds.
struct Activity {
  // Features that cannot be switched off are not counted.
  void Count(const ZAXBaseUnknown_var& feature);

  bool someActive = false;
  bool someInactive = false;
};

// The entries of a contextual sub-menu, in the order in which they are added.
class SubMenu {
 public:
  // The host leaves out an entry whose header does not exist.
  void Add(const ZAXString& headerId);
  void AddIf(bool condition, const ZAXString& headerId);
  void AddSeparator(const ZAXString& name);
  // Offers to switch on what is off, and off what is on.
  void AddActivitySwitches(Activity activity);
  void AddActivitySwitch(const ZAXBaseUnknown_var& feature);

  ZAXCmdAccess_var Chain() const { return ZAXChainAccesses(_entries); }

 private:
  std::vector<ZAXCmdAccess_var> _entries;
};

// The base of the sub-menus of what a sketch holds.
class ZAXSkuExtIContextualSubMenu : public ZAXExtIContextualSubMenu {
  ZAX_CLASS(ZAXSkuExtIContextualSubMenu, ZAXExtension)

  ZAXCmdAccess_var GetContextualSubMenu() override;

 protected:
  virtual void Fill(SubMenu& menu) const = 0;
};

// Of the selected elements of the sketch, rigid sets left out. Nothing counts in a sketch that is inactive itself.
Activity GetSelectionActivity(const ZAXISketch_var& sketch);

extern "C" bool SketchElementContextualSubMenuPreCond(ZAXBaseUnknown* object);
