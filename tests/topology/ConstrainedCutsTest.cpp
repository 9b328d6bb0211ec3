/*
 * Tests trimming, rounding and connecting in sketches that hold constraints. The tests cut or join
 * first, then move an element or change a dimension, and check that the geometry follows or that
 * the analysis reports the coincidences that broke. Constraint counts show that an operation adds
 * no more than it needs.
 */
#include "host/constraint.h"
#include "host/geometry.h"
#include "tests/sketch/SketchFixture.h"

namespace {

using Operators = ZAXSkmRelimitation;

class ConstrainedCuts : public SketchFixture {
 protected:
  // Types such as `Fix`, `Horizontal` and `Radius` are given one element here and leave the second
  // empty.
  static ZAXI2DConstraint_var Constrain(Cst type, const ZAXCstElement& first, const ZAXCstElement& second = {}) {
    return ZAXSketchFactoryToolbox::CreateConstraint(type, first, second);
  }
  // A failed assertion leaves only this helper; the calling test goes on.
  void Drag(const ZAXI2DWFGeometry_var& element, ZAXMathVector2D by) const {
    ASSERT_TRUE(_sketch->Transform({{element, ZAXMathTransformation2D::Translation(by)}}));
  }
};

TEST_F(ConstrainedCuts, TrimmedPiecesFollowTheirLimitsAndEachOther) {
  const auto line = _sketch->CreateLine({-30, 6}, {30, 6});
  const auto circle = _sketch->CreateCircle({0, 0}, 10);
  // The circle meets y = 6 at x = -8 and x = 8. The part between them goes, `line` keeps the left
  // part and the returned piece is the right one.
  const auto piece = Operators::Trim(line, {0, 6}, ZAXTrimMode::Remove, true).value()[0];
  Drag(circle, {1, 2});
  EXPECT_LT(Gap(circle, line->GetEndPosition()) + Gap(circle, piece->GetStartPosition()), 1e-6);
  // The far end of the piece must still lie on the line's support after the drag: the two parts
  // stay aligned.
  EXPECT_LT(line->Project(piece->GetEndPosition()).distance, 1e-6);

  // The circle is cut where the pieces end: it shares their points, which need holding no more.
  Operators::Trim(circle, {1, 0}, ZAXTrimMode::Remove, true);
  EXPECT_THAT((std::array{circle->GetStartPoint(), circle->GetEndPoint()}),
              testing::UnorderedElementsAre(line->GetEndPoint(), piece->GetStartPoint()));
  EXPECT_EQ(Count<ZAXI2DConstraint>(), 1);
  EXPECT_EQ(_sketch->GetStatus(), ZAXSolvingStatus::UnderDefined);
}

TEST_F(ConstrainedCuts, ADimensionToTheOldCornerStillDrivesTheRoundedOne) {
  const auto bottom = _sketch->CreateLine({0, 0}, {40, 0});
  const auto side = _sketch->CreateLineBetween(bottom->GetEndPoint(), _sketch->CreatePoint({40, 30}));
  Constrain(Cst::Fix, bottom->GetStartPoint());
  Constrain(Cst::Horizontal, bottom);
  Constrain(Cst::Vertical, side);
  // Made before the corner is rounded, while the end of `bottom` is still the corner itself at
  // (40, 0).
  const auto width = Constrain(Cst::Distance, bottom->GetStartPoint(), bottom->GetEndPoint());

  const auto arc = Operators::CreateCorner(bottom, side, {}, 5);
  ASSERT_TRUE(Operators::RelimitCorner(arc, {bottom}, {side}, true));
  Constrain(Cst::Tangent, arc, bottom);
  Constrain(Cst::Tangent, arc, side);
  Constrain(Cst::Radius, arc);
  width->SetValue(55);
  ASSERT_TRUE(_sketch->Solve());
  // The old corner moves to (55, 0), so an arc of radius 5 has its centre at (55 - 5, 0 + 5). Were
  // the width measured to the shortened end of `bottom`, the centre would lie at x = 55.
  EXPECT_THAT(arc->GetCenter(), IsAt(50, 5));
  EXPECT_EQ(_sketch->GetStatus(), ZAXSolvingStatus::UnderDefined);
}

TEST_F(ConstrainedCuts, EndsThatOnlyMeetCanBeConnected) {
  const auto first = _sketch->CreateLine({0, 0}, {10, 0});
  const auto second = _sketch->CreateLine({10, 9}, {10, 0});
  const ZAXSkmTopologicalAnalysis analysis(_sketch);
  analysis.ConnectGeometries({1});
  // Connecting again must find the ends already joined and add no second constraint.
  analysis.ConnectGeometries({1});
  EXPECT_EQ(Count<ZAXI2DConstraint>(), 1);
  EXPECT_TRUE(analysis.GetWrongCoincidences().empty());
  // This moves the end without solving, which leaves the coincidence in place but no longer true.
  second->PlaceEndPoint({11, 0});
  EXPECT_EQ(analysis.GetWrongCoincidences().size(), 1u);
}

// Both points of a coincidence lead to it, and it is listed once.
TEST_F(ConstrainedCuts, ListsEachCoincidenceThatNoLongerHoldsOnce) {
  _sketch->CreateLine({0, 0}, {10, 0});
  const auto second = _sketch->CreateLine({10, 9}, {10, 0});
  const auto third = _sketch->CreateLine({0, 9}, {10, 9});
  const ZAXSkmTopologicalAnalysis analysis(_sketch);
  ASSERT_EQ(analysis.GetNbDomains(), 1);
  analysis.ConnectGeometries({1});
  ASSERT_EQ(Count<ZAXI2DConstraint>(), 2);
  // The two moves break one joint each, at (10, 0) and at (10, 9). Listing a coincidence once for
  // each of its points would give four entries instead of two.
  second->PlaceEndPoint({11, 0});
  third->PlaceEndPoint({10, 8});
  const auto wrong = analysis.GetWrongCoincidences();
  ASSERT_EQ(wrong.size(), 2u);
  EXPECT_NE(wrong[0], wrong[1]);
}

}  // namespace
