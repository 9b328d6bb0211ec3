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
  for (int i = 0; i < count; ++i)
    corners.push_back(ZAXMathO2D + Polar(between(25, 60), (i + between(0, 0.4)) * ZAX2PI / count));
  std::vector<Curve> curves;
  for (int i = 0; i < count; ++i) {
    const Point start = corners[i], end = corners[(i + 1) % count];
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
    for (const double distance : {-8.0, -1.0, 1.0, 8.0, 20.0, 70.0}) {
      const Corners corners = round % 2 ? Corners::Sharp : Corners::Round;
      SCOPED_TRACE(testing::Message() << "round " << round << " at " << distance);
      const auto pieces = OffsetOf(chains[0], distance, corners);
      EXPECT_TRUE(std::abs(distance) > 1 || pieces);
      EXPECT_TRUE(distance < 70 || !pieces);
      if (!pieces) continue;
      Point reached = pieces->back().curve.End();
      for (const auto& [curve, source] : *pieces) {
        EXPECT_LE(Distance(std::exchange(reached, curve.End()), curve.Start()), kResolution);
        if (corners == Corners::Round) {
          for (const Point at : {curve.Start(), curve.Middle()})
            EXPECT_NEAR(Clearance(chains[0], at), std::abs(distance), 0.01);
        }
        EXPECT_GT(Clearance(chains[0], curve.Middle()), std::abs(distance) - 0.01);
      }
    }
  }
}

}  // namespace
}  // namespace geometry
