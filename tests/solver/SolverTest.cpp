#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <map>
#include <numeric>

#include <Eigen/Dense>
#include <random>
#include <utility>

#include "standalone/solver/Linear.h"
#include "standalone/solver/Shapes.h"
#include "standalone/solver/Solve.h"

using namespace solver;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

void DriveDistance(System& system, Point a, Point b, double value, Source source) {
  system.Begin(source);
  system.Drive([=](const Values& v) { return Norm(v[b] - v[a]); }, value);
}

// A strip of equilateral triangles of side 10. Bars 2i and 2i + 1 start at point i.
std::vector<Point> AddStrip(System& system, int triangles) {
  std::vector<Point> points;
  for (int i = 0; i < triangles + 2; ++i) points.push_back(system.AddPoint(5 * i, i % 2 * std::sqrt(75)));
  for (int i = 0; i + 1 < std::ssize(points); ++i) {
    DriveDistance(system, points[i], points[i + 1], 10, 2 * i);
    if (i + 2 < std::ssize(points)) DriveDistance(system, points[i], points[i + 2], 10, 2 * i + 1);
  }
  return points;
}

// Points round a circle whose centre and radius move, each on it and at a given distance from the one before, so that
// every point's equation has the centre and the radius in it. Distance i ends at point i + 1.
struct Ring {
  static constexpr Source kOnCircle = 100'000;  // and the number of the point
  static constexpr Source kCentre = 5000;
  static constexpr Source kRadius = 5001;
  static constexpr Source kHeld = 5002;

  Ring(System& system, int count) : centre(system.AddPoint(0, 0)), radius(system.Add(100)) {
    const double step = 5.0 / count;
    for (int i = 0; i < count; ++i) {
      points.push_back(system.AddPoint(100 * std::cos(i * step), 100 * std::sin(i * step)));
      system.Begin(kOnCircle + i);
      system.Require(
          [=, c = centre, r = radius, p = points.back()](const Values& v) { return Norm(v[p] - v[c]) - v[r]; });
      if (i > 0) DriveDistance(system, points[i - 1], points[i], 200 * std::sin(step / 2), i - 1);
    }
  }

  // Holds the centre, and the radius at 100 by a dimension.
  void Fix(System& system) const {
    system.Begin(kCentre);
    system.Hold(centre.x);
    system.Hold(centre.y);
    system.Begin(kRadius);
    system.Drive([r = radius](const Values& v) { return v[r]; }, 100);
  }
  // And one coordinate of a point on it.
  void Fix(System& system, Variable held) const {
    Fix(system);
    system.Begin(kHeld);
    system.Hold(held);
  }

  Point centre;
  Variable radius;
  std::vector<Point> points;
};

// The derivatives of a measure, by rising variable.
std::vector<Slope> GradientOf(const Measure& measure, const System& system) {
  Tape tape;
  std::vector<Slope> gradient;
  TakeGradient(measure({system.numbers, &tape}), tape, gradient);
  return gradient;
}

// A derivative of a measure by central differences.
double DifferenceBy(const Measure& measure, const System& system, Variable variable) {
  auto before = system.numbers, after = system.numbers;
  before[variable] -= 1e-5, after[variable] += 1e-5;
  return (measure({after}).value - measure({before}).value) / 2e-5;
}

// The height of the place at a parameter on a curve, that of its velocity and the length up to it.
std::vector<Measure> MeasuresAlong(const Curve& curve, Variable parameter) {
  return {[=](const Values& v) { return At(curve, v, v[parameter]).position.y; },
          [=](const Values& v) { return At(curve, v, v[parameter]).velocity.y; },
          [=](const Values& v) { return LengthAlong(curve, v, 0, v[parameter]); }};
}

}  // namespace

// A row with random slopes by the variables.
void AddRandomRow(Jacobian& jacobian, std::vector<int> variables, std::mt19937& random) {
  std::ranges::sort(variables);
  for (const int variable : variables) {
    jacobian.columns.push_back(variable);
    jacobian.values.push_back(std::uniform_real_distribution<double>(-1, 1)(random));
  }
  jacobian.starts.push_back(static_cast<int>(jacobian.columns.size()));
}

