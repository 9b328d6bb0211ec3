/*
 * Tests how curves and points of a sketch are grouped into domains, numbered from 1, and what
 * rests on them: checks for branches and crossings, tangent chains, orientation and shared
 * analyses. The tests draw small sketches and compare the chains with the handles they kept. An
 * analysis does not follow later edits, so a test that changes the sketch asks for another. The
 * tests of `QOV_IsPointInDomain` hand it curve portions directly and need no analysis.
 */
#include "host/geometry.h"
#include "tests/sketch/SketchFixture.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Domains : public SketchFixture {
 protected:
  ZAXI2DCurve_var Line(At start, At end) const { return _sketch->CreateLine(start, end); }
  // Analyses the sketch as it stands at the call, so calls before and after an edit may differ.
  ZAXSkmTopologicalAnalysis Analysis() const { return ZAXSkmTopologicalAnalysis(_sketch); }

  // Out of order and sense, as a user draws.
  ZAXList<ZAXI2DCurve_var> Slot() const {
    // The indices matter to the tests: 0 is the bottom, 1 the top, 2 the left arc and 3 the right
    // arc. Walked round from the bottom, the order is 0, 3, 1, 2.
    return {Line({0, 0}, {30, 0}), Line({0, 10}, {30, 10}), _sketch->CreateArcThrough({0, 0}, {-5, 5}, {0, 10}),
            _sketch->CreateArcThrough({30, 0}, {35, 5}, {30, 10})};
  }
};

TEST_F(Domains, AreChainsClosedCurvesAndLonePointsInTheOrderOfTheirAge) {
  const auto slot = Slot();
  const auto lone = _sketch->CreatePoint({90, 90});
  lone->SetEltType(EltType::Standard);
  const auto circle = _sketch->CreateCircle({15, 5}, 8);
  const auto middle = Line({50, 0}, {60, 0});
  const auto before = Line({50, 0}, {50, 9});
  // The gap of 0.0005 to the end of `middle` is within the default resolution, so the chain runs
  // on across it.
  const auto after = Line({60, 0.0005}, {60, 9});
  // This line would close the chain of three, but as construction it is left out of a standard
  // analysis.
  Line({50, 9}, {60, 9})->SetEltType(EltType::Construction);
  const auto speck = Line({70, 0}, {70, 0});
  // A standard point at the end of a curve is no domain of its own; it is reported as a wrong
  // point.
  middle->GetStartPoint()->SetEltType(EltType::Standard);

  auto analysis = Analysis();
  ASSERT_EQ(analysis.GetNbDomains(), 4);
  EXPECT_THAT(analysis.GetDomain(1).GetCurves(), ElementsAre(slot[0], slot[3], slot[1], slot[2]));
  EXPECT_TRUE(analysis.GetDomain(1).closed);
  EXPECT_EQ(analysis.GetDomain(2).point, lone);
  EXPECT_TRUE(analysis.GetDomain(3).closed);
  EXPECT_THAT(analysis.GetDomains(circle), ElementsAre(3));
  const ZAXSkmDomain& open = analysis.GetDomain(4);
  EXPECT_THAT(open.GetCurves(), ElementsAre(before, middle, after));
  // The chain starts at (50, 9) and runs `before` backwards, so its first end is the end point of
  // that line. The construction line has a point there too, which is not listed.
  EXPECT_THAT(*open.ends.value()[0].points, ElementsAre(before->GetEndPoint()));
  EXPECT_EQ(open.ends.value()[0].own, before->GetEndPoint());
  EXPECT_THAT(open.ends.value()[1].position, IsAt(60, 9));
  EXPECT_THAT(analysis.GetDegeneratedCurves(), ElementsAre(speck));
  EXPECT_THAT(analysis.GetWrongPoints(), ElementsAre(middle->GetStartPoint()));
  // The circle reaches from y = -3 to y = 13 and so cuts both straight sides of the slot, yet the
  // body check does not object to domains that cross each other.
  EXPECT_FALSE(analysis.CheckBody() || analysis.CheckDomain(1) || analysis.CheckDomain(4));

  // With a resolution finer than the gap of 0.0005, `after` leaves the chain and becomes the fifth
  // domain.
  analysis.SetResolution(1e-4);
  EXPECT_EQ(analysis.GetNbDomains(), 5);
  EXPECT_TRUE(ZAXSkmTopologicalAnalysis(_sketch, ZAXAnalysisMode::WithConstruction).GetDomain(4).closed);
}

