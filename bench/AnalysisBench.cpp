// The analysis lists every element, so it should cost in proportion: at most 15 times as much for 10 times the sketch.
#include <benchmark/benchmark.h>

#include "bench/Rectangles.h"

namespace {

void OpenAnalysis(benchmark::State& state) {
  Rectangles field(4 * state.range());
  for (auto _ : state) {
    field.application.StartHeader("2DAnalyse");
    state.PauseTiming();
    Engine::Get().Escape();
    state.ResumeTiming();
  }
}

BENCHMARK(OpenAnalysis)->ArgName("rectangles")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
