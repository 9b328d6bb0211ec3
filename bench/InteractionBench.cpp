// What the user waits for, through the real commands.
#include <sstream>

#include "bench/Comparison.h"
#include "bench/Playing.h"
#include "bench/Sketches.h"
#include "host/sketch/Outputs.h"
#include "standalone/dialog/OpenDialogs.h"

namespace {

constexpr ZAXMathVector2D kOnLowerSide{7, 0.2};
constexpr ZAXMathVector2D kInside{4, 4};
constexpr ZAXMathVector2D kAlongArrow{3, 0.2};

void MoveWithSnapping(benchmark::State& state) {
  Rectangles field(state.range());
  field.application.StartHeader("2DLine");
  field.application.Click({3, 3});
  for (auto _ : state) field.application.Move(field.NextCorner() + kOnLowerSide);
}

// The rectangle's preview is real geometry.
void PreviewStep(benchmark::State& state) {
  Rectangles field(state.range());
  field.StartRubberRectangle();
  for (auto _ : state) field.application.Move(field.NextCorner() + kInside);
}

void UndoAndRedo(benchmark::State& state) {
  Rectangles field(state.range());
  field.StartRubberRectangle();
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
    Check(state, field.application.Undo(), "nothing trimmed");
  }
}

void Corner(benchmark::State& state) {
  Rectangles field(state.range());
  for (auto _ : state) {
    const ZAXMathPoint2D corner = field.NextCorner();
    field.application.StartHeader("2DCorner");
    field.application.Click(corner);
    field.application.Click(corner + ZAXMathVector2D{1, 1});
    Check(state, field.application.Undo(), "no corner");
  }
}

void AddToProfile(benchmark::State& state) {
  Rectangles field(state.range());
  field.application.StartHeader("2DContour");
  field.application.Click({3, 4});
  for (auto _ : state) {
    field.application.Click(field.NextCorner() + kOnLowerSide);
    field.application.Undo();
  }
}

void OpenAnalysis(benchmark::State& state) {
  Rectangles field(4 * state.range());
  // The first opening diagnoses the whole sketch, which the small case, timed over several openings, would find ready
  // in all but its first, and the large case, timed over one, never.
  field.application.StartHeader("2DAnalyse");
  field.application.Escape();
  for (auto _ : state) {
    Prepare(state, [&] { field.application.Escape(); });
    Check(state, field.application.StartHeader("2DAnalyse"), "not started");
  }
}

// The analysis shows an arrow at the start of every contour, and the pointer passes over one after another.
void MoveOverAnalysis(benchmark::State& state) {
  Rectangles field(state.range());
  Check(state, field.application.StartHeader("2DAnalyse"), "not started");
  for (auto _ : state) field.application.Move(field.NextCorner() + kAlongArrow);
  // Off the arrow, the pointer would show the side below it as the one to pick.
  Check(state, field.application.GetEditor().GetPSO().IsEmpty(), "no arrow under the pointer");
}

// The contour that the user left selected is selected again when the analysis opens, whose view of the orientations
// then draws every curve of the sketch.
void OpenAnalysisOnASelection(benchmark::State& state) {
  Sketcher field;
  const auto conics = static_cast<int>(state.range());
  const int columns = static_cast<int>(std::sqrt(conics));
  ZAXPathList selected;
  for (int i = 0; i < conics; ++i) {
    const ZAXMathPoint2D corner{30.0 * (i % columns), 30.0 * (i / columns)};
    const auto point = [&](ZAXMathVector2D to) { return field.sketch.CreatePoint(corner + to); };
    const auto conic = field.sketch.CreateConicCurve(
        {.start = point({0, 0}), .end = point({20, 0}), .tangentIntersection = point({5, 15}), .parameter = 0.7});
    if (selected.empty()) selected.push_back(ZAXSktEditorToolbox::BuildPath(conic));
  }
  field.sketch.Solve();
  Engine::Get().ClearHistory();
  field.application.StartHeader("2DAnalyse");
  for (auto _ : state) {
    Prepare(state, [&] {
      field.application.Escape();
      field.application.Select(selected);
    });
    Check(state, field.application.StartHeader("2DAnalyse"), "not started");
  }
  const auto isView = [](const ZAXDlgDialog_var& dialog) { return dialog->GetName() == "ZAXPanel3DViewer"; };
  Check(state, std::ranges::any_of(GetOpenDialogs(), isView), "no orientations shown");
}

