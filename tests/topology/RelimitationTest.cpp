/*
 * Exercises cutting, breaking, corners and chamfers on sketch curves by running the static
 * operators and then measuring what is left. The fixture supplies one open curve of each of six
 * kinds over the same span of x, so a single table of expected stretches serves them all.
 * Operators change the curves in place, hand back further pieces where a cut makes them, and leave
 * a null handle where nothing of a curve remains. Because curves still in the sketch can limit
 * later trims, the tests delete probes and pieces as they go or roll the journal back.
 */
#include "host/constraint.h"
#include "host/geometry.h"
#include "tests/sketch/SketchFixture.h"

namespace {

using Operators = ZAXSkmRelimitation;

class Relimitation : public SketchFixture {
 protected:
  // Each rises from x = -40 to x = 40 or the other way, and crosses every vertical in between once.
  std::vector<ZAXI2DCurve_var> OpenCurves() const {
    // Half axes 50 and 25 put the ellipse at y = 25 * sqrt(1 - 0.64) = 15 where x = ±40, so both
    // end points placed below lie exactly on it and the arc between them runs over the top.
    const auto ellipse = _sketch->CreateEllipse({{0, 0}, {50, 0}, 0.5});
    ellipse->PlaceStartPoint({40, 15});
    ellipse->PlaceEndPoint({-40, 15});
    return {_sketch->CreateLine({-40, 3}, {40, 9}),
            _sketch->CreateArcThrough({-40, 30}, {0, 50}, {40, 30}),
            ellipse,
            _sketch->CreateParabola({{0, -10}, {0, -1}, 20}, {-40, -30}, {40, -30}),
            SplineThrough({{-40, 60}, {-5, 70}, {20, 58}, {40, 66}}),
            _sketch->CreatePolyline({{40, -60}, {0, -50}, {-40, -60}})};
  }
  ZAXI2DLine_var Vertical(double x) const { return _sketch->CreateLine({x, -100}, {x, 100}); }

