// The curve kernel's part in a pointer move, and the analysis of a sketch, which should be linear in its size.
#include <benchmark/benchmark.h>

#include "host/geometry.h"
#include "standalone/geometry/Constructions.h"
#include "standalone/geometry/Intersection.h"
#include "standalone/part/Part.h"

namespace {

std::vector<geometry::SplinePoint> WavePoints(std::int64_t count, double phase) {
  std::vector<geometry::SplinePoint> points;
  for (int i = 0; i < count; ++i) points.push_back({{10.0 * i, 8 * std::sin(i + phase)}});
  return points;
}

geometry::Curve Wave(std::int64_t count, double phase = 0) { return geometry::Spline(WavePoints(count, phase)); }

void BuildSpline(benchmark::State& state) {
  const auto points = WavePoints(state.range(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::Spline(points));
}
BENCHMARK(BuildSpline)->Arg(10)->Arg(100);

void ProjectOnSpline(benchmark::State& state) {
  const geometry::Curve wave = Wave(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(wave.Project({33, 4}));
}
BENCHMARK(ProjectOnSpline)->Arg(10)->Arg(100);

void IntersectSplines(benchmark::State& state) {
  const geometry::Curve first = Wave(state.range());
  const geometry::Curve second = Wave(state.range(), 2);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::Intersect(first, second));
}
BENCHMARK(IntersectSplines)->Arg(10)->Arg(100);

void CornerOfSplinesThroughAPoint(benchmark::State& state) {
  const geometry::Curve first = Wave(state.range());
  const geometry::Curve second = Wave(state.range(), 2);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::CornerThrough(first, second, {40, 1}));
}
BENCHMARK(CornerOfSplinesThroughAPoint)->Arg(10)->Arg(100);

// One closed saw, checked for crossings too.
void AnalyseOneContour(benchmark::State& state) {
  model::Sketch& sketch = model::Part::Current().GetSketch();
  const auto lines = state.range();
  const auto tooth = [&](std::int64_t i) {
    return ZAXMathO2D + Polar(double(lines + i % 2 * 5), ZAX2PI * double(i) / double(lines));
  };
  for (std::int64_t i = 0; i < lines; ++i) sketch.CreateLine(tooth(i), tooth(i + 1));
  for (auto _ : state) benchmark::DoNotOptimize(ZAXSkmTopologicalAnalysis(&sketch).CheckDomain(1));
  Journal::Get().Exchange(Journal::Get().Take(0));
}
BENCHMARK(AnalyseOneContour)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