TEST_F(Domains, AreKnownToBeThereWithoutBeingFound) {
  // Holds the answer of `HasDomains` against the count of a full analysis in the same mode, so the
  // two cannot drift apart unnoticed.
  const auto agrees = [this](bool expected, ZAXAnalysisMode mode = ZAXAnalysisMode::Standard) {
    EXPECT_EQ(ZAXSkmTopologicalAnalysis::HasDomains(_sketch, mode), expected);
    EXPECT_EQ(ZAXSkmTopologicalAnalysis(_sketch, mode).GetNbDomains() > 0, expected);
  };
  agrees(false);
  Line({0, 0}, {10, 0})->SetEltType(EltType::Construction);
  agrees(false);
  agrees(true, ZAXAnalysisMode::WithConstruction);
  // Neither a line without length nor a standard point that belongs to it makes a domain. A lone
  // standard point does, as the next step shows.
  const auto speck = Line({20, 0}, {20, 0});
  speck->GetStartPoint()->SetEltType(EltType::Standard);
  agrees(false);
  _sketch->CreatePoint({30, 0})->SetEltType(EltType::Standard);
  agrees(true);
  EXPECT_FALSE(ZAXSkmTopologicalAnalysis::HasDomains(nullptr));
}

TEST_F(Domains, StopAtBranchesAndNoticeCrossings) {
  const auto stem = Line({0, 0}, {10, 0});
  Line({10, 0}, {20, 5});
  Line({10, 0}, {20, -5});
  Line({20, -5}, {15, -9});
  Line({15, -9}, {15, 0});
  const auto analysis = Analysis();
  EXPECT_EQ(analysis.GetNbDomains(), 3);
  EXPECT_TRUE(analysis.CheckBody());
  // The branch at (10, 0) ends all three chains, so its point belongs to each of them.
  EXPECT_THAT(analysis.GetDomains(stem->GetEndPoint()), ElementsAre(1, 2, 3));
  EXPECT_FALSE(analysis.CheckDomain(2));
  // The third chain crosses itself: its first line and the upright at x = 15 meet at (15, -2.5).
  EXPECT_TRUE(analysis.CheckDomain(3));

  // A curve of another domain across it does not make a domain cross itself, however many copies of it lie there.
  for (int copy = 0; copy < 3; ++copy) Line({5 + 0.01 * copy, -1}, {5 + 0.01 * copy, 1});
  const auto crossed = Analysis();
  ASSERT_EQ(crossed.GetNbDomains(), 6);
  EXPECT_FALSE(crossed.CheckDomain(1) || crossed.CheckDomain(2) || crossed.CheckDomain(4));
  EXPECT_TRUE(crossed.CheckDomain(3));
  EXPECT_TRUE(crossed.HasCrossings());
}

// Only what joins them is analysed, but a branch or a gap far along a chain still ends it where the whole sketch does.
TEST_F(Domains, OfSomeCurvesAreTheChainsOfTheWholeSketch) {
  const auto first = Line({0, 0}, {10, 0});
  const auto second = Line({10, 0.0005}, {20, 0});
  // Drawn against the sense of the chain, which must not end it. The branch at (30, 0) does.
  const auto third = Line({30, 0}, {20, 0});
  Line({30, 0}, {40, 5});
  Line({30, 0}, {40, -5});
  const auto apart = Line({0, 1}, {10, 1});
  // The gap of 0.003 to `apart` is more than the resolution, while the 0.0005 above is less.
  const auto beyond = Line({10.003, 1}, {20, 1});
  Line({50, 50}, {60, 60});

  const auto whole = Analysis();
  // The first two seeds are opposite ends of one chain, so the search has to work in both
  // directions.
  for (const auto& seed : {first, third, apart}) {
    const ZAXSkmTopologicalAnalysis around(_sketch, {seed});
    EXPECT_LT(around.GetNbDomains(), whole.GetNbDomains());
    ASSERT_EQ(around.GetDomains(seed).size(), 1u);
    const ZAXSkmDomain& local = around.GetDomain(around.GetDomains(seed).front());
    const ZAXSkmDomain& global = whole.GetDomain(whole.GetDomains(seed).front());
    EXPECT_EQ(local.GetCurves(), global.GetCurves());
    // Each curve of the chain must be known to the partial analysis, not only the seed it began
    // with.
    for (const ZAXSkmEdge& edge : global.edges) EXPECT_EQ(around.GetDomains(edge.curve), around.GetDomains(seed));
  }
  EXPECT_THAT(whole.GetDomain(whole.GetDomains(first).front()).GetCurves(), ElementsAre(first, second, third));
  EXPECT_THAT(ZAXSkmTopologicalAnalysis(_sketch, {beyond}).GetDomains(apart), testing::IsEmpty());
}

