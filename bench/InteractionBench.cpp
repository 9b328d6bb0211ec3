// What the user waits for, through the real commands. Each should cost the same among 400 lines and among 40,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "bench/Rectangles.h"
#include "standalone/desktop/MainWindow.h"

namespace {

constexpr ZAXMathVector2D kOnLowerSide{7, 0.2};
constexpr ZAXMathVector2D kInside{4, 4};

void StartRubberRectangle(Rectangles& field) {
  field.application.StartHeader("2DRectangle");
  field.application.Click({3, 3});
}

void MoveWithSnapping(benchmark::State& state) {
  Rectangles field(state.range());
  field.application.StartHeader("2DLine");
  field.application.Click({3, 3});
  for (auto _ : state) field.application.Move(field.NextCorner() + kOnLowerSide);
}

// The rectangle's preview is real geometry.
void PreviewStep(benchmark::State& state) {
  Rectangles field(state.range());
  StartRubberRectangle(field);
  for (auto _ : state) field.application.Move(field.NextCorner() + kInside);
}

void UndoAndRedo(benchmark::State& state) {
  Rectangles field(state.range());
  StartRubberRectangle(field);
  field.application.Click({13, 17});
  for (auto _ : state) {
    field.application.Undo();
    field.application.Redo();
  }
}

// From the press of the button to the undo of the result.
void QuickTrim(benchmark::State& state) {
  Rectangles field(state.range());
  for (auto _ : state) {
    field.application.StartHeader("2DQuickTrim");
    field.application.Click(field.NextCorner() + kOnLowerSide);
    field.application.Undo();
  }
}

void Corner(benchmark::State& state) {
  Rectangles field(state.range());
  for (auto _ : state) {
    const ZAXMathPoint2D corner = field.NextCorner();
    field.application.StartHeader("2DCorner");
    field.application.Click(corner);
    field.application.Click(corner + ZAXMathVector2D{1, 1});
    field.application.Undo();
  }
}

// With every line in view.
void RepaintAfterMove(benchmark::State& state) {
  static int count = 1;
  static char name[] = "bench";
  static char* arguments[] = {name};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication desktop(count, arguments);
  Rectangles field(state.range());
  MainWindow window(field.application);
  window.Open();
  StartRubberRectangle(field);
  int step = 0;
  const auto move = [&] {
    const QPointF pixel(400 + step % 200, 200 + step % 130);
    step += 7;
    QMouseEvent event(QEvent::MouseMove, pixel, pixel, Qt::NoButton, {}, {});
    QApplication::sendEvent(&window.GetView(), &event);
    QApplication::processEvents();
  };
  move();
  for (auto _ : state) move();
}

void AmongLines(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(400)->Arg(40'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(MoveWithSnapping)->Apply(AmongLines);
BENCHMARK(PreviewStep)->Apply(AmongLines);
BENCHMARK(UndoAndRedo)->Apply(AmongLines);
BENCHMARK(QuickTrim)->Apply(AmongLines);
BENCHMARK(Corner)->Apply(AmongLines);
BENCHMARK(RepaintAfterMove)->Apply(AmongLines);

}  // namespace
