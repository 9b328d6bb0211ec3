// Solving costs what a change touches: ten times the sketch should take at most fifteen times as long.
#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "bench/Comparison.h"
#include "bench/Sketches.h"
#include "host/constraint.h"
#include "host/constraint/AutoConstraint.h"
#include "host/knowledge.h"
#include "standalone/constraint/Solving.h"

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

// Every relation and dimension found at once among the elements that `draw` makes, once for each count.
void AutoConstrain(benchmark::State& state, const std::function<void(model::Sketch&, int)>& draw) {
  std::optional<Sketcher> sketcher;
  for (auto _ : state) {
    Prepare(state, [&] {
      sketcher.emplace();
      for (int i = 0; i < state.range(); ++i) draw(sketcher->sketch, i);
    });
    model::Sketch& sketch = sketcher->sketch;
    ZAXISketch_var(&sketch).As<ZAXISketchAutoConstraint>()->CreateConstraints(
        {}, {}, sketch.GetChildren<ZAXI2DWFGeometry>(), ZAXAutoConstraintMode::Chained);
  }
  Check(state, sketcher->sketch.GetStatus() == ZAXSolvingStatus::WellDefined, "not defined");
}

// A field of rectangles drawn askew, chained from one to the next.
void AutoConstrainRectangles(benchmark::State& state) {
  AutoConstrain(state, [](model::Sketch& sketch, int i) {
    AddPolygon(sketch, {i * 30.0, 0}, {{0, 0}, {20, 0.1}, {20, 10}, {0.1, 10}});
  });
}

// Copies of a circle and of an arc piled on one place, as careless copying leaves them: each meets every other all
// along.
void AutoConstrainPiledCopies(benchmark::State& state) {
  AutoConstrain(state, [](model::Sketch& sketch, int) {
    sketch.CreateCircle({10, 10}, 5);
    sketch.CreateArc({40, 10}, 8, 0, ZAXPIBY2);
  });
}

// Points on a horizontal line, and one more put on it, as the horizontal command puts each point of its selection
// with a solve after each: the component that is solved holds all the points put on it before.
void PutPointOnCrowdedLine(benchmark::State& state) {
  Sketcher sketcher;
  model::Sketch& sketch = sketcher.sketch;
  const ZAXI2DLine_var line = sketch.CreateUnlimitedLine({0, 0}, {1, 0});
  Constrain(Cst::Horizontal, line);
  for (int i = 0; i < state.range(); ++i) {
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, sketch.CreatePoint({i * 1.0, 0}), line);
  }
  sketch.Solve();
  const ZAXI2DPoint_var point = sketch.CreatePoint({-1, 3});
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    bool isPut = false;
    Engine::Get().Dispatch([&] {
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, point, line);
      isPut = sketch.Solve() && std::abs(point->GetPosition().y - line->GetLineData().origin.y) < 1e-9;
    });
    Check(state, isPut, "not on the line");
    Prepare(state, [&] { sketcher.application.Undo(); });
  }
}

// A sketch in which one length of 10 or 11 changes to the other.
class LengthDriven : public Sketcher {
 public:
  bool ChangeLength() {
    _length->SetValue(_length->GetValue() > 10.5 ? 10 : 11);
    return sketch.Solve();
  }

 protected:
  ZAXI2DConstraint_var _length;
};

// A strip of triangles with a length on every bar. The one that changes is in the middle, and bends the strip there or
// straightens it again.
class Strip : public LengthDriven {
 public:
  explicit Strip(std::int64_t triangles) {
    for (int i = 0; i < triangles + 2; ++i) {
      _points.push_back(sketch.CreatePoint({5.0 * i, i % 2 * std::sqrt(75)}));
      for (int from = std::max(i - 2, 0); from < i; ++from) {
        const auto length = Constrain(Cst::Length, sketch.CreateLineBetween(_points[from], _points[i]));
        if (from == triangles / 2) _length = length;
      }
    }
    sketch.Solve();
  }

 protected:
  std::vector<ZAXI2DPoint_var> _points;
};

// Builds the sketch of the size asked for, then times a change of the length that drives it, with its solve.
template <class Case>
void ChangeEachLength(benchmark::State& state) {
  Case built(state.range());
  for (auto _ : state) Check(state, built.ChangeLength(), "not solved");
}

void SolveStrip(benchmark::State& state) { ChangeEachLength<Strip>(state); }

// Changes the sketch untimed, then times how its freedoms are found.
void DiagnoseAfter(benchmark::State& state, Sketcher& sketcher, const std::function<bool()>& change, int freedoms) {
  for (auto _ : state) {
    state.PauseTiming();
    change();
    state.ResumeTiming();
    Check(state, sketcher.sketch.Solver().GetFreedoms() == freedoms, "not as free as it should be");
  }
}

