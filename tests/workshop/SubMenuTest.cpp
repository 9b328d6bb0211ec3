/*
 * Reads the contextual menu of selected objects as a list of entry names and checks which entries
 * appear, and in what order. The menu belongs to the first selected object, but its entries depend
 * on the whole selection, so the tests compare selections that differ in one respect. Further
 * tests vary what the host can do, by adding an extension to the sketch type or by setting
 * switches. The last one covers the symbol drawn on an output.
 */
#include "host/part/Structure.h"
#include "host/settings.h"
#include "host/sketch/Outputs.h"
#include "tests/support/ObjectLevelTest.h"
#include "workshop/ZAX2DOutputExtIIndicatorDescription.h"
#include "workshop/ZAXSketcherExtIContextualSubMenu.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class SubMenus : public ObjectLevelTest {
 protected:
  // Of the first, with all of them selected.
  std::vector<ZAXString> MenuOf(const ZAXListValZAXBaseUnknown_var& selection) {
    Select(selection);
    std::vector<ZAXString> names;
    for (const auto& entry : ZAXListAccesses(selection.front().As<ZAXIContextualSubMenu>()->GetContextualSubMenu())) {
      names.push_back(entry->GetName());
    }
    return names;
  }

  const ZAXI2DLine_var line = sketch->CreateLine({10, 10}, {30, 10});
};

TEST_F(SubMenus, AFreeLineOffersTheseInThisOrder) {
  // ElementsAre compares names, order and number, so a new entry for a free line has to be added
  // here too.
  EXPECT_THAT(MenuOf({line}),
              ElementsAre("Separator1", "2DFix", "2DHorizontal", "2DVertical", "Replace", "2DAutoSearch", "Separator2",
                          "2DOutput", "2DOutputPlane", "2DOutputProfile", "Separator3", "2DEditConstructionElement"));
}

TEST_F(SubMenus, EntriesComeAndGoWithWhatIsSelected) {
  const auto circle = sketch->CreateCircle({60, 60}, 5);
  const auto tangentArc = sketch->CreateTangentArc({30, 10}, {1, 0}, {35, 15});
  // Shares the start point of `line`, which makes that point a shared one and joins the two lines
  // at a corner.
  const auto kinked = sketch->CreateLineBetween(line->GetStartPoint(), sketch->CreatePoint({10, 30}));
  const auto polyline = sketch->CreatePolyline({{0, 40}, {5, 45}, {9, 40}});
  const auto point = sketch->CreatePoint({70, 3});
  const auto fixed = sketch->CreateLine({0, 80}, {9, 85});
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, fixed);
  ZAXSkmOutputs::CreateOutputProfile(circle->GetSketch(), {circle});

  // Each entry has one selection that brings it up and one that does not. The pairs show the rule:
  // a fixed and a free line together offer both 2DFix and 2DUnfix, while one kind alone loses the
  // entry that has nothing to act on. The circle, already in a profile, offers to edit that
  // profile but not to become an output.
  const struct {
    const char* entry;
    ZAXListValZAXBaseUnknown_var with, without;
  } cases[] = {
      {"2DClose", {tangentArc}, {circle}},
      {"2DComplement", {tangentArc}, {circle}},
      {"2DUnfix", {fixed, line}, {line}},
      {"2DFix", {fixed, line}, {fixed}},
      {"2DHorizontal", {point, kinked->GetEndPoint()}, {point}},
      {"2DVertical", {line, circle}, {line, fixed}},
      {"2DAutoSearchTP", {line}, {kinked}},
      {"2DConcatenate", {line, kinked}, {line, sketch->GetAxisSystem()->GetHDirection()}},
      {"2DExplode", {polyline}, {line}},
      {"2DOutputAxis", {point}, {point, line}},
      {"2DOutput", {line}, {circle}},
      {"2DEditOutputProfile", {circle}, {line}},
      {"2DEditGeometricalElement", {line, point}, {line}},
      {"2DIsolateSharedPoints", {line->GetStartPoint()}, {kinked->GetEndPoint()}},
  };
  for (const auto& [entry, with, without] : cases) {
    EXPECT_THAT(MenuOf(with), Contains(entry));
    EXPECT_THAT(MenuOf(without), Not(Contains(entry)));
  }
}

