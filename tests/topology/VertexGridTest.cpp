#include "standalone/topology/VertexGrid.h"

#include <gtest/gtest.h>

namespace {

constexpr double kResolution = 1e-3;

// Far more places than the grid was made ready for, on both sides of zero: each is found again from anywhere within
// the resolution, and a position farther from all of them is a place of its own.
TEST(VertexGrid, FindsEachPlaceFromWithinItsResolution) {
  constexpr int kSide = 150;
  const auto at = [](int i, int j) { return ZAXMathPoint2D{3 * kResolution * (i - kSide / 2), 3 * kResolution * j}; };
  topology::VertexGrid grid(kResolution);
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) ASSERT_EQ(grid.PlaceOf(at(i, j)), std::size_t(i * kSide + j));
  }
  const std::vector<ZAXMathVector2D> near{{0.9, 0}, {0, -0.9}, {0.6, 0.6}, {-0.7, 0.5}};
  for (int i = 0; i < kSide; i += 7) {
    for (int j = 0; j < kSide; j += 5) {
      for (const ZAXMathVector2D by : near)
        EXPECT_EQ(grid.PlaceOf(at(i, j) + kResolution * by), std::size_t(i * kSide + j));
    }
  }
  const std::size_t between = grid.PlaceOf(at(0, 0) + ZAXMathVector2D{1.5 * kResolution, 0});
  EXPECT_EQ(between, std::size_t(kSide * kSide));
  EXPECT_EQ(grid.Size(), between + 1);
}

// Places of one cell that are farther apart than the resolution may both lie within it of a position between them.
TEST(VertexGrid, GivesTheNewerOfTwoPlacesWithinTheResolution) {
  topology::VertexGrid grid(kResolution);
  ASSERT_EQ(grid.PlaceOf({0.1 * kResolution, 0}), 0u);
  ASSERT_EQ(grid.PlaceOf({1.7 * kResolution, 0}), 1u);
  EXPECT_EQ(grid.PlaceOf({0.9 * kResolution, 0}), 1u);
  EXPECT_EQ(grid.Size(), 2u);
}

}  // namespace
