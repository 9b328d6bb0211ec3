/*
 * Tries each constraint case alone on one scene of unrelated curves and checks it against geometry
 * measured separately from the solver's equations. A case pairs the scripted constraint with the
 * number of freedoms it should take and a function that returns how far the solved scene is from
 * obeying it. The test draws and solves the scene, counts freedoms, adds the constraint, then
 * checks error, count and derivatives, and last solves again to see that nothing moves. The scene
 * has to be solved before the first count, or the difference would mean nothing.
 */
#include <random>

#include "standalone/constraint/Component.h"
#include "tests/constraint/ConstraintFixture.h"

namespace {

using Fixture = ConstraintFixture;

// Every case starts from this scene, in which nothing is related to anything.
void SetScene(Fixture& f, const ZAXISketch_var& sketch) {
  f.Name(sketch->CreateUnlimitedLine({0, 61}, {1, 0.2}), "U");
  f.Name(sketch->CreateParabola({{-30, 5}, {0.1, 1}, 3}, {-40, 12}, {-20, 14}), "Y");
  f.Name(sketch->CreateHyperbola({{-30, -30}, {1, 0.3}, 4, 3}, {-20, -36}, {-24, -20}), "Z");
  f.Name(sketch->CreateConicCurve({.start = sketch->CreatePoint({0, -40}),
                                   .end = sketch->CreatePoint({30, -42}),
                                   .tangentIntersection = sketch->CreatePoint({12, -15}),
                                   .parameter = 0.4}),
         "K");
  f.Name(sketch->CreateOffsetCurve(f.Curve("S"), 2), "F");
  f.Name(sketch->CreateConnectCurve(
             {{{f.Curve("L"), f.Curve("L")->GetEndPoint()}, {f.Curve("M"), f.Curve("M")->GetEndPoint()}}}),
         "N");
  const auto control = f.Curve("S").As<ZAXI2DSplineCurve>()->GetControlPoints().front();
  // The tangent is set before it is fetched, so that the control point has one to be named T and
  // constrained like a line.
  control->SetTangent({1, 1.2});
  f.Name(control->GetTangent(), "T");
}

constexpr auto kScene = R"(
P = point 7 19
Q = point 23 4
L = line 2 3 31 11
M = line 5 24 27 43
X = line 40 -5 44 50
C = circle 14 33 6
D = circle 30 27 4
A = arc 55 10 9 20 140
E = ellipse 18 -9 11 5 25
G = ellipse 70 -12 7 4 100
S = spline 60 30 70 44 83 38 95 47
R = spline -5 70 -14 81 -25 77 -33 88
W = polyline 100 0 120 0 110 15 100 0
)";

// How far the curves are from touching, or from crossing squarely: the least, along `b`, of gap and misalignment.
double ContactError(Fixture& f, const std::string& a, const std::string& b, double angle = 0) {
  const geometry::Curve first = *model::ShapeOf(f.Curve(a));
  // The support is searched, since the constraint may put the contact beyond the drawn piece.
  const geometry::Curve second = model::ShapeOf(f.Curve(b))->Support();
  const auto error = [&](double t) {
    const auto foot = first.ProjectOnSupport(second.PointAt(t));
    return foot.distance + std::abs(Cross(Rotate(first.TangentAt(foot.parameter), angle), second.TangentAt(t)));
  };
  // An unbounded support has no limits to sample, so a stretch of its parameter from -20 to 20
  // stands in.
  geometry::Interval range = second.IsBounded() ? second.Limits() : geometry::Interval{-20, 20};
  // The first pass looks broadly enough to find the right valley; each later one searches one step
  // to either side of the best sample. That shrinks the range to a thousandth once and to a
  // fiftieth five times, about 3e-12 of its first width, well below the 1e-7 that the test allows.
  for (const int samples : {2000, 100, 100, 100, 100, 100}) {
    const int best =
        std::ranges::min(std::views::iota(0, samples + 1), {}, [&](double i) { return error(range.At(i / samples)); });
    range = {range.At((best - 1.0) / samples), range.At((best + 1.0) / samples)};
  }
  return error(range.Middle());
}

