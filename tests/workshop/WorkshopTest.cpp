// The header table and the two layouts.
#include <gmock/gmock.h>

#include "ZAXITQ5WKSAddin.h"
#include "host/frame/SurfacicMode.h"
#include "host/settings.h"
#include "standalone/frame/Application.h"
#include "workshop/Interfaces.h"
#include "workshop/TQ5WKS.h"

namespace {

void SetHeaderSwitches(bool on) {
  for (const char* name : {"QOV_SWAP_LOCATION_CST_CTXMENU", "QOV_BOOLEAN_OPER", "QOV_SKT_SEL_AXIS_MB3",
                           "QOV_SILHOUETTE_HLR", "QOV_PROFILE_OFFSET", "QOV_ADD_CTRL_PT", "QOV_CST_POINT_MANIPULATION",
                           "WRQ_SECTION_PROJECT", "WRQ_SECTION_PROJECT2", "KSV_PLQ_IN"}) {
    ASSERT_TRUE(ZAXSetSwitch(name, on)) << name;
  }
}

ZAXCommandHeader* Header(const ZAXString& id) { return ZAXCommandHeader::GetHeaderFromList(id); }

// Without the one that the host brings.
int CountHeaders() {
  const Application application;
  return static_cast<int>(ZAXCommandHeader::GetHeaderList().size()) - 1;
}

// All accesses below the container, in reading order.
ZAXList<ZAXCmdAccess_var> Below(const ZAXCmdContainer& container) {
  ZAXList<ZAXCmdAccess_var> accesses;
  for (const auto& access : container.GetChildren()) {
    accesses.push_back(access);
    if (const auto group = access.As<ZAXCmdContainer>()) accesses.Append(Below(*group));
  }
  return accesses;
}

// Containers, starters and separators.
std::array<int, 3> Count(const ZAXCmdContainer& container) {
  const auto all = Below(container);
  return {all.OfType<ZAXCmdContainer>().Size(), all.OfType<ZAXCmdStarter>().Size(),
          all.OfType<ZAXCmdSeparator>().Size()};
}

TEST(Workshop, FactoryMakesOnlyTheSketcher) {
  const auto factory = Query<ZAXISkuWorkshopFactory>(ZAXApplicationFrame::GetFrame());
  EXPECT_FALSE(factory->IsWorkshopName("Other"));
  EXPECT_FALSE(factory->CreateWorkshopInterface("ZAXIEdit"));
  const auto workshop = factory->CreateWorkshopInterface("ZAXIWorkshop").As<ZAXIWorkshop>();
  EXPECT_STREQ(workshop->GetConfigurationInterfaceName(), "ZAXISkuConfiguration");
  EXPECT_EQ(ZAXFillDictionary::FindInterface(IID_ZAXITQ5WKSAddin)->IsA(), workshop->GetAddinInterfaceName());
}

TEST(Workshop, TheSettingsBringTheirHeaders) {
  SetHeaderSwitches(false);
  const auto countWith = [](ZAXSketcherSettings* settings) {
    TQ5WKS::CreateHeaders(settings);
    const auto count = ZAXCommandHeader::GetHeaderList().size();
    ZAXCommandHeader::EmptyHeaderList();
    return count;
  };
  EXPECT_EQ(countWith(nullptr), 138u);
  EXPECT_EQ(countWith(Make<ZAXSketcherSettings>().Get()), 151u);
  EXPECT_EQ(countWith(Make<ZAXSketcherSettingsForPart>().Get()), 152u);
}

TEST(Workshop, SwitchesBringTheirs) {
  SetHeaderSwitches(true);
  EXPECT_EQ(CountHeaders(), 175);
  ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR = true;
  EXPECT_EQ(CountHeaders(), 175);
}

TEST(Workshop, BuildsTheLayoutThatTheSwitchesChoose) {
  struct Case {
    std::vector<const char*> switches;
    std::array<int, 3> toolbars, menus;
  };
  const Case cases[] = {
      {{}, {23, 96, 7}, {17, 66, 4}},
      {{"QOV_SILHOUETTE_HLR", "WRQ_SECTION_PROJECT", "WRQ_SECTION_PROJECT2"}, {25, 108, 11}, {17, 67, 4}},
      {{"KSV_PLQ_IN"}, {20, 101, 9}, {15, 64, 3}},
      {{"KSV_PLQ_IN", "QOV_SILHOUETTE_HLR", "WRQ_SECTION_PROJECT"}, {21, 111, 13}, {15, 64, 3}},
      {{"KSV_PLQ_IN", "SKETCHER_DEV"}, {23, 96, 7}, {17, 66, 4}},
      {{"KSV_PLQ_IN", "SKETCHER_NEW_WORKSHOP"}, {23, 96, 7}, {17, 66, 4}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.switches));
    SetHeaderSwitches(false);
    for (const char* name : expected.switches) ZAXSetSwitch(name, 1);
    const Application application;
    EXPECT_EQ(Count(*application.GetWorkshop()), expected.toolbars);
    EXPECT_EQ(Count(*application.GetWorkshop()->GetMenu()), expected.menus);
  }
}