// Copies of a rectangle piled up, each moved a little along its diagonal from the one before, and farther than the
// resolution, so that their boxes all meet. Each is a contour of its own, which the analysis checks for crossings among
// its sides alone.
void OpenAnalysisOnPiledCopies(benchmark::State& state) {
  Sketcher field;
  const auto copies = static_cast<int>(state.range());
  for (int i = 0; i < copies; ++i)
    AddPolygon(field.sketch, {0.002 * i, 0.001 * i}, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  field.sketch.Solve();
  Engine::Get().ClearHistory();
  field.application.StartHeader("2DAnalyse");
  for (auto _ : state) {
    Prepare(state, [&] { field.application.Escape(); });
    Check(state, field.application.StartHeader("2DAnalyse"), "not started");
  }
}

// Copies of a rectangle piled along its lower side, each a little beside the one before, so that a click finds all
// their lower sides. The profile tangency asks its filter about each in turn, and none is a profile alone.
void ProfileTangencyOnPiledCopies(benchmark::State& state) {
  Sketcher field;
  const auto copies = static_cast<int>(state.range());
  for (int i = 0; i < copies; ++i) AddPolygon(field.sketch, {0.002 * i, 0}, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  field.sketch.Solve();
  field.application.Move({10, 0});  // The first pick builds the spatial index.
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    Prepare(state, [&] {
      field.application.Escape();
      Check(state, field.application.StartHeader("2DProfileTangency"), "not started");
    });
    field.application.Click({10, 0});
  }
}

// Lines that all end at one place, each at a point of its own, as careless copies leave them. The search finds the
// domain of the picked line and marks the place, where every other line leads on.
void SearchAtBranch(benchmark::State& state) {
  Sketcher star;
  const auto lines = static_cast<int>(state.range());
  for (int i = 0; i < lines; ++i) {
    const double angle = 2 * ZAXPI * i / lines;
    star.sketch.CreateLineBetween(star.sketch.CreatePoint({0, 0}),
                                  star.sketch.CreatePoint({100 * std::cos(angle), 100 * std::sin(angle)}));
  }
  star.sketch.Solve();
  star.application.Move({0, 0});
  for (auto _ : state) {
    Prepare(state, [&] {
      star.application.Escape();
      Check(state, star.application.StartHeader("2DAutoSearch"), "not started");
    });
    star.application.Click({90, 0});
  }
}

// Lines in a row are made construction while a propagated profile ends where many construction lines end, as careless
// copies leave them. Each line is asked whether a profile publishes it, after the lines before it have changed.
void SwitchTypeOfSelection(benchmark::State& state) {
  Sketcher field;
  const auto lines = static_cast<int>(state.range());
  const ZAXI2DLine_var chain = field.sketch.CreateLine({0, 0}, {10, 0});
  ZAXPathList selected;
  for (int i = 0; i < lines; ++i) {
    const double angle = ZAXPI * i / lines;
    field.sketch.CreateLine({10, 0}, {10 + 10 * std::cos(angle), 10 * std::sin(angle)})
        ->SetEltType(EltType::Construction);
    selected.push_back(ZAXSktEditorToolbox::BuildPath(field.sketch.CreateLine({30.0 * i, 100}, {30.0 * i + 20, 100})));
  }
  ZAXSkmOutputs::CreateOutputProfile(&field.sketch, {chain})->SetMode(ZAXProfileMode::Propagated);
  field.sketch.Solve();
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    Prepare(state, [&] { field.application.Select(selected); });
    Check(state, field.application.StartHeader("SwitchEltType"), "not started");
    Prepare(state, [&] { Check(state, field.application.Undo(), "nothing done"); });
  }
}

