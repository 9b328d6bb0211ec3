/*
 * Presses the workshop's check and radio headers on an open sketch and compares their state with
 * what stands behind them: the sketcher settings, the constraint filter, the element types, the
 * window and the sketch's background. A header takes its state when its toolbar rep is created, so
 * several tests destroy and create that rep to force a fresh reading. Others press headers in
 * sequence, each press starting from the state the last one left.
 */
#include "ZAXSketcherCheckHeaders.h"
#include "ZAXSkuCmdServices.h"
#include "host/settings.h"
#include "host/sketch/Outputs.h"
#include "host/visualization/Viewer.h"
#include "standalone/visualization/ModelDisplay.h"
#include "tests/support/ObjectLevelTest.h"

namespace {

using Mode = ZAXCstDisplayFilter::Mode;

class CheckHeaders : public ObjectLevelTest {
 protected:
  static bool IsChecked(const ZAXString& id) { return FindHeader<ZAXCheckHeader>(id).IsChecked(); }
  // As when the workshop is left and entered again.
  static void ShowAgain(const ZAXString& id) {
    FindHeader(id).DestroyToolbarRep();
    FindHeader(id).CreateToolbarRep();
  }

  ZAXSketcherSettings& settings = *ZAXSketcherSettings::GetSketcherSettings();
  // Read from the inherited `sketch`, which the base class has already set up when this member is
  // initialised.
  ZAXCstDisplayFilter& filter = sketch.As<ZAXIDimProvider>()->GetFilter();
};

TEST_F(CheckHeaders, EachWritesItsOwnSettingAndNoOther) {
  using S = ZAXSketcherSettings;
  const std::pair<const char*, S::Getter> headers[] = {{"SnapGrid", &S::GetSnapGrid},
                                                       {"CreateAutoDimCst", &S::GetAutoCreateDimCst},
                                                       {"CreateCstCplt", &S::GetCreateCstCplt},
                                                       {"ValidateConstraint", &S::GetCreateCstDim},
                                                       {"VisuGrid", &S::GetDisplayGrid},
                                                       {"Skt3DGridParam", &S::GetParam3DGrid},
                                                       {"VisuDiag", &S::GetDiagElts}};
  for (const auto& [pressed, setting] : headers) {
    // Read afresh in each turn, because a press toggles whatever value is current.
    const bool before = (settings.*setting)();
    ASSERT_TRUE(application.StartHeader(pressed));
    EXPECT_NE((settings.*setting)(), before) << pressed;
    // All the headers are compared after each press, so one that stops agreeing with its setting
    // shows up at the press that caused it.
    for (const auto& [id, getter] : headers)
      EXPECT_EQ(IsChecked(id), (settings.*getter)()) << id << " after " << pressed;
  }
}

TEST_F(CheckHeaders, FollowTheSettingsOnlyWhileInAToolbar) {
  settings.SetSnapGrid(true, true);
  settings.Commit();
  EXPECT_TRUE(IsChecked("SnapGrid"));

  auto& header = FindHeader<ZAXCheckHeader>("SnapGrid");
  header.DestroyToolbarRep();
  // Without a toolbar rep the header neither writes this value to the setting nor takes over the
  // commit below. It still says true while the setting is false, until a new rep makes it read
  // again.
  header.SetCheck(false, true);
  EXPECT_TRUE(settings.GetSnapGrid());
  settings.SetSnapGrid(false, true);
  settings.Commit();
  EXPECT_TRUE(header.IsChecked());
  header.CreateToolbarRep();
  EXPECT_FALSE(header.IsChecked());
}

TEST_F(CheckHeaders, FiltersHideOneFamilyAndFallBackOnAllOrNone) {
  application.StartHeader("VisuDimCst");
  EXPECT_FALSE(filter.Shows(ZAXCstType::Length));
  EXPECT_TRUE(filter.Shows(ZAXCstType::Tangent));
  // Both headers read the filter anew here, which shows that the state lives in the filter and not
  // in the buttons.
  ShowAgain("VisuDimCst");
  ShowAgain("VisuGeomCst");
  EXPECT_FALSE(IsChecked("VisuDimCst"));
  EXPECT_TRUE(IsChecked("VisuGeomCst"));

  application.StartHeader("VisuGeomCst");
  // With the second family hidden too, the filter falls back on the mode None instead of keeping a
  // list. Pressing one header then brings back its own family alone, and pressing the other
  // returns the mode to All.
  EXPECT_EQ(filter.GetMode(), Mode::None);
  application.StartHeader("VisuDimCst");
  EXPECT_TRUE(filter.Shows(ZAXCstType::Radius));
  EXPECT_FALSE(filter.Shows(ZAXCstType::Equal));
  application.StartHeader("VisuGeomCst");
  EXPECT_EQ(filter.GetMode(), Mode::All);
}

TEST_F(CheckHeaders, RigidSetsAreHiddenWithTheRelations) {
  const auto set = sketch.As<ZAXI2DConstraintFactory>()->CreateFixTogether({sketch->CreateLine({0, 5}, {9, 5})});
  // The first press hides the relations and the set with them; the second shows both again.
  for (const bool hidden : {true, false}) {
    application.StartHeader("VisuGeomCst");
    EXPECT_EQ(ModelDisplay::Get().IsLeftOut(set), hidden);
  }
}

TEST_F(CheckHeaders, AStoredFilterListCountsOnlyAtItsExactLength) {
  ZAXRawCollint stored(17, 0);
  // At counts from 1, so these are the 7th and 8th of the 17 entries, the two that the dimension
  // header depends on here.
  stored.At(7) = stored.At(8) = 1;
  sketch.As<ZAXIDimProvider>()->SetStoredFilters(stored);
  ShowAgain("VisuDimCst");
  ShowAgain("VisuGeomCst");
  EXPECT_TRUE(IsChecked("VisuDimCst"));
  EXPECT_FALSE(IsChecked("VisuGeomCst"));

  // Dimensions count at 1 alone, relations as bytes.
  stored.At(8) = 2;
  // Counted from 1 these are entries 9 to 15. The value 0x101 is 257, which is not 1 but has a low
  // byte of 1, and so the relations count as shown. The 2 in entry 8 is enough to uncheck the
  // dimensions.
  std::fill(stored.begin() + 8, stored.begin() + 15, 0x101);
  sketch.As<ZAXIDimProvider>()->SetStoredFilters(stored);
  ShowAgain("VisuDimCst");
  ShowAgain("VisuGeomCst");
  EXPECT_FALSE(IsChecked("VisuDimCst"));
  EXPECT_TRUE(IsChecked("VisuGeomCst"));
  // The low byte of 0x100 is 0, so this one entry unchecks the whole family although the integer
  // is not zero.
  stored.At(15) = 0x100;
  sketch.As<ZAXIDimProvider>()->SetStoredFilters(stored);
  ShowAgain("VisuGeomCst");
  EXPECT_FALSE(IsChecked("VisuGeomCst"));

  // At 16 entries the list is ignored, and the header is checked again in spite of the entry that
  // unchecked it.
  stored.pop_back();
  sketch.As<ZAXIDimProvider>()->SetStoredFilters(stored);
  ShowAgain("VisuGeomCst");
  EXPECT_TRUE(IsChecked("VisuGeomCst"));
}

TEST_F(CheckHeaders, TheElementTypeAsksBeforeItTouchesAPublishedProfile) {
  const auto published = sketch->CreateLine({0, 5}, {9, 5});
  const auto plain = sketch->CreateLine({0, 7}, {9, 7});
  const auto phantom = sketch->CreateLine({0, 9}, {9, 9});
  phantom->SetEltType(EltType::Phantom);
  ZAXSkmOutputs::CreateOutputProfile(published->GetSketch(), {published});
  Select({published, plain, phantom});

  // Refusing spares the published line alone: the plain one in the same selection is still
  // switched, and the phantom is left as it was.
  Answer(false);
  application.StartHeader("SwitchEltType");
  EXPECT_EQ(published->GetEltType(), EltType::Standard);
  EXPECT_EQ(plain->GetEltType(), EltType::Construction);
  EXPECT_EQ(phantom->GetEltType(), EltType::Phantom);

  Select({published});
  application.StartHeader("SwitchEltType");
  EXPECT_EQ(published->GetEltType(), EltType::Construction);
  application.StartHeader("SwitchEltType");
  // Three presses leave two messages in all, so one of them went through without a question.
  EXPECT_EQ(Messages().size(), 2);
}

TEST_F(CheckHeaders, DisplaySwitchesReachTheWindowAndThePart) {
  const ZAXFrmWindow& window = *ZAXFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  // Each header toggles, so the first pass turns all three on and the second turns them off.
  for (const bool on : {true, false}) {
    for (const char* id : {"SwitchClipping", "LockRotation", "ZAXTolvanicDatumMode"}) application.StartHeader(id);
    EXPECT_EQ(window.GetClippingPlane().has_value(), on);
    EXPECT_EQ(application.GetViewer().GetMainViewpoint().rotationLocked, on);
    EXPECT_EQ(ZAXSkuCmdServices::GetDatumMode(), on ? ZAXDatumMode::On : ZAXDatumMode::Off);
  }
}

TEST_F(CheckHeaders, TheBackgroundModeHoldsWhileItsHeaderIsShown) {
  ZAXSkmRestrictedServices::Set3DBackground(sketch, ZAX3DBackground::None);
  auto& radio = FindHeader<ZAXFrmRadioHeader>("Visu3D");
  radio.DestroyToolbarRep();
  // The sketch keeps None as its choice while the header has no rep, but shows the usual
  // background. Creating the rep brings the choice back.
  EXPECT_EQ(sketch.As<ZAXISketchUIFrmRadioHeader>()->GetShownBackground(), ZAX3DBackground::Usual);
  radio.CreateToolbarRep();
  EXPECT_EQ(sketch.As<ZAXISketchUIFrmRadioHeader>()->GetShownBackground(), ZAX3DBackground::None);
  // GetSelect counts from 1, the list of items from 0.
  EXPECT_EQ(radio.GetItems().at(radio.GetSelect() - 1), "No3DBackground");
}

TEST_F(CheckHeaders, TheBackgroundHeaderFollowsItsCommandsAndUndo) {
  const auto& radio = FindHeader<ZAXFrmRadioHeader>("Visu3D");
  Play("start LowLightNoPick");
  EXPECT_EQ(radio.GetItems().at(radio.GetSelect() - 1), "LowLightNoPick");
  Play("undo");
  EXPECT_EQ(radio.GetItems().at(radio.GetSelect() - 1), "UsualVisu");
}

TEST_F(CheckHeaders, TheBackgroundHeaderKeepsItsChoiceOutsideTheSketch) {
  const auto& radio = FindHeader<ZAXFrmRadioHeader>("Visu3D");
  Play(R"(run ZAXComQOVExit
          start Visu3D)");
  EXPECT_EQ(radio.GetItems().at(radio.GetSelect() - 1), "UsualVisu");
  Play("start No3DBackground");
  EXPECT_EQ(radio.GetItems().at(radio.GetSelect() - 1), "No3DBackground");
  // The choice reaches the sketch even though it has been left.
  EXPECT_EQ(ZAXSkmRestrictedServices::Get3DBackground(sketch), ZAX3DBackground::None);
}

TEST_F(CheckHeaders, EvaluationIsCheckedWhileItIsOnDemand) {
  auto& evaluate = ZAXCommandHeader::Create<ZAXCheckHeader>("Evaluation");
  auto& onDemand = ZAXCommandHeader::Create<ZAXSketcherCheckHeaderEvaluation>("OnDemand");
  onDemand.CreateToolbarRep();
  EXPECT_FALSE(onDemand.IsChecked());
  onDemand.Press();
  EXPECT_FALSE(sketch->IsAutomaticEvaluation());
  // The header that triggers an evaluation is available just while evaluation is on demand, the
  // opposite of automatic.
  EXPECT_TRUE(evaluate.IsAvailable());
  onDemand.Press();
  EXPECT_TRUE(sketch->IsAutomaticEvaluation());
  EXPECT_FALSE(evaluate.IsAvailable());
}

TEST_F(CheckHeaders, EvaluationIsAlwaysCheckedAndInertWithoutItsSwitch) {
  // The switch is global and is put back on the last line. EXPECT_ checks let a failing test run
  // on to that line, which an ASSERT_ would skip.
  ZAXSkuFLAGS::QOV19_EVAL_ASYNCHRONE = false;
  auto& onDemand = ZAXCommandHeader::Create<ZAXSketcherCheckHeaderEvaluation>("OnDemand");
  onDemand.CreateToolbarRep();
  EXPECT_TRUE(onDemand.IsChecked());
  onDemand.Press();
  onDemand.Press();
  EXPECT_TRUE(sketch->IsAutomaticEvaluation());
  ZAXSkuFLAGS::QOV19_EVAL_ASYNCHRONE = true;
}

}  // namespace
