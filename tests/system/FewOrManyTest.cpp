#include <gtest/gtest.h>

#include <vector>

#include "standalone/system/FewOrMany.h"

namespace {

template <class T, std::size_t kInPlace>
std::vector<T> Values(const FewOrMany<T, kInPlace>& sequence) {
  return {sequence.begin(), sequence.end()};
}

// Values keep their order as they move from within to the heap and grow there, and as the last ones leave.
TEST(FewOrMany, KeepsItsValuesInPlaceAndOnTheHeap) {
  FewOrMany<int, 2> sequence;
  std::vector<int> expected;
  for (int value = 1; value <= 9; ++value) {
    sequence.push_back(value);
    expected.push_back(value);
    ASSERT_EQ(Values(sequence), expected);
  }
  sequence.back() = 90;
  sequence[0] = 10;
  sequence.pop_back();
  sequence.pop_back();
  EXPECT_EQ(Values(sequence), (std::vector{10, 2, 3, 4, 5, 6, 7}));
}

// What a resize adds is zero, also where it had values before.
TEST(FewOrMany, ResizesWithZeros) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
    FewOrMany<std::uint32_t, 3> sequence;
    sequence.push_back(7);
    sequence.push_back(8);
    sequence.pop_back();
    sequence.resize(size);
    std::vector<std::uint32_t> expected(size);
    expected[0] = 7;
    EXPECT_EQ(Values(sequence), expected) << size;
  }
}

}  // namespace
