// Drawing must not slow down as the sketch fills: both sizes should take about the same time.
#include <benchmark/benchmark.h>

#include "host/sketch.h"
#include "standalone/frame/Application.h"

namespace {

// Crosses, side by side.
void Fill(Application& application, int count) {
  for (int i = 0; i < count / 2; ++i) {
    const ZAXMathPoint2D corner{10.0 + 10 * (i % 100), 10.0 + 10 * (i / 100)};
    application.GetSketch()->CreateLine(corner, corner + ZAXMathVector2D{8, 6});
    application.GetSketch()->CreateLine(corner + ZAXMathVector2D{1, 7}, corner + ZAXMathVector2D{5, 0});
  }
  application.GetSketch()->Solve();
}

void AddToProfile(benchmark::State& state) {
  Application application;
  Fill(application, state.range(0));
  application.StartHeader("2DContour");
  application.Click({3, 4});
  for (auto _ : state) {
    application.Click({10.1, 10.1});
    application.Undo();
  }
}
BENCHMARK(AddToProfile)->Arg(100)->Arg(10'000);

}  // namespace