  // The stretches of x that the curves cover, from left to right.
  static std::vector<std::pair<long, long>> Stretches(std::initializer_list<ZAXI2DCurve_var> curves) {
    std::vector<std::pair<long, long>> stretches;
    for (const auto& curve : curves) {
      // A trim that makes fewer than three pieces leaves null handles, which count for nothing
      // here.
      if (!curve.IsNull())
        stretches.emplace_back(std::lround(curve->GetBox().low.x), std::lround(curve->GetBox().high.x));
    }
    // A curve may run from right to left, so its pieces come in either order; sorting lets one
    // expected list fit both directions.
    std::ranges::sort(stretches);
    return stretches;
  }
};

TEST_F(Relimitation, TrimCutsEveryKindAtItsNearestShownNeighbours) {
  using Xs = std::vector<std::pair<long, long>>;
  // `left` holds the stretches that remain. A pick at 2 lies between the verticals at -10 and 15,
  // so Remove leaves -40 to -10 and 15 to 40. At 30 there is no limit to the right, so all from 15
  // on goes.
  struct Case {
    ZAXTrimMode mode;
    double x;
    Xs left;
  };
  for (const double x : {-30, -10, 15}) Vertical(x);
  // Hidden, it must not limit anything; otherwise a pick at 2 would be cut at 5 instead of 15.
  Vertical(5)->SetShown(false);
  for (const auto& [mode, x, left] :
       {Case{ZAXTrimMode::Remove, 2, {{-40, -10}, {15, 40}}}, Case{ZAXTrimMode::Remove, 30, {{-40, 15}}},
        Case{ZAXTrimMode::Remove, -35, {{-30, 40}}}, Case{ZAXTrimMode::KeepOnly, 2, {{-10, 15}}},
        Case{ZAXTrimMode::Break, 2, {{-40, -10}, {-10, 15}, {15, 40}}},
        Case{ZAXTrimMode::Break, -35, {{-40, -30}, {-30, 40}}}}) {
    for (const auto& curve : OpenCurves()) {
      SCOPED_TRACE(curve->GetName());
      // The probe only serves to find the point of the curve at this x. It has to go before the
      // trim, or it would itself be the nearest limit.
      const auto probe = Vertical(x);
      const At at = _sketch->Intersect(curve, probe, ZAXCurveExtent::Limits).at(0).point;
      Delete(probe);
      const auto [first, second] = Operators::Trim(curve, at, mode, true).value();
      // The cut must leave a sketch that still solves and still has freedom.
      EXPECT_TRUE(_sketch->Solve());
      EXPECT_EQ(_sketch->GetStatus(), ZAXSolvingStatus::UnderDefined);
      EXPECT_EQ(Stretches({curve, first, second}), left);
      for (const auto& piece : {curve, first, second}) Delete(piece);
    }
  }
  // Only the four verticals are left, with two end points each; a larger count means that a probe
  // or a piece left points behind.
  EXPECT_EQ(Count<ZAXI2DPoint>(), 8);
}

TEST_F(Relimitation, TrimGoesRoundClosedCurvesAndDeletesWhatHasNoLimits) {
  const auto circle = _sketch->CreateCircle({0, 0}, 10);
  // The line crosses the circle at y = ±sqrt(100 - 36) = ±8. Picking (10, 0) removes the short arc
  // on the right, and the rest runs the long way round from (6, 8) to (6, -8).
  Vertical(6);
  Operators::Trim(circle, {10, 0}, ZAXTrimMode::Remove, false);
  EXPECT_THAT(circle->GetStartPosition(), IsAt(6, 8));
  EXPECT_THAT(circle->GetEndPosition(), IsAt(6, -8));

  // What only ends on a curve limits it.
  const auto wall = _sketch->GetCurvesIn(ZAXMathBox2D::Around({6, 50}, 1)).at(0);
  Operators::Trim(wall, {6, 1}, ZAXTrimMode::KeepOnly, false);
  EXPECT_NEAR(wall->GetLength(), 16, 1e-9);

  // Nothing crosses the new circle, and the wall now meets the other one only at its own ends, so
  // Remove deletes each entirely. The handle turns null, and trimming through it again reports
  // failure.
  for (const ZAXI2DCurve_var& lone : {ZAXI2DCurve_var(_sketch->CreateCircle({50, 0}, 5)), wall}) {
    EXPECT_TRUE(Operators::Trim(lone, {6, 1}, ZAXTrimMode::Remove, false));
    EXPECT_TRUE(lone.IsNull());
    EXPECT_FALSE(Operators::Trim(lone, {6, 1}, ZAXTrimMode::Remove, false));
  }
}

TEST_F(Relimitation, BreakLeavesTwoPiecesThatShareThePoint) {
  auto curves = OpenCurves();
  curves.push_back(_sketch->CreateCircle({0, 0}, 5));
  for (const auto& curve : curves) {
    SCOPED_TRACE(curve->GetName());
    const double length = curve->GetLength();
    const At start = curve->GetStartPosition();
    if (!curve->IsClosed()) {
      // An open curve cannot be broken at its own end, as one piece would have no length.
      EXPECT_FALSE(Operators::Break(curve, curve->GetEndPoint()));
    }
    const auto point =
        _sketch->CreatePoint(curve->EvalPoint(*curve->GetParameterAtLength(curve->GetRange().start, length / 3)));
    // The curve keeps its start and the first third, the returned piece takes the other two
    // thirds, and both refer to the very same point object rather than to two that coincide.
    const auto piece = Operators::Break(curve, point);
    EXPECT_THAT(curve->GetStartPosition(), IsAt(start.x, start.y));
    EXPECT_NEAR(curve->GetLength(), length / 3, 1e-6);
    EXPECT_NEAR(piece->GetLength(), 2 * length / 3, 1e-6);
    EXPECT_EQ(curve->GetEndPoint(), point);
    EXPECT_EQ(piece->GetStartPoint(), point);
  }
}

TEST_F(Relimitation, TwoCurvesMeetNearestThePicksAndKeepThePickedSides) {
  const auto line = _sketch->CreateLine({-30, 6}, {-20, 6});
  const auto arc = _sketch->CreateArc({0, 0}, 10, 0, ZAXPI);
  // The line is picked 5 along it, at x = -25, and the arc at an angle. Extended, the line meets
  // the arc at x = -8 (angle about 2.5) and x = 8 (about 0.64). Angle 3 is nearest the first and
  // lies beyond it, so the arc keeps its far part and its start moves; 0.3 lies before the second,
  // so its end moves.
  const auto meet = [&](double angle) { return Operators::FindRelimitation({line, 5}, {arc, angle}).value(); };
  EXPECT_THAT(meet(3).position, IsAt(-8, 6));
  EXPECT_THAT(meet(3).movedEnds, testing::ElementsAre(ZAXCurveEnd::End, ZAXCurveEnd::Start));
  EXPECT_THAT(meet(0.8).position, IsAt(8, 6));
  EXPECT_THAT(meet(0.3).movedEnds, testing::ElementsAre(ZAXCurveEnd::End, ZAXCurveEnd::End));
  // Without a second curve the other number is measured along the line itself: -30 + 2 = -28.
  EXPECT_THAT(Operators::FindRelimitation({line, 5}, {nullptr, 2}).value().position, IsAt(-28, 6));
  // Parallel lines have no meeting point, even when extended, so there is no result.
  EXPECT_FALSE(Operators::FindRelimitation({line, 5}, {_sketch->CreateLine({0, 9}, {5, 9}), 1}));
}

class Corner : public Relimitation {
 protected:
  ZAXI2DCircle_var Round(double radius) const { return Operators::CreateCorner(_bottom, _side, {}, radius); }

