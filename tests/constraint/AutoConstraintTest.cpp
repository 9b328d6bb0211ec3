/*
 * Lets constraints be added automatically to sketches drawn by hand or at random, and checks that
 * the sketch ends up well defined with its points where they were. ExpectDefinedInPlace does this
 * for both tests, so a test has only to draw its sketch and, if it wants, choose the references
 * and the mode.
 */
#include <random>

#include "host/constraint/AutoConstraint.h"
#include "tests/constraint/ConstraintFixture.h"

namespace {

class AutoConstraintTest : public ConstraintFixture {
 public:
  void ExpectDefinedInPlace(const ZAXList<ZAXI2DWFGeometry_var>& references = {},
                            ZAXAutoConstraintMode mode = ZAXAutoConstraintMode::Chained) {
    std::vector<std::pair<ZAXI2DPoint_var, ZAXMathPoint2D>> places;
    // Taken before the constraints are made, since solving them could move the points. Each must
    // stay within 1e-5 of its place.
    for (const auto& point : Sketch()->GetChildren<ZAXI2DPoint>()) places.emplace_back(point, point->GetPosition());

    Sketch().As<ZAXISketchAutoConstraint>()->CreateConstraints(references, {Sketch()->GetAxisSystem()->GetVDirection()},
                                                               Sketch()->GetChildren<ZAXI2DWFGeometry>(), mode);
    EXPECT_EQ(Sketch()->GetStatus(), ZAXSolvingStatus::WellDefined) << Freedoms() << " freedoms";
    for (const auto& [point, place] : places) EXPECT_LT(Distance(point->GetPosition(), place), 1e-5);
  }
};

TEST_F(AutoConstraintTest, DefinesEveryKindOfCurve) {
  Play(R"(ellipse 30 30 12 5 25
          ellipse -30 30 12 5 90
          spline 0 60 10 72 25 61 40 75
          polyline 70 10 80 25 95 12
          point 3 -8
          arc 60 -40 9 20 200)");
  Sketch()->GetChildren<ZAXI2DCstPoint>().front()->SetTangent({2, 1});
  Sketch()->CreateUnlimitedLine({-70, 3}, {1, 3});
  Sketch()->CreateParabola({{100, 100}, {0, 1}, 1}, {98, 101}, {104, 104});
  ExpectDefinedInPlace();
}

// On a coarse grid, much coincides, touches and lines up by chance, and some of it is constrained already.
class CrowdedSketchTest : public AutoConstraintTest, public testing::WithParamInterface<int> {};

TEST_P(CrowdedSketchTest, IsDefinedAndNotOverDefined) {
  std::minstd_rand random(GetParam());
  // A grid of 7 by 7 places, 10 apart, from -30 to 30.
  const auto place = [&] { return ZAXMathPoint2D{random() % 7 * 10.0 - 30, random() % 7 * 10.0 - 30}; };
  ZAXList<ZAXI2DWFGeometry_var> lines;
  for (int i = 0; i < 8; ++i) {
    if (const auto line = Sketch()->CreateLine(place(), place())) lines.push_back(line);
  }
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, lines[0]);
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, Sketch()->CreateCircle(place(), 10));
  Sketch()->CreateCircle(place(), 20);
  for (int quarter = 0; quarter < 3; ++quarter) Sketch()->CreateArc(place(), 10, quarter * ZAXPIBY2, 3 * ZAXPIBY2);
  // Keeps 0, 1 or 2 lines as references. Seeds 1 to 12 pair each of these numbers twice with each
  // mode; seed 4, for example, gives one line and Stacked.
  lines.resize(GetParam() % 3);
  ExpectDefinedInPlace(lines, GetParam() % 2 ? ZAXAutoConstraintMode::Chained : ZAXAutoConstraintMode::Stacked);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdedSketchTest, testing::Range(1, 13));

}  // namespace
