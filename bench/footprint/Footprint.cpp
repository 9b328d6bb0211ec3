// Prints what the model holds for each element of a kind, in bytes of the heap, as a Markdown table: the sketch makes
// N of them, each as an undo step of its own, and the steps, the cached shapes, the spatial index and the diagnosis
// are told apart. A figure below zero is what a stage gave back, such as a list of what waited for it.
//
//     build/bin/sketcher-footprint [N...] [WORD]
//
// N is 10000 and 100000 unless given; WORD keeps the rows whose name starts with it.
#include <malloc.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bench/Sketches.h"
#include "host/constraint.h"
#include "standalone/script/Script.h"

namespace {

// What the program has taken from the allocator and not given back.
double BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

double ResidentBytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

ZAXMathPoint2D Spot(int i) { return {i % 300 * 30.0, i / 300 * 30.0}; }

// The lines of a scene, one at each spot.
using Lines = std::vector<ZAXI2DLine_var>;

// Makes one unit of the case at the i-th spot, as an undo step of its own, on a scene of lines if it wants one.
struct Case {
  const char* name;
  bool onLines;
  std::function<void(model::Sketch&, const Lines&, int)> make;
};

ZAXI2DLine_var AddLine(model::Sketch& sketch, int i) {
  return sketch.CreateLine(Spot(i), Spot(i) + ZAXMathVector2D{20, 5});
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"point", false, [](model::Sketch& sketch, const Lines&, int i) { sketch.CreatePoint(Spot(i)); }},
      {"line with its ends", false, [](model::Sketch& sketch, const Lines&, int i) { AddLine(sketch, i); }},
      {"circle", false, [](model::Sketch& sketch, const Lines&, int i) { sketch.CreateCircle(Spot(i), 10); }},
      {"spline of four control points", false,
       [](model::Sketch& sketch, const Lines&, int i) {
         ZAXList<ZAXI2DCstPoint_var> points;
         for (const ZAXMathVector2D to : {ZAXMathVector2D{0, 0}, {5, 8}, {12, 2}, {20, 9}}) {
           points.push_back(sketch.CreateControlPoint(Spot(i) + to));
         }
         sketch.CreateSpline(points);
       }},
      {"horizontality, solved", true,
       [](model::Sketch& sketch, const Lines& lines, int i) {
         ZAXSketchFactoryToolbox::CreateConstraint(Cst::Horizontal, lines[static_cast<std::size_t>(i)]);
         sketch.Solve();
       }},
      {"length, solved", true,
       [](model::Sketch& sketch, const Lines& lines, int i) {
         ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, lines[static_cast<std::size_t>(i)])->SetValue(20);
         sketch.Solve();
       }},
  };
  return cases;
}

class Row {
 public:
  explicit Row(int count) : _count(count), _heap(BytesInUse()), _resident(ResidentBytes()) {}

  // What the stage added for each unit since the last.
  void Stage() {
    const double heap = BytesInUse();
    _stages.push_back((heap - _heap) / _count);
    _heap = heap;
  }
  // The stages are the making with its undo steps, the clearing of the history, the shapes, the index and the
  // diagnosis.
  void Print(const char* name, std::size_t features) {
    const double held = _stages[0] + _stages[1] + _stages[2] + _stages[3] + _stages[4];
    std::printf("| %s | %d | %zu | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n", name, _count, features,
                _stages[0], -_stages[1], _stages[2], _stages[3], _stages[4], held,
                (ResidentBytes() - _resident) / _count);
    std::fflush(stdout);
  }

 private:
  int _count;
  double _heap;
  double _resident;
  std::vector<double> _stages;
};

std::size_t FeatureCount(const model::Sketch& sketch) {
  return static_cast<std::size_t>(std::ranges::count_if(
      sketch.AllFeatures(), [](const Handle<model::Feature>& feature) { return feature != nullptr; }));
}

// The stages after the making, of the steps, the shapes and the index.
void Settle(Sketcher& sketcher, Row& row) {
  Engine::Get().ClearHistory();
  row.Stage();
  for (const auto& feature : sketcher.sketch.AllFeatures()) {
    if (model::Element* const element = feature ? feature->AsElement() : nullptr) element->Box();
  }
  row.Stage();
  sketcher.application.Move({-1000, -1000});  // The first pick builds the spatial index.
  row.Stage();
  sketcher.sketch.GetStatus();
  row.Stage();
}

void Measure(const Case& measured, int count) {
  std::optional<Sketcher> sketcher;
  sketcher.emplace();
  model::Sketch& sketch = sketcher->sketch;
  Lines lines;
  if (measured.onLines) {
    for (int i = 0; i < count; ++i) Engine::Get().Dispatch([&] { lines.push_back(AddLine(sketch, i)); });
    sketcher->application.Move({-1000, -1000});
    sketch.GetStatus();
    Engine::Get().ClearHistory();
  }
  const std::size_t prepared = FeatureCount(sketch);
  Row row(count);
  for (int i = 0; i < count; ++i) Engine::Get().Dispatch([&] { measured.make(sketch, lines, i); });
  row.Stage();
  Settle(*sketcher, row);
  row.Print(measured.name, (FeatureCount(sketch) - prepared) / static_cast<std::size_t>(count));
}

constexpr const char* kCopies = "copy of a line with its ends";

// Lines in a row, framed and translated into one copy each, as a user copies them.
void MeasureCopies(int count) {
  std::ostringstream out;
  script::Script script(out);
  model::Sketch& sketch = *script.App().GetSketch().As<model::Sketch>();
  for (int i = 0; i < count; ++i) {
    script.ChangeModel([&] { AddLine(sketch, i); });
  }
  script.PlayLine("move -1000 -1000");
  sketch.GetStatus();
  Engine::Get().ClearHistory();
  const std::size_t prepared = FeatureCount(sketch);
  const std::string far = std::to_string(30 * (300 + count / 300));
  std::vector<std::string> lines{"drag -10 -10 " + far + " " + far, "start 2DTranslate",
                                 "set TransfoPanel/DuplicatePanel/DupCheck on",
                                 "set TransfoPanel/DuplicatePanel/NumDup 1", "click 0 -20"};
  for (const auto& line : lines) script.PlayLine(line);
  Row row(count);
  script.PlayLine("click 0 -40");
  script.PlayLine("escape");
  row.Stage();
  Engine::Get().ClearHistory();
  row.Stage();
  row.Stage();  // The shapes and the index were made for the preview.
  script.PlayLine("move -1000 -1000");
  row.Stage();
  sketch.GetStatus();
  row.Stage();
  row.Print(kCopies, (FeatureCount(sketch) - prepared) / static_cast<std::size_t>(count));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  std::string word;
  for (int i = 1; i < argc; ++i) {
    if (std::isdigit(*argv[i])) {
      counts.push_back(std::stoi(argv[i]));
    } else {
      word = argv[i];
    }
  }
  if (counts.empty()) counts = {10'000, 100'000};
  std::printf("| Each | N | Features | Made | Its undo | Shape | Index | Diagnosis | Held | Resident |\n");
  std::printf("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Case& measured : Cases()) {
    if (!std::string_view(measured.name).starts_with(word)) continue;
    for (const int count : counts) Measure(measured, count);
  }
  if (!std::string_view(kCopies).starts_with(word)) return 0;
  for (const int count : counts) MeasureCopies(count);
}
