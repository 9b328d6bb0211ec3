/*
 * Random pairs of overlapping closed contours are combined by the boolean commands, and the
 * results are judged by area alone, since sum and intersection together must cover what the two
 * contours cover. AddContour makes the shapes from one seeded generator, AreaAfter runs a command,
 * measures the sketch and undoes it, and AreaOf adds up the loops it finds. The later tests call
 * ZAXSkuBooleanServices directly: AnalyseContour takes the selection first, and Run or
 * BoundariesPoints then work on the same object.
 */
#include <map>
#include <random>

#include "ZAXSkuBooleanServices.h"
#include "host/constraint.h"
#include "tests/support/SketcherTest.h"

namespace {

using Curves = ZAXList<ZAXI2DCurve_var>;
using Outline = std::vector<ZAXMathPoint2D>;
using Depth = ZAXSkuBooleanServices::Depth;

// Sums the cross products of neighbouring corners, which gives twice the signed area. The
// rectangle from (10, 10) to (50, 40) gives -400 + 1500 + 1600 - 300 = 2400, so 1200. The modulo
// closes the outline, and a corner given twice in a row adds nothing.
double AreaOf(const Outline& outline) {
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    twice += Cross(outline[i] - ZAXMathO2D, outline[(i + 1) % outline.size()] - ZAXMathO2D);
  }
  // The sign tells only which way round the outline runs, and callers pass both.
  return std::abs(twice) / 2;
}

// Of the closed loops that the curves form; one that lies in another is a hole.
double AreaOf(const Curves& curves) {
  constexpr double kSag = 1e-4;
  const ZAXSkmTopologicalAnalysis analysis{ZAXList<ZAXI2DWFGeometry_var>(curves)};
  std::vector<ZAXSku2DContour> loops;
  // Domains are numbered from 1, so the last number is included.
  for (int number = 1; number <= analysis.GetNbDomains(); ++number) loops.emplace_back(analysis, number);

  double area = 0;
  for (const ZAXSku2DContour& loop : loops) {
    EXPECT_TRUE(loop.closed);
    Outline outline;
    for (const auto& [curve, reversed] : analysis.GetDomain(loop.index).edges) {
      Outline along = curve->Discretize(curve->GetRange(), kSag);
      // An edge that runs against its loop is turned round, or the outline would jump back and
      // forth and its area would be wrong. The end that two edges share appears twice, which does
      // no harm.
      if (reversed) std::ranges::reverse(along);
      outline.insert(outline.end(), along.begin(), along.end());
    }
    // One point of the loop decides, which is enough as long as loops do not cross. The loop
    // itself is left out because the point lies on its own boundary, and a test without an answer
    // counts as outside.
    const auto isAround = [&](const ZAXSku2DContour& other) {
      std::vector<ZAXCurvePortion> boundary;
      for (const auto& segment : other.segments) boundary.push_back({segment.curve, segment.range});
      return &other != &loop && QOV_IsPointInDomain(loop.segments.front().middle, boundary).value_or(false);
    };
    // An odd number of loops around this one makes it a hole, an even number makes it material: an
    // island inside a hole has two around it and is added again.
    area += std::ranges::count_if(loops, isAround) % 2 ? -AreaOf(outline) : AreaOf(outline);
  }
  return area;
}