void DiagnoseStrip(benchmark::State& state) {
  Strip strip(state.range());
  DiagnoseAfter(
      state, strip, [&] { return strip.ChangeLength(); }, 3);
}

// The same strip held at both ends, with lines hanging from its first points, once a bar has changed so that no
// solve can place it. A command that completes a shape asks for a dimension on each line and keeps those that are well
// defined, which none can be here.
class Stuck : public Strip {
 public:
  static constexpr int kHanging = 8;

  explicit Stuck(std::int64_t triangles) : Strip(triangles) {
    for (int i = 0; i < kHanging; ++i) {
      _hanging.push_back(sketch.CreateLineBetween(_points[i], sketch.CreatePoint({5.0 * i, -10})));
    }
    for (const auto* end : {&_points.front(), &_points.back()})
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, *end);
    _isStuck = !ChangeLength();
  }

  // Moves the free end of the last line that hangs from it, as a handle dragged by the pointer would, and answers
  // whether the step still fails.
  bool DragHangingEnd() {
    _drawn = (_drawn + 1) % 10;
    _hanging.back().As<ZAXI2DLine>()->GetEndPoint()->SetPosition({5.0 * (kHanging - 1) + _drawn, -10});
    return !sketch.Solve();
  }

  // Answers whether no dimension was kept.
  bool DimensionHanging() {
    const auto kept = std::ranges::count_if(_hanging, [](const ZAXI2DCurve_var& line) {
      return bool(QOV_CreateAutoDimCstOnElts(line, nullptr, Cst::Length));
    });
    return _isStuck && kept == 0 && sketch.GetStatus() == ZAXSolvingStatus::Inconsistent;
  }

 private:
  std::vector<ZAXI2DCurve_var> _hanging;
  bool _isStuck = false;
  int _drawn = 0;
};

void DimensionStuckStrip(benchmark::State& state) {
  Stuck strip(state.range());
  for (auto _ : state) Check(state, strip.DimensionHanging(), "a dimension kept, or the strip solved");
}

// Each step of the drag moves only geometry of a component that failed at the step before, as at the solve before the
// drag, with every constraint in the conflict.
void DragOnStuckStrip(benchmark::State& state) {
  Stuck strip(state.range());
  auto& solving = constraint::Solving::Of(strip.sketch);
  solving.Drag();
  for (auto _ : state) Check(state, strip.DragHangingEnd(), "the strip solved");
  solving.EndDrag();
}

// A length changed so that the strip solves again, and the change taken back, as a cancelled edition takes back what
// it did: the strip is as it was, and fails as it did without a solve.
void UndoOnStuckStrip(benchmark::State& state) {
  Stuck strip(state.range());
  Engine::Get().ClearHistory();
  for (auto _ : state) {
    bool isSolved = false;
    Prepare(state, [&] { Engine::Get().Dispatch([&] { isSolved = strip.ChangeLength(); }); });
    strip.application.Undo();
    const bool fails = !strip.sketch.Solve() && strip.sketch.GetStatus() == ZAXSolvingStatus::Inconsistent;
    Check(state, isSolved && fails, "the change not solved, or the strip solved once it was taken back");
  }
}

// Points round a movable circle at equal distances along it, as the equidistant points command makes them, before it
// ties the distances by one value: each is measured on its own, so that every distance that joins gives up a value of
// its own.
class Spacings : public Sketcher {
 public:
  explicit Spacings(std::int64_t points) {
    constexpr double kRadius = 100;
    const auto circle = sketch.CreateCircle({0, 0}, kRadius);
    ZAXI2DPoint_var previous;
    for (int i = 0; i < points; ++i) {
      const double angle = 6 * i / static_cast<double>(points);
      const auto point = sketch.CreatePoint({kRadius * std::cos(angle), kRadius * std::sin(angle)});
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, circle, point);
      if (previous) {
        const auto distance =
            ZAXSketchFactoryToolbox::CreateConstraint(Cst::CurvilinearDistance, previous, point, circle);
        _distances.push_back(distance.As<ZAXIDimCst>()->GetParameter());
      }
      previous = point;
    }
  }

  // Answers whether all the distances have the value of the first.
  bool Tie() {
    ZAXSkmRestrictedServices::ConstraintMultiEdition(&sketch, true);
    ZAXParmDictionary::CreateEquivalentDimensions({}, ZAXVqeType::Length)->AddParameters(_distances);
    ZAXSkmRestrictedServices::ConstraintMultiEdition(&sketch, false);
    const double common = _distances.front()->GetStoredValue();
    return std::ranges::all_of(_distances, [&](const auto& distance) { return distance->GetStoredValue() == common; });
  }

 protected:
  ZAXList<ZAXIVqeParm_var> _distances;
};

