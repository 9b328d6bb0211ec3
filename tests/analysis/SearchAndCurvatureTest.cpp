/*
 * Drives the selection propagation and the curvature analysis, mostly through scripted input, and
 * checks what they leave behind: return codes, selection, emphasis, geometry and the strokes drawn
 * in the viewer. Scripts name elements, and Find looks up the same names for the calls made from
 * C++. State carries over from one Play to the next within a test, so the order of calls matters.
 * The last test does without the application and checks the comb's geometry by numbers alone.
 */
#include "ZAXAutoSearchPropagationServices.h"
#include "host/frame.h"
#include "host/settings.h"
#include "standalone/command/Engine.h"
#include "standalone/geometry/Comb.h"
#include "standalone/visualization/ModelDisplay.h"
#include "standalone/visualization/Recording.h"
#include "tests/support/SketcherTest.h"

namespace {

using AutoSearch = SketcherTest;
using CurvatureAnalysis = SketcherTest;

TEST_F(AutoSearch, PropagationTellsWhatItDidToTheSelection) {
  Play("A = line 10 10 40 10\n B = line 40 10 60 10\n P = point 5 30\n select P");
  // An empty list and a null sketch are both refused, and the refusals must leave P selected,
  // which the count of 1 below confirms.
  EXPECT_EQ(QOV_AutoSearchPropagGeom(Sketch(), {}), E_FAIL);
  EXPECT_EQ(QOV_AutoSearchPropagGeom(nullptr, {Find("A")}), E_FAIL);
  EXPECT_EQ(QOV_AutoSearchTangentPropagation(nullptr, Find("A")), E_UNEXPECTED);
  Play("expect selected 1");
  // The null entry among the seeds does not make the call fail.
  EXPECT_EQ(QOV_AutoSearchPropagGeom(Sketch(), {Find("P"), Find("A"), nullptr}), S_OK);
  Play("expect selected 2");
  // Unlike the refusals above, this failure empties the selection.
  EXPECT_EQ(QOV_AutoSearchTangentPropagation(Sketch(), Find("P")), E_FAIL);
  Play("expect selected 0");
}

TEST_F(AutoSearch, EmphasisesWhatItHasFoundUntilItEnds) {
  Play("A = line 10 10 40 10\n line 40 10 60 30\n line 40 10 60 -20\n select A\n start 2DAutoSearch");
  EXPECT_TRUE(ModelDisplay::Get().FindEmphasis(Find("A")));
  Play("escape");
  EXPECT_FALSE(ModelDisplay::Get().FindEmphasis(Find("A")));
}

TEST_F(AutoSearch, ClosesTheGapsThatItBridgesWhenTheSettingsAskForIt) {
  ZAXSketcherSettings::GetSketcherSettings()->SetGeometryConnection(true, false);
  // The gap is 40.2 - 40 = 0.2, below the typed resolution of 0.5, so the two ends must be made to
  // meet.
  Play("A = line 10 10 40 10\n B = line 40.2 10 40 40\n start 2DAutoSearch\n type Resolution 0.5\n click 25 10");
  EXPECT_NEAR(Distance(Find<ZAXI2DCurve>("A")->GetEndPosition(), Find<ZAXI2DCurve>("B")->GetStartPosition()), 0, 1e-6);
  Play("undo\n expect line 10 10 40 10\n expect line 40.2 10 40 40");
}

TEST_F(CurvatureAnalysis, DropsCurvesThatAreDeletedOrNoLongerStandard) {
  // Only A is selected, yet B, which continues it at 30 40, gets its comb too. The expected
  // positions lie 2 outside the free ends, at 40 30 and 20 30.
  Play(
      "A = arc 30 30 10 0 90\n B = arc 30 30 10 90 180\n select A\n start 2DCurvatureAnalysis\n press OK\n"
      "expect feedback 42 30\n expect feedback 18 30");
  Engine::Get().Dispatch([&] { ZAXSkmRestrictedServices::Delete(Find("A")); });
  Play("expect no feedback 42 30\n expect feedback 18 30\n undo\n expect feedback 42 30");
  Engine::Get().Dispatch([&] { Find<ZAXI2DCurve>("B")->SetEltType(EltType::Construction); });
  Play("expect feedback 42 30\n expect no feedback 18 30");
}

TEST_F(CurvatureAnalysis, CombsEveryKindOfCurve) {
  Play("S = spline 60 30 70 44 83 38 95 47\n L = line 0 0 20 5\n M = line 0 20 20 30");
  const auto sketch = Sketch();
  const auto point = [&](double x, double y) { return sketch->CreatePoint({x, y}); };
  const ZAXI2DCurve_var curves[] = {
      sketch->CreateParabola({{-30, 5}, {0.1, 1}, 3}, {-40, 12}, {-20, 14}),
      sketch->CreateHyperbola({{-30, -30}, {1, 0.3}, 4, 3}, {-20, -36}, {-24, -20}),
      sketch->CreateConicCurve(
          {.start = point(0, -40), .end = point(30, -42), .tangentIntersection = point(12, -15), .parameter = 0.4}),
      sketch->CreateOffsetCurve(Find<ZAXI2DCurve>("S"), 2),
      sketch->CreateConnectCurve({{{Find<ZAXI2DCurve>("L"), Find<ZAXI2DCurve>("L")->GetEndPoint()},
                                   {Find<ZAXI2DCurve>("M"), Find<ZAXI2DCurve>("M")->GetEndPoint()}}}),
      sketch->CreateEllipse({{70, -12}, {7, 0}, 0.5}),
  };
  // The teeth, which start on their curve, and the envelope that joins their tips.
  const auto strokes = [&] { return Recording::Of(App().GetEditor().GetISO(), &App().GetViewer()).strokes; };
  // Whatever is drawn before the first analysis is counted here, so that the upper bound in the
  // loop can allow for it.
  const std::size_t unrelated = strokes().size();
  for (const auto& curve : curves) {
    ASSERT_TRUE(curve);
    // Without this, the curve of the previous round would still be selected and analysed again.
    ZAXSktEditorToolbox::EmptySO();
    ZAXSktEditorToolbox::PutElemInSO(curve);
    Play("start 2DCurvatureAnalysis\n press OK");
    const auto comb = strokes();
    const auto isTooth = [&](const Recording::Stroke& stroke) {
      const ZAXMathPoint root = stroke.points.front();
      return stroke.points.size() == 2 && curve->Project({root.x, root.y}).distance < 1e-6;
    };
    EXPECT_GT(std::ranges::count_if(comb, isTooth), 10) << curve->GetName();
    // Teeth left over from an earlier curve would not start on this one, so they would push the
    // total over this bound.
    EXPECT_LE(comb.size(), unrelated + std::ranges::count_if(comb, isTooth) + 1) << curve->GetName();
  }
}

TEST(Comb, TeethAreInProportionToCurvatureWhateverTheSense) {
  for (const int sense : {1, -1}) {
    // The curvature is 40 / 30² at the ends of the major axis, and 30 / 40² at those of the minor one.
    const geometry::Curve ellipse(geometry::Ellipse{.major = 40, .minor = 30, .sense = sense});
    // A density of 1 gives one tooth per quarter. The curvatures are 40/900 and 30/1600, in the
    // ratio 27/64, so the teeth are 20 and 8.4375 long and their tips lie at 60 and 38.4375. With
    // sense -1 the second tooth stands at the opposite end of the minor axis.
    const geometry::Comb comb = geometry::CombOf({&ellipse, 1}, {.density = 1});
    ASSERT_EQ(comb.teeth.size(), 4u);
    EXPECT_NEAR(Distance(comb.teeth[0].back(), {60, 0}), 0, 1e-4);
    EXPECT_NEAR(Distance(comb.teeth[1].back(), {0, sense * (30 + 20 * 27.0 / 64)}), 0, 1e-4);
  }
}

}  // namespace