// The damped least motion, and the rank of the rows, as the products of the rows in full give them.
void ExpectDampedLeastMotion(const Jacobian& jacobian, std::mt19937& random) {
  const int rows = jacobian.Rows();
  const int width = jacobian.width;
  Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(rows, width);
  for (int row = 0; row < rows; ++row) {
    for (int slope = jacobian.starts[row]; slope < jacobian.starts[row + 1]; ++slope) {
      dense(row, jacobian.columns[slope]) = jacobian.values[slope];
    }
  }
  std::uniform_real_distribution<double> any(-1, 1);
  Vector damping(rows), change(rows);
  for (int row = 0; row < rows; ++row) damping[row] = 1e-3 + std::abs(any(random)), change[row] = any(random);

  const auto least = LeastMotion::For(jacobian);
  least->Factor(damping);
  const Vector motion = least->Solve(change);
  Eigen::MatrixXd products = dense * dense.transpose();
  products.diagonal() += Eigen::Map<const Eigen::VectorXd>(damping.data(), rows);
  const Eigen::VectorXd expected =
      dense.transpose() * products.ldlt().solve(Eigen::Map<const Eigen::VectorXd>(change.data(), rows));
  for (int variable = 0; variable < width; ++variable) {
    ASSERT_NEAR(motion[variable], expected[variable], 1e-9 * (1 + std::abs(expected[variable]))) << rows << width;
  }
  EXPECT_EQ(least->FactorExactly(), std::min(rows, width)) << width;
}

// Many rows over few variables fill the factor of their products, which is then dense; many rows over many variables
// keep it sparse, unless a few of the variables are in dozens of rows each, whose motions are then solved for on their
// own. Either way the motion is the damped least one, and the rank is that of the rows.
TEST(LeastMotion, IsTheDampedLeastOneWhetherTheFactorFillsOrNot) {
  struct Case {
    int rows;
    int width;
    int hubs;  // variables that every row shares with rows % hubs others
  };
  for (const auto [rows, width, hubs] : {Case{300, 60, 0}, Case{300, 3000, 0}, Case{480, 3000, 8}}) {
    std::mt19937 random(rows + width);
    Jacobian jacobian{.width = width};
    std::vector<int> variables(width - hubs);
    std::iota(variables.begin(), variables.end(), hubs);
    for (int row = 0; row < rows; ++row) {
      std::ranges::shuffle(variables, random);
      std::vector<int> used(variables.begin(), variables.begin() + 8);
      if (hubs > 0) used.back() = row % hubs;
      AddRandomRow(jacobian, std::move(used), random);
    }
    ExpectDampedLeastMotion(jacobian, random);
  }
}

// The ends of the pieces of cut free forms: each row has slopes by all the coordinates of its free form, by a point
// that a dozen rows of all the free forms share, and by a parameter that it shares with one other row. The factor fills
// until the points too are solved for on their own, in an order of their own. Where each piece ends where the next
// begins, a piece of another free form, as the crossings that a boolean operation cuts join them, the rows of the
// coordinates in the factor fill whatever the layout, and their block is formed on its own.
TEST(LeastMotion, IsTheDampedLeastOneOverThePiecesOfFreeForms) {
  constexpr int kForms = 6, kCoordinates = 38, kRows = 720;
  for (const bool isChain : {false, true}) {
    const int points = isChain ? kRows / 2 + 1 : kRows / 12;
    const int width = kForms * kCoordinates + points + kRows / 2;
    std::mt19937 random(kRows + isChain);
    std::vector<int> variable(width);
    std::iota(variable.begin(), variable.end(), 0);
    std::ranges::shuffle(variable, random);
    const auto point = [&](int index) { return variable[kForms * kCoordinates + index]; };
    Jacobian jacobian{.width = width};
    for (int row = 0; row < kRows; ++row) {
      std::vector<int> used;
      for (int i = 0; i < kCoordinates; ++i) used.push_back(variable[row % kForms * kCoordinates + i]);
      used.push_back(point(isChain ? row / 2 : row / 12));
      if (isChain && row % 2 == 1) used.push_back(point(row / 2 + 1));
      used.push_back(variable[kForms * kCoordinates + points + row / 2]);
      AddRandomRow(jacobian, std::move(used), random);
    }
    ExpectDampedLeastMotion(jacobian, random);
  }
}

