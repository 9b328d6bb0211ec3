/*
 * Turns command headers, contextual submenus and toolkit items into flat lists of entries, whose
 * callbacks start the command or press the item. For an object, the constraint commands come
 * first, then the submenu it offers, if its precondition holds. AddSeparator refuses a leading or
 * repeated separator and WithoutLastSeparator drops a trailing one, so builders must end with the
 * latter. IsInUIActive stands apart and compares an object's part with the one active in the
 * editor.
 */
#include "standalone/frame/Menu.h"

#include "host/constraint.h"
#include "host/dialog.h"
#include "host/frame/Editor.h"
#include "host/frame/Extensions.h"
#include "host/frame/Headers.h"
#include "host/sketch.h"
#include "standalone/frame/Library.h"

namespace {

void AddSeparator(Menu& menu) {
  // An entry built without arguments has no callback, which is what marks it as a separator.
  if (!menu.empty() && !menu.back().IsSeparator()) menu.emplace_back();
}

Menu WithoutLastSeparator(Menu menu) {
  if (!menu.empty() && menu.back().IsSeparator()) menu.pop_back();
  return menu;
}

void AddHeader(Menu& menu, const ZAXString& id) {
  if (const auto* header = ZAXCommandHeader::GetHeaderFromList(id)) {
    // An identifier without a header adds nothing. The callback captures the identifier, not the
    // header pointer, so it does not rely on this header object living until the user chooses.
    menu.push_back({id, header->GetTitle(), header->IsAvailable(), [id] { ZAXCommandHeader::StartCommand(id); }});
  }
}

bool MeetsPrecondition(const ZAXBaseUnknown_var& object, const Library& library) {
  // Climbs from the object's own type through its bases. The first type with an exported function
  // decides, even when it answers false, so a derived type's condition hides that of its base.
  for (const auto* type = object->GetLateType(); type; type = type->GetBase()) {
    const auto holds = library.Find<ZAXContextualSubMenuPreCond>(type->IsA() + "ContextualSubMenuPreCond");
    if (holds) return holds(object.Get());
  }
  return true;
}

void AddSubMenu(Menu& menu, const ZAXBaseUnknown_var& object, const Library& library) {
  const auto subMenu = object.As<ZAXIContextualSubMenu>();
  if (!subMenu || !MeetsPrecondition(object, library)) return;
  for (const auto& access : ZAXListAccesses(subMenu->GetContextualSubMenu())) {
    if (const auto starter = access.As<ZAXCmdStarter>()) {
      AddHeader(menu, starter->GetCommand());
    } else {
      AddSeparator(menu);
    }
  }
}

// Constraints are the host's, and so is their menu; it offers the workshop's commands on them.
void AddConstraintHeaders(Menu& menu, const ZAXI2DConstraint_var& constraint) {
  const Cst type = constraint->GetCreationCode();
  if (constraint.Is<ZAXIDimCst>()) {
    const bool driving = constraint->GetMode() == ZAXCstMode::Constrained;
    if (driving) AddHeader(menu, kDimensionEditor);
    AddHeader(menu, driving ? "2DChgCstModeToDriven" : "2DChgCstModeToDriving");
    if (CurrentSelection().GetLeaves<ZAXIDimCst>().Size() > 1) AddHeader(menu, "AddEquivalentDimensions");
  }
  if (type == Cst::Radius) {
    const bool diameter = constraint->GetDimensionAttribute() == ZAXCstDimension::Diameter;
    AddHeader(menu, diameter ? "2DSwitchCstDiameterToRadius" : "2DSwitchCstRadiusToDiameter");
  }
  if (type == Cst::Distance || type == Cst::Angle || type == Cst::Tangent) AddHeader(menu, "2DSwapChiralityCst");
  if (type == Cst::CurvilinearDistance) AddHeader(menu, "2DToggleCurvCst");
}

}  // namespace

Menu BuildObjectMenu(const ZAXBaseUnknown_var& object, const Library& library) {
  Menu menu;
  if (const auto constraint = object.As<ZAXI2DConstraint>()) AddConstraintHeaders(menu, constraint);
  // Adds nothing while the menu is empty, as it is for an object that is no constraint.
  AddSeparator(menu);
  AddSubMenu(menu, object, library);
  return WithoutLastSeparator(std::move(menu));
}

Menu BuildItemMenu(const ZAXDlgContextualMenu& items) {
  Menu menu;
  for (const auto& child : items.GetChildren()) {
    if (const auto item = child.As<ZAXDlgPushButton>()) {
      menu.push_back({item->GetName(), item->GetTitle().GetText(), item->IsSensitive(), [item] { item->Press(); }});
    } else {
      AddSeparator(menu);
    }
  }
  return WithoutLastSeparator(std::move(menu));
}

bool ZAXMMUIContextualSubMenu::IsInUIActive(ZAXBaseUnknown* object) {
  const auto* editor = ZAXFrmEditor::GetCurrentEditor();
  const auto path = ZAXSktEditorToolbox::BuildPath(object);
  return editor && path && path->Search<ZAXIPrtPart>() == editor->GetUIActiveObject()->Search<ZAXIPrtPart>();
}