void JoinDistances(benchmark::State& state) {
  std::optional<Spacings> spacings;
  for (auto _ : state) {
    Prepare(state, [&] {
      spacings.emplace(state.range());
      Engine::Get().Dispatch([] {});  // The tie is to be a step of its own.
      Engine::Get().ClearHistory();
    });
    bool tied = false;
    Engine::Get().Dispatch([&] { tied = spacings->Tie(); });
    Check(state, tied, "not tied");
  }
}

// The same points tied: every equation has the circle in it, and one value drives all the distances.
class Equidistant : public Spacings {
 public:
  explicit Equidistant(std::int64_t points) : Spacings(points), _spacing(_distances.back()) {
    Tie();
    sketch.Solve();
    _wide = _spacing->GetStoredValue();
  }

  // Draws the points together, or spreads them again.
  bool ChangeSpacing() {
    _spacing->SetStoredValue(_spacing->GetStoredValue() < _wide ? _wide : 0.9 * _wide);
    return sketch.Solve();
  }

 private:
  ZAXIVqeParm_var _spacing;
  double _wide = 0;
};

void SolveEquidistant(benchmark::State& state) {
  Equidistant points(state.range());
  for (auto _ : state) Check(state, points.ChangeSpacing(), "not solved");
}

void DiagnoseEquidistant(benchmark::State& state) {
  Equidistant points(state.range());
  DiagnoseAfter(
      state, points, [&] { return points.ChangeSpacing(); }, 4);
}

// Offsets of offsets of a hyperbola, fixed unless asked otherwise, the first of which changes its value or the
// hyperbola its place.
class HyperbolaOffsets : public LengthDriven {
 protected:
  // Each offset goes to `place` once it is made.
  HyperbolaOffsets(std::int64_t depth, double distance, const std::function<void(const ZAXI2DOffsetCurve_var&)>& place,
                   bool isFixed = true)
      : _base(sketch.CreateHyperbola({{-30, -30}, {1, 0.3}, 4, 3}, {-20, -36}, {-24, -20})), _last(_base) {
    if (isFixed) Fix(_base);
    for (int i = 0; i < depth; ++i) {
      const ZAXI2DOffsetCurve_var offset = sketch.CreateOffsetCurve(_last, distance);
      if (i == 0) _first = offset;
      place(offset);
      _last = offset;
    }
  }

  // From one value to the other.
  bool Toggle(double low, double high) {
    _first->SetOffsetValue(_first->GetOffsetValue() > (low + high) / 2 ? low : high);
    return sketch.Solve();
  }

  static void Fix(const ZAXBaseUnknown_var& element) { ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, element); }

  ZAXI2DCurve_var _base;
  ZAXI2DCurve_var _last;

 private:
  ZAXI2DOffsetCurve_var _first;
};

// The last one's end is fixed too, so a new value for the first cannot be met.
class NestedOffsets : public HyperbolaOffsets {
 public:
  explicit NestedOffsets(std::int64_t depth) : HyperbolaOffsets(depth, 1, [](const ZAXI2DOffsetCurve_var&) {}) {
    Fix(_last->GetEndPoint());
    sketch.Solve();
  }

  // Refused, as it should be.
  bool ChangeOffset() { return !Toggle(2, 3); }
};

// Each of them is cut short at its end, so that it stands on the one below it and not on the hyperbola. The others
// follow the first.
class CutOffsets : public HyperbolaOffsets {
 public:
  explicit CutOffsets(std::int64_t depth)
      : HyperbolaOffsets(depth, 0.5, [](const ZAXI2DOffsetCurve_var& offset) {
          const geometry::Curve shape = *model::ShapeOf(offset);
          offset->GetEndPoint()->SetPosition(shape.PointAt(shape.Limits().At(0.97)));
        }) {
    sketch.Solve();
  }

  bool ChangeOffset() { return Toggle(0.5, 0.6); }
};

// Offsets cut short as above, on a hyperbola that is free and whose start follows a length, as a drag carries it. Each
// offset stands on the ends of all those below it, and every level is rebuilt for each variable of the hyperbola.
class FreeCutOffsets : public HyperbolaOffsets {
 public:
  explicit FreeCutOffsets(std::int64_t depth)
      : HyperbolaOffsets(
            depth, 0.5,
            [](const ZAXI2DOffsetCurve_var& offset) {
              const geometry::Curve shape = *model::ShapeOf(offset);
              offset->GetEndPoint()->SetPosition(shape.PointAt(shape.Limits().At(0.97)));
            },
            false) {
    const auto anchor = sketch.CreatePoint({-30, -36});
    Fix(anchor);
    _length = Constrain(Cst::Length, sketch.CreateLineBetween(anchor, _base->GetStartPoint()));
    sketch.Solve();
  }
};

