#pragma once

// Toolbars and menus as plain data, and the step that turns them into the host's accesses.

#include <optional>
#include <string_view>
#include <vector>

#include "host/frame/Workshop.h"

namespace layout {

struct Entry;
using Entries = std::vector<Entry>;
using View = ZAXCmdContainer::View;

inline constexpr View kShownOnTop{true, ZAXCmdContainer::ComponentPosition::Top};
inline constexpr View kShownAtRight{true, ZAXCmdContainer::ComponentPosition::Right};
inline constexpr View kShownAtBottom{true, ZAXCmdContainer::ComponentPosition::Bottom};
inline constexpr View kHiddenOnTop{false, ZAXCmdContainer::ComponentPosition::Top};

struct Entry {
  enum class Kind { Absent, Starter, Separator, Container, SurfacicMode };

  Entry Named(std::string_view newName) &&;
  Entry Anchored(std::string_view anchorName) &&;
  Entry OnlyIf(bool condition) &&;

  Kind kind;
  ZAXString name;
  std::string_view customerName;
  std::string_view header;
  std::string_view anchor;
  std::optional<View> view;
  Entries members;
};

// Starters: a button is named "<header>Button", a menu item "<header>Item", and a plain one like its header.
Entry Button(std::string_view header);
Entry Item(std::string_view header, std::string_view customerName = {});
Entry Plain(std::string_view header);
Entry Separator(std::string_view name, std::string_view customerName = {});
// A drop-down group or a menu.
Entry Group(std::string_view name, std::string_view customerName, Entries members);
Entry Toolbar(std::string_view name, std::string_view customerName, View view, Entries members);
// Where the host's surfacic mode may add accesses of its own; never the first of its container.
Entry SurfacicMode();

void Fill(ZAXCmdContainer& container, const Entries& entries);
void SetMenuBar(ZAXCmdWorkshop& workshop, const Entries& menus);

// What both layouts have.
Entry PointButtons(std::string_view customerName);
Entry AnalysisButtons();
Entry MeasureToolbar();
Entry OptionsToolbar(View view);
Entry SelectionFilterToolbar();
Entry SectionToolbar();
Entry PointMenu();
Entry EditMenu();

}  // namespace layout
