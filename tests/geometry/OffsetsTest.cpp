/*
 * Checks offsets of random closed contours and of a few fixed splines. The first test sorts
 * shuffled curves into a chain with ChainsOf, offsets it with OffsetOf and measures the result
 * with Clearance, which knows nothing of how offsets are built. The second lays out an offset of
 * one curve, rebuilds it on a slightly moved copy with OffsetLike, and compares that with a fresh
 * OffsetOf on the copy. Fixed seeds make both repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Offsets.h"

namespace geometry {
namespace {

// Lines, arcs and splines round the origin, in no order and either sense.
std::vector<Curve> RandomContour(std::mt19937& random) {
  const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
  const int count = 3 + random() % 6;
  std::vector<Point> corners;
  // Each corner stays in the first 0.4 of its own sector, so the corners go round in order. Even
  // with three, neighbours are at most 1.4 * 120 = 168 degrees apart, which keeps the origin
  // inside.
  for (int i = 0; i < count; ++i)
    corners.push_back(ZAXMathO2D + Polar(between(25, 60), (i + between(0, 0.4)) * ZAX2PI / count));
  std::vector<Curve> curves;
  for (int i = 0; i < count; ++i) {
    const Point start = corners[i], end = corners[(i + 1) % count];
    // The middle stands off the chord by at least 0.02 of its length, never on it: three points in
    // line have no circle, and CircleThrough is dereferenced below.
    const Point middle =
        Midpoint(start, end) + Perpendicular(end - start) * between(0.02, 0.08) * (random() % 2 ? 1 : -1);
    const std::array<Curve, 3> kinds{Curve::Segment(start, end),
                                     Curve(*CircleThrough(start, middle, end)).Between(start, end),
                                     Spline(std::array<SplinePoint, 3>{{{start}, {middle}, {end}}})};
    const Curve& curve = kinds[random() % 3];
    curves.push_back(random() % 2 ? curve : curve.Reversed());
  }
  std::ranges::shuffle(curves, random);
  return curves;
}

double Clearance(const Chain& chain, Point point) {
  double least = ZAXMathInfinite;
  for (const Curve& curve : chain.curves) least = std::min(least, curve.Project(point).distance);
  return least;
}

TEST(Offsets, OfRandomContoursAreClosedAndKeepTheirDistance) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const auto chains = ChainsOf(RandomContour(random));
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_TRUE(chains[0].closed);
    // The corners lie within 60 of the origin, so nothing is left inside at 70, while an offset of
    // 1 to either side must exist. Those between may vanish and are then skipped.
    for (const double distance : {-8.0, -1.0, 1.0, 8.0, 20.0, 70.0}) {
      const Corners corners = round % 2 ? Corners::Sharp : Corners::Round;
      SCOPED_TRACE(testing::Message() << "round " << round << " at " << distance);
      const auto pieces = OffsetOf(chains[0], distance, corners);
      EXPECT_TRUE(std::abs(distance) > 1 || pieces);
      EXPECT_TRUE(distance < 70 || !pieces);
      if (!pieces) continue;
      // Starting from the end of the last piece makes the first comparison check that the ring
      // closes; after that, exchange hands over the end of the piece before.
      Point reached = pieces->back().curve.End();
      for (const auto& [curve, source] : *pieces) {
        EXPECT_LE(Distance(std::exchange(reached, curve.End()), curve.Start()), kResolution);
        // Round corners are arcs about the contour's corner, so the whole offset keeps the exact
        // distance. A sharp corner reaches further out, to 1.41 times the distance at a right
        // angle, so only the lower bound below holds for both styles.
        if (corners == Corners::Round) {
          for (const Point at : {curve.Start(), curve.Middle()})
            EXPECT_NEAR(Clearance(chains[0], at), std::abs(distance), 0.01);
        }
        EXPECT_GT(Clearance(chains[0], curve.Middle()), std::abs(distance) - 0.01);
      }
    }
  }
}

// A solver builds offsets of curves moved by its differences the way it built the offset of the curve itself. Such an
// offset must be the one a new search finds.
TEST(Offsets, BuiltLikeAnotherAreTheOnesFoundAnew) {
  const auto nudged = [](std::span<const SplinePoint> points, double by) {
    std::vector<SplinePoint> moved(points.begin(), points.end());
    // Moves one inner point only, so the ends stay put: the peak (11, 3) of the bump, the point
    // (12, 3) of the wave.
    moved[moved.size() / 2].point.y += by;
    return moved;
  };
  const std::array<SplinePoint, 5> bump{{{{0, 0}}, {{10, 0}}, {{11, 3}}, {{12, 0}}, {{22, 0}}}};
  const std::array<SplinePoint, 6> wave{{{{0, 0}}, {{4, 3}}, {{8, -3}}, {{12, 3}}, {{16, -3}}, {{20, 0}}}};
  std::vector<std::pair<Curve, Curve>> cases;  // a curve, and the same moved by a little
  for (const auto& points : {std::span<const SplinePoint>(bump), std::span<const SplinePoint>(wave)}) {
    cases.emplace_back(Spline(points), Spline(nudged(points, 1e-6)));
    cases.emplace_back(Spline(points, true), Spline(nudged(points, 1e-6), true));
  }
  std::mt19937 random(11);
  const auto similarity = ZAXMathTransformation2D::Translation({1e-6, -2e-6}) *
                          ZAXMathTransformation2D::Rotation({3, 4}, 1e-6) *
                          ZAXMathTransformation2D::Scaling({-5, 2}, 1 + 1e-6);
  for (int round = 0; round < 30; ++round) {
    const Chain chain = ChainsOf(RandomContour(random))[0];
    const Curve contour = Composite(chain.curves);
    cases.emplace_back(contour, contour.Transformed(similarity));
  }

  int cuts = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [curve, moved] = cases[i];
    for (const double distance : {-6.0, -1.5, 0.8, 2.5, 9.0}) {
      for (const Corners corners : {Corners::Sharp, Corners::Round}) {
        SCOPED_TRACE(testing::Message() << "case " << i << " at " << distance);
        const LaidOffset laid = LaidOffsetOf(curve, distance, corners);
        const auto fresh = OffsetOf(moved, distance, corners);
        if (!laid.curve || !fresh) continue;
        // The layout comes from the unmoved curve, the geometry from the moved one. Where both
        // searches found an offset, the layout must carry over.
        const auto like = OffsetLike(moved, distance, corners, *laid.layout);
        ASSERT_TRUE(like);
        cuts += laid.curve->Breaks() != curve.Breaks();
        // A closed curve may be opened elsewhere by a new search, where the tightest bends are as tight.
        const bool isSameParameter = !curve.IsClosed();
        EXPECT_NEAR(like->Length(), fresh->Length(), 1e-8);
        EXPECT_TRUE(!isSameParameter || std::abs(like->Limits().last - fresh->Limits().last) < 1e-9);
        for (const double ratio : {0.0, 0.13, 0.5, 0.71, 1.0}) {
          const Point at = like->PointAt(like->Limits().At(ratio));
          const double apart =
              isSameParameter ? Distance(at, fresh->PointAt(fresh->Limits().At(ratio))) : fresh->Project(at).distance;
          EXPECT_LT(apart, 1e-9) << ratio;
        }
      }
    }
  }
  // Combinations without an offset are skipped above, so this makes sure that enough offsets with
  // breaks other than their curve's were really compared.
  EXPECT_GT(cuts, 100);

  // Where the curve has gained or lost its corners, it cannot be built the same way.
  const LaidOffset ofSpline = LaidOffsetOf(Spline(bump), -1.5, Corners::Sharp);
  const LaidOffset ofContour = LaidOffsetOf(cases.back().first, 2.5, Corners::Sharp);
  // Distance and corners match those the layout was made with, so the curve alone is the reason
  // for refusal.
  EXPECT_FALSE(OffsetLike(cases.back().first, -1.5, Corners::Sharp, *ofSpline.layout));
  EXPECT_FALSE(OffsetLike(Spline(bump), 2.5, Corners::Sharp, *ofContour.layout));
}

}  // namespace
}  // namespace geometry