TEST_F(SubMenus, TheMenuPointIsKnownOnlyOverASplineSelectedAlone) {
  sketch->CreateSpline({sketch->CreateControlPoint({0, 50}), sketch->CreateControlPoint({20, 50})});
  // Both control points are at y = 50, so (7, 50) lies on the spline. The second click, at (17,
  // 10), hits the line, and the point kept from the first must be gone.
  application.RightClick({7, 50});
  EXPECT_EQ(ZAXSketcherExtIContextualSubMenu::GetContextualMenuPoint(), ZAXMathPoint2D(7, 50));
  application.RightClick({17, 10});
  EXPECT_FALSE(ZAXSketcherExtIContextualSubMenu::GetContextualMenuPoint());
}

TEST_F(SubMenus, TheAxesOfTheSketchHaveNone) {
  EXPECT_TRUE(SketchElementContextualSubMenuPreCond(line.GetImpl()));
  // The origin belongs to the axis system and is refused, although it can be selected like other
  // geometry.
  EXPECT_FALSE(SketchElementContextualSubMenuPreCond(sketch->GetAxisSystem()->GetOrigin().GetImpl()));
}

TEST_F(SubMenus, ARigidSetOffersTheOppositeOfItsActivity) {
  const auto set = sketch.As<ZAXI2DConstraintFactory>()->CreateFixTogether({line});
  EXPECT_THAT(MenuOf({set}), ElementsAre("PrtInactive", "SelGeoms2DFixTogether", "2DInstantiateFixTogether"));
  set.As<ZAXIMechanicalProperties>()->Inactivate();
  EXPECT_EQ(MenuOf({set}).front(), "PrtActive");
  // The line comes first, so this is the line's menu, and the set's activity has no place in it.
  EXPECT_THAT(MenuOf({line, set}), Not(Contains("PrtActive")));
}

TEST_F(SubMenus, ASketchOffersItsPositionOnlyWhenSelectedAlone) {
  EXPECT_THAT(MenuOf({sketch}), IsSupersetOf({"Separator1", "EditSketchPositionHeader", "ZAXMmuUpgrade"}));
  // The sketch still supplies the menu here; the added line is what removes the position entry.
  EXPECT_THAT(MenuOf({sketch, line}), Not(Contains("EditSketchPositionHeader")));
}

// What a richer host's sketch answers.
class SketchOfAProduct : public ZAXExtension,
                         public ZAXIQRFSketch,
                         public ZAXISketchAlternateResultAccess,
                         public ZAXIMechanicalProperties {
  ZAX_CLASS(SketchOfAProduct, ZAXExtension)

  bool HasConstructionInResult() const override { return false; }
  // The activity is really kept, because the menu reads it back to choose between PrtInactive and
  // PrtActive.
  bool IsInactive() const override { return _inactive; }
  void Activate() override { _inactive = false; }
  void Inactivate() override { _inactive = true; }

 private:
  bool _inactive = false;
};
ZAX_TIE(ZAXIQRFSketch, SketchOfAProduct)
ZAX_TIE(ZAXISketchAlternateResultAccess, SketchOfAProduct)
ZAX_TIE(ZAXIMechanicalProperties, SketchOfAProduct)

