/*
 * Provides what the sketch menus share: a SubMenu that collects command starters and separators,
 * and an Activity that notes whether active and inactive features were met. GetContextualSubMenu
 * leaves the contents to the derived Fill and returns the chained entries. The precondition at the
 * end tells whether an object lies inside the active sketch.
 */
#include "workshop/ZAXSkuExtIContextualSubMenu.h"

#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCom2DServices.h"
#include "host/constraint.h"

// Flags are only ever set, so calls add up over a selection; a feature without mechanical
// properties changes nothing.
void Activity::Count(const ZAXBaseUnknown_var& feature) {
  if (const auto properties = feature.As<ZAXIMechanicalProperties>()) {
    (properties->IsInactive() ? someInactive : someActive) = true;
  }
}

void SubMenu::Add(const ZAXString& headerId) {
  _entries.push_back(Make<ZAXCmdStarter>(headerId, ZAXCmdPersistence::Transient));
}

void SubMenu::AddIf(bool condition, const ZAXString& headerId) {
  if (condition) Add(headerId);
}

void SubMenu::AddSeparator(const ZAXString& name) {
  _entries.push_back(Make<ZAXCmdSeparator>(name, ZAXCmdPersistence::Transient));
}

// One active and one inactive feature set both flags, so both commands are offered.
void SubMenu::AddActivitySwitches(Activity activity) {
  AddIf(activity.someInactive, "PrtActive");
  AddIf(activity.someActive, "PrtInactive");
}

void SubMenu::AddActivitySwitch(const ZAXBaseUnknown_var& feature) {
  Activity activity;
  activity.Count(feature);
  AddActivitySwitches(activity);
}

ZAXCmdAccess_var ZAXSkuExtIContextualSubMenu::GetContextualSubMenu() {
  SubMenu menu;
  Fill(menu);
  return menu.Chain();
}

Activity GetSelectionActivity(const ZAXISketch_var& sketch) {
  const auto properties = sketch.As<ZAXIMechanicalProperties>();
  // Without a sketch, or in an inactive one, both flags stay false and no switch is offered.
  if (sketch.IsNull() || (properties && properties->IsInactive())) return {};

  Activity activity;
  for (const auto& element : ZAXSkuCSOServices::Selected(ZAXSkuCSOServices::OutParamBRepFilter)) {
    if (!ZAXSketchDataToolbox::IsInsideSketch(element, sketch)) continue;
    // An element with its own properties is counted itself, except for a rigid set, which is
    // passed over. The result of an operator has none, so the operator's state stands for it.
    if (element.Is<ZAXIMechanicalProperties>()) {
      if (!element.Is<ZAXI2DFixTogether>()) activity.Count(element);
    } else if (const auto result = element.As<ZAXI2DOutParameters>()) {
      activity.Count(result->GetOperator());
    }
  }
  return activity;
}

static bool HasParallelAxes(const ZAXMathPlane& plane) {
  return plane.first.IsParallel(plane.second, ZAXZuvevuduZUTolerance::GetAngle());
}

bool SketchElementContextualSubMenuPreCond(ZAXBaseUnknown* object) {
  const ZAXISketch_var sketch = ZAXSktEditorToolbox::GetActiveSketch();
  if (!sketch) return false;
  // Parallel axes span no plane. In a drafting view this raises a warning, but the answer still
  // depends on the object alone.
  if (ZAXSkuCom2DServices::IsDraftingView(sketch) && HasParallelAxes(sketch->GetPlane())) {
    ZAXSkuCom2DServices::Warn("SketchElementContextualSubMenuPreCond", "InvalidAxisData");
  }
  return ZAXSketchDataToolbox::IsInsideSketch(object, sketch);
}
