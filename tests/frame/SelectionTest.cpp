#include <gtest/gtest.h>

#include "host/frame.h"

namespace {

// Objects made one after another share pages, and so crowd the same slots of the set.
TEST(Selection, KeepsEachLeafOnceThroughGrowthAndRemovals) {
  constexpr int kCount = 5000;
  std::vector<ZAXBaseUnknown_var> leaves;
  for (int i = 0; i < kCount; ++i) leaves.push_back(Make<ZAXNotification>());
  ZAXPathSet set;
  for (const auto& leaf : leaves) set.AddElement(Make<ZAXPathElement>(leaf));
  set.AddElement(Make<ZAXPathElement>(leaves[7]));
  EXPECT_EQ(set.GetSize(), kCount);

  for (int i = 0; i < kCount; i += 3) set.RemoveLeaf(leaves[i]);
  int wrong = 0;
  for (int i = 0; i < kCount; ++i) wrong += set.Contains(leaves[i]) != (i % 3 != 0);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(set.GetSize(), kCount - (kCount + 2) / 3);
  EXPECT_EQ(set.GetElement(1)->GetLeaf(), leaves[1]);

  set.AddElement(Make<ZAXPathElement>(leaves[0]));
  EXPECT_EQ(set.GetElement(set.GetSize())->GetLeaf(), leaves[0]);

  // Many at once: repeats, nulls and leaves that are not held change nothing more; the order of the others stays.
  const int size = set.GetSize();
  set.RemoveLeaves({leaves[1], leaves[1], nullptr, leaves[3], leaves[4], leaves[0]});
  EXPECT_EQ(set.GetSize(), size - 3);
  EXPECT_EQ(set.GetElement(1)->GetLeaf(), leaves[2]);
  EXPECT_EQ(set.GetElement(2)->GetLeaf(), leaves[5]);
  EXPECT_EQ(set.GetElement(set.GetSize())->GetLeaf(), leaves[kCount - 1]);
  EXPECT_FALSE(set.Contains(leaves[0]));
  set.Empty();
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_FALSE(set.Contains(leaves[1]));
}

}  // namespace