TEST_F(SubMenus, ASketchOffersWhatItsHostCanDoWithIt) {
  // Attaches the extension to the sketch's type by name. It has to come before the menu is asked
  // for, since that is when the sketch is queried for these interfaces.
  SketchOfAProduct::MetaObject().SetExtensionOf(fct_FindMetaObject("PRTSketch"));
  EXPECT_THAT(MenuOf({sketch}), ElementsAre("Separator1", "EditSketchPositionHeader", "PrtInactive", "ZAXMmuUpgrade",
                                            "AddCstrGeomsToSketchResultHeader"));
  ZAXUILevelManager::QOV18_QRF_SKETCH_INTERFACE = true;
  sketch.As<ZAXIMechanicalProperties>()->Inactivate();
  // With the switch on, one entry takes the place of the position entry, and the upgrade and
  // result entries go as well. The activity entry stays and has turned round.
  EXPECT_THAT(MenuOf({sketch}), ElementsAre("Separator1", "EditQRFControlHeader", "PrtActive"));
}

// This host's sketches have no datum position, no body above them and no section: of the switches on a sketch's menu,
// only the upgrade's shows.
TEST_F(SubMenus, ASketchsSwitchesTakeAwayOnlyTheUpgrade) {
  // Taken before any switch is touched, as the menu that each case is compared with.
  const auto all = MenuOf({sketch});
  const struct {
    const char* name;
    int value;
    std::vector<ZAXString> missing;
  } cases[] = {
      {"QOV19_UPGRADE_SKT", 0, {"ZAXMmuUpgrade"}}, {"QOV_POSITION", 0, {}},   {"QOV_SKETCH_POSITIONING", 0, {}},
      {"QOV_SKETCH_POSITIONING_LEVEL", 99999, {}}, {"QOV_SHAPE_BODY", 0, {}}, {"WRQ_SECTION_PROJECT", 1, {}}};
  for (const auto& [name, value, missing] : cases) {
    ZAXSetSwitch(name, value);
    auto expected = all;
    std::erase_if(expected, [&](const ZAXString& entry) { return std::ranges::count(missing, entry) > 0; });
    EXPECT_EQ(MenuOf({sketch}), expected) << name;
    // Puts the switch back to its opposite, 0 to 1 and 1 or 99999 to 0, so that each case changes
    // a single switch.
    ZAXSetSwitch(name, value ? 0 : 1);
  }
}

// What a richer host gathers a part's outputs under.
struct OutputManager : ZAXBaseUnknown {
  // Supplies a type of this name at run time. The query below relies on it to find the submenu,
  // which is tied to the type's name and not to this C++ class.
  const ZAXMetaClass* GetLateType() const override {
    return &fct_RetrieveMetaObject("OutputManager", &ZAXBaseUnknown::MetaObject());
  }
};

TEST(SubMenu, AnOutputManagerOffersReorderingOnlyWithItsSwitch) {
  const auto entries = [] {
    std::vector<ZAXString> names;
    // A new manager is made for each call, so the second list cannot come from a menu built before
    // the switch changed. It stays alive until the names have been read.
    const auto manager = Make<OutputManager>();
    const auto menu = Query<ZAXIContextualSubMenu>(manager.Get())->GetContextualSubMenu();
    for (const auto& entry : ZAXListAccesses(menu)) names.push_back(entry->GetName());
    return names;
  };
  EXPECT_THAT(entries(), ElementsAre("ZAXMmuReorderChildrenHdr"));
  ZAXSkuFLAGS::QOV_REORDER_OUTPUTS = false;
  EXPECT_THAT(entries(), testing::IsEmpty());
  ZAXSkuFLAGS::QOV_REORDER_OUTPUTS = true;
}

TEST_F(SubMenus, AnOutputsSymbolStandsOnTheMiddleOfItsElement) {
  const auto description = Make<ZAX2DOutputExtIIndicatorDescription>(line);
  // The middle of (10, 10)-(30, 10), placed in space with z = 0.
  EXPECT_EQ(description->GetPoint(), ZAXMathPoint(20, 10, 0));
  EXPECT_EQ(description->GetDirection(), ZAXMathK);
  ZAXSkmRestrictedServices::Delete(line);
  // The description outlives its element and then answers with no point instead of the last one
  // known.
  EXPECT_FALSE(description->GetPoint());
}

}  // namespace
