// The flat lists of features and the images of a transformation, which find their members without a node each.
#include "host/system/PointerMap.h"
#include "standalone/sketch/FeatureList.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/transformation/Transformation.h"
#include "tests/sketch/SketchFixture.h"

namespace {

using Lists = SketchFixture;

std::vector<Handle<model::Point>> Points(model::Sketch& sketch, int count) {
  std::vector<Handle<model::Point>> points;
  for (int i = 0; i < count; ++i) points.push_back(sketch.AddPoint({double(i), 0}));
  return points;
}

TEST_F(Lists, AFeatureListHoldsEachOnceAndForgetsWhatItGivesUpOrHandsOver) {
  const auto points = Points(_model, 6);
  // A sketch keeps one list of each kind: the solver's and the spatial index's are emptied first.
  _sketch->Solve();
  _model.ElementsIn({{0, 0}, {1, 1}});
  model::FeatureList list(model::Listing::Unsolved);
  for (const auto& point : points) list.Insert(*point);
  list.Insert(*points[2]);
  EXPECT_EQ(list.Size(), 6);
  // Taking out the first moves the last into its place; both must still be found.
  list.Erase(*points[0]);
  list.Erase(*points[0]);
  list.Erase(*points[3]);
  EXPECT_EQ(list.Size(), 4);
  EXPECT_FALSE(list.Contains(*points[0]));
  EXPECT_TRUE(list.Contains(*points[5]));
  list.Erase(*points[5]);
  EXPECT_FALSE(list.Contains(*points[5]));
  // Another kind of list is another place.
  model::FeatureList other(model::Listing::Stale);
  other.Insert(*points[1]);
  EXPECT_TRUE(list.Contains(*points[1]));

  const auto taken = list.Take();
  EXPECT_THAT(taken, testing::UnorderedElementsAre(points[1].Get(), points[2].Get(), points[4].Get()));
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.Contains(*points[1]));
  EXPECT_TRUE(other.Contains(*points[1]));
  other.Erase(*points[1]);
}

// Nothing here is diagnosed, so the sketch's own map of verdicts holds none of these points.
TEST_F(Lists, AFeatureMapKeepsEachValueWithItsFeatureWhenAnotherLeaves) {
  const auto points = Points(_model, 5);
  model::FeatureMap<int> map(model::Listing::Diagnosed);
  for (int i = 0; i < 5; ++i) map.Emplace(*points[i], i);
  map.Emplace(*points[1], 10);
  map.Erase(*points[0]);
  map.Erase(*points[0]);
  map.Erase(*points[2]);
  EXPECT_EQ(map.Find(*points[0]), nullptr);
  EXPECT_EQ(map.Find(*points[2]), nullptr);
  for (const int i : {1, 3, 4}) {
    ASSERT_NE(map.Find(*points[i]), nullptr);
    EXPECT_EQ(*map.Find(*points[i]), i);
  }
  for (const int i : {1, 3, 4}) map.Erase(*points[i]);
}

TEST_F(Lists, APointerMapFindsWhatItHoldsAfterGrowingAndKeepsTheFirstValue) {
  const auto points = Points(_model, 300), others = Points(_model, 300);
  PointerMap<int> map;
  for (int i = 0; i < 300; ++i) map.Emplace(points[i].Get(), i);
  map.Emplace(points[7].Get(), -1);
  for (int i = 0; i < 300; ++i) {
    ASSERT_NE(map.Find(points[i].Get()), nullptr);
    EXPECT_EQ(*map.Find(points[i].Get()), i);
    EXPECT_EQ(map.Find(others[i].Get()), nullptr);
  }
}

TEST_F(Lists, ImagesKeepTheirOrderAndAreFoundAfterGrowing) {
  const auto sources = Points(_model, 300), others = Points(_model, 300);
  transformation::Images images;
  for (std::size_t i = 0; i < sources.size(); ++i) images.Add(sources[i], i % 2 ? others[i] : nullptr);
  images.Add(sources[7], sources[7]);
  for (std::size_t i = 0; i < sources.size(); i += 2) images.Set(sources[i], others[i]);
  images.Set(others[0], sources[0]);

  ASSERT_EQ(images.Sources().size(), sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    EXPECT_EQ(images.Sources()[i], sources[i]);
    EXPECT_EQ(images.Of(sources[i]), others[i]);
    EXPECT_FALSE(images.Has(others[i]));
  }
  EXPECT_EQ(images.Of(others[0]), nullptr);
}

}  // namespace
