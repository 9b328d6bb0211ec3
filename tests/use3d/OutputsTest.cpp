/*
 * Follows sketch outputs from script to result: profile analysis, refusal of degenerate elements,
 * wire orientation of the resulting bodies, the printed description, and profiles that follow a
 * chain of curves. Most steps go through Play, which runs the same commands a user would, and its
 * `expect` lines check state on the way. The steps of a test share one sketch and build on each
 * other, so their order matters.
 */
#include "ZAXSkuBodyServices.h"
#include "host/sketch/Outputs.h"
#include "standalone/topology/Orientation.h"
#include "tests/support/SketcherTest.h"

using Outputs = SketcherTest;

TEST_F(Outputs, AProfilesAnalysisTellsHowItsCurvesJoin) {
  // Bend starts at (10, 5) heading along x, so it continues A smoothly, but its curvature jumps
  // from 0 to 1/10. Straight starts at the same point, so all three together branch there and are
  // not manifold. Across cuts A at (5, 5) without sharing an end, hence crossing but not connex.
  Play(R"(A = line 0 5 10 5
          Straight = line 10 5 20 5
          Bend = arc 10 15 10 270 360
          Apart = line 0 30 10 30
          Across = line 5 1 5 9
          P = point 40 40)");
  // Homogeneous, manifold, connex, tangent, continuous in curvature, crossing.
  const std::pair<std::string, std::string> cases[] = {{"A Straight", "111110"},      {"A Bend", "111100"},
                                                       {"A Straight Bend", "101000"}, {"A Apart", "110110"},
                                                       {"A Across", "110111"},        {"A P", "010110"}};
  for (const auto& [inputs, expected] : cases) {
    Play("output profile " + inputs);
    // The profile just made is the last child, so back() fetches the one for these inputs.
    const auto [a, b, c, d, e, f] = *Sketch()->GetChildren<ZAXI2DProfileDefinition>().back()->Analyse();
    std::string found;
    for (const bool holds : {a, b, c, d, e, f}) found += holds ? '1' : '0';
    EXPECT_EQ(found, expected) << inputs;
  }
}

TEST_F(Outputs, ALineWithoutLengthIsNotPublished) {
  // Its two ends coincide. It must be refused both when an output is created and when an existing
  // one is edited, and after the refused edit X still publishes K.
  Sketch()->CreateLine({5, 5}, {5, 5})->SetAlias("Dot");
  Play(R"(select Dot
          start 2DOutput
          expect message ZAXComQOVOutput.DegeneratedElement
          escape
          K = circle 30 30 5
          X = output element K
          edit X
          pick Dot
          expect message ZAXComEdit2DOutput.DegeneratedElement
          expect output X K)");
}

TEST_F(Outputs, ABodyHasAnArrowForEachWire) {
  Play("point 5 5");
  // A lone point gives a body but no wire, so there is nothing to orient. A null sketch is
  // answered likewise.
  EXPECT_TRUE(ZAXSkuBodyServices::GetSketchBody(Sketch()));
  EXPECT_FALSE(ZAXSkuBodyServices::GetSketchBodyRepOrientInfo(Sketch()));
  EXPECT_FALSE(ZAXSkuBodyServices::GetSketchBodyRepOrientInfo(nullptr));

  Play(R"(A = line 10 10 50 10
          K = circle -30 30 5
          R = output profile K)");
  // The click lands on A near its start at (10, 10) and turns it round: its wire now starts at x =
  // 50 and heads towards -x, while K stays as it was.
  Play("run ZAXSkuSketchOrientCmd\n click 12 10\n press PushButtonClose");
  EXPECT_TRUE(topology::WasInverted(Find<ZAXI2DCurve>("A")));
  EXPECT_FALSE(topology::WasInverted(Find<ZAXI2DCurve>("K")));
  // The body of the sketch has a wire for A and one for K; that of R, made from K alone, has one.
  const auto starts = ZAXSkuBodyServices::GetDomainOrientInfoBody(ZAXSkuBodyServices::GetSketchBody(Sketch()));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[0].origin.x, 50, 1e-9);
  EXPECT_NEAR(starts[0].direction.x, -1, 1e-9);
  EXPECT_EQ(ZAXSkuBodyServices::GetDomainOrientInfoBody(ZAXSkuBodyServices::GetBody(Find("R"))).size(), 1u);
}

TEST_F(Outputs, PrintListsOutputsLinksAndOrientations) {
  // A and C are the first two lines, so the projected edge becomes Line.3, which the last command
  // then makes inactive.
  Play(R"(A = line 10 10 50 10
          P = point -20 20
          C = line -10 -10 -10 -30
          X = output element A
          Y = output axis P
          Z = output plane C
          R = output profile A
          B = box 10 30 5 30 20 10
          start 2DUseEdgeProjection
          pick B edge 25 30 15
          set NearElemList/Sel 0
          pick B vertex 10 30 5
          press OK
          select Line.3
          start PrtInactive)");
  const std::string printed = Print();
  // Each fragment is sought on its own, so the order of the sections is free, but key order and
  // number format within a fragment are fixed.
  for (const char* part :
       {R"({"name":"X","kind":"element","elements":["A"]})", R"({"name":"Y","kind":"axis","elements":["P"]})",
        R"({"name":"Z","kind":"plane","elements":["C"]})", R"("inputs":["A"],"mode":"explicit")",
        R"("checks":{"connexity":false,"tangency":false,"curvature":false,"manifold":false})",
        R"({"name":"Projection.1","type":"projection","source":"B/Edge.10","results":["Line.3"],)"
        R"("active":false,"near":"B/Vertex.2"})",
        R"("orientations":[{"start":[10.0,10.0],"direction":[1.0,0.0]}])"}) {
    EXPECT_NE(printed.find(part), std::string::npos) << part << "\n" << printed;
  }
}

// A profile that follows its chain hears of a curve's look only where that may change the chain: a curve shown at its
// end, hidden before the chain was followed or since, joins it, whatever happened to its colour in between, and one
// hidden in it leaves it.
TEST_F(Outputs, AProfileFollowsCurvesShownAndHiddenAtItsEnds) {
  // A, G and K join end to end, from (0, 0) by (40, 0) and (40, -20) to (80, -20), so K can be
  // reached only through G.
  Play(R"(A = line 0 0 40 0
          G = line 40 0 40 -20
          K = line 40 -20 80 -20
          Q = point 0 40)");
  const auto g = Find<ZAXI2DWFGeometry>("G");
  const auto k = Find<ZAXI2DWFGeometry>("K");
  // Hidden before the profile exists, so the chain stops at G, yet showing K later has to extend
  // it.
  k->SetShown(false);
  Play(R"(select A
          start 2DOutputProfile
          set ProfileMode 2
          press OK
          select
          Other = output profile Q
          expect output Profile.1 A G)");
  k->SetShown(true);
  Play("expect output Profile.1 A G K");
  k->SetShown(false);
  Play("expect output Profile.1 A G");
  // A change of colour while K is hidden must not make the profile miss that K is shown
  // afterwards.
  k->SetColor(ZAXColor{10, 20, 30});
  k->SetShown(true);
  Play("expect output Profile.1 A G K");
  // K is still shown but drops out as well, since the chain no longer reaches it. Recolouring the
  // hidden G brings neither back; showing it brings both.
  g->SetShown(false);
  Play("expect output Profile.1 A");
  g->SetColor(ZAXColor{10, 20, 30});
  Play("expect output Profile.1 A");
  g->SetShown(true);
  Play("expect output Profile.1 A G K");
}