TEST(Derivatives, AgreeWithFiniteDifferences) {
  System system;
  const Point p = system.AddPoint(3.1, -1.7);
  const Point q = system.AddPoint(-4.3, 2.9);
  const Point r = system.AddPoint(0.6, 7.7);
  const Variable angle = system.Add(0.7), a = system.Add(5.5), b = system.Add(2.3), t = system.Add(0.4);
  const auto wave = [=](std::span<const double> numbers, std::span<const double>) -> FreeForm::Sampler {
    return [k = numbers[a] * numbers[b], x = numbers[p.x]](double u) {
      return FreeForm::Sample{{x + u, k * std::sin(u), 1, k * std::cos(u)}, {0, -k * std::sin(u)}};
    };
  };
  // The same wave, which tells the derivatives by `a` and `p.x` itself and leaves that by `b` to its neighbours.
  const auto told = [=](std::span<const double> numbers, std::span<const double> near) {
    FreeForm::Slopes slopes = [=, k = numbers[b]](Variable by) -> FreeForm::Sampler {
      if (by == p.x) return [](double) { return FreeForm::Sample{{1, 0, 0, 0}, {0, 0}}; };
      if (by != a) return nullptr;
      return [=](double u) {
        return FreeForm::Sample{{0, k * std::sin(u), 0, k * std::cos(u)}, {0, -k * std::sin(u)}};
      };
    };
    return FreeForm::Sampling(wave(numbers, near), nullptr, std::move(slopes));
  };
  const Line line{p, q};
  const Line unlimited{.start = p, .angle = angle, .offset = b};

  std::vector<Measure> measures{
      [=](const Values& v) { return line.Offset(v, v[r]); },
      [=](const Values& v) { return Turn(line.Direction(v), unlimited.Direction(v)); },
      [=](const Values& v) { return Dot(MirroredPosition(v[r], line, v), MirroredDirection(v[q], unlimited, v)); }};
  for (const Curve& curve : std::initializer_list<Curve>{
           line, unlimited, Circle{p, a, -1}, Conic{Conic::Kind::Ellipse, p, angle, a, b, -1},
           Conic{Conic::Kind::Hyperbola, p, angle, a, b}, Conic{Conic::Kind::Parabola, p, angle, a},
           std::make_shared<FreeForm>(system, std::vector{a, b, p.x}, 10, wave),
           std::make_shared<FreeForm>(system, std::vector{a, b, p.x}, 10, told)}) {
    measures.push_back([=](const Values& v) { return Norm(At(curve, v, v[t]).position - v[r]); });
    measures.push_back([=](const Values& v) { return Cross(At(curve, v, v[t]).velocity, v[r]); });
    measures.push_back([=](const Values& v) { return LengthAlong(curve, v, v[t], v[b]); });
    measures.push_back([=](const Values& v) { return LengthAlong(curve, v, v[t] * 0.5, v[t]); });

    const auto xAt = [&](double u) { return At(curve, system.Current(), u).position.x.value; };
    EXPECT_NEAR(At(curve, system.Current(), 0.4).velocity.x.value, (xAt(0.40001) - xAt(0.39999)) / 2e-5, 1e-6);
  }

  for (const Measure& measure : measures) {
    std::vector<double> slopes(system.numbers.size());
    for (const Slope& slope : GradientOf(measure, system)) slopes[slope.variable] = slope.value;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
      EXPECT_NEAR(slopes[i], DifferenceBy(measure, system, static_cast<Variable>(i)), 1e-6)
          << "measure " << &measure - measures.data() << ", variable " << i;
    }
  }
}

