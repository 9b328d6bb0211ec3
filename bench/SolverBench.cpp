// Solving costs what a change touches: ten times the sketch should take at most fifteen times as long.
#include "bench/Comparison.h"
#include "bench/Sketches.h"
#include "host/constraint.h"

namespace {

ZAXI2DConstraint_var Constrain(Cst type, const ZAXI2DLine_var& line) {
  return ZAXSketchFactoryToolbox::CreateConstraint(type, line);
}

// Drawn askew and off its size, so that every solve has something to move.
void AddRectangle(model::Sketch& sketch, ZAXMathPoint2D corner) {
  const auto sides = AddPolygon(sketch, corner, {{0, 0}, {19, 1}, {21, 11}, {-1, 9}});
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
  std::optional<Sketcher> sketcher;
  for (auto _ : state) {
    Prepare(state, [&] { sketcher.emplace(); });
    for (int i = 0; i < state.range(); ++i) AddRectangle(sketcher->sketch, {i % 100 * 30.0, i / 100 * 30.0});
  }
  Check(state, sketcher->sketch.Solver().GetFreedoms() == 2 * state.range(), "not solved");
}

// A strip of triangles with a length on every bar.
class Strip : public Sketcher {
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
  for (auto _ : state) Check(state, strip.ChangeLength(), "not solved");
}

void DiagnoseStrip(benchmark::State& state) {
  Strip strip(state.range());
  for (auto _ : state) {
    state.PauseTiming();
    strip.ChangeLength();
    state.ResumeTiming();
    Check(state, strip.sketch.Solver().GetFreedoms() == 3, "not rigid");
  }
}

// Offsets of offsets of a fixed hyperbola. The last one's end is fixed too, so a new value for the first cannot be met.
class NestedOffsets : public Sketcher {
 public:
  explicit NestedOffsets(std::int64_t depth) {
    ZAXI2DCurve_var curve = sketch.CreateHyperbola({{-30, -30}, {1, 0.3}, 4, 3}, {-20, -36}, {-24, -20});
    Fix(curve);
    for (int i = 0; i < depth; ++i) {
      const ZAXI2DOffsetCurve_var offset = sketch.CreateOffsetCurve(curve, 1);
      if (i == 0) _first = offset;
      curve = offset;
    }
    Fix(curve->GetEndPoint());
    sketch.Solve();
  }

  // Refused, as it should be.
  bool ChangeOffset() {
    _first->SetOffsetValue(_first->GetOffsetValue() > 2.5 ? 2 : 3);
    return !sketch.Solve();
  }

 private:
  static void Fix(const ZAXBaseUnknown_var& element) { ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, element); }

  ZAXI2DOffsetCurve_var _first;
};

void EditNestedOffsets(benchmark::State& state) {
  NestedOffsets offsets(state.range());
  for (auto _ : state) Check(state, offsets.ChangeOffset(), "solved");
}

COMPARE(ConstrainRectangles, InProportion("rectangles", 1'000));
COMPARE(SolveStrip, InProportion("triangles", 100));
COMPARE(DiagnoseStrip, InProportion("triangles", 100));
// Each level is rebuilt for every variable of those below it, a cost that grows with the depth's cube at the most.
COMPARE(EditNestedOffsets, (Scale{"offsets", 2, 6, 40}));

}  // namespace
