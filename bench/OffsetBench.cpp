// The preview of a contour's offset must stay well below the square of the contour's size.
#include <benchmark/benchmark.h>

#include "standalone/geometry/Offsets.h"

namespace {

void OffsetOfGear(benchmark::State& state) {
  const int count = state.range(0);
  const auto corner = [&](int i) { return ZAXMathO2D + Polar(count + i % 2 * 3, ZAX2PI * i / count); };
  std::vector<geometry::Curve> sides;
  for (int i = 0; i < count; ++i) sides.push_back(geometry::Curve::Segment(corner(i), corner(i + 1)));
  const geometry::Chain chain = geometry::ChainsOf(sides).front();
  for (auto _ : state) benchmark::DoNotOptimize(OffsetOf(chain, 1, geometry::Corners::Sharp).value());
}
BENCHMARK(OffsetOfGear)->Arg(100)->Arg(10'000);

}  // namespace