// A curve that a variable leaves the same, as one built on the far end of another curve, has no derivatives by it: they
// are not even listed. Those by the variables that shape it are still taken.
TEST(Derivatives, LeaveOutWhatLeavesTheShapeTheSame) {
  struct Amplitude : FreeForm::Identity {
    explicit Amplitude(double k) : k(k) {}
    bool IsSame(const Identity& other) const override { return static_cast<const Amplitude&>(other).k == k; }
    double k;
  };
  System system;
  const Variable k = system.Add(2), idle = system.Add(5), t = system.Add(0.3);
  const auto wave = [=](std::span<const double> numbers, std::span<const double>) {
    FreeForm::Sampler sampler = [k = numbers[k]](double u) {
      return FreeForm::Sample{{u, k * std::sin(u), 1, k * std::cos(u)}, {0, -k * std::sin(u)}};
    };
    return FreeForm::Sampling(std::move(sampler), std::make_shared<Amplitude>(numbers[k]));
  };
  const Curve curve = std::make_shared<FreeForm>(system, std::vector{k, idle}, 10, wave);
  for (const Measure& measure : MeasuresAlong(curve, t)) {
    const std::vector<Slope> gradient = GradientOf(measure, system);
    EXPECT_EQ(std::ranges::count(gradient, idle, &Slope::variable), 0);
    const auto slope = std::ranges::find(gradient, k, &Slope::variable);
    ASSERT_NE(slope, gradient.end());
    EXPECT_NEAR(slope->value, DifferenceBy(measure, system, k), 1e-6);
  }
}

// A curve may reach as far as an endless support does and still bend within millimetres of what shapes it.
TEST(Derivatives, StayTrueOnACurveThatReachesFar) {
  System system;
  const Point p = system.AddPoint(3.1, -1.7);
  const Variable k = system.Add(2), t = system.Add(0.4);
  const auto wave = [=](std::span<const double> numbers, std::span<const double>) -> FreeForm::Sampler {
    return [k = numbers[k], x = numbers[p.x], y = numbers[p.y]](double u) {
      const double bend = u - x;
      return FreeForm::Sample{{u, y + k * std::sin(bend), 1, k * std::cos(bend)}, {0, -k * std::sin(bend)}};
    };
  };
  const Curve curve = std::make_shared<FreeForm>(system, std::vector{p.x, p.y, k}, 2e6, wave);
  for (const Measure& measure : MeasuresAlong(curve, t)) {
    const std::vector<Slope> gradient = GradientOf(measure, system);
    EXPECT_EQ(gradient.size(), 4u);
    for (const auto [variable, slope] : gradient) {
      EXPECT_NEAR(slope, DifferenceBy(measure, system, variable), 1e-6) << "variable " << variable;
    }
  }
}

// A length along a conic is the sum of its speeds, and it lists the variables that those speeds read: both ends, the
// conic's lengths and its angle, though it turns nothing, but never its centre. The rows keep their layout so.
TEST(LengthAlong, OfAConicListsWhatItsSpeedsRead) {
  System system;
  const Point centre = system.AddPoint(3.1, -1.7);
  const Variable angle = system.Add(0.7), a = system.Add(5.5), b = system.Add(2.3);
  const Variable from = system.Add(-0.3), to = system.Add(1.1);
  using Kind = Conic::Kind;
  for (const Conic& conic : {Conic{Kind::Ellipse, centre, angle, a, b, -1}, Conic{Kind::Hyperbola, centre, angle, a, b},
                             Conic{Kind::Parabola, centre, angle, a}}) {
    const Measure length = [=](const Values& v) { return LengthAlong(conic, v, v[from], v[to]); };
    const auto speed = [&](double t) { return Norm(At(conic, system.Current(), t).velocity).value; };
    constexpr int kIntervals = 20'000;
    const double from0 = system.numbers[from], step = (system.numbers[to] - from0) / kIntervals;
    double sum = speed(from0) + speed(system.numbers[to]);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * speed(from0 + i * step);
    EXPECT_NEAR(length(system.Current()).value, sum * step / 3, 1e-9);

    std::vector<Variable> listed;
    for (const auto [variable, slope] : GradientOf(length, system)) listed.push_back(variable);
    std::vector<Variable> read{angle, a, b, from, to};
    if (conic.kind == Kind::Parabola) std::erase(read, b);
    EXPECT_EQ(listed, read);
  }
}

