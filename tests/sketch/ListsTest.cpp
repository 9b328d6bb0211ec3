// The flat lists of features and the images of a transformation, which find their members without a node each.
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