// The error is signed or absolute as suits the case, since it is compared with zero; the freedoms
// are the drop in the solver's count, which may be less than the number of equations.
struct Case {
  std::string constraint;
  int freedomsTaken;
  std::function<double(Fixture&)> error;
};

Case OnCurve(const std::string& curve) {
  // The name is captured by value, because the case is kept in a static table long after this
  // function has returned.
  return {"coincident P " + curve, 1, [=](Fixture& f) { return f.Gap(curve, f.At("P")); }};
}
Case Touching(const std::string& a, const std::string& b) {
  return {"tangent " + a + " " + b, 1, [=](Fixture& f) { return ContactError(f, a, b); }};
}
Case Normal(const std::string& curve) {
  // X, a line, is turned by a quarter before its direction is compared, so the error vanishes
  // where it meets the curve squarely.
  return {"perpendicular X " + curve, 1, [=](Fixture& f) { return ContactError(f, "X", curve, ZAXPIBY2); }};
}
double Sine(Fixture& f, const std::string& a, const std::string& b) {
  return std::abs(Cross(f.Line(a).direction, f.Line(b).direction));
}
ZAXMathPoint2D Mirrored(Fixture& f, ZAXMathPoint2D position) {
  return ZAXMathTransformation2D::Symmetry(f.Line("X")) * position;
}