// Lengths along one curve share what they have summed of it, so they must follow it when it changes. The wave tells
// its derivatives by `a` and leaves those by `b` to its neighbours.
TEST(LengthAlong, AgreesWithAFineSumBeforeAndAfterTheCurveChanges) {
  System system;
  const Point p = system.AddPoint(1, 2);
  const Variable a = system.Add(1.5), b = system.Add(0.8);
  std::vector<Variable> ends;
  for (const double end : {0.0, 0.01, 0.3, 0.31, 0.77, 1.0}) ends.push_back(system.Add(end));
  const auto wave = [=](std::span<const double> numbers, std::span<const double>) {
    const double k = numbers[a] * numbers[b], x = numbers[p.x], byA = numbers[b];
    FreeForm::Sampler sampler = [=](double u) {
      return FreeForm::Sample{{x + 10 * u, k * std::sin(6 * u), 10, 6 * k * std::cos(6 * u)},
                              {0, -36 * k * std::sin(6 * u)}};
    };
    FreeForm::Slopes slopes = [=](Variable by) -> FreeForm::Sampler {
      if (by != a) return nullptr;
      return [=](double u) {
        return FreeForm::Sample{{0, byA * std::sin(6 * u), 0, 6 * byA * std::cos(6 * u)},
                                {0, -36 * byA * std::sin(6 * u)}};
      };
    };
    return FreeForm::Sampling(std::move(sampler), nullptr, std::move(slopes));
  };
  const Curve curve = std::make_shared<FreeForm>(system, std::vector{a, b, p.x}, 10, wave);
  // Simpson's rule on many more intervals than the curve has stretches.
  const auto fineLength = [&](double from, double to) {
    constexpr int kIntervals = 20'000;
    const double k = system.numbers[a] * system.numbers[b], step = (to - from) / kIntervals;
    const auto speed = [&](double u) { return std::hypot(10, 6 * k * std::cos(6 * u)); };
    double sum = speed(from) + speed(to);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * speed(from + i * step);
    return sum * step / 3;
  };

  for (const double amplitude : {1.5, 4.0}) {
    system.numbers[a] = amplitude;
    std::vector<Measure> lengths;
    std::vector<std::vector<Slope>> gradients;
    for (const Variable from : ends) {
      for (const Variable to : ends) {
        if (from == to) continue;
        lengths.push_back([=](const Values& v) { return LengthAlong(curve, v, v[from], v[to]); });
        gradients.push_back(GradientOf(lengths.back(), system));
        EXPECT_NEAR(lengths.back()(system.Current()).value, fineLength(system.numbers[from], system.numbers[to]), 1e-9);
      }
    }
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      for (const auto [variable, slope] : gradients[i]) {
        EXPECT_NEAR(slope, DifferenceBy(lengths[i], system, variable), 1e-6)
            << "amplitude " << amplitude << ", length " << i << ", variable " << variable;
      }
    }
  }
}

// The small strip is factored dense, the long one sparse.
class Strip : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Triangles, Strip, testing::Values(8, 1000));

TEST_P(Strip, BendsWithoutFoldingAndStaysRigid) {
  System system;
  const auto points = AddStrip(system, GetParam());
  system.equations[GetParam() + 1].target = 16;
  ASSERT_TRUE(Solve(system).solved);
  EXPECT_TRUE(IsSolved(system));
  const Values v = system.Current();
  for (int i = 0; i < GetParam(); ++i) {
    ASSERT_EQ(Cross(v[points[i + 1]] - v[points[i]], v[points[i + 2]] - v[points[i]]).value > 0, i % 2 == 1) << i;
  }
  const Diagnosis diagnosis = Diagnose(system);
  EXPECT_EQ(diagnosis.freedoms, 3);
  EXPECT_TRUE(diagnosis.overDefining.empty());
}

namespace {

// The loose point may slide sideways and nothing else moves; the two sources say the same.
void ExpectOnlyLooseAndDoubled(const System& system, Point loose, std::array<Source, 2> doubled) {
  const Diagnosis diagnosis = Diagnose(system);
  EXPECT_EQ(diagnosis.freedoms, 1);
  EXPECT_TRUE(diagnosis.isFree[loose.x]);
  EXPECT_EQ(std::ranges::count(diagnosis.isFree, true), 1);
  EXPECT_THAT(diagnosis.overDefining, ElementsAreArray(doubled));
}

}  // namespace