// Offsets that `offset` makes on a spline whose first point follows a dimension.
class SplineOffsets : public LengthDriven {
 protected:
  explicit SplineOffsets(const std::function<void(ZAXI2DCurve_var)>& offset) {
    const auto start = sketch.CreateControlPoint({0, 0});
    ZAXList<ZAXI2DCstPoint_var> points{start};
    for (const ZAXMathPoint2D at : {ZAXMathPoint2D{20, 10}, ZAXMathPoint2D{40, -5}, ZAXMathPoint2D{60, 8}}) {
      points.push_back(sketch.CreateControlPoint(at));
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, points.back());
    }
    offset(sketch.CreateSpline(points));
    const auto anchor = sketch.CreatePoint({-10, 0});
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, anchor);
    _length = Constrain(Cst::Length, sketch.CreateLineBetween(anchor, start));
    sketch.Solve();
  }
};

// A run of offsets, each of the one before. Each of them is built straight from the spline, so it has the spline's
// variables alone, however deep it lies.
class OffsetRun : public SplineOffsets {
 public:
  explicit OffsetRun(std::int64_t depth)
      : SplineOffsets([&](ZAXI2DCurve_var curve) {
          for (int i = 0; i < depth; ++i) curve = sketch.CreateOffsetCurve(curve, 0.1);
        }) {}
};

// Offsets of the spline at one distance, as careless copies pile them. They share their support, so each costs little
// to rebuild, but each is a curve of its own among the variables of them all.
class OffsetPile : public SplineOffsets {
 public:
  explicit OffsetPile(std::int64_t offsets)
      : SplineOffsets([&](const ZAXI2DCurve_var& spline) {
          for (int i = 0; i < offsets; ++i) sketch.CreateOffsetCurve(spline, 0.1);
        }) {}
};

// Offsets of one arc, each at a distance of its own, as a duplicated offset leaves them, and the arc's start follows a
// length. Each is built on the arc cut between its ends, which moves them all.
class OffsetsOfAnArc : public LengthDriven {
 public:
  explicit OffsetsOfAnArc(std::int64_t offsets) {
    const ZAXI2DCircle_var arc = sketch.CreateArc({0, 0}, 50, 0, ZAXPI / 2);
    for (int i = 1; i <= offsets; ++i) sketch.CreateOffsetCurve(arc, 10.0 * i / static_cast<double>(offsets));
    const auto anchor = sketch.CreatePoint({60, 0});
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, anchor);
    _length = Constrain(Cst::Length, sketch.CreateLineBetween(anchor, arc->GetStartPoint()));
    sketch.Solve();
  }
};

// A wave of free control points with a point held on it a third of the way along, whose first point follows a length.
// Each solve takes the derivatives of that point's place by every coordinate of the spline.
class SplineWave : public LengthDriven {
 public:
  explicit SplineWave(std::int64_t count) {
    ZAXList<ZAXI2DCstPoint_var> points;
    for (int i = 0; i < count; ++i) points.push_back(sketch.CreateControlPoint({10.0 * i, 8 * std::sin(i)}));
    const ZAXI2DCurve_var curve = sketch.CreateSpline(points);
    const geometry::Curve shape = *model::ShapeOf(curve);
    const auto held = sketch.CreatePoint(shape.PointAt(shape.Limits().At(1.0 / 3)));
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, curve, held);
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, held);
    const auto anchor = sketch.CreatePoint({-10, 0});
    ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, anchor);
    _length = Constrain(Cst::Length, sketch.CreateLineBetween(anchor, points.front()));
    sketch.Solve();
  }
};

void MoveSplinePoint(benchmark::State& state) { ChangeEachLength<SplineWave>(state); }

void MoveOffsetRun(benchmark::State& state) { ChangeEachLength<OffsetRun>(state); }

void MoveOffsetPile(benchmark::State& state) { ChangeEachLength<OffsetPile>(state); }

void MoveOffsetsOfAnArc(benchmark::State& state) { ChangeEachLength<OffsetsOfAnArc>(state); }