class BooleanTest : public SketcherTest {
 protected:
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }

  // Round the centre, and far from convex.
  Outline Star(ZAXMathPoint2D centre) {
    // Four to eight corners at equal angles, so that neighbours are at most 90 degrees apart and
    // the outline never crosses itself, however much the distances vary.
    const int corners = 4 + _random() % 5;
    const double turn = Between(0, ZAX2PI);
    Outline star;
    for (int i = 0; i < corners; ++i) star.push_back(centre + Polar(Between(18, 45), turn + ZAX2PI * i / corners));
    return star;
  }

  // With arcs, every second side is bent to one side by 3 to 10 percent of its length. The bulge
  // is drawn for straight sides too, so the random numbers that follow do not depend on withArcs.
  Curves AddLinesAndArcs(const Outline& star, bool withArcs) {
    Curves curves;
    for (std::size_t i = 0; i < star.size(); ++i) {
      const ZAXMathPoint2D from = star[i], to = star[(i + 1) % star.size()];
      const ZAXMathPoint2D bulge = Midpoint(from, to) + Perpendicular(to - from) * Between(-0.1, -0.03);
      curves.push_back(withArcs && i % 2 ? ZAXI2DCurve_var(Sketch()->CreateArcThrough(from, bulge, to))
                                         : Sketch()->CreateLine(from, to));
    }
    // Each curve is created with end points of its own. Here its end becomes the start point of
    // the next, so that neighbours share a point. This waits until all exist because the last one
    // needs the first.
    for (std::size_t i = 0; i < curves.size(); ++i) {
      curves[i]->SetEndPoint(curves[(i + 1) % curves.size()]->GetStartPoint());
    }
    return curves;
  }

  // Must match the branches of AddContour: lines, lines with arcs, circle, ellipse, closed
  // polyline and, for whatever is left, periodic spline.
  static constexpr int kKinds = 6;
  Curves AddContour(int kind, ZAXMathPoint2D centre) {
    Outline star = Star(centre);
    if (kind < 2) return AddLinesAndArcs(star, kind == 1);
    if (kind == 2) return {Sketch()->CreateCircle(centre, Between(20, 40))};
    if (kind == 3) return {Sketch()->CreateEllipse({centre, Polar(Between(30, 45), Between(0, ZAXPI)), 0.6})};
    if (kind == 4) {
      star.push_back(star.front());
      return {Sketch()->CreatePolyline(star)};
    }
    ZAXList<ZAXI2DCstPoint_var> points;
    for (const ZAXMathPoint2D corner : star) points.push_back(Sketch()->CreateControlPoint(corner));
    const auto spline = Sketch()->CreateSpline(points);
    spline->SetPeriodic(true);
    return {spline};
  }

  // Measures every curve in the sketch, so nothing but the two contours may be there. The undo
  // gives the contours back for the next command, provided that their creation was closed off as a
  // step of its own.
  double AreaAfter(const std::string& header, const Curves& selection) {
    Play("select");
    ZAXSktEditorToolbox::PutElemsInSO(selection);
    Play("start " + header + "\n expect no message Failed\n expect status under-defined");
    Curves curves = Sketch()->GetChildren<ZAXI2DCurve>();
    // Directions come back as curves too, but bound nothing.
    std::erase_if(curves, [](const auto& curve) { return curve.template Is<ZAXI2DDirection>(); });
    const double area = AreaOf(curves);
    Play("undo");
    return area;
  }

  ZAXSkuBooleanServices::Analysis Analyse(const std::string& name, Depth depth) {
    return ZAXSkuBooleanServices(Sketch()).AnalyseContour({Find(name)}, depth);
  }

  // The fixed seed makes a failing round repeatable. A draw added or removed anywhere changes all
  // shapes after it.
  std::mt19937 _random{1};
};

TEST_F(BooleanTest, ResultsAreClosedAndTheirAreasAddUp) {
  // 72 rounds take each ordered pair of kinds twice, with other shapes the second time. Round 44
  // has kind 44 % 6 = 2, a circle, for a, and 44 / 6 % 6 = 1, lines with arcs, for b.
  constexpr int kRounds = 2 * kKinds * kKinds;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const Curves a = AddContour(round % kKinds, {100, 80});
    const Curves b = AddContour(round / kKinds % kKinds, ZAXMathPoint2D{100, 80} + Polar(28, Between(0, ZAX2PI)));
    Play("point -50 -50");  // closes the undo step
    const double areaOfA = AreaOf(a), areaOfB = AreaOf(b);
    const double common = AreaAfter("2DBooleanIntersect", a);
    constexpr double kTolerance = 0.1;
    EXPECT_GT(common, 0);
    EXPECT_NEAR(AreaAfter("2DBooleanAdd", a) + common, areaOfA + areaOfB, kTolerance);
    // The selected contour is taken away from the other, so what is left and the common part make
    // up b, not a.
    EXPECT_NEAR(AreaAfter("2DBooleanRemove", a) + common, areaOfB, kTolerance);
    // Otherwise the next round would measure these contours as well.
    ZAXSkmRestrictedServices::DeleteAll(a);
    ZAXSkmRestrictedServices::DeleteAll(b);
  }
}

