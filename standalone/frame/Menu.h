#pragma once

#include "host/system.h"

class Library;
class ZAXDlgContextualMenu;

// The header through which the user gives dimensions new values.
inline constexpr const char* kDimensionEditor = "2DConstraintMultiEdition";

struct MenuEntry {
  bool IsSeparator() const { return !choose; }

  ZAXString name;  // A header's identifier or an item's name.
  std::string title;
  bool sensitive = true;
  std::function<void()> choose;
};

// A contextual menu. It neither starts nor ends with a separator, nor has two in a row.
using Menu = std::vector<MenuEntry>;

// The headers that apply to an object and to the selection that holds it.
Menu BuildObjectMenu(const ZAXBaseUnknown_var& object, const Library& library);
// The items that a command or a dialog has put in a menu of the toolkit.
Menu BuildItemMenu(const ZAXDlgContextualMenu& items);
