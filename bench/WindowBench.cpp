// From an input to the finished picture, with every line in view.
#include <QApplication>
#include <QMouseEvent>

#include "bench/Comparison.h"
#include "bench/Sketches.h"
#include "standalone/desktop/MainWindow.h"

namespace {

// Times how long the main window takes to handle a change and repaint, on Qt's offscreen platform.
// Each benchmark builds a Shown, which starts Qt and opens the window, then changes something in
// the timed loop and lets CatchUp run the resulting events. The environment must be set before
// QApplication is constructed, and the arguments are static because it keeps referring to them.
void StartOffscreen() {
  static int count = 1;
  static char name[] = "bench";
  static char* arguments[] = {name};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false");  // They are about having no screen.
  if (!qApp) new QApplication(count, arguments);
}

// The window follows an input, and is painted after that.
void CatchUp() {
  QApplication::processEvents();
  // Takes the repaint that handling the first pass's events may have asked for.
  QApplication::processEvents();
}

class Shown : public Rectangles {
 public:
  explicit Shown(std::int64_t lines) : Rectangles(lines) {
    StartOffscreen();
    Open();
  }

  void Open() {
    // A window already there is destroyed first, so OpenWindow times closing as well.
    window.emplace(application).Open();
    CatchUp();
  }

  void MovePointer() {
    // x stays within 400 to 599 and y within 200 to 329; from (400, 200) the next is (407, 207),
    // so successive moves never share a pixel.
    const QPointF pixel(400 + _step % 200, 200 + _step % 130);
    _step += 7;
    QMouseEvent event(QEvent::MouseMove, pixel, pixel, Qt::NoButton, {}, {});
    QApplication::sendEvent(&window->GetView(), &event);
    CatchUp();
  }

  // Optional, so that it is built only once QApplication exists; it is destroyed before the base's
  // application.
  std::optional<MainWindow> window;

 private:
  int _step = 0;
};

void RepaintAfterMove(benchmark::State& state) {
  Shown field(state.range());
  field.StartRubberRectangle();
  field.MovePointer();
  for (auto _ : state) field.MovePointer();
}

// A click that selects.
void RepaintAfterClick(benchmark::State& state) {
  Shown field(state.range());
  for (auto _ : state) {
    field.application.Click(field.NextCorner());
    CatchUp();
  }
}

void RepaintAfterUndo(benchmark::State& state) {
  Shown field(state.range());
  field.StartRubberRectangle();
  field.application.Click({130, 170});
  CatchUp();
  for (auto _ : state) {
    // Redo runs only when Undo returns false, so the loop can go on once the history is used up.
    Check(state, field.application.Undo() || field.application.Redo(), "nothing undone");
    CatchUp();
  }
}

// The picture that follows a pause in zooming.
void RepaintAfterZoom(benchmark::State& state) {
  Shown field(state.range());
  SketchView& view = field.window->GetView();
  int margin = 0;
  for (auto _ : state) {
    // Alternates between half the width and 0: at 800 pixels, Fit gets 400, then 800, so each
    // round changes the zoom.
    margin = view.width() / 2 - margin;
    view.Fit(view.width() - margin);
    CatchUp();
  }
}

void OpenWindow(benchmark::State& state) {
  Shown field(state.range());
  for (auto _ : state) field.Open();
}

// And nothing again.
void SelectAll(benchmark::State& state) {
  Shown field(state.range());
  ZAXPathList all;
  for (const auto& feature : field.sketch.AllFeatures()) all.push_back(ZAXSktEditorToolbox::BuildPath(feature));
  for (auto _ : state) {
    field.application.Select(all);
    CatchUp();
    // Empties the selection so that the next round selects afresh; both repaints are timed.
    field.application.Select({});
    CatchUp();
  }
}

COMPARE(RepaintAfterMove, kAmongLines);
COMPARE(RepaintAfterClick, WithoutLimit(kAmongLines));
COMPARE(RepaintAfterUndo, WithoutLimit(kAmongLines));
COMPARE(RepaintAfterZoom, WithoutLimit(kAmongLines));
COMPARE(OpenWindow, WithoutLimit(kAmongLines));
COMPARE(SelectAll, WithoutLimit(kAmongLines));

}  // namespace
