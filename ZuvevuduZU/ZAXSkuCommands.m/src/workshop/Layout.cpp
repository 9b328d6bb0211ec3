/*
 * Turns lists of Entry values into the host's linked accesses and supplies the entries that
 * layouts share. Button, Item, Group and the like only build data; the accesses are made when Fill
 * walks a list, calls MakeAccess and chains the results. MakeAccess calls Fill again for the
 * members of a container, so nesting in the data becomes nesting in the menu. An Entry keeps its
 * header, customer name and anchor as views, so the text they point at must live until Fill is
 * done.
 */
#include "workshop/Layout.h"

#include "host/frame/SurfacicMode.h"
#include "host/settings.h"

namespace layout {
namespace {

// The header is kept apart from the name, as the command to start: "2DPoint" with the suffix
// "Button" gives the name "2DPointButton" and the command "2DPoint".
Entry Starter(std::string_view header, std::string_view suffix, std::string_view customerName) {
  return {Entry::Kind::Starter, ZAXString(header).append(suffix), customerName, header};
}

// Takes starters, separators and containers only. Fill deals with Absent and SurfacicMode before
// it calls this, and whatever gets past the two tests is built as a container.
ZAXCmdAccess_var MakeAccess(const Entry& entry) {
  if (entry.kind == Entry::Kind::Separator) return Make<ZAXCmdSeparator>(entry.name);
  if (entry.kind == Entry::Kind::Starter) {
    const auto starter = Make<ZAXCmdStarter>(entry.name);
    starter->SetCommand(ZAXString(entry.header));
    return starter;
  }
  const auto container = Make<ZAXCmdContainer>(entry.name);
  if (entry.view) container->AddView(entry.view->shown, entry.view->position);
  Fill(*container, entry.members);
  return container;
}

}  // namespace

// Changes the name but not the header: Button("SnapGrid").Named("SelectButton") is called
// SelectButton and still starts SnapGrid. The && makes the call work on a temporary, which is then
// moved on and not copied.
Entry Entry::Named(std::string_view newName) && {
  name = newName;
  return std::move(*this);
}

Entry Entry::Anchored(std::string_view anchorName) && {
  anchor = anchorName;
  return std::move(*this);
}

// An unwanted entry stays in the list as Absent, which Fill skips, so a layout can keep its
// conditions inside one braced list.
Entry Entry::OnlyIf(bool condition) && { return condition ? std::move(*this) : Entry{Kind::Absent}; }

Entry Button(std::string_view header) { return Starter(header, "Button", {}); }
Entry Item(std::string_view header, std::string_view customerName) { return Starter(header, "Item", customerName); }
Entry Plain(std::string_view header) { return Starter(header, {}, {}); }
Entry SurfacicMode() { return {Entry::Kind::SurfacicMode}; }

Entry Separator(std::string_view name, std::string_view customerName) {
  return {Entry::Kind::Separator, ZAXString(name), customerName};
}

Entry Group(std::string_view name, std::string_view customerName, Entries members) {
  return {.kind = Entry::Kind::Container,
          .name = ZAXString(name),
          .customerName = customerName,
          .members = std::move(members)};
}

Entry Toolbar(std::string_view name, std::string_view customerName, View view, Entries members) {
  Entry toolbar = Group(name, customerName, std::move(members));
  toolbar.view = view;
  return toolbar;
}

// The first access becomes the child of the container, and each later one the next of the one
// before. From A, Absent, B the container gets the child A, and A gets the next B, as a skipped
// entry leaves last alone.
void Fill(ZAXCmdContainer& container, const Entries& entries) {
  ZAXCmdAccess_var last;
  for (const Entry& entry : entries) {
    if (entry.kind == Entry::Kind::Absent) continue;
    if (entry.kind == Entry::Kind::SurfacicMode) {
      // The host's additions go in after last, and last moves to what the call returns, so that
      // the next entry follows them. Without the services the list goes on as if the entry were
      // absent.
      if (const auto services = ZAXCreateZAXISurfacic2DModeServices()) last = services->AddAccessesAfter(last);
      continue;
    }
    const ZAXCmdAccess_var access = MakeAccess(entry);
    access->SetCustomerName(ZAXString(entry.customerName));
    access->SetAnchorName(ZAXString(entry.anchor));
    if (last) {
      last->SetNext(access);
    } else {
      container.SetChild(access);
    }
    last = access;
  }
}

void SetMenuBar(ZAXCmdWorkshop& workshop, const Entries& menus) {
  const auto menuBar = Make<ZAXCmdContainer>("LocalMenu");
  Fill(*menuBar, menus);
  workshop.SetMenu(menuBar);
}

// clang-format off
Entry PointButtons(std::string_view customerName) {
  return Group("2DPointToolBar", customerName, {
    Button("2DPoint"), Button("2DPointCoord"), Button("2DPointsSpaces"), Button("2DPointIntersect"),
    Button("2DPointProject"), Button("2DAlignPoints")});
}

Entry AnalysisButtons() {
  return Group("2DToolsAnalyse", "QovAnalyse", {Button("2DLightAnalyse"), Button("2DAnalyse")});
}

Entry MeasureToolbar() {
  return Toolbar("2DMeasureToolBar", "QovMeasure", kHiddenOnTop, {
    Button("MeasureBetween").Named("PrtMeasureBetween"),
    Button("MeasureItem").Named("PrtMeasureItem")});
}

Entry OptionsToolbar(View view) {
  return Toolbar("SketcherInfo", "SketcherDialogZone", view, {
    Button("Skt3DGridParam").Named("Param3DGridButton"),
    Button("SnapGrid").Named("SelectButton"),
    Separator("SeparatorSnapGridSeparator"),
    Button("SwitchEltType"),
    Button("CreateCstCplt"),
    Button("ValidateConstraint").Named("ValidateConstrainte"),
    Button("CreateAutoDimCst"),
    Separator("SeparatorCstSeparator"),
    Button("QOVDlgZoneHeader").Named("SDOZone")});
}

Entry SelectionFilterToolbar() {
  return Toolbar("SktUserSelectionFilter", "SktUserSelectionFilter", kShownAtBottom, {
    Button("USTHPoint").Named("PointButton"),
    Button("USTHCurve").Named("CurveButton"),
    Button("USTHSurface").Named("SurfaceButton"),
    Button("USTHVolume").Named("SurfaceButton"),
    Separator("Separator1Separator"),
    Button("USMHFeature").Named("FeatureButton"),
    Button("USMHGeometry").Named("GeometryButton"),
    Separator("Separator2Separator"),
    Group("FilterBranchButton", "EdgeBranchFilter", {
      Button("USTHBranch").Named("BranchButton"),
      Button("USTHC1Branch").Named("C1BranchButton")}),
    Separator("Separator3Separator"),
    Button("ZAXMmuGridFilterHdr").Named("WSupportPickable")});
}

// The entries are built even if WRQ_SECTION_PROJECT is off; OnlyIf then puts an Absent entry in
// place of the whole toolbar. So extended has an effect only when both flags are on.
Entry SectionToolbar() {
  const bool extended = ZAXUILevelManager::WRQ_SECTION_PROJECT2;
  // Used either way: alone as a button, or together with dim in the group SweepS when extended is
  // true.
  const Entry hide = Button("ZAXRnfSTHTemporaryHideHdr").Named("STHTemporaryHideButton");
  const Entry dim = Button("ZAXRnfSTHTemporaryLLNPHdr").Named("STHTemporaryLLNPButton");
  return Toolbar("2DSectionToolBar", "QovSection", kHiddenOnTop, {
    Button("ZAXRnfInsertSectionHdr").Named("InsertSectionButton"),
    Button("ZAXRnfInsert2DViewSectionHdr").Named("ZAXRnfInsert2DViewSectionStr").OnlyIf(extended),
    Button("ZAXRnfSelectiveLoadingFromSketcherHdr").Named("SelectiveLoadingButton"),
    Separator("sSt04Separator"),
    Button("2DSectionComponentsFilter"),
    Button("ZAXOnlyCurrentBodyMode").Named("OnlyCurrentBodyButton"),
    Separator("sSt07Separator"),
    extended ? Group("SweepS", "TemporaryHide", {hide, dim}) : hide,
    Button("ZAXRnfSTHRestoreHdr").Named("STHRestoreButton"),
    Separator("sSt12Separator"),
    Button("ZAXRnfDefineInWorkSectionHdr").Named("DefineInWorkSectionButton"),
    Separator("sSt14Separator"),
    Button("ZAXRnfSectionSearchHdr").Named("ZAXRnfSectionSearchStr"),
    Button("ZAXRnfUpdateSectionContHdr").Named("ZAXRnfUpdateSectionContStr"),
  }).OnlyIf(ZAXUILevelManager::WRQ_SECTION_PROJECT);
}

Entry PointMenu() {
  return Group("2DPointsItem", "QovInsertPoints", {
    Item("2DPoint", "QovPoint"),
    Item("2DPointCoord", "QovPointCoord"),
    Item("2DPointsSpaces", "2DPointsSpaces"),
    Item("2DPointIntersect", "2DPointIntersect"),
    Item("2DPointProject", "2DPointProject"),
    Item("2DAlignPoints", "2DAlignPoints")});
}

// Both items carry an anchor, which Fill hands on with SetAnchorName; entries without one hand on
// an empty name.
Entry EditMenu() {
  return Group("EDIT", "", {
    Separator("SeparatorSkEditSeparator"),
    Item("2DAutoSearch", "QovAutoSearch").Anchored("SelectionLoad"),
    Item("2DAutoSearchTP", "QovAutoSearchTP").Anchored("SelectionLoad")});
}
// clang-format on

}  // namespace layout
