/*
 * Builds the contextual sub-menu of a sketch in its part. GetContextualSubMenu picks either a
 * short list or the full one, and both append to the same SubMenu, so the order of the calls is
 * the order of the entries. The predicates read settings, flags and the sketch's version to leave
 * out what does not apply.
 */
#include "ZAXSkuCSOServices.h"
#include "host/part/Structure.h"
#include "host/settings.h"
#include "workshop/ZAXSkuExtIContextualSubMenu.h"

namespace {

bool CanEditPosition(const ZAXISketch_var& sketch) {
  // Any other datum state needs no further test; a positioned sketch needs the setting, the flag
  // and a version that has reached the level.
  if (ZAXSkmRestrictedServices::GetDatumInformations(sketch) != ZAXSketchDatum::WithPosition) return true;
  return ZAXUILevelManager::QOV_POSITION && ZAXSkuFLAGS::QOV_SKETCH_POSITIONING &&
         ZAXSkmRestrictedServices::GetVersion(sketch) >= ZAXSkuFLAGS::QOV_SKETCH_POSITIONING_LEVEL;
}

bool CanHaveConstructionInResult(const ZAXISketch_var& sketch) {
  constexpr int kFirstVersion = 3000, kWithdrawnVersion = 20000, kRestoredVersion = 42200;
  const int version = ZAXSkmRestrictedServices::GetVersion(sketch);
  // Both upper and lower bounds matter: 19999 passes, 20000 and 42199 do not, and 42200 passes
  // again.
  return (version >= kFirstVersion && version < kWithdrawnVersion) || version >= kRestoredVersion;
}

// The feature itself counts if it is a tool. When the fathers run out, the loop stops on null and
// AddBodyEntry adds nothing.
ZAXIBasicTool_var NearestTool(ZAXISpecObject_var feature) {
  while (feature && !feature.Is<ZAXIBasicTool>()) feature = feature->GetFather();
  return feature.As<ZAXIBasicTool>();
}

void AddBodyEntry(SubMenu& menu, const ZAXISpecObject_var& father) {
  const bool shapeBodies = ZAXUILevelManager::QOV_SHAPE_BODY;
  const ZAXIBasicTool_var tool = NearestTool(father);
  if (!tool) return;
  // A hybrid tool or a shape body may lie several fathers up, whereas the other branch needs the
  // tool to be the direct father. With the shape body setting off, only a hybrid tool leads to an
  // entry.
  if (tool->IsAnHybridTool() || (shapeBodies && tool->IsShapeBody())) {
    menu.Add("ReorderFeature");
  } else if (shapeBodies && tool == father && (tool->IsAMechanicalTool() || tool->IsAGeometricalSet())) {
    menu.Add("ZAXTolvanicChangeBody");
  }
}

void AddShortEntries(SubMenu& menu, const ZAXISketch_var& sketch) {
  menu.AddSeparator("Separator1");
  menu.Add("EditQRFControlHeader");
  menu.AddActivitySwitch(sketch);
}

void AddEntries(SubMenu& menu, const ZAXISketch_var& sketch) {
  // The position entry is for a sketch selected alone, and its separator goes with it.
  if (ZAXSkuCSOServices().Size() == 1) {
    menu.AddSeparator("Separator1");
    menu.AddIf(CanEditPosition(sketch), "EditSketchPositionHeader");
  }
  menu.AddIf(ZAXSkmRestrictedServices::ToIsolate(sketch), "Isolate");
  AddBodyEntry(menu, sketch->GetFather());
  menu.AddActivitySwitch(sketch);
  if (ZAXUILevelManager::WRQ_SECTION_PROJECT && sketch->GetFather().Is<ZAXIHVNSection>()) {
    menu.Add("ZAXRnfEditSectionHdr");
    menu.Add("ZAXRnfGetComponentsSectionHdr");
  }
  menu.AddIf(ZAXSkmRestrictedServices::GetDatumInformations(sketch) != ZAXSketchDatum::None, "SketchExplodeHeader");
  menu.AddIf(ZAXSkuFLAGS::QOV19_UPGRADE_SKT, "ZAXMmuUpgrade");
  // The sketch must both offer the interface and have a version in range; its present state then
  // decides which one of the two opposite commands is offered.
  if (const auto result = sketch.As<ZAXISketchAlternateResultAccess>(); result && CanHaveConstructionInResult(sketch)) {
    menu.Add(result->HasConstructionInResult() ? "RemoveCstrGeomsToSketchResultHeader"
                                               : "AddCstrGeomsToSketchResultHeader");
  }
}

}  // namespace

// The host's commands that act on a sketch as a feature of its part.
class ZAXPrtSketchContextualSubMenu : public ZAXMMUIContextualSubMenu {
  ZAX_CLASS(ZAXPrtSketchContextualSubMenu, ZAXExtension)

  ZAXCmdAccess_var GetContextualSubMenu() override {
    SubMenu menu;
    const auto sketch = Extended<ZAXISketch>();
    if (ZAXUILevelManager::QOV18_QRF_SKETCH_INTERFACE && sketch.Is<ZAXIQRFSketch>()) {
      AddShortEntries(menu, sketch);
    } else {
      AddEntries(menu, sketch);
    }
    return menu.Chain();
  }
};

ZAX_EXTENDS(ZAXPrtSketchContextualSubMenu, "PRTSketch")
ZAX_TIE(ZAXIContextualSubMenu, ZAXPrtSketchContextualSubMenu)

extern "C" bool PRTSketchContextualSubMenuPreCond(ZAXBaseUnknown* object) {
  return ZAXMMUIContextualSubMenu::IsInUIActive(object);
}
