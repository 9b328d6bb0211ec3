// The curve kernel's part in a pointer move, and the work on whole contours. None should grow with the square.
#include "bench/Comparison.h"
#include "bench/Sketches.h"
#include "host/geometry.h"
#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/geometry/Offsets.h"

namespace {

// The points stand 10 apart in x and swing between -8 and 8 in y, so more points make a longer
// wave and not a denser one. The phase shifts the swing alone: waves of different phase cover the
// same stretch of x and cross along it.
std::vector<geometry::SplinePoint> WavePoints(std::int64_t count, double phase) {
  std::vector<geometry::SplinePoint> points;
  for (int i = 0; i < count; ++i) points.push_back({{10.0 * i, 8 * std::sin(i + phase)}});
  return points;
}

geometry::Curve Wave(std::int64_t count, double phase = 0) { return geometry::Spline(WavePoints(count, phase)); }

void BuildSpline(benchmark::State& state) {
  // Made before the loop, so that only the building of the spline is timed.
  const auto points = WavePoints(state.range(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::Spline(points));
}

void ProjectOnSpline(benchmark::State& state) {
  const geometry::Curve wave = Wave(state.range());
  // The place lies between the points at x = 30 and x = 40, within the wave even at the small
  // case's 10 points, which end at x = 90.
  for (auto _ : state) benchmark::DoNotOptimize(wave.Project({33, 4}));
}

void IntersectSplines(benchmark::State& state) {
  const geometry::Curve first = Wave(state.range());
  const geometry::Curve second = Wave(state.range(), 2);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::Intersect(first, second));
}

void CornerOfSplines(benchmark::State& state) {
  const geometry::Curve first = Wave(state.range());
  const geometry::Curve second = Wave(state.range(), 2);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::CornerThrough(first, second, {40, 1}));
}

// The sides of a closed saw.
std::vector<geometry::Curve> Gear(std::int64_t count) {
  // Odd corners stand 3 farther out than even ones. The radius grows with the count, which keeps a
  // side about 7 long at any size: 2 pi along the circle and 3 across it. The count must be even:
  // corner(count) then falls on corner(0), whereas an odd count would leave it 3 farther out and
  // the saw open.
  const auto corner = [&](int i) { return ZAXMathO2D + Polar(double(count + i % 2 * 3), ZAX2PI * i / double(count)); };
  std::vector<geometry::Curve> sides;
  for (int i = 0; i < count; ++i) sides.push_back(geometry::Curve::Segment(corner(i), corner(i + 1)));
  return sides;
}

void OffsetContour(benchmark::State& state) {
  const geometry::Chain chain = geometry::ChainsOf(Gear(state.range())).front();
  for (auto _ : state) Check(state, OffsetOf(chain, 1, geometry::Corners::Sharp).has_value(), "no offset");
}

// For crossings too.
void CheckContour(benchmark::State& state) {
  Sketcher sketcher;
  for (const geometry::Curve& side : Gear(state.range())) sketcher.sketch.AddCurve(side);
  // The analysis is built anew in each pass, so its construction is timed along with the check.
  for (auto _ : state) benchmark::DoNotOptimize(ZAXSkmTopologicalAnalysis(&sketcher.sketch).CheckDomain(1));
}

// The saw as one chain, which meets itself only at its joints.
void CheckChain(benchmark::State& state) {
  const geometry::Curve chain = geometry::Composite(Gear(state.range()));
  for (auto _ : state) Check(state, !geometry::CrossesItself(chain), "a crossing");
}

// The ratios of these rows are printed but not judged. A label set by Check still fails its row.
constexpr Scale kSplines = WithoutLimit(InProportion("points", 10));
constexpr Scale kContours = WithoutLimit(InProportion("lines", 1'000));

COMPARE(BuildSpline, kSplines);
COMPARE(ProjectOnSpline, kSplines);
COMPARE(IntersectSplines, kSplines);
COMPARE(CornerOfSplines, kSplines);
COMPARE(OffsetContour, kContours);
COMPARE(CheckContour, kContours);
COMPARE(CheckChain, kContours);

}  // namespace
