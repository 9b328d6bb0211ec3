// The sub-menus of rigid sets, outputs, the output manager and the sketch's support.

#include "host/settings.h"
#include "workshop/ZAXSkuExtIContextualSubMenu.h"

class ZAX2DFixTogetherExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  ZAX_CLASS(ZAX2DFixTogetherExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  void Fill(SubMenu& menu) const override {
    const ZAXISketch_var sketch = ZAXSketchDataToolbox::GetSketchOnGeometry(Extended());
    // Geometry for which no sketch is found gets an empty menu.
    if (!sketch) return;
    menu.AddActivitySwitch(Extended());
    menu.Add("SelGeoms2DFixTogether");
    // Instantiation is offered only while this very sketch is being edited and is a PRTSketch; the
    // two entries before it need neither.
    const bool edited = sketch == ZAXSktEditorToolbox::GetActiveSketch();
    menu.AddIf(edited && sketch->IsAKindOf("PRTSketch"), "2DInstantiateFixTogether");
  }
};

ZAX_EXTENDS(ZAX2DFixTogetherExtIContextualSubMenu, "2DFixTogether")
ZAX_TIE(ZAXIContextualSubMenu, ZAX2DFixTogetherExtIContextualSubMenu)

class ZAX2DOutputExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  ZAX_CLASS(ZAX2DOutputExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  void Fill(SubMenu& menu) const override {
    const auto sketch = ZAXSketchDataToolbox::GetSketchOnGeometry(Extended()).As<ZAXIMechanicalProperties>();
    // The switch needs ZAXIMechanicalProperties on both the output and its sketch, and a sketch
    // that is itself active. The test comes before the separator, so that no separator is left
    // without an entry after it.
    if (!sketch || sketch->IsInactive() || !Extended<ZAXIMechanicalProperties>()) return;
    menu.AddSeparator("Separator");
    menu.AddActivitySwitch(Extended());
  }
};

ZAX_EXTENDS(ZAX2DOutputExtIContextualSubMenu, "2DOutput")
ZAX_TIE(ZAXIContextualSubMenu, ZAX2DOutputExtIContextualSubMenu)

class ZAXOutputManagerExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  // The one entry, for reordering, depends on the flag alone and not on the object.
  ZAX_CLASS(ZAXOutputManagerExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  void Fill(SubMenu& menu) const override { menu.AddIf(ZAXSkuFLAGS::QOV_REORDER_OUTPUTS, "ZAXMmuReorderChildrenHdr"); }
};

ZAX_EXTENDS(ZAXOutputManagerExtIContextualSubMenu, "OutputManager")
ZAX_TIE(ZAXIContextualSubMenu, ZAXOutputManagerExtIContextualSubMenu)

class ZAXSketchSupportExtIContextualSubMenu : public ZAXSkuExtIContextualSubMenu {
  ZAX_CLASS(ZAXSketchSupportExtIContextualSubMenu, ZAXSkuExtIContextualSubMenu)

  void Fill(SubMenu& menu) const override {
    const Activity activity = GetSelectionActivity(ZAXSktEditorToolbox::GetActiveSketch());
    // Holds when what is selected is all active or all inactive. A mixed selection gives true and
    // true, one with neither gives false and false, and both go without the switches.
    if (activity.someActive != activity.someInactive) menu.AddActivitySwitches(activity);
  }
};

ZAX_EXTENDS(ZAXSketchSupportExtIContextualSubMenu, "SketchSupport")
ZAX_TIE(ZAXIContextualSubMenu, ZAXSketchSupportExtIContextualSubMenu)
