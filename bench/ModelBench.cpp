// What a pointer move and an undo ask of the model. Each should cost the same among 400 lines and among 40,000.
#include <benchmark/benchmark.h>

#include "standalone/part/Part.h"

namespace {

constexpr double kPitch = 30;
constexpr double kReach = 0.5;

// A square field of rectangles, for the length of one benchmark.
class Field {
 public:
  // Four lines make a rectangle: 400 lines give a side of 10 rectangles, 40,000 a side of 100. A
  // count that is not four times a square is rounded down.
  explicit Field(std::int64_t lines) : _side(static_cast<int>(std::sqrt(lines / 4))) {
    for (int i = 0; i < _side * _side; ++i) AddRectangle(CornerOf(i));
    // Takes the making of the field out of the journal, so that an undo in a benchmark reaches
    // back only to the full field.
    _creation = Journal::Get().Take(0);
    // The first pick builds the spatial index, which would otherwise be timed.
    sketch.Pick({}, kReach);
  }
  // The sketch belongs to the current part and outlives the field, so it must be emptied for the
  // next benchmark. The newest changes go back first, then the creation, which rests on the state
  // before them.
  ~Field() {
    Journal::Get().Exchange(Journal::Get().Take(0));
    Journal::Get().Exchange(_creation);
  }

  // Starts over after the last rectangle, so any number of passes will do.
  ZAXMathPoint2D NextCorner() { return CornerOf(_visits++ % (_side * _side)); }

  model::Sketch& sketch = model::Part::Current().GetSketch();

 private:
  // With a side of 10, rectangle 12 stands in column 2 of row 1, at {60, 30}.
  ZAXMathPoint2D CornerOf(int i) const { return {i % _side * kPitch, i / _side * kPitch}; }

  void AddRectangle(ZAXMathPoint2D corner) {
    std::vector<ZAXI2DPoint_var> points;
    for (const ZAXMathVector2D to : {ZAXMathVector2D{0, 0}, {20, 0}, {20, 10}, {0, 10}}) {
      points.push_back(sketch.CreatePoint(corner + to));
    }
    // Neighbouring sides share their corner point, and the remainder leads the fourth side back to
    // the first point.
    for (std::size_t i = 0; i < points.size(); ++i)
      sketch.CreateLineBetween(points[i], points[(i + 1) % points.size()]);
  }

  const int _side;
  int _visits = 0;
  Journal::Changes _creation;
};

void PickAmongLines(benchmark::State& state) {
  Field field(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(field.sketch.Pick(field.NextCorner(), kReach));
}

void PreviewAmongLines(benchmark::State& state) {
  Field field(state.range());
  for (auto _ : state) {
    const ZAXMathPoint2D pointer = field.NextCorner();
    const auto preview = field.sketch.CreateLine({-5, -5}, pointer);
    benchmark::DoNotOptimize(field.sketch.Pick(pointer, kReach));
    // Each pass removes its line again, so the sketch does not grow with the number of passes.
    ZAXSkmRestrictedServices::Delete(preview);
    Journal::Get().Compact(0);
  }
}

void UndoAmongLines(benchmark::State& state) {
  Field field(state.range());
  for (auto _ : state) {
    // The place is the corner opposite the rectangle's first, so the pick has something to delete.
    // The exchange puts it back, and a later visit finds it again.
    field.sketch.Pick(field.NextCorner() + ZAXMathVector2D{20, 10}, kReach).front()->Delete();
    Journal::Get().Exchange(Journal::Get().Take(0));
  }
}

BENCHMARK(PickAmongLines)->Arg(400)->Arg(40'000);
BENCHMARK(PreviewAmongLines)->Arg(400)->Arg(40'000);
BENCHMARK(UndoAmongLines)->Arg(400)->Arg(40'000);

}  // namespace