  // Members are initialised in order of declaration, and `_side` starts at the end point of
  // `_bottom`, so `_bottom` has to come first.
  const ZAXI2DLine_var _bottom = _sketch->CreateLine({40, 0}, {0, 0});
  const ZAXI2DLine_var _side = _sketch->CreateLineBetween(_bottom->GetEndPoint(), _sketch->CreatePoint({0, 30}));
};

TEST_F(Corner, EachTrimLeavesItsOwnPieces) {
  // The two lines share the corner and so have three points. Uncut, the arc adds its two ends,
  // making five. Trimmed by 5, the lines end on the arc's points and the corner goes, leaving
  // four; construction lines back to the corner keep it, which makes five again.
  struct Case {
    ZAXCornerTrim trim;
    double bottomLength;
    int lines;
    int points;
  };
  for (const auto& [trim, bottomLength, lines, points] :
       {Case{ZAXCornerTrim::None, 40, 2, 5}, Case{ZAXCornerTrim::Trim, 35, 2, 4},
        Case{ZAXCornerTrim::StandardLine, 40, 2, 5}, Case{ZAXCornerTrim::ConstructionLine, 35, 4, 5},
        Case{ZAXCornerTrim::ConstructionLineNoTrim, 35, 4, 5}}) {
    SCOPED_TRACE(int(trim));
    const auto mark = _journal.SetMark();
    const auto arc = Round(5);
    // The side is passed first here, so the ends come back in that order: the side loses its
    // start, the bottom its end.
    EXPECT_THAT(Operators::RelimitCorner(arc, {_side, trim}, {_bottom, trim}, true).value(),
                testing::ElementsAre(ZAXCurveEnd::Start, ZAXCurveEnd::End));
    EXPECT_NEAR(_bottom->GetLength(), bottomLength, 1e-9);
    EXPECT_NEAR(_side->GetLength(), bottomLength - 10, 1e-9);
    EXPECT_EQ(_sketch->GetStatus(), ZAXSolvingStatus::UnderDefined);
    EXPECT_EQ(Count<ZAXI2DLine>(), lines);
    EXPECT_EQ(Count<ZAXI2DPoint>(), points);
    EXPECT_EQ(_bottom->GetEndPoint() == arc->GetStartPoint(), bottomLength < 40);
    // Takes back all that was done since the mark, so the next case again starts from lengths 40
    // and 30.
    _journal.Compact(mark);
    _journal.Exchange(_journal.Take(mark));
  }
}

TEST_F(Corner, FollowsThePointerIntoAnyWedgeAndRefusesWhatItCannotReach) {
  const auto arc = Round(5);
  // A circle touching both axes in this wedge has its centre at (r, -r). Passing through (2, -4)
  // gives r = 2 or r = 10, and only for 10 does the point lie on the arc facing the corner.
  ASSERT_TRUE(Operators::UpdateCorner(arc, _bottom, _side, At{2, -4}, {}));
  EXPECT_THAT(arc->GetCenter(), IsAt(10, -10));
  EXPECT_NEAR(arc->GetSweep(), ZAXPIBY2, 1e-9);
  // Without a pointer the corner stays in its wedge and only the radius changes.
  ASSERT_TRUE(Operators::UpdateCorner(arc, _bottom, _side, {}, 3));
  EXPECT_THAT(arc->GetCenter(), IsAt(3, -3));
  EXPECT_FALSE(Operators::UpdateCorner(arc, _bottom, _side, {}, -1));

  // Radius 31 would touch the side at y = 31, beyond its end at 30, so the call fails and both
  // lines stay whole.
  EXPECT_FALSE(Operators::RelimitCorner(Round(31), {_bottom}, {_side}, false));
  EXPECT_NEAR(_bottom->GetLength(), 40, 1e-9);
  const auto top = _side->GetEndPoint();
  // Radius 30 touches exactly at the end of the side. Nothing of the side remains, so it is
  // deleted and the arc takes over its end point, which is why `top` is fetched beforehand.
  const auto greatest = Round(30);
  EXPECT_TRUE(Operators::RelimitCorner(greatest, {_bottom}, {_side}, false));
  EXPECT_TRUE(_side.IsNull());
  EXPECT_EQ(greatest->GetEndPoint(), top);
}

TEST_F(Relimitation, AChamferThatLeansBackStillCutsOffTheTip) {
  const auto bottom = _sketch->CreateLine({0, 0}, {50, 0});
  const auto slope = _sketch->CreateLine({50, 50}, {0, 0});
  // From (5, 0) the chamfer heads towards larger x, just as the part of the bottom that must stay
  // does, so its direction alone does not tell which part to cut.
  Operators::RelimitCorner(_sketch->CreateLine({5, 0}, {20, 20}), {bottom}, {slope}, false);
  EXPECT_THAT(bottom->GetStartPosition(), IsAt(5, 0));
  EXPECT_THAT(slope->GetEndPosition(), IsAt(20, 20));
}

TEST_F(Relimitation, ACornerJoinsEveryKindSmoothly) {
  for (const auto& curve : OpenCurves()) {
    SCOPED_TRACE(curve->GetName());
    const auto wall = Vertical(25);
    const At crossing = _sketch->Intersect(curve, wall, ZAXCurveExtent::Limits).at(0).point;
    // The pointer lies left of the wall and above the curve, which chooses the wedge: the curve
    // keeps its left part and the wall its top.
    const auto arc = Operators::CreateCorner(curve, wall, crossing + ZAXMathVector2D{-1, 3}, 4);
    ASSERT_TRUE(Operators::RelimitCorner(arc, {curve}, {wall}, true));
    EXPECT_TRUE(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, arc, curve));
    EXPECT_TRUE(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Tangent, arc, wall));
    // Growing the radius from 4 to 5 makes the solver move the geometry, hence the wide tolerance
    // of 2 on the far ends below.
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, arc)->SetValue(5);
    EXPECT_TRUE(_sketch->Solve());
    const ZAXSkmTopologicalAnalysis analysis(ZAXList<ZAXI2DWFGeometry_var>{curve, arc, wall});
    ASSERT_EQ(analysis.GetNbDomains(), 1);
    EXPECT_EQ(analysis.GetContinuity(1), ZAXContinuity::Tangency);
    EXPECT_NEAR(curve->GetBox().low.x, -40, 2);
    EXPECT_NEAR(wall->GetBox().high.y, 100, 2);
  }
}

}  // namespace