// Whichever way round the other contour runs along it.
TEST_F(BooleanTest, AStretchThatBothContoursShareBoundsTheResultOnce) {
  // The contours share the stretch from (30, 10) to (50, 10), and reversing the second makes it
  // run against the first there. Their areas are 1200 and 1000 with 20 x 20 = 400 in common, hence
  // 1800 together and 600 left of the second.
  for (const bool sameWay : {true, false}) {
    SCOPED_TRACE(sameWay);
    const Curves a = AddLinesAndArcs({{10, 10}, {50, 10}, {50, 40}, {10, 40}}, false);
    Outline other{{30, 10}, {80, 10}, {80, 30}, {30, 30}};
    if (!sameWay) std::ranges::reverse(other);
    const Curves b = AddLinesAndArcs(other, false);
    Play("point -50 -50");
    EXPECT_NEAR(AreaAfter("2DBooleanAdd", a), 1800, 1e-6);
    EXPECT_NEAR(AreaAfter("2DBooleanIntersect", a), 400, 1e-6);
    EXPECT_NEAR(AreaAfter("2DBooleanRemove", a), 600, 1e-6);
    ZAXSkmRestrictedServices::DeleteAll(a);
    ZAXSkmRestrictedServices::DeleteAll(b);
  }
}

// The triangle only touches a side of Square with its tip, Inner lies within Outer without meeting
// it, and Along shares part of a side with its neighbour. The line through Open does cross it, but
// closes no contour.
TEST_F(BooleanTest, QuickAnalysisTellsCrossingFromTouching) {
  Play(R"(Square = polyline 10 10 40 10 40 40 10 40 10 10
          line 40 25 60 15
          line 60 15 60 35
          line 60 35 40 25
          Outer = circle 100 100 20
          Inner = circle 100 100 5
          Along = polyline 200 10 230 10 230 40 200 40 200 10
          polyline 230 20 260 20 260 30 230 30 230 20
          Open = circle 300 20 10
          line 280 15 320 25)");
  for (const char* name : {"Square", "Inner", "Along", "Open"}) {
    EXPECT_EQ(Analyse(name, Depth::Quick).availability, SKUBoolOperAvailable::NotAvailable) << name;
  }
  EXPECT_EQ(Analyse("Open", Depth::Full).availability, SKUBoolOperAvailable::Undetermined);

  // Past the limit the quick analysis answers Available without having found a crossing; the full
  // one still finds that there is none.
  setenv("QOV_BOOL_MAX_ELT", "2", true);
  EXPECT_TRUE(Analyse("Inner", Depth::Quick).tooMany);
  EXPECT_EQ(Analyse("Inner", Depth::Quick).availability, SKUBoolOperAvailable::Available);
  EXPECT_EQ(Analyse("Inner", Depth::Full).availability, SKUBoolOperAvailable::NotAvailable);
}

// Copies, and near copies a hair away, are cut where their originals are; a curve that only lies near them where it
// crosses itself.
TEST_F(BooleanTest, CopiesAreCutWhereTheirOriginalsAreAndOtherCurvesWhereTheyCross) {
  Play(R"(A = circle 0 0 10
          B = circle 12 0 10
          circle 12 0 10
          circle 12 0 10
          circle 12 0.000000000001 10
          circle 12 0.5 10
          select A
          start 2DBooleanAdd
          expect no message FailedOperation)");
  // Keyed by the exact height of the centre, so that the copy 1e-12 away is counted apart from the
  // three at 0.
  std::map<double, int> arcsByCentre;
  for (const auto& circle : Sketch()->GetChildren<ZAXI2DCircle>()) {
    const ZAXMathPoint2D centre = circle->GetEllipseData().center;
    if (Distance(centre, ZAXMathO2D) < 1) continue;
    ++arcsByCentre[centre.y];
    for (const ZAXMathPoint2D end : {circle->GetStartPosition(), circle->GetEndPosition()}) {
      EXPECT_NEAR(Distance(end, ZAXMathO2D), 10, 1e-6) << centre.y;
    }
    const ZAXParamRange range = circle->GetRange();
    // With both ends on A, the middle tells which of the two arcs was kept: the one outside.
    EXPECT_GT(Distance(circle->EvalPoint((range.start + range.end) / 2), ZAXMathO2D), 10);
  }
  EXPECT_EQ(arcsByCentre, (std::map<double, int>{{0, 3}, {1e-12, 1}, {0.5, 1}}));
}