// The counts show what a relation really takes. A distance of 40 between points takes one freedom,
// but 0 makes them coincide and takes two. A distance between lines takes two, as it makes them
// parallel as well. L already holds its own end, so that takes none. Symmetric ellipses lose five:
// centre, both radii and angle. Fixing L, C and U together leaves three of 4 + 3 + 2 freedoms, so
// six go. Distances to circles run from the edge: 5 from C of radius 6 is 11 from its centre.
const Case kCases[] = {
    {"distance P Q 40", 1, [](Fixture& f) { return Distance(f.At("P"), f.At("Q")) - 40; }},
    {"distance P Q 0", 2, [](Fixture& f) { return Distance(f.At("P"), f.At("Q")); }},
    {"distance P Q H 3", 1, [](Fixture& f) { return f.At("Q").x - f.At("P").x - 3; }},
    {"distance L P 2", 1, [](Fixture& f) { return f.Line("L").SignedDistanceTo(f.At("P")) - 2; }},
    {"distance L M 9", 2, [](Fixture& f) { return Sine(f, "L", "M") + std::abs(f.Gap("L", f.At("M.end")) - 9); }},
    {"distance L C 5", 1, [](Fixture& f) { return f.Gap("L", f.Center("C")) - 11; }},
    {"distance C D 1", 1, [](Fixture& f) { return Distance(f.Center("C"), f.Center("D")) - 11; }},
    {"angle L M 130", 1,
     [](Fixture& f) { return f.Line("L").direction.AngleTo(f.Line("M").direction) - 130 * ZAXDegreeToRadian; }},
    {"angle A 200", 1, [](Fixture& f) { return f.Length("A") / 9 - 200 * ZAXDegreeToRadian; }},
    {"concentric C A", 2, [](Fixture& f) { return Distance(f.Center("C"), f.Center("A")); }},
    {"concentric E P", 2, [](Fixture& f) { return Distance(f.Center("E"), f.At("P")); }},
    {"radius A 2", 1,
     [](Fixture& f) {
       // Measured from the centre as drawn, so this also requires that a new radius does not move
       // the arc.
       return Distance(f.At("A.end"), {55, 10}) - 2;
     }},
    {"diameter C 30", 1, [](Fixture& f) { return f.Radius("C") - 15; }},
    {"major E 20", 1, [](Fixture& f) { return f.Radius("E") - 20; }},
    {"minor E 2", 1, [](Fixture& f) { return f.Radius("E") * f.Ellipse("E").ratio - 2; }},
    {"length L 300", 1, [](Fixture& f) { return f.Length("L") - 300; }},
    {"parallel L U", 1, [](Fixture& f) { return Sine(f, "L", "U"); }},
    {"parallel T L", 1, [](Fixture& f) { return Cross(f.Tangent("S", f.At("S.start")), f.Line("L").direction); }},
    {"perpendicular L M", 1, [](Fixture& f) { return Dot(f.Line("L").direction, f.Line("M").direction); }},
    {"horizontal M", 1, [](Fixture& f) { return f.Line("M").direction.y; }},
    {"horizontal E", 1, [](Fixture& f) { return f.Ellipse("E").majorAxis.y; }},
    {"vertical U", 1, [](Fixture& f) { return f.Line("U").direction.x; }},
    {"vertical T", 1, [](Fixture& f) { return f.Tangent("S", f.At("S.start")).x; }},
    {"coincident P A.start", 2, [](Fixture& f) { return Distance(f.At("P"), f.At("A.start")); }},
    {"coincident L M", 2, [](Fixture& f) { return f.Gap("L", f.At("M.start")) + f.Gap("L", f.At("M.end")); }},
    {"coincident C A", 3,
     [](Fixture& f) { return f.Gap("C", f.At("A.end")) + Distance(f.Center("C"), f.Center("A")); }},
    {"coincident L L.end", 0, [](Fixture&) { return 0; }},
    {"coincident A.start A.end", 1,
     [](Fixture& f) { return Distance(f.At("A.start"), f.At("A.end")) + std::abs(f.Radius("A") - 9); }},
    {"midpoint L P", 2,
     [](Fixture& f) {
       // The middle of L as drawn, (2 + 31) / 2 and (3 + 11) / 2: the point has to come to the
       // line, not the line to the point.
       return Distance(f.At("P"), {16.5, 7});
     }},
    {"equal L X", 1, [](Fixture& f) { return f.Length("L") - f.Length("X"); }},
    {"equal C A", 1, [](Fixture& f) { return f.Radius("C") - f.Radius("A"); }},
    {"symmetry P Q X", 2, [](Fixture& f) { return Distance(Mirrored(f, f.At("P")), f.At("Q")); }},
    {"symmetry L M X", 2,
     [](Fixture& f) { return f.Gap("M", Mirrored(f, f.At("L.start"))) + f.Gap("M", Mirrored(f, f.At("L.end"))); }},
    {"symmetry C A X", 3, [](Fixture& f) { return f.Gap("C", Mirrored(f, f.At("A.end"))); }},
    {"symmetry E G X", 5, [](Fixture& f) { return f.Gap("G", Mirrored(f, f.Curve("E")->EvalPoint(1))); }},
    {"symmetry S R X", 8, [](Fixture& f) { return Distance(Mirrored(f, f.At("S.end")), f.At("R.end")); }},
    {"equidistant L M P", 1, [](Fixture& f) { return f.Gap("L", f.At("P")) - f.Gap("M", f.At("P")); }},
    {"equidistant P Q A.start", 2,
     [](Fixture& f) { return Distance(f.At("P") + (f.At("Q") - f.At("P")) * 0.5, f.At("A.start")); }},
    {"distance P C 3", 1, [](Fixture& f) { return std::abs(Distance(f.At("P"), f.Center("C")) - f.Radius("C")) - 3; }},
    {"parallel E L", 1,
     [](Fixture& f) { return Cross(f.Ellipse("E").majorAxis, f.Line("L").direction) / f.Radius("E"); }},
    {"profile-offset L X 4", 2,
     [](Fixture& f) { return Sine(f, "L", "X") + std::abs(f.Gap("L", f.At("X.start")) - 4); }},
    {"curvilinear A.start A.end A 30", 1, [](Fixture& f) { return f.Length("A") - 30; }},
    {"curvilinear R.start R.end R 50", 1, [](Fixture& f) { return std::abs(f.Length("R") - 50) / 100; }},
    {"fix A", 5, [](Fixture& f) { return f.Radius("A") - 9; }},
    {"fix-together L C U", 6, [](Fixture& f) { return f.Radius("C") - 6; }},
    OnCurve("L"),
    OnCurve("U"),
    OnCurve("V"),
    OnCurve("A"),
    OnCurve("E"),
    OnCurve("Y"),
    OnCurve("Z"),
    OnCurve("K"),
    OnCurve("S"),
    OnCurve("F"),
    OnCurve("N"),
    OnCurve("W"),
    Touching("L", "C"),
    Touching("C", "D"),
    Touching("U", "A"),
    Touching("L", "E"),
    Touching("C", "E"),
    Touching("E", "G"),
    Touching("L", "Y"),
    Touching("X", "Z"),
    Touching("L", "K"),
    Touching("U", "S"),
    Touching("A", "S"),
    Touching("U", "F"),
    Touching("D", "N"),
    Normal("C"),
    Normal("E"),
    Normal("K"),
    Normal("S"),
    Normal("Y"),
    Normal("Z"),
    Normal("F"),
};