TEST(Workshop, EveryStarterHasItsHeaderAndEveryContainerItsTitle) {
  SetHeaderSwitches(true);
  for (const int variant : {0, 1, 2, 3}) {
    ZAXSkvFLAGS::KSV_PLQ_IN = variant & 1;
    ZAXSkuFLAGS::QOV212_OLD_USEEDGE_BEHAVIOR = variant & 2;
    const Application application;
    auto accesses = Below(*application.GetWorkshop());
    accesses.Append(Below(*application.GetWorkshop()->GetMenu()));
    for (const auto& starter : accesses.OfType<ZAXCmdStarter>()) {
      const ZAXString& id = starter->GetCommand();
      ASSERT_TRUE(Header(id)) << id;
      EXPECT_TRUE(Header(id)->IsVisible() || id == "QOVDlgZoneHeader") << id;
    }
    for (const auto& container : accesses.OfType<ZAXCmdContainer>()) {
      const ZAXString key = container->GetName() + ".Title";
      EXPECT_FALSE(ZAXMsgCatalog::BuildMessage("QOVCommandHeader", key).IsEmpty()) << key;
    }
  }
}

TEST(Workshop, HeadersCarryTheirArgumentsAndPlaceholdersCannotStart) {
  Application application;
  EXPECT_EQ(Header("2DBooleanIntersect")->GetArgument().Get<int>(), 2);
  EXPECT_EQ(Header("PrtInactive")->GetArgument().Get<ZAXString>(), "Inactive");
  EXPECT_EQ(Header("SnapGrid")->GetAvailability(ZAXFrmMode::ReadOnly), ZAXFrmState::Available);
  EXPECT_FALSE(Header("OpenInNewWnd")->IsVisible());
  for (const char* id : {"OpenInNewWnd", "2DConstraint", "ZAXOnlyCurrentBodyMode", "ZAXMmuGridFilterHdr"}) {
    EXPECT_FALSE(application.StartHeader(id)) << id;
  }
}

class SurfacicProduct : public ZAXExtension, public ZAXISurfacic2DModeServices {
  ZAX_CLASS(SurfacicProduct, ZAXExtension)

  void CreateCommands() override { ZAXCommandHeader::Create<ZAXCheckHeader>("Comb"); }
  ZAXCmdAccess_var AddAccessesAfter(const ZAXCmdAccess_var& last) override {
    last->SetNext(Make<ZAXCmdStarter>("Comb"));
    return last->GetNext();
  }
};
ZAX_TIE(ZAXISurfacic2DModeServices, SurfacicProduct)

TEST(Workshop, LetsTheSurfacicModeIntoTheDisplayToolbar) {
  // The frame lives as long as the process, and later tests must not find the product.
  struct Installed {
    Installed() { SurfacicProduct::MetaObject().SetExtensionOf(ZAXApplicationFrame::MetaObject()); }
    ~Installed() { SurfacicProduct::MetaObject().RemoveExtensionOf(ZAXApplicationFrame::MetaObject()); }
  } const product;
  const Application application;
  EXPECT_TRUE(Header("Comb"));
  const auto accesses = Below(*application.GetWorkshop());
  const auto background = *std::ranges::find(accesses, "Visu3DButton", &ZAXCmdAccess::GetName);
  EXPECT_EQ(background->GetNext()->GetName(), "Comb");
  EXPECT_EQ(background->GetNext()->GetNext()->GetName(), "sVisu3DSep2Separator");
}

}  // namespace
