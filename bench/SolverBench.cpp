// Solving costs what a change touches: ten times the sketch should take at most fifteen times as long.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "host/constraint.h"
#include "standalone/part/Part.h"

namespace {

// The part's sketch, emptied again at the end.
struct Scratch {
  ~Scratch() { Journal::Get().Exchange(Journal::Get().Take(0)); }

  model::Sketch& sketch = model::Part::Current().GetSketch();
};

ZAXI2DConstraint_var Constrain(Cst type, const ZAXI2DLine_var& line) {
  return ZAXSketchFactoryToolbox::CreateConstraint(type, line);
}

// Drawn askew and off its size, so that every solve has something to move.
void AddRectangle(model::Sketch& sketch, ZAXMathPoint2D corner) {
  std::vector<ZAXI2DPoint_var> points;
  for (const ZAXMathVector2D to : {ZAXMathVector2D{0, 0}, {19, 1}, {21, 11}, {-1, 9}})
    points.push_back(sketch.CreatePoint(corner + to));
  std::vector<ZAXI2DLine_var> sides;
  for (int i = 0; i < 4; ++i) sides.push_back(sketch.CreateLineBetween(points[i], points[(i + 1) % 4]));
  for (int i = 0; i < 4; ++i) {
    Constrain(i % 2 ? Cst::Vertical : Cst::Horizontal, sides[i]);
    sketch.Solve();
  }
  for (int i = 0; i < 2; ++i) {
    Constrain(Cst::Length, sides[i])->SetValue(i ? 10 : 20);
    sketch.Solve();
  }
}

void ConstrainRectangles(benchmark::State& state) {
  Scratch scratch;
  for (auto _ : state) {
    for (int i = 0; i < state.range(); ++i) AddRectangle(scratch.sketch, {i % 100 * 30.0, i / 100 * 30.0});
  }
  if (scratch.sketch.Solver().GetFreedoms() != 2 * state.range()) state.SkipWithError("the rectangles are not solved");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakMB"] = usage.ru_maxrss / 1024.0;
}

// A strip of triangles with a length on every bar.
class Strip : public Scratch {
 public:
  explicit Strip(std::int64_t triangles) {
    std::vector<ZAXI2DPoint_var> points;
    for (int i = 0; i < triangles + 2; ++i) {
      points.push_back(sketch.CreatePoint({5.0 * i, i % 2 * std::sqrt(75)}));
      for (int from = std::max(i - 2, 0); from < i; ++from) {
        const auto length = Constrain(Cst::Length, sketch.CreateLineBetween(points[from], points[i]));
        if (from == triangles / 2) _middle = length;
      }
    }
    sketch.Solve();
  }

  // Bends the strip in its middle, or straightens it again.
  bool ChangeLength() {
    _middle->SetValue(_middle->GetValue() > 10.5 ? 10 : 11);
    return sketch.Solve();
  }

 private:
  ZAXI2DConstraint_var _middle;
};

void SolveStrip(benchmark::State& state) {
  Strip strip(state.range());
  for (auto _ : state) {
    if (!strip.ChangeLength()) state.SkipWithError("the strip is not solved");
  }
}

void DiagnoseStrip(benchmark::State& state) {
  Strip strip(state.range());
  for (auto _ : state) {
    state.PauseTiming();
    strip.ChangeLength();
    state.ResumeTiming();
    if (strip.sketch.Solver().GetFreedoms() != 3) state.SkipWithError("the strip is not rigid");
  }
}

}  // namespace

BENCHMARK(ConstrainRectangles)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveStrip)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DiagnoseStrip)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);
