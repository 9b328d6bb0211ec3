// What dimensions measure. Each measure is signed so that it is positive on the side where the geometry is to be.
#include "standalone/constraint/Equations.h"
#include "standalone/sketch/Analytic.h"

namespace constraint {
namespace {

using solver::Real;
using solver::Values;
using solver::Vec;

constexpr double kSameAngle = 1e-7;

solver::Measure Signed(const solver::System& system, solver::Measure measure, bool swap) {
  const double side = SideOf(system, measure, swap);
  return [measure = std::move(measure), side](const Values& v) { return measure(v) * side; };
}

solver::Measure RadiusOf(const Body& body) {
  if (body.kind == Kind::Point) return [](const Values&) { return Real(0); };
  return [radius = body.Radius()](const Values& v) { return v[radius]; };
}

solver::Measure RadiiOf(const Body& a, const Body& b) {
  return [first = RadiusOf(a), second = RadiusOf(b)](const Values& v) { return first(v) - second(v); };
}

// From a point or a circle to a circle, before its side is taken: across the gap when they are apart, else from the
// inner one outwards, `outward` telling the sign of the radii where the first is outside; `round`, where it is not 0,
// tells which of the two as Placement::roundSide does. None when they are concentric.
std::optional<solver::Measure> CircleGap(const solver::System& system, const Body& a, const Body& b, double outward,
                                         int round) {
  const solver::Measure first = RadiusOf(a), second = RadiusOf(b), centers = DistanceBetween(a.AsPoint(), b.AsPoint());
  const double apart = system.Evaluate(centers);
  if (apart < geometry::kTouch) return std::nullopt;
  const bool isRound = round != 0 ? round > 0 : apart <= std::max(system.Evaluate(first), system.Evaluate(second));
  if (!isRound) return [=](const Values& v) { return centers(v) - first(v) - second(v); };
  return [=, radii = RadiiOf(a, b)](const Values& v) { return radii(v) * outward - centers(v); };
}

// Which circle is inside, how the gap is measured and on which side of it they are, is as the geometry was last
// solved, where that is known: a circle that a link or an edit moves at once does not pass through the other, though
// it may end up across it, or beside it, until the solve.
solver::Measure GapToCircle(const solver::System& system, const Body& a, const Body& b, const Definition& definition) {
  const solver::Measure radii = RadiiOf(a, b);
  const double swap = definition.swap ? -1 : 1;
  const double outward = definition.radiiSide != 0 ? definition.radiiSide : SideOf(system, radii);
  const auto gap = CircleGap(system, a, b, outward, definition.roundSide);
  if (!gap) return [=](const Values& v) { return radii(v) * (outward * swap); };
  const double side = definition.gapSide != 0 ? definition.gapSide : SideOf(system, *gap);
  return [=, gap = *gap](const Values& v) { return gap(v) * (side * swap); };
}

// Whether a distance is between a point or a circle and a circle.
bool IsToCircle(const Definition& definition) {
  if (definition.type != Cst::Distance || definition.elements.size() != 2) return false;
  const auto [simpler, other] = std::minmax({KindOf(definition.elements[0]), KindOf(definition.elements[1])});
  return other == Kind::Circle && simpler != Kind::Line;
}

solver::Measure GapToLine(Translation& translation, const Body& other, const solver::Line& line, bool swap) {
  solver::System& system = translation.system;
  if (other.kind == Kind::Line) {
    RequireTurn(
        system, DirectionOf(other), [line](const Values& v) { return line.Direction(v); }, 0);
    return Signed(
        system, [line, from = other.AsLine()](const Values& v) { return line.Offset(v, from.Middle(v)); }, swap);
  }
  const auto toCenter = Signed(
      system, [line, at = other.AsPoint()](const Values& v) { return line.Offset(v, v[at]); }, swap);
  const solver::Measure gap = [toCenter, radius = RadiusOf(other)](const Values& v) { return toCenter(v) - radius(v); };
  return swap ? gap : Signed(system, gap, false);
}

solver::Measure DistanceOf(Translation& translation, const Definition& definition) {
  const Body* a = &translation.BodyOf(definition.elements[0]);
  const Body* b = &translation.BodyOf(definition.elements[1]);
  if (b->kind < a->kind) std::swap(a, b);
  if (definition.elements.size() == 3) {
    const Direction along = DirectionOf(translation.BodyOf(definition.elements[2]));
    return Signed(
        translation.system,
        [along, p = a->AsPoint(), q = b->AsPoint()](const Values& v) { return Dot(v[q] - v[p], along(v)); },
        definition.swap);
  }
  if (b->kind == Kind::Point) return DistanceBetween(a->AsPoint(), b->AsPoint());
  if (b->kind == Kind::Line) return GapToLine(translation, *a, b->AsLine(), definition.swap);
  if (a->kind == Kind::Line) return GapToLine(translation, *b, a->AsLine(), definition.swap);
  return GapToCircle(translation.system, *a, *b, definition);
}

// The turn from the first line to the second, or through an arc.
solver::Measure TurnBetween(Translation& translation, const Definition& definition) {
  const Body& a = translation.BodyOf(definition.elements[0]);
  if (definition.elements.size() == 1) {
    const solver::Circle circle = std::get<solver::Circle>(a.curve);
    return [circle, start = a.ends.front(), end = a.ends.back()](const Values& v) {
      return Turn(v[start] - v[circle.center], v[end] - v[circle.center]) * circle.sense;
    };
  }
  return [from = DirectionOf(a), to = DirectionOf(translation.BodyOf(definition.elements[1]))](const Values& v) {
    return Turn(from(v), to(v));
  };
}

// A line may have been turned end for end, or both mirrored, since the angle was last solved. So the reading is chosen
// that gives the last value, and the sector as it is stored only if none does.
solver::Measure AngleOf(Translation& translation, const Definition& definition) {
  const solver::Measure turn = TurnBetween(translation, definition);
  if (definition.elements.size() == 1) return turn;

  struct Reading {
    double base;
    int sense;
  };
  const double base = definition.sector % 2 == 0 ? ZAXPI : 0;
  const int sense = definition.sector % 2 == 0 ? -definition.turn : definition.turn;
  const std::array<Reading, 4> readings{{{base, sense}, {base, -sense}, {base + ZAXPI, sense}, {base + ZAXPI, -sense}}};
  const auto found = std::ranges::find_if(readings, [&, now = translation.system.Evaluate(turn)](Reading reading) {
    return std::abs(SignedAngle(reading.base + reading.sense * now - definition.solvedAngle)) < kSameAngle;
  });
  Reading reading = found == readings.end() ? readings.front() : *found;
  if (definition.swap) reading.sense = -reading.sense;
  return [=](const Values& v) { return turn(v) * reading.sense + reading.base; };
}

solver::Measure LengthAlongCurve(Translation& translation, const Definition& definition) {
  solver::System& system = translation.system;
  const Body& curve = translation.BodyOf(definition.elements[2]);
  const solver::Variable from = translation.AddFoot(curve, translation.BodyOf(definition.elements[0]).AsPoint());
  const solver::Variable to = translation.AddFoot(curve, translation.BodyOf(definition.elements[1]).AsPoint());
  // Round a closed support the way always leads forward, and never further than once round, however far the solver
  // takes the feet: the next translation finds them again within one round. A free form's parameter counts in whole
  // curves.
  const double period = curve.Support(system.numbers).Period();
  const double round = period > 0 && curve.kind == Kind::FreeForm ? 1 : period;
  if (round > 0) system.numbers[to] = Wrap(system.numbers[to], system.numbers[from], round);
  return Signed(
      system,
      [=, shape = curve.curve](const Values& v) {
        const Real end = round > 0 ? v[to] - Real(round * std::floor((v[to].value - v[from].value) / round)) : v[to];
        return LengthAlong(shape, v, v[from], end);
      },
      false);
}

solver::Measure MeasureOf(Translation& translation, const Definition& definition) {
  const Body& first = translation.BodyOf(definition.elements[0]);
  switch (definition.type) {
    case Cst::Distance:
      return DistanceOf(translation, definition);
    case Cst::Angle:
      return AngleOf(translation, definition);
    case Cst::CurvilinearDistance:
      return LengthAlongCurve(translation, definition);
    case Cst::Length:
      return DistanceBetween(first.AsLine().start, first.AsLine().end);
    case Cst::MinorRadius:
      return [radius = first.lengths[1]](const Values& v) { return v[radius]; };
    default:
      return RadiusOf(first);
  }
}

// A fillet changes between the curves that it touches; a free circle or arc about its centre.
void KeepAroundRadius(Translation& translation, const Body& circle) {
  const auto touched = PartnersOf(circle.element, {Cst::Tangent});
  for (const Geometry& curve : touched) translation.KeepSupport(translation.BodyOf(curve));
  if (!touched.empty()) return;
  translation.system.Keep(circle.AsPoint().x);
  translation.system.Keep(circle.AsPoint().y);
  for (const solver::Variable angle : circle.angles) translation.system.Keep(angle);
}

// What should stay as it is while a dimension goes to a new value.
void KeepAround(Translation& translation, const Definition& definition) {
  const auto body = [&](int index) -> const Body& { return translation.BodyOf(definition.elements[index]); };
  switch (definition.type) {
    case Cst::Length:
      return translation.KeepDirection(body(0));
    case Cst::CurvilinearDistance:
      return translation.KeepSupport(body(2));
    case Cst::Angle:
      if (definition.elements.size() == 1) return translation.KeepSupport(body(0));
      translation.KeepLength(body(0));
      return translation.KeepLength(body(1));
    case Cst::Distance:
      break;
    default:
      return KeepAroundRadius(translation, body(0));
  }

  if (definition.elements.size() == 3) return translation.KeepSupport(body(2));
  for (const int i : {0, 1}) {
    const Body& one = body(i);
    const Body& other = body(1 - i);
    if (other.kind == Kind::Point) {
      if (one.kind != Kind::Point) translation.KeepSupport(one);
    } else if (one.kind == Kind::Line) {
      translation.KeepLength(one);
      if (other.kind != Kind::Line || AreParallel(translation.system, one, other)) translation.KeepDirection(one);
    }
  }
}

}  // namespace

void ImposeDimension(Translation& translation, const Definition& definition, double value) {
  solver::System& system = translation.system;
  const auto isPoint = [&](const Geometry& element) { return translation.BodyOf(element).kind == Kind::Point; };
  if (definition.type == Cst::Angle) {
    system.Drive(MeasureOf(translation, definition), value, solver::Quantity::Angle);
  } else if (definition.type == Cst::Distance && value == 0 && std::ranges::all_of(definition.elements, isPoint)) {
    // A distance of nothing has no direction to be corrected in.
    const solver::Point p = translation.BodyOf(definition.elements[0]).AsPoint();
    const solver::Point q = translation.BodyOf(definition.elements[1]).AsPoint();
    RequireCoincidence(system, [=](const Values& v) { return v[q] - v[p]; });
  } else {
    system.Drive(MeasureOf(translation, definition), definition.type == Cst::Distance ? std::abs(value) : value);
  }
  if (system.IsSourceViolated()) KeepAround(translation, definition);
}

// The geometry as it stands: the sides that a distance to a circle was last solved on are what it is held to, but a
// circle moved at once, and not solved for yet, is measured where it is.
double Measure(const Definition& definition) {
  Translation translation;
  Definition asItStands = definition;
  asItStands.swap = false;
  asItStands.radiiSide = asItStands.roundSide = asItStands.gapSide = 0;
  const double value = translation.system.Evaluate(MeasureOf(translation, asItStands));
  return definition.type == Cst::Angle ? std::max(NormalizeAngle(value, -kSameAngle), 0.0) : value;
}

// The centre and the radius of a point or a circle, as the model holds them once solved; a distance reads them after
// every solve of its elements, so a translation of its own would cost more than the rest of it.
std::pair<ZAXMathPoint2D, double> RoundOf(const Geometry& element) {
  if (KindOf(element) == Kind::Point) return {static_cast<const model::Point&>(*element).GetPosition(), 0};
  const model::Numbers numbers = static_cast<const model::AnalyticCurve&>(*element).GetNumbers();
  return {numbers.origin, numbers.major};
}

CircleSides CircleSidesOf(const Definition& definition) {
  if (!IsToCircle(definition)) return {};
  // As the measure takes them: a point first, the circle second.
  auto [a, b] = std::pair{RoundOf(definition.elements[0]), RoundOf(definition.elements[1])};
  if (KindOf(definition.elements[1]) == Kind::Point) std::swap(a, b);
  const auto [first, firstRadius] = a;
  const auto [second, secondRadius] = b;
  const std::int8_t outward = firstRadius - secondRadius < 0 ? -1 : 1;
  const double apart = Distance(first, second);
  const bool isRound = apart <= std::max(firstRadius, secondRadius);
  // Concentric, the one is clear inside the other.
  const double gap = apart < geometry::kTouch ? 1
                     : isRound                ? (firstRadius - secondRadius) * outward - apart
                                              : apart - firstRadius - secondRadius;
  return {outward, static_cast<std::int8_t>(isRound ? 1 : -1), static_cast<std::int8_t>(gap < 0 ? -1 : 1)};
}

int TurnOf(const Definition& angle) {
  Translation translation;
  return SideOf(translation.system, TurnBetween(translation, angle));
}

void ImposeOffset(Translation& translation, const Geometry& base, const Geometry& offset, double distance,
                  std::span<const std::pair<Geometry, Geometry>> joints, bool drives) {
  solver::System& system = translation.system;
  const Body& from = translation.BodyOf(base);
  const Body& to = translation.BodyOf(offset);
  if (from.kind != to.kind || from.kind > Kind::Circle) return;

  solver::Measure gap;
  if (from.kind == Kind::Circle) {
    RequireCoincidence(system, [p = from.AsPoint(), q = to.AsPoint()](const Values& v) { return v[q] - v[p]; });
    const solver::Measure radii = [r = from.Radius(), s = to.Radius()](const Values& v) { return v[s] - v[r]; };
    gap = Signed(system, radii, false);
  } else {
    gap = GapToLine(translation, to, from.AsLine(), false);
  }
  if (drives) {
    system.Drive(gap, distance);
  } else {
    system.Require([gap, distance](const Values& v) { return gap(v) - distance; });
  }
  for (const auto& [baseEnd, offsetEnd] : joints) {
    const solver::Point p = translation.BodyOf(baseEnd).AsPoint();
    system.Require([p, q = translation.BodyOf(offsetEnd).AsPoint(), tangent = translation.TangentAt(from, p)](
                       const Values& v) { return Dot(v[q] - v[p], Unit(tangent(v))); });
  }
  if (system.IsSourceViolated()) translation.KeepSupport(from);
}

}  // namespace constraint