TEST_P(Strip, TellsWhatIsFreeAndWhatIsDoubled) {
  System system;
  const auto points = AddStrip(system, GetParam());
  system.Begin(5000);
  for (const Variable held : {points[0].x, points[0].y, points[2].y, points[2].y}) system.Hold(held);
  const Point loose = system.AddPoint(system.numbers[points.back().x], 30);
  DriveDistance(system, points.back(), loose, 30 - system.numbers[points.back().y], 5001);
  DriveDistance(system, points[3], points[4], 10, 5002);
  ExpectOnlyLooseAndDoubled(system, loose, {6, 5002});
}

TEST_P(Strip, NamesAnImpossibleTriangleAndMovesNothing) {
  System system;
  AddStrip(system, GetParam());
  system.equations[1].target = 25;
  const auto before = system.numbers;
  const Outcome outcome = Solve(system);
  EXPECT_FALSE(outcome.solved);
  EXPECT_THAT(outcome.conflicts, ElementsAre(0, 1, 2));
  EXPECT_EQ(system.numbers, before);
}

// The search for the conflict may be cut short at any moment, even within one of its trials or their linearizations.
// What it names then still contradicts itself and holds the impossible triangle, and once the deadline has passed the
// search evaluates no equation more. A deadline that never comes changes nothing.
TEST(Conflict, StopsWhereTheDeadlinePassesAndStillContradictsItself) {
  bool isPast = false;
  int late = 0;  // evaluations after the deadline
  const auto impossible = [&] {
    System system;
    AddStrip(system, 8);
    system.equations[1].target = 25;
    for (Equation& equation : system.equations) {
      equation.measure = [&, measure = equation.measure](const Values& v) {
        late += isPast;
        return measure(v);
      };
    }
    return system;
  };
  int asked = 0;
  System whole = impossible();
  EXPECT_THAT(Solve(whole, [&] { return ++asked < 0; }).conflicts, ElementsAre(0, 1, 2));
  ASSERT_GT(asked, 20);

  int latest = 0;
  for (int passing = 0; passing <= asked; passing += 3) {
    SCOPED_TRACE(passing);
    System system = impossible();
    int calls = 0;
    isPast = false;
    late = 0;
    const Outcome outcome = Solve(system, [&] { return isPast = ++calls > passing; });
    latest = std::max(latest, late);
    ASSERT_FALSE(outcome.solved);
    EXPECT_THAT(outcome.conflicts, testing::IsSupersetOf({0, 1, 2}));
    System named = impossible();
    std::erase_if(named.equations,
                  [&](const Equation& equation) { return !std::ranges::count(outcome.conflicts, equation.source); });
    EXPECT_FALSE(Solve(named, [] { return true; }).solved);
  }
  EXPECT_EQ(latest, 0);
}

