#include "standalone/geometry/Roots.h"

#include <functional>

namespace geometry {
namespace {

// Newton's steps find what the bracketing search finds, and leave to it what they cannot reach: a jump across zero, a
// flat start, a slope that throws them out of the bracket.
TEST(Roots, NewtonFindsTheRootOfTheBracketingSearch) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    std::function<double(double)> slope;
    double a, b;
  };
  const Case cases[] = {
      {"smooth", [](double t) { return t * t * t - 2; }, [](double t) { return 3 * t * t; }, 1, 2},
      {"jump", [](double t) { return t < 0.3 ? t - 1 : t + 0.5; }, [](double) { return 1.0; }, 0, 1},
      {"flat start", [](double t) { return t * t - 0.25; }, [](double t) { return 2 * t; }, 0, 2},
      {"steep end", [](double t) { return std::atan(20 * (t - 0.7)); },
       [](double t) { return 20 / (1 + 400 * (t - 0.7) * (t - 0.7)); }, -3, 1},
  };
  for (const Case& c : cases) {
    const double root = RootBetween(c.f, c.a, c.f(c.a), c.b, c.f(c.b));
    const double found = NewtonBetween(c.f, c.slope, c.a, c.f(c.a), c.b, c.f(c.b));
    EXPECT_NEAR(found, root, 1e-14) << c.name;
    EXPECT_GE(found, c.a) << c.name;
    EXPECT_LE(found, c.b) << c.name;
  }
}

}  // namespace
}  // namespace geometry