// The horizontal command over free points, which it puts on a new line one by one with a solve after each, while the
// sketch publishes many profiles elsewhere. Each solve moves every point put on the line before, and a profile follows
// its chain again only if the chain met what moved: the profiles that hear of a point are only those whose chains
// touch it. Each profile is asked for its chain before each run, as the display asks for it.
void AlignPointsAmongProfiles(benchmark::State& state) {
  constexpr int kPoints = 300;
  Sketcher field;
  std::vector<ZAXI2DProfileDefinition_var> profiles;
  for (int i = 0; i < state.range(); ++i) {
    const ZAXI2DLine_var line = field.sketch.CreateLine({30.0 * i, -100}, {30.0 * i + 20, -100});
    profiles.push_back(ZAXSkmOutputs::CreateOutputProfile(&field.sketch, {line}));
  }
  std::vector<ZAXI2DPoint_var> points;
  ZAXPathList selected;
  for (int i = 0; i < kPoints; ++i) {
    points.push_back(field.sketch.CreatePoint({i * 1.0, i % 7 * 0.5}));
    selected.push_back(ZAXSktEditorToolbox::BuildPath(points.back()));
  }
  field.sketch.Solve();
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    Prepare(state, [&] {
      for (const auto& profile : profiles) profile->GetOutputGeometry();
      field.application.Select(selected);
    });
    Check(state, field.application.StartHeader("2DHorizontal"), "not started");
    Check(state, std::abs(points.back()->GetPosition().y - points.front()->GetPosition().y) < 1e-9, "not aligned");
    Prepare(state, [&] { Check(state, field.application.Undo(), "nothing done"); });
  }
}

// From the press of the button to the undo of the result, the curve selected anew each time.
void TimeBoolean(benchmark::State& state, Sketcher& sketcher, const ZAXI2DCurve_var& selected, const char* header) {
  sketcher.sketch.Solve();
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    sketcher.application.Select({ZAXSktEditorToolbox::BuildPath(selected)});
    Check(state, sketcher.application.StartHeader(header), "not started");
    Check(state, sketcher.application.Undo(), "nothing done");
  }
}

// Circles stacked in a few places round the selected one, as careless copies leave them: each crosses every other but
// those it lies on. A piece lies inside an even number of copies of a stack, and the one circle alone gives the
// selected one a piece inside.
void AddStackedCircles(benchmark::State& state) {
  constexpr int kPlaces = 10;
  Sketcher stack;
  const auto circles = static_cast<int>(state.range());
  for (int i = 0; i < circles; ++i) {
    stack.sketch.CreateCircle(ZAXMathO2D + Polar(20, 2 * ZAXPI * (i % kPlaces) / kPlaces), 30);
  }
  stack.sketch.CreateCircle({25, 25}, 10);
  TimeBoolean(state, stack, stack.sketch.CreateCircle({0, 0}, 31), "2DBooleanAdd");
}

// Closed wavy splines round one centre, each crossing the selected one at every wave, and the next one beside it as
// well: the cuts meet every pair of them, and each of their pieces is located against the selected one.
void IntersectLongSplines(benchmark::State& state) {
  constexpr int kOthers = 4;
  Sketcher waves;
  const auto points = static_cast<int>(state.range());
  const auto wave = [&](double phase) {
    ZAXList<ZAXI2DCstPoint_var> controls;
    for (int i = 0; i < points; ++i) {
      const double angle = ZAX2PI * i / points;
      controls.push_back(
          waves.sketch.CreateControlPoint(ZAXMathO2D + Polar(100 + 5 * std::sin(points / 4 * angle + phase), angle)));
    }
    const auto spline = waves.sketch.CreateSpline(controls);
    spline->SetPeriodic(true);
    return spline;
  };
  const auto selected = wave(0);
  for (int i = 1; i <= kOthers; ++i) wave(ZAXPI * i / kOthers);
  TimeBoolean(state, waves, selected, "2DBooleanIntersect");
}