// At the step of a drag after one that failed, a system that demands what it did then fails at once, having evaluated
// each equation once, and names what that step named, be it every source or a few; one whose targets or held values
// have changed is solved as any other, and so is one whose equations the step has met. The scale of an equation, as
// the lever of an angle that the geometry sets, asks for nothing.
TEST(Conflict, OfTheStepBeforeFailsAtOnceWhereOnlyTheGeometryMoved) {
  int evaluations = 0;
  // A bar of 10 between two held points 12 apart, then a third point off the bar.
  const auto held = [&] {
    System system;
    const Point a = system.AddPoint(0, 0);
    const Point b = system.AddPoint(12, 0);
    const Point c = system.AddPoint(5, 5);
    system.Begin(0);
    system.Hold(a.x);
    system.Hold(a.y);
    system.Begin(1);
    system.Hold(b.x);
    system.Hold(b.y);
    DriveDistance(system, a, b, 10, 2);
    DriveDistance(system, a, c, 5, 3);
    for (Equation& equation : system.equations) {
      equation.measure = [&, measure = equation.measure](const Values& v) {
        ++evaluations;
        return measure(v);
      };
    }
    return system;
  };
  System before = held();
  const Outcome failed = Solve(before);
  ASSERT_FALSE(failed.solved);
  ASSERT_THAT(failed.conflicts, ElementsAre(0, 1, 2));
  // The bar alone contradicts itself, so the point off it does not belong to every source.
  const Likely every{{0, 1, 2, 3}, Demands(before)};
  const Likely bar{failed.conflicts, Demands(before)};

  struct Step {
    const char* what;
    const Likely* likely;
    std::function<void(System&)> change;
    bool isAtOnce;
    bool isSolved;
  };
  const std::array steps{
      Step{"the free point moves", &every, [](System& s) { s.numbers[4] += 1; }, true, false},
      Step{"a held point moves", &every, [](System& s) { s.numbers[2] += 1; }, false, false},
      Step{"a held point moves to where the bar fits", &every, [](System& s) { s.numbers[2] = 10; }, false, true},
      Step{"the bar changes", &every, [](System& s) { s.equations[0].target = 12; }, false, true},
      Step{"not every source was named", &bar, [](System& s) { s.numbers[4] += 1; }, true, false},
      Step{"a scale changes", &bar, [](System& s) { s.equations[1].scale = 3; }, true, false},
      Step{"a few were named and a held point moves", &bar, [](System& s) { s.numbers[2] += 1; }, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    System system = held();
    step.change(system);
    const auto start = system.numbers;
    evaluations = 0;
    const Outcome outcome = Solve(system, nullptr, step.likely);
    EXPECT_EQ(outcome.solved, step.isSolved);
    EXPECT_EQ(evaluations == std::ssize(system.equations), step.isAtOnce) << evaluations;
    if (!outcome.solved) {
      EXPECT_EQ(outcome.conflicts, step.likely->conflicts);
      EXPECT_EQ(system.numbers, start);
    }
  }
}

// A solve that failed from the same values, under other preferences, spares the descents that take none: the next
// fails as it would have, naming the same conflict, at a fraction of the work.
TEST(Conflict, OfASolveThatFailedFromTheSameValuesIsFoundWithoutItsDescents) {
  int evaluations = 0;
  const auto impossible = [&] {
    System system;
    const auto points = AddStrip(system, 3);
    system.equations[1].target = 25;
    for (Equation& equation : system.equations) {
      equation.measure = [&, measure = equation.measure](const Values& v) {
        ++evaluations;
        return measure(v);
      };
    }
    system.Keep(points.back().x);
    return system;
  };
  System first = impossible();
  const Outcome failed = Solve(first);
  ASSERT_FALSE(failed.solved);
  ASSERT_TRUE(failed.suspects);

  const auto solveWithout = [&](const Outcome* before) {
    System system = impossible();
    system.preferences.clear();
    evaluations = 0;
    const Outcome outcome = Solve(system, nullptr, nullptr, before);
    EXPECT_EQ(system.numbers, first.numbers);
    return std::pair(outcome, evaluations);
  };
  const auto [outcome, spared] = solveWithout(&failed);
  const auto [alone, all] = solveWithout(nullptr);
  EXPECT_FALSE(outcome.solved);
  EXPECT_EQ(outcome.conflicts, alone.conflicts);
  EXPECT_EQ(outcome.suspects, alone.suspects);
  EXPECT_LT(spared, all);
}

// The small ring is factored dense and the middle one sparse. In the large one the centre and the radius are in too
// many equations to be factored with the others.
class Round : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Points, Round, testing::Values(8, 60, 1000));

TEST_P(Round, TakesLongerDistancesAndKeepsItsFreedoms) {
  System system;
  const Ring ring(system, GetParam());
  for (Equation& equation : system.equations) equation.target *= 1.2;
  ASSERT_TRUE(Solve(system).solved);
  EXPECT_TRUE(IsSolved(system));
  EXPECT_GT(system.numbers[ring.radius], 100);
  const Diagnosis diagnosis = Diagnose(system);
  EXPECT_EQ(diagnosis.freedoms, 4);
  EXPECT_TRUE(diagnosis.overDefining.empty());
}

