#include <gtest/gtest.h>

#include <cmath>

#include "standalone/constraint/Translation.h"

namespace {

using constraint::BuiltSupports;

// A support made of the values of variables 1, 3 and 5, and one made of those of variables 1, 3, 5 and 6, which the
// first is built on. That is all that their keys may depend on.
geometry::Curve Made(std::span<const double> numbers) {
  return geometry::Curve(geometry::Circle{{numbers[1], numbers[3]}, 1 + std::abs(numbers[5])});
}
geometry::Curve MadeBelow(std::span<const double> numbers) {
  return geometry::Curve(geometry::Circle{{numbers[1], numbers[3]}, 1 + std::abs(numbers[5]) + numbers[6]});
}

// Whatever the numbers and the order in which they come, a support is built anew exactly when the values of its
// variables are not among those of the supports remembered, and what is found is what would be built.
TEST(BuiltSupports, FindSupportsByTheValuesOfTheirOwnVariablesAlone) {
  BuiltSupports::Reference reference;
  const BuiltSupports supports({5, 1, 3, 1}, reference);
  const BuiltSupports below({1, 3, 5, 6}, reference);
  int builds = 0;
  const std::vector<double> base{9, 2, 8, 4, 7, 0, 6, 5};
  const auto never = [](solver::Variable, double) { return false; };
  const auto getBelow = [&](const std::vector<double>& numbers, std::span<const double> near) {
    const geometry::Curve support = *below.Get(
        numbers, near,
        [&] {
          ++builds;
          return std::optional(MadeBelow(numbers));
        },
        [&] { return std::optional(MadeBelow(near)); }, never);
    EXPECT_TRUE(support.IsSame(MadeBelow(numbers)));
  };
  // As a support built on another asks for that one with the same numbers.
  const auto get = [&](const std::vector<double>& numbers, std::span<const double> near) {
    const geometry::Curve support = *supports.Get(
        numbers, near,
        [&] {
          ++builds;
          getBelow(numbers, near);
          return std::optional(Made(numbers));
        },
        [&] { return std::optional(Made(near)); }, never);
    EXPECT_TRUE(support.IsSame(Made(numbers)));
  };
  const auto with = [&](std::initializer_list<std::pair<std::size_t, double>> changes) {
    std::vector<double> numbers = base;
    for (const auto& [variable, value] : changes) numbers[variable] = value;
    return numbers;
  };
  struct Case {
    std::vector<double> numbers;
    bool isNear;   // to the base, as the solver's differences are
    bool isBelow;  // alone
    int builds;    // so far
  };
  const std::vector<Case> cases{
      {base, false, false, 2},
      {base, true, false, 2},
      {with({{2, 8.5}}), true, false, 2},  // not one of its variables
      {with({{7, -1}}), true, false, 2},   // nor beyond them
      {with({{3, 4.5}}), true, false, 4},
      {with({{3, 4.5}}), false, false, 4},
      {with({{5, -0.0}}), true, false, 4},  // minus zero is zero
      {with({{1, NAN}}), true, false, 6},   // never the same as anything
      {with({{1, NAN}}), true, false, 8},
      // What the support knows of the numbers reaches only as far as its own variables.
      {with({{3, 3.5}}), true, true, 9},
      {with({{3, 3.5}, {6, 6.5}}), true, false, 11},
      {with({{3, 3.5}, {6, 6.5}}), false, true, 11},
      {base, false, true, 11},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto near = cases[i].isNear ? std::span<const double>(base) : std::span<const double>();
    if (cases[i].isBelow) {
      getBelow(cases[i].numbers, near);
    } else {
      get(cases[i].numbers, near);
    }
    EXPECT_EQ(builds, cases[i].builds) << "case " << i;
  }
}

// A support built on another alone is that of the near numbers where the one below was found to be, for that value of
// that one variable and while the reference stays, and only then.
TEST(BuiltSupports, TakeTheNearSupportWhereWhatItIsBuiltOnStaysTheSame) {
  BuiltSupports::Reference reference;
  const BuiltSupports below({1, 3, 5}, reference);
  const BuiltSupports above({1, 3, 5, 6}, reference);
  const std::vector<double> near{9, 2, 8, 4, 7, 2, 6, 5};
  int builds = 0;
  const auto getBelow = [&](const std::vector<double>& numbers) {
    return *below.Get(
        numbers, near,
        [&] {
          ++builds;
          return std::optional(Made(numbers));
        },
        [&] { return std::optional(Made(near)); }, [](solver::Variable, double) { return false; });
  };
  // Through the one below, as an offset takes its base; variable 6 is its own.
  const auto getAbove = [&](const std::vector<double>& numbers) {
    return *above.Get(
        numbers, near,
        [&] {
          ++builds;
          getBelow(numbers);
          return std::optional(MadeBelow(numbers));
        },
        [&] { return std::optional(MadeBelow(near)); },
        [&](solver::Variable variable, double value) { return variable != 6 && below.IsInert(variable, value); });
  };
  const auto with = [&](std::size_t variable, double value) {
    std::vector<double> numbers = near;
    numbers[variable] = value;
    return numbers;
  };
  struct Case {
    std::vector<double> numbers;
    bool isAbove;
    int builds;  // so far
  };
  const std::vector<Case> cases{
      {with(5, -2), true, 2},   // the radius is the same, which only building the one below tells
      {with(5, -2), false, 2},  // remembered
      {with(5, -2), true, 2},   // found through the one below
      {with(5, 3), true, 4},    // another value moves it
      {with(3, 4.5), true, 6}, {with(6, 7), true, 8},  // of its own, with the one below as it is near, not built before
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const geometry::Curve support = cases[i].isAbove ? getAbove(cases[i].numbers) : getBelow(cases[i].numbers);
    EXPECT_TRUE(support.IsSame(cases[i].isAbove ? MadeBelow(cases[i].numbers) : Made(cases[i].numbers)))
        << "case " << i;
    EXPECT_EQ(builds, cases[i].builds) << "case " << i;
  }
  EXPECT_TRUE(below.IsInert(5, -2));
  EXPECT_FALSE(below.IsInert(5, 3));
  EXPECT_TRUE(below.IsReference(near));
  EXPECT_FALSE(below.IsReference(with(3, 4.5)));
  // Numbers that differ too much from the reference make a new one, where nothing is known yet.
  std::vector<double> far = near;
  for (double& number : far) number += 1;
  below.Get(
      far, far, [&] { return std::optional(Made(far)); }, [&] { return std::optional(Made(far)); },
      [](solver::Variable, double) { return false; });
  EXPECT_FALSE(below.IsInert(5, -2));
}

}  // namespace