// Cancelling the curvature analysis puts back the curves it began with, many, and closes its dialog, which then has no
// smallest radius to show, however dense the comb that it had set for the one curve picked instead.
void CancelCurvatureAnalysis(benchmark::State& state) {
  constexpr int kEllipses = 20;
  std::ostringstream out;
  script::Script script(out);
  std::string selection = "select";
  for (int i = 0; i < kEllipses; ++i) {
    const std::string name = "E" + std::to_string(i);
    Play(state, script, {name + " = ellipse " + std::to_string(30 * i) + " 0 12 5 0"});
    selection += " " + name;
  }
  Play(state, script, {selection, "start 2DCurvatureAnalysis", "set CurvatureAnalysis/Density 1", "press OK"});
  const std::string density = "set CurvatureAnalysis/Density " + std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] { Play(state, script, {"start 2DCurvatureAnalysis", "click 12 0", density}); });
    Play(state, script, {"press Cancel"});
    Prepare(state, [&] { Play(state, script, {"expect idle"}); });
  }
}

// The teeth stand at equal lengths along hyperbolas, whose length grows the fastest away from their parameter: each
// tooth is to cost the same however close they stand.
void DenserCombOnHyperbolas(benchmark::State& state) {
  constexpr int kHyperbolas = 40;
  constexpr double kPitch = 60;
  constexpr ZAXMathVector2D kToEnd{40.27, 30.05};  // the places of the parameters -3 and 3, six spans apart
  std::ostringstream out;
  script::Script script(out);
  auto& sketch = *script.App().GetSketch().As<model::Sketch>();
  std::string selection = "select";
  for (int i = 0; i < kHyperbolas; ++i) {
    const ZAXMathPoint2D center{kPitch * i, 0};
    const auto hyperbola =
        sketch.CreateHyperbola({center, {1, 0}, 4, 3}, center + ZAXMathVector2D{kToEnd.x, -kToEnd.y}, center + kToEnd);
    selection += " " + ZAXSkmRestrictedServices::GetName(hyperbola);
  }
  sketch.Solve();
  Engine::Get().ClearHistory();
  Play(state, script, {selection, "start 2DCurvatureAnalysis"});
  const std::string density = "set CurvatureAnalysis/Density " + std::to_string(state.range());
  for (auto _ : state) {
    Prepare(state, [&] { Play(state, script, {"set CurvatureAnalysis/Density 1"}); });
    Play(state, script, {density});
  }
}

COMPARE(MoveWithSnapping, kAmongLines);
COMPARE(PreviewStep, kAmongLines);
COMPARE(UndoAndRedo, kAmongLines);
COMPARE(QuickTrim, kAmongLines);
COMPARE(Corner, kAmongLines);
COMPARE(AddToProfile, kAmongLines);
COMPARE(MoveOverAnalysis, kAmongLines);
COMPARE(OpenAnalysis, InProportion("rectangles", 1'000));
COMPARE(OpenAnalysisOnASelection, InProportion("conics", 1'000));
// As in the opening above, the large case's tables no longer fit the caches.
COMPARE(OpenAnalysisOnPiledCopies, (Scale{"rectangles", 1'000, 10'000, 30}));
COMPARE(ProfileTangencyOnPiledCopies, InProportion("rectangles", 100));
// The large case looks up its points in tables that no longer fit the caches.
COMPARE(SearchAtBranch, (Scale{"lines", 1'000, 10'000, 30}));
// Each trim asks which curves pass through the ends of its piece, among all the circles whose boxes hold them.
COMPARE(AddStackedCircles, (Scale{"circles", 100, 1'000, 40}));
COMPARE(IntersectLongSplines, WithoutLimit(InProportion("points", 16)));
// Its cost for each line still grows a little with the selection: 0.7 us at 300 lines, 1.5 us at 10 000.
COMPARE(SwitchTypeOfSelection, (Scale{"lines", 1'000, 10'000, 30}));
COMPARE(CancelCurvatureAnalysis, (Scale{"teeth for each span", 20, 200, 3}));
COMPARE(AlignPointsAmongProfiles, (Scale{"profiles", 10, 1'000, 3}));
COMPARE(DenserCombOnHyperbolas, (Scale{"teeth for each span", 4, 40, 10}));

}  // namespace