TEST_F(BooleanTest, PolygonsOutlineTheResultWithoutMakingIt) {
  Play(R"(A = line 10 10 50 10
          B = line 50 10 50 40
          C = line 10 40 50 40
          D = line 10 40 10 10
          circle 50 40 10)");
  // C runs against the other three lines, so the analysis has to find the way round by itself.
  // Three quarters of the circle stick out at the corner, which makes about 1200 + 235.6.
  ZAXSkuBooleanServices services(Sketch());
  services.AnalyseContour({Find("A"), Find("B"), Find("C"), Find("D")}, Depth::Full);
  const auto polygons = services.BoundariesPoints(SKUBoolOperType::Add);
  ASSERT_TRUE(polygons);
  // AreaOf would join the points of several polygons into one outline, so there must be just one.
  EXPECT_EQ(polygons->counts.size(), 1u);
  EXPECT_NEAR(AreaOf(polygons->points), 40 * 30 + 0.75 * ZAXPI * 100, 1.5);
  Play("expect circle 50 40 10");
}

TEST_F(BooleanTest, RunFailsAtACurveThatCannotBeTrimmed) {
  Play("A = circle 20 20 10\n B = circle 30 20 10");
  ZAXSkuBooleanServices services(Sketch());
  services.AnalyseContour({Find("A")}, Depth::Full);
  // Deleted after the analysis, so that Run meets a curve which was there when the contours were
  // gathered.
  ZAXSkmRestrictedServices::Delete(Find("B"));
  EXPECT_TRUE(Failed(services.Run(SKUBoolOperType::Add)));
}

TEST_F(BooleanTest, OnlyWholeClosedContoursCanBeSelected) {
  Play(R"(A = line 10 10 50 10
          B = line 50 10 50 40
          C = line 50 40 10 40
          D = line 10 40 10 10
          L = line 0 0 100 100
          K = circle 50 40 10)");
  const auto analyse = [&](const std::vector<const char*>& names) {
    ZAXListValZAXBaseUnknown_var selection;
    for (const char* name : names) selection.push_back(Find(name));
    return ZAXSkuBooleanServices(Sketch()).AnalyseContour(selection, Depth::Full);
  };
  // Half a contour, an open line, and a whole contour with a stray line besides.
  for (const auto& refused : {std::vector{"A", "B"}, {"L"}, {"A", "B", "C", "D", "L"}}) {
    EXPECT_TRUE(Failed(analyse(refused).status)) << refused.front() << refused.size();
  }
  // The lines are given backwards because the order of selection must not matter.
  for (const auto& whole : {std::vector{"K"}, {"D", "C", "B", "A"}}) {
    const auto analysis = analyse(whole);
    EXPECT_FALSE(Failed(analysis.status));
    EXPECT_EQ(analysis.availability, SKUBoolOperAvailable::Available);
  }
}

// The limit is the number that the variable begins with.
TEST_F(BooleanTest, QuickAnalysisGivesUpPastTheElementLimit) {
  // The three circles lie apart, so Available can only mean that the analysis gave up. A limit of
  // 3 is not passed by three circles, a limit of 2 is, and text without a leading number sets none
  // that they pass.
  Play("A = circle 20 20 10\n circle 80 20 5\n circle 120 20 5");
  for (const auto& [text, tooMany] : {std::pair{"abc", false}, {"3", false}, {"2", true}, {" 2 curves", true}}) {
    setenv("QOV_BOOL_MAX_ELT", text, true);
    const auto analysis = ZAXSkuBooleanServices(Sketch()).AnalyseContour({Find("A")}, Depth::Quick);
    EXPECT_EQ(analysis.tooMany, tooMany) << text;
    EXPECT_EQ(analysis.availability, tooMany ? SKUBoolOperAvailable::Available : SKUBoolOperAvailable::NotAvailable)
        << text;
  }
  // The environment belongs to the whole process, and later tests would inherit the limit.
  unsetenv("QOV_BOOL_MAX_ELT");
}

}  // namespace