// One circle cut into arcs, each made one with the arc before it, as a circle trimmed again and again leaves its
// pieces, and arcs that join the ends of arcs far apart along it, as the crossing curves that a boolean operation
// keeps do. Its radius changes a little.
class TrimmedRing : public Sketcher {
 public:
  explicit TrimmedRing(std::int64_t arcs) {
    std::vector<ZAXI2DCircle_var> pieces;
    const double step = ZAX2PI / static_cast<double>(arcs);
    for (int i = 0; i < arcs; ++i) {
      pieces.push_back(sketch.CreateArc({0, 0}, 10, i * step, (i + 0.5) * step));
      if (i > 0) ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, pieces[i - 1], pieces[i]);
    }
    std::vector<std::size_t> far(pieces.size());
    std::iota(far.begin(), far.end(), 0);
    std::shuffle(far.begin(), far.end(), std::minstd_rand());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const ZAXI2DPoint_var from = pieces[i]->GetEndPoint(), to = pieces[far[i]]->GetStartPoint();
      const ZAXMathPoint2D a = from->GetPosition(), b = to->GetPosition();
      const auto across = sketch.CreateArcThrough(a, a + (b - a) * 0.5 + Perpendicular(b - a) * 0.3, b);
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, across->GetStartPoint(), from);
      ZAXSketchFactoryToolbox::CreateConstraint(Cst::Coincident, across->GetEndPoint(), to);
    }
    _radius = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Radius, pieces.front());
    sketch.Solve();
  }

  bool ChangeRadius() {
    _radius->SetValue(_radius->GetValue() > 10.005 ? 10 : 10.01);
    return sketch.Solve();
  }

 private:
  ZAXI2DConstraint_var _radius;
};

void SolveTrimmedRing(benchmark::State& state) {
  TrimmedRing ring(state.range());
  for (auto _ : state) Check(state, ring.ChangeRadius(), "not solved");
}

void EditCutOffsets(benchmark::State& state) {
  CutOffsets offsets(state.range());
  for (auto _ : state) Check(state, offsets.ChangeOffset(), "not solved");
}

void MoveCutOffsets(benchmark::State& state) { ChangeEachLength<FreeCutOffsets>(state); }

void EditNestedOffsets(benchmark::State& state) {
  NestedOffsets offsets(state.range());
  for (auto _ : state) Check(state, offsets.ChangeOffset(), "solved");
}

COMPARE(ConstrainRectangles, InProportion("rectangles", 1'000));
COMPARE(AutoConstrainRectangles, InProportion("rectangles", 100));
COMPARE(AutoConstrainPiledCopies, (Scale{"copies", 100, 1'000, 60}));
COMPARE(PutPointOnCrowdedLine, InProportion("points", 100));
COMPARE(MoveOffsetPile, InProportion("offsets", 100));
// The large case takes three times the steps of the small one to follow the length.
COMPARE(MoveOffsetsOfAnArc, (Scale{"offsets", 100, 1'000, 60}));
COMPARE(SolveStrip, InProportion("triangles", 100));
COMPARE(DiagnoseStrip, InProportion("triangles", 100));
COMPARE(DimensionStuckStrip, InProportion("triangles", 100));
COMPARE(DragOnStuckStrip, InProportion("triangles", 100));
COMPARE(UndoOnStuckStrip, InProportion("triangles", 100));
COMPARE(SolveEquidistant, InProportion("points", 100));
COMPARE(DiagnoseEquidistant, InProportion("points", 100));
// Its large case has fourteen thousand variables and ratios near fifteen under load.
COMPARE(SolveTrimmedRing, (Scale{"arcs", 100, 1'000, 20}));
// Each distance that joins costs the same, as instruction counts show, but ten thousand of them no longer stay in the
// caches. Were the join to go through all the distances joined before, the ratio would pass 400.
COMPARE(JoinDistances, (Scale{"points", 1'000, 10'000, 40}));
// Each level is rebuilt for every variable of those below it, a cost that grows with the depth's cube at the most.
COMPARE(EditNestedOffsets, (Scale{"offsets", 2, 6, 40}));
COMPARE(MoveOffsetRun, InProportion("offsets", 4));
// The derivatives by each coordinate take one solve of the spline's equations, so a part of the cost still grows with
// the square of the points; rebuilding the spline for each coordinate made the ratio 74.
COMPARE(MoveSplinePoint, (Scale{"points", 20, 200, 40}));
COMPARE(EditCutOffsets, (Scale{"offsets", 4, 16, 40}));
// Each offset asks whether each variable below it leaves it as it is, and every level is rebuilt for each of the
// hyperbola's, so the cost grows with the square of the depth at the least.
COMPARE(MoveCutOffsets, (Scale{"offsets", 4, 32, 40}));

}  // namespace
