/*
 * Edits conics through their panel and their focus handle, and checks that the curve, its ends and
 * the panel's fields agree afterwards. The helpers build curves with round numbers under the name
 * C, by which the scripts find them.
 */
#include "host/sketch.h"
#include "tests/support/SketcherTest.h"

namespace {

class ConicEditionTest : public SketcherTest {
 protected:
  // Its focus is at (5, 0) and its eccentricity 1.25.
  ZAXI2DHyperbola_var AddHyperbola() {
    // With a 4 and b 3 the focal distance is 5, and 5 / 4 gives 1.25. The ends lie on the curve:
    // (20/3)² / 16 - 4² / 9 = 25/9 - 16/9 = 1.
    return Name(Sketch()->CreateHyperbola({{0, 0}, ZAXMathI2D, 4, 3}, {20.0 / 3, -4}, {20.0 / 3, 4}));
  }

  // Its focus is at (0, 5).
  ZAXI2DParabola_var AddParabola() {
    // The curve is y = x² / 20, so both ends at x 10 and -10 have y 5.
    return Name(Sketch()->CreateParabola({{0, 0}, ZAXMathJ2D, 5}, {-10, 5}, {10, 5}));
  }

  template <class Conic>
  static Conic Name(Conic conic) {
    conic->SetAlias("C");
    return conic;
  }
};

TEST_F(ConicEditionTest, DraggedFocusKeepsTheEccentricityAndTypedEccentricityTheFocus) {
  const auto hyperbola = AddHyperbola();
  // Dragging the focus to 0 10 at eccentricity 1.25 puts the vertex at 10 / 1.25 = 8. Typing 2
  // keeps the focus and moves the vertex to 10 / 2 = 5.
  Play(R"(edit C
          drag 5 0 0 10
          expect control Focus/2DPointTab/CartesianPage/Y 10
          expect control ExcentricityValue 1.25
          expect through hyperbola 0 8
          set ExcentricityValue 2
          press OK
          expect idle
          expect through hyperbola 0 5)");
  EXPECT_LT(Distance(hyperbola->GetHyperbolaData().GetFocus(), {0, 10}), 1e-9);
  EXPECT_LT(hyperbola->Project(hyperbola->GetEndPoint()->GetPosition()).distance, 1e-6);
}

TEST_F(ConicEditionTest, DragPassesOverTheApexAndCarriesTheEnds) {
  AddParabola();
  // At 0 0 the focus meets the apex and there is no parabola, so that step is passed over. At 0 -2
  // the curve is y = -x² / 8; the ends keep x 10 and -10 and land at -12.5.
  Play(R"(edit C
          drag 0 5 0 0 0 -2
          press OK
          expect point 10 -12.5
          expect point -10 -12.5)");
}

TEST_F(ConicEditionTest, FocusDraggedOverTheCentreTurnsTheHyperbolaAndTheHandleStaysLive) {
  const auto hyperbola = AddHyperbola();
  // The step onto the centre makes no hyperbola; the steps beyond it do.
  Play(R"(edit C
          drag 5 0 0 0 -3 0
          expect control ExcentricityValue 1.25
          drag -3 0 -4 0
          press OK
          expect idle)");
  const ZAXHyperbolaData data = hyperbola->GetHyperbolaData();
  EXPECT_LT(Distance(data.GetFocus(), {-4, 0}), 1e-9);
  EXPECT_NEAR(data.GetEccentricity(), 1.25, 1e-12);
  EXPECT_LT(Distance(data.center, {0, 0}), 1e-9);
}

TEST_F(ConicEditionTest, EllipseHeldByItsConstraintsFollowsNeitherPanelNorHandle) {
  // The fix constraint holds the shape, so the radius and centre fields are insensitive and the
  // drag has no effect. Construction changes the type and not the shape, so it stays open.
  Play(R"(E = ellipse 10 10 20 8 0
          constrain fix E
          edit E
          expect no sensitive EllipseMinorRadius
          expect no sensitive Center/X
          expect sensitive Construction
          drag 15 18 15 22
          press OK
          expect ellipse 10 10 20 8 0)");
}

TEST_F(ConicEditionTest, PhantomConicIsNeverReshaped) {
  const auto hyperbola = AddHyperbola();
  hyperbola->SetEltType(EltType::Phantom);
  Play(R"(edit C
          set ExcentricityValue 2
          drag 5 0 9 9
          expect no handle 9 9
          press OK)");
  // Exact comparison is right here, since the values must not have been computed anew.
  EXPECT_EQ(hyperbola->GetHyperbolaData().a, 4);
  EXPECT_EQ(hyperbola->GetHyperbolaData().b, 3);
}

TEST_F(ConicEditionTest, FocusOnTheApexAsksAndNoTakesTheTypeBackToo) {
  const auto parabola = AddParabola();
  // Y 0 puts the focus on the apex, which would make the focal distance 0. The answer is queued
  // before OK raises the question, and No drops the construction switch along with the shape.
  Play(R"(edit C
          set Focus/2DPointTab/CartesianPage/Y 0
          set Construction on
          answer no
          press OK
          expect message WarningGeometryPartialModif
          expect count parabola standard 1)");
  EXPECT_EQ(parabola->GetParabolaData().focalDistance, 5);
}

}  // namespace
