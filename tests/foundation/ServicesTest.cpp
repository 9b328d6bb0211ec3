/*
 * Tests the services that sketch commands share: options read from the environment, questions,
 * highlights, geometry checks, the walk through the selection, datum modes and element types. The
 * option tests need no application and set environment variables that stay set for the rest of the
 * process. The others work on a fixture with a line and a circle and check the returned codes
 * along with the state of the editor. Several cases depend on the calls before them, since
 * highlights, selection and modes carry over from one call to the next.
 */
#include "ZAXSkuCSOServices.h"
#include "ZAXSkuCmdServices.h"
#include "ZAXSkuCom2DServices.h"
#include "foundation/LoadOptions.h"
#include "host/settings.h"
#include "host/visualization/TextSymbol.h"
#include "tests/support/ObjectLevelTest.h"

using testing::ElementsAre;

namespace {

TEST(LoadOptions, ANumberReplacesEveryDefaultAndAnythingElseNone) {
  const struct {
    const char* value;
    int chamfer, rotate, scale, translate;
  } cases[] = {{"0", 0, 0, 0, 0}, {"1", 1, 1, 1, 1}, {"6", 2, 6, 6, 6}, {"-1", 2, -1, -1, -1}, {"many", 2, 5, 5, 1}};
  for (const auto& [value, chamfer, rotate, scale, translate] : cases) {
    for (const ZAXString command : {"CHAMFER", "ROTATE", "SCALE", "TRANSLATE"}) {
      setenv(("SKT_" + command + "_DEFAULT_OPTION").c_str(), value, true);
    }
    const LoadOptions read = LoadOptions::Read();
    EXPECT_THAT((std::array{read.chamferMode, read.rotateOptions, read.scaleOptions, read.translateOptions}),
                ElementsAre(chamfer, rotate, scale, translate))
        << value;
  }
  ZAXSkuFLAGS::QOV_SKT_MOD_TRANSFORM_CMD = false;
  // The variable still holds the last value of the loop, which is no number, so this is the
  // default. Turning the flag off moves it from 5 to 7.
  EXPECT_EQ(LoadOptions::Read().scaleOptions, 7);
}

TEST(LoadOptions, AreFixedAtLoad) {
  setenv("SKETCHER_XOR_VISU", "", true);
  EXPECT_EQ(LoadOptions::Read().visualFeedback, Agent::XorPreview);
  // Read looks at the environment anew, while these options keep what was found at load and do not
  // see the variable set just now.
  EXPECT_EQ(GetLoadOptions().visualFeedback, Agent::Preview);
}

class Services : public ObjectLevelTest {
 protected:
  const ZAXI2DLine_var line = sketch->CreateLine({10, 10}, {30, 10});
  const ZAXI2DCircle_var circle = sketch->CreateCircle({50, 50}, 5);
};

TEST_F(Services, OnlyAYesToAQuestionAgrees) {
  Answer(false);
  EXPECT_FALSE(ZAXSkuCom2DServices::Ask("SketchExplodeHeader", "SketchUsed"));
  // The prepared refusal holds for one question, so the same question is agreed to the second
  // time.
  EXPECT_TRUE(ZAXSkuCom2DServices::Ask("SketchExplodeHeader", "SketchUsed"));
  // An information box has nothing to agree to, so showing it does not count as a yes.
  EXPECT_FALSE(ZAXSkuCom2DServices::DisplayMsg("ZuvevuduZU", "Message", "Title", Box::Information));
  EXPECT_FALSE(ZAXSkuCom2DServices::DisplayMsg("Missing", "Message", "Title", Box::Question));
  EXPECT_EQ(Messages().size(), 3);
}

TEST_F(Services, HighlightsAddUpAndIndicatorsGoWithTheirList) {
  ZAXFrmEditor& editor = application.GetEditor();
  EXPECT_EQ(ZAXSkuCom2DServices::HighLightElement(nullptr, true), E_INVALIDARG);
  ZAXSkuCom2DServices::HighLightElement(line, true);
  ZAXSkuCom2DServices::HighLightElement(circle, false);
  EXPECT_EQ(editor.GetHSO().GetSize(), 2);
  // True highlights the element alone and false adds to what is there: the count goes from two
  // back to one.
  ZAXSkuCom2DServices::HighLightElement(line, true);
  EXPECT_EQ(editor.GetHSO().GetSize(), 1);

  const auto father = Make<ZAXCommand>("Father");
  ZAXListPtrZAXGuiTextSymbol indicators;
  ZAXSkuCom2DServices::AddIndicator(father.Get(), indicators, line, "Here");
  EXPECT_EQ(editor.GetISO().GetSize(), 1);
  Engine::Get().Dispatch([&] { ZAXSkuCom2DServices::RemoveAllIndicators(indicators); });
  EXPECT_EQ(editor.GetISO().GetSize(), 0);
}

TEST_F(Services, ACurveIsDegenerateWhenNothingIsLeftOfIt) {
  const std::pair<ZAXI2DWFGeometry_var, bool> cases[] = {
      {line, false},
      {circle, false},
      {line->GetStartPoint(), false},
      {sketch->CreatePolyline({{0, 0}, {5, 0}, {5, 5}, {0, 0}}), false},
      {sketch->CreateLine({3, 3}, {3, 3}), true},
      {sketch->CreateArc({0, 0}, 0.004, 0, 0.15), true},
      {nullptr, true}};
  for (int number = 0; const auto& [geometry, degenerate] : cases) {
    EXPECT_EQ(ZAXSkuCom2DServices::IsDegeneratedGeometry(geometry), degenerate) << "case " << ++number;
  }
}

TEST_F(Services, FixedIsWhatAFixWouldAddNothingTo) {
  const auto analysis = sketch.As<ZAXI2DConstraintAnalysis>();
  EXPECT_FALSE(ZAXSkuCom2DServices::IsFixed(analysis, line));
  // The origin needs no constraint to be fixed, unlike the line, which becomes so with the Fix
  // below.
  EXPECT_TRUE(ZAXSkuCom2DServices::IsFixed(analysis, sketch->GetAxisSystem()->GetOrigin()));
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, line);
  EXPECT_TRUE(ZAXSkuCom2DServices::IsFixed(analysis, line));
}