// Away from any solution, where no distance is zero, the equations of the newest constraint have the derivatives of
// their finite differences.
void ExpectExactDerivatives(const model::Sketch& sketch) {
  std::vector<model::Feature*> seeds;
  for (const auto& feature : sketch.AllFeatures()) {
    if (constraint::Component::TakesPart(*feature)) seeds.push_back(feature.Get());
  }
  constraint::Translation translation;
  constraint::Component(seeds).Translate(translation);
  solver::System& system = translation.system;
  std::minstd_rand random;
  for (std::size_t i = 0; i < system.numbers.size(); ++i) {
    // Each number is shifted by at most a twentieth of its own unit, which keeps the disturbance
    // in proportion for lengths and angles alike. The default seed makes a failure repeatable.
    system.numbers[i] += std::uniform_real_distribution(-0.05, 0.05)(random) * system.units[i];
  }
  // The constraint under test was added last and so has the highest source; the equations of the
  // scene itself are passed over.
  const solver::Source newest = std::ranges::max(system.equations, {}, &solver::Equation::source).source;
  for (const solver::Equation& equation : system.equations) {
    if (equation.source != newest) continue;
    solver::Tape tape;
    std::vector<solver::Slope> gradient;
    solver::TakeGradient(equation.Residual({system.numbers, &tape}), tape, gradient);
    std::vector<double> slopes(system.numbers.size());
    // Slopes are summed because one variable may occur more than once in a gradient. Variables
    // that do not occur stay at zero and are compared too, so a forgotten dependence is found.
    for (const solver::Slope& slope : gradient) slopes[slope.variable] += slope.value;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
      constexpr double kStep = 1e-6;
      auto before = system.numbers, after = system.numbers;
      before[i] -= kStep, after[i] += kStep;
      const double difference = (equation.Residual({after}).value - equation.Residual({before}).value) / (2 * kStep);
      // The margin grows with the slope, and the added 1 keeps it from vanishing where the slope
      // is zero.
      EXPECT_NEAR(slopes[i], difference, 1e-5 * (1 + std::abs(difference))) << "variable " << i;
    }
  }
}

// The parameter is an index into the table of cases, not the case itself.
class EachType : public Fixture, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(EachType, IsSolvedFromAfarAndTakesItsFreedoms) {
  const Case& tried = kCases[GetParam()];
  SCOPED_TRACE(tried.constraint);
  Play(kScene);
  SetScene(*this, Sketch());
  ASSERT_TRUE(Sketch()->Solve());
  const int freedoms = Freedoms();

  Play("constrain " + tried.constraint + "\n expect status under-defined");
  // The scene starts far from obeying the constraint in most cases, so this also tests that the
  // solver gets there from a distance.
  EXPECT_NEAR(tried.error(*this), 0, 1e-7);
  EXPECT_EQ(freedoms - Freedoms(), tried.freedomsTaken);
  ExpectExactDerivatives(*Sketch().As<model::Sketch>());

  // What is solved stays exactly where it is.
  const std::string solved = Print();
  // All the geometry is handed to the solve as if it had been changed, and the printed sketch is
  // compared as text.
  Sketch()->Solve(Sketch()->GetChildren<ZAXI2DWFGeometry>());
  EXPECT_EQ(Print(), solved);
}

// The range leaves out its end, so the indices stop at the last case, and a case added to the
// table is run without a change here.
INSTANTIATE_TEST_SUITE_P(Constraint, EachType, testing::Range<int>(0, std::size(kCases)));