TEST_P(Round, TellsWhatIsFreeAndWhatIsDoubled) {
  System system;
  const Ring ring(system, GetParam());
  ring.Fix(system, ring.points[0].y);
  const Point last = ring.points.back();
  const Point loose = system.AddPoint(system.numbers[last.x], system.numbers[last.y] + 30);
  DriveDistance(system, last, loose, 30, 5003);
  DriveDistance(system, ring.points[3], ring.points[4], system.equations[8].target, 5004);
  ExpectOnlyLooseAndDoubled(system, loose, {3, 5004});
}

// Where the circle runs upright a point cannot move sideways, so holding it that way repeats what its centre and radius
// say already.
TEST_P(Round, FindsWhatRepeatsItselfThroughTheCentreAndTheRadius) {
  System system;
  const Ring ring(system, GetParam());
  ring.Fix(system, ring.points[0].x);

  const Diagnosis diagnosis = Diagnose(system);
  EXPECT_EQ(diagnosis.freedoms, 1);
  EXPECT_EQ(std::ranges::count(diagnosis.isFree, true), 2 * GetParam() - 1);
  EXPECT_THAT(diagnosis.overDefining, ElementsAre(Ring::kCentre, Ring::kRadius, Ring::kHeld, Ring::kOnCircle));
}

TEST_P(Round, NamesADistanceBeyondTheDiameterAndMovesNothing) {
  System system;
  const Ring ring(system, GetParam());
  ring.Fix(system);
  system.equations[6].target = 300;
  const auto before = system.numbers;
  const Outcome outcome = Solve(system);
  EXPECT_FALSE(outcome.solved);
  EXPECT_THAT(outcome.conflicts, ElementsAre(2, Ring::kRadius, Ring::kOnCircle + 2, Ring::kOnCircle + 3));
  EXPECT_EQ(system.numbers, before);
}

TEST(Solve, BucklesAStraightChainThatIsMadeShorter) {
  System system;
  const Point a = system.AddPoint(0, 0), b = system.AddPoint(10, 0), c = system.AddPoint(20, 0);
  DriveDistance(system, a, b, 10, 0);
  DriveDistance(system, b, c, 10, 1);
  DriveDistance(system, a, c, 12, 2);
  EXPECT_TRUE(Solve(system).solved);
}

// A variable that many curves built on each other keep takes one row, which weighs as much as all of them together.
TEST(Solve, WeighsAVariableKeptAgainAndAgainAsOftenAsItIsKept) {
  System system;
  const Variable x = system.Add(0);
  for (int i = 0; i < 3; ++i) system.Keep(x);
  system.Prefer(x, 2);
  system.Prefer([x](const Values& v) { return v[x]; }, 4);
  EXPECT_EQ(system.preferences.size(), 3u);
  EXPECT_TRUE(Solve(system).solved);
  EXPECT_NEAR(system.numbers[x], (3 * 0 + 2 + 4) / 5.0, 1e-6);
}

// Without spans, the stiffened system is the system itself: once its preferences have been followed to a failure, the
// solve does not follow them down the same path again. Each place is evaluated once to try a step there and once to
// linearize at it, and the start once more to know what the solve is asked for.
TEST(Solve, FollowsThePreferencesOfAFailingSystemWithoutSpansOnlyOnce) {
  System system;
  const auto points = AddStrip(system, 3);
  system.equations[1].target = 25;
  system.Keep(points.back().x);
  ASSERT_TRUE(system.spans.empty());
  std::map<double, int> evaluations;  // of the preference, at each place
  Measure& kept = system.preferences.front().measure;
  kept = [&evaluations, measure = kept](const Values& v) {
    const Real x = measure(v);
    ++evaluations[x.value];
    return x;
  };
  const double start = system.Evaluate(kept);
  evaluations.clear();

  ASSERT_FALSE(Solve(system).solved);
  ASSERT_GT(evaluations.size(), 2u);
  EXPECT_EQ(evaluations[start], 2);
  for (const auto& [place, count] : evaluations) EXPECT_LE(count, 2) << place;
}