TEST_F(Services, TheWalkCountsWhatItTakesAndStartsAgainAfterItsEnd) {
  Select({line, circle});
  const auto circles = [](const ZAXPathElement_var& path) -> ZAXBaseUnknown_var {
    return path->GetLeaf<ZAXI2DCircle>();
  };
  ZAXSkuCSOServices walk;
  EXPECT_EQ(walk.NextElt(circles), circle);
  EXPECT_FALSE(walk.NextElt(circles));
  // The line was passed over on the way to the circle. It counts as a path element walked, but not
  // as an element taken.
  EXPECT_EQ(walk.GetNbPathElts(), 2);
  EXPECT_EQ(walk.GetNbElts(), 1);
  // The failed search before reached the end, so the walk begins again with the line.
  EXPECT_EQ(walk.NextPathElt()->GetLeaf(), line);

  // The third list names what leaves the selection: the line goes, its end point comes and the
  // circle stays. Without that list, as below, the new elements replace the whole selection.
  walk.FillCSO({line->GetEndPoint()}, true, {line});
  EXPECT_THAT(ZAXSkuCSOServices::Selected(), ElementsAre(circle, line->GetEndPoint()));
  walk.FillCSO({line}, true);
  EXPECT_THAT(ZAXSkuCSOServices::Selected(), ElementsAre(line));
}

TEST_F(Services, ADatumModeForOneUseEndsAndALockedOneRefuses) {
  ZAXMmuPartInfrastructurePreferences::Get().datumMode = ZAXDatumMode::Once;
  EXPECT_EQ(ZAXSkuCmdServices::ManageDatumModeAfterUse(), S_OK);
  // The first call has ended the mode, so there is nothing left to end.
  EXPECT_EQ(ZAXSkuCmdServices::ManageDatumModeAfterUse(), E_FAIL);

  EXPECT_FALSE(ZAXSkuCmdServices::Get4VKDatumMode().datum);
  EXPECT_EQ(ZAXSkuCmdServices::Set4VKDatumMode(true), S_OK);
  // Locked while the mode is on. The attempt to turn it off has to fail and leave it on, not just
  // report an error.
  ZAXSysSettingRepository::GetRepository("ZAX4VKToolsOptions").Lock("CreateAssociativeUseEdges");
  EXPECT_EQ(ZAXSkuCmdServices::Set4VKDatumMode(false), E_FAIL);
  EXPECT_TRUE(ZAXSkuCmdServices::Get4VKDatumMode().datum);
  EXPECT_TRUE(ZAXSkuCmdServices::Get4VKDatumMode().locked);
}

TEST_F(Services, ConstructionCanBeForcedToPhantomButNeverToAxis) {
  setenv("QOV_FORCE_PHANTOM_GEOM_FOR_PLQ", "1", true);
  // An axis is refused outright and the line keeps its type. Construction is accepted, but the
  // variable turns it into phantom.
  EXPECT_EQ(ZAXSkuCmdServices::SetNewEltType(line, EltType::Axis), E_INVALIDARG);
  EXPECT_EQ(ZAXSkuCmdServices::SetNewEltType(line, EltType::Construction), S_OK);
  EXPECT_EQ(line->GetEltType(), EltType::Phantom);
}

}  // namespace