// However many chains meet, the points there are listed once for all of them.
TEST_F(Domains, ThatMeetAtOnePlaceShareItsPoints) {
  constexpr int kSpokes = 6;
  ZAXList<ZAXI2DCurve_var> spokes;
  // The angles are whole radians from 0 to 5, less than a full turn, so no two spokes lie on each
  // other.
  for (int i = 0; i < kSpokes; ++i) spokes.push_back(Line({0, 0}, {10 * std::cos(i), 10 * std::sin(i)}));
  const auto analysis = Analysis();
  ASSERT_EQ(analysis.GetNbDomains(), kSpokes);
  const auto& shared = analysis.GetDomain(1).ends.value()[0].points;
  EXPECT_EQ(shared->Size(), kSpokes);
  for (int number = 1; number <= kSpokes; ++number) {
    const ZAXSkmVertex& hub = analysis.GetDomain(number).ends.value()[0];
    const auto& spoke = spokes[number - 1];
    // Compares the lists themselves, not their contents: each domain must refer to the same one.
    EXPECT_EQ(hub.points, shared);
    // The list is common to all, but each end still names the point of its own spoke first.
    EXPECT_EQ(hub.First(), spoke->GetStartPoint());
    EXPECT_THAT(analysis.GetDomains(spoke->GetStartPoint()), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(analysis.GetDomains(spoke->GetEndPoint()), ElementsAre(number));
  }
}

TEST_F(Domains, TangencyPropagatesRoundTheSeamAndStopsAtKinks) {
  const auto slot = Slot();
  // The walk from the top must pass the place where the closed domain begins and ends to collect
  // all four curves.
  EXPECT_EQ(Analysis().GetTangentChain(slot[1], 0.01).size(), 4u);
  Delete(slot[3]);
  // A straight side in place of the right arc makes a right angle at both of its ends. From the
  // bottom the chain now reaches the top only by the left arc, and the new side is alone.
  const auto flat = Line({30, 10}, {30, 0});
  EXPECT_THAT(Analysis().GetTangentChain(slot[0], 0.01), UnorderedElementsAre(slot[0], slot[1], slot[2]));
  EXPECT_THAT(Analysis().GetTangentChain(flat, 0.01), ElementsAre(flat));
}

TEST_F(Domains, AnInversionOutlastsEditsAndIsUndone) {
  const auto first = Line({0, 0}, {10, 0});
  Line({10, 8}, {10, 0});
  const auto mark = _journal.SetMark();
  Analysis().InvertDomainOrientation(1);
  // Inverted, the chain starts at (10, 8), and a length of 1 along it leads to (10, 7).
  EXPECT_THAT(Analysis().GetDomainOrientationInfo(1)->EvalPoint(1), IsAt(10, 7));
  // The wires of the body take the same sense as the domain.
  EXPECT_EQ(ZAXBody::Of(_sketch)->GetWires().at(0).start, _sketch->GetPlane().EvalPoint({10, 8}));
  Delete(first);
  EXPECT_THAT(Analysis().GetDomainOrientationInfo(1)->EvalPoint(1), IsAt(10, 7));
  _journal.Compact(mark);
  // The mark was set before the inversion, so this takes back both it and the deletion. The chain
  // starts at (0, 0) again, and a length of 1 leads to (1, 0).
  _journal.Exchange(_journal.Take(mark));
  EXPECT_THAT(Analysis().GetDomainOrientationInfo(1)->EvalPoint(1), IsAt(1, 0));
}

// One analysis serves all who ask while the sketch stays as it was; any edit, undo or redo makes the next anew.
TEST_F(Domains, AreSharedWhileTheSketchStaysAsItWas) {
  const auto count = [this] { return ZAXSkmTopologicalAnalysis::Share(_sketch)->GetNbDomains(); };
  Line({0, 0}, {10, 0});
  const auto second = Line({10, 0}, {10, 8});
  const auto shared = ZAXSkmTopologicalAnalysis::Share(_sketch);
  EXPECT_EQ(ZAXSkmTopologicalAnalysis::Share(_sketch), shared);
  EXPECT_EQ(shared->GetNbDomains(), 1);

  const auto mark = _journal.SetMark();
  // Opens a gap of 1 at the joint, which splits the chain in two. The analysis held since before
  // the edit keeps its count of 1.
  second->GetStartPoint()->SetPosition({10, 1});
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(shared->GetNbDomains(), 1);
  _journal.Compact(mark);
  const auto changes = _journal.Take(mark);
  _journal.Exchange(changes);
  EXPECT_EQ(count(), 1);
  _journal.Exchange(changes);
  EXPECT_EQ(count(), 2);
  second->SetEltType(EltType::Construction);
  EXPECT_EQ(count(), 1);

  // Nor does the sketch keep one that nobody holds.
  const std::weak_ptr<const ZAXSkmTopologicalAnalysis> released = ZAXSkmTopologicalAnalysis::Share(_sketch);
  // The handle returned by `Share` lived only to the end of the statement above. `shared` is still
  // held, but it belongs to an earlier state of the sketch and does not keep this one alive.
  EXPECT_TRUE(released.expired());
}

TEST_F(Domains, APointIsInsideByTheOddEvenRule) {
  std::vector<ZAXCurvePortion> boundary;
  // Each range runs from end to start, and the curves are not in chain order: neither may change
  // the answer.
  for (const auto& curve : Slot()) boundary.push_back({curve, {curve->GetRange().end, curve->GetRange().start}});
  const auto spine = Line({0, 5}, {30, 5});
  for (double x = -7; x <= 37; x += 1) {
    for (double y = -2; y <= 12; y += 1) {
      const double depth = 5 - Gap(spine, {x, y});
      // The slot is the set of points within 5 of its spine, so the depth is positive inside and
      // negative outside. At (33, 9) the nearest spine point is (30, 5), the distance is 5 and the
      // depth 0; such points on the boundary are skipped.
      if (std::abs(depth) > 0.01) {
        EXPECT_EQ(QOV_IsPointInDomain({x, y}, boundary), depth > 0) << x << ", " << y;
      }
    }
  }
  // The first ray from here goes through a vertex.
  EXPECT_EQ(QOV_IsPointInDomain(At{30, 10} - Polar(4, 1), boundary), true);
  boundary.pop_back();
  // Without the right arc the boundary is open, and the answer is then no value rather than false.
  EXPECT_FALSE(QOV_IsPointInDomain({5, 5}, boundary).has_value());
}

// A whole circle answers by the distance from its centre away from it, and by rays near it.
TEST_F(Domains, APointIsInsideAWholeCircleByItsDistanceFromTheCentre) {
  const auto circle = _sketch->CreateCircle({15, 5}, 8);
  const std::vector<ZAXCurvePortion> whole{{circle, circle->GetRange()}};
  for (const double angle : {0.3, 1.9, 3.5, 5.2}) {
    // The offsets try both sides of the radius of 8, close by and far off: -0.005 gives a distance
    // of 7.995, and 3 gives 11.
    for (const double beyond : {-3.0, -0.02, -0.005, 0.005, 0.02, 3.0}) {
      const ZAXMathPoint2D point = ZAXMathPoint2D{15, 5} + Polar(8 + beyond, angle);
      EXPECT_EQ(QOV_IsPointInDomain(point, whole), beyond < 0) << angle << ", " << beyond;
    }
  }
}

// Rays cross free forms many times over, near their seams and their ends too. The answers are held against the
// odd-even rule on a fine polyline of the same boundary.
TEST_F(Domains, APointIsInsideAWavyFreeFormByTheOddEvenRule) {
  const auto star = SplineThrough({{10, 0}, {3, 3}, {0, 10}, {-3, 3}, {-10, 0}, {-3, -3}, {0, -10}, {3, -3}});
  // The points do not repeat the first one, so it is the period that closes the star. The wave
  // stays open and needs `base` to close it.
  star->SetPeriodic(true);
  const auto wave = SplineThrough({{20, 0}, {24, 8}, {27, 1}, {30, 9}, {33, 1}, {36, 8}, {40, 0}});
  const auto base = Line({40, 0}, {20, 0});
  const std::vector<std::vector<ZAXI2DCurve_var>> boundaries{{star}, {wave, base}};
  for (const auto& curves : boundaries) {
    std::vector<ZAXCurvePortion> boundary;
    std::vector<ZAXMathPoint2D> polygon;
    for (const auto& curve : curves) {
      boundary.push_back({curve, curve->GetRange()});
      // The polylines are joined in the order of the curves, so each curve has to start where the
      // one before it ends.
      std::ranges::copy(curve->Discretize(curve->GetRange(), 1e-5), std::back_inserter(polygon));
    }
    const auto isInPolygon = [&](ZAXMathPoint2D p) {
      bool inside = false;
      // `j` starts at the last point, so the closing edge counts too.
      for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const ZAXMathPoint2D a = polygon[i], b = polygon[j];
        // An edge counts only if its ends lie on different sides of the height of `p`, with equal
        // height taken as below. A vertex on the ray is thus not counted twice where the boundary
        // passes through, and a level edge is skipped before the division by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
      }
      return inside;
    };
    for (double x = -12; x <= 42; x += 0.7) {
      for (double y = -12; y <= 12; y += 0.7) {
        const ZAXMathPoint2D p{x, y};
        // This close to the boundary, the small error of the polyline could decide the expected
        // answer.
        if (std::ranges::any_of(curves, [&](const auto& curve) { return Gap(curve, p) < 0.01; })) continue;
        EXPECT_EQ(QOV_IsPointInDomain(p, boundary), isInPolygon(p)) << x << ", " << y;
      }
    }
  }
}

}  // namespace
