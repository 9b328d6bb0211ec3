// The constraints that have no value. One that does not hold yet also says what should stay as it is meanwhile.
#include "standalone/constraint/Equations.h"

namespace constraint {
namespace {

using solver::Values;
using solver::Vec;

// Maps positions, or directions.
using Mapping = std::function<Vec(const Values&, const Vec&)>;

// Both points are captured as variables, not positions, so the gap follows the solver's values at
// each evaluation.
Direction GapBetween(solver::Point a, solver::Point b) {
  return [=](const Values& v) { return v[b] - v[a]; };
}

// Makes the support of `image` that of `source` under a mirroring or the identity.
void RequireImage(Translation& translation, const Body& source, const Body& image, const Mapping& mapPosition,
                  const Mapping& mapDirection) {
  solver::System& system = translation.system;
  if (source.kind == Kind::Line) {
    const solver::Line from = source.AsLine(), to = image.AsLine();
    // Two equations fix a line's support: this one its direction, the next its place. The default
    // half-turn period accepts an image that runs the opposite way.
    RequireTurn(
        system, [=](const Values& v) { return mapDirection(v, from.Direction(v)); }, DirectionOf(image), 0);
    // Only the mapped middle has to lie on the image line, so the ends of both lines stay free to
    // slide along.
    system.Require([=](const Values& v) { return to.Offset(v, mapPosition(v, from.Middle(v))); });
    return;
  }
  // Where the two bodies do not have equally many variables, only those that both have are
  // matched.
  for (std::size_t i = 0; i < std::min(source.anchors.size(), image.anchors.size()); ++i) {
    RequireCoincidence(system, [=, from = source.anchors[i], to = image.anchors[i]](const Values& v) {
      return v[to] - mapPosition(v, v[from]);
    });
  }
  for (std::size_t i = 0; i < std::min(source.lengths.size(), image.lengths.size()); ++i) {
    system.Require([from = source.lengths[i], to = image.lengths[i]](const Values& v) { return v[to] - v[from]; });
  }
  for (std::size_t i = 0; i < std::min(source.angles.size(), image.angles.size()); ++i) {
    RequireTurn(
        system, [=, from = source.angles[i]](const Values& v) { return mapDirection(v, Heading(v[from])); },
        [to = image.angles[i]](const Values& v) { return Heading(v[to]); }, 0);
  }
}

void ImposeCoincidence(Translation& translation, const Body& a, const Body& b) {
  solver::System& system = translation.system;
  // The body of the simpler kind comes first, so if b is a point, a is one as well.
  if (b.kind == Kind::Point) {
    // The ends of one arc meet by turning round its centre. Their gap tells no way when they are opposite.
    if (const Body* arc = translation.ArcEndedBy(a, b)) {
      translation.LetEndsMeet(*arc);
      const auto ray = [center = arc->AsPoint()](solver::Point end) { return GapBetween(center, end); };
      // One equation on the turn between the two rays from the centre. The period is a full turn,
      // because with the default half turn two ends on opposite sides of the centre would count as
      // met.
      return RequireTurn(system, ray(a.AsPoint()), ray(b.AsPoint()), 0, ZAX2PI);
    }
    RequireCoincidence(system, GapBetween(a.AsPoint(), b.AsPoint()));
  } else if (a.kind == Kind::Point) {
    translation.PutOn(b, a.AsPoint());
    // If the point is not yet on the curve, the curve is asked to stay, so that the point comes to
    // it.
    if (system.IsSourceViolated()) translation.KeepSupport(b);
  } else {
    const auto same = [](const Values&, const Vec& vec) { return vec; };
    const auto [from, to] = translation.OneSupport(a, b);
    RequireImage(translation, *from, *to, same, same);
    // When the supports already agree, nothing has to move and no lengths need keeping.
    if (!system.IsSourceViolated()) return;
    translation.KeepLength(a);
    translation.KeepLength(b);
  }
}

void ImposeSymmetry(Translation& translation, const Body& a, const Body& b, const Body& axis) {
  RequireImage(
      translation, a, b,
      [line = axis.AsLine()](const Values& v, const Vec& at) { return MirroredPosition(at, line, v); },
      [line = axis.AsLine()](const Values& v, const Vec& way) { return MirroredDirection(way, line, v); });
  // Asks the axis to stay, so that the two elements move to become symmetric.
  if (translation.system.IsSourceViolated()) translation.KeepSupport(axis);
}

void ImposeEquidistance(solver::System& system, const Body& a, const Body& b, solver::Point center) {
  if (a.kind == Kind::Point) {
    RequireCoincidence(system, [p = a.AsPoint(), q = b.AsPoint(), center](const Values& v) {
      // The centre must be the midpoint: for points (0, 0) and (4, 2) it is (2, 1). Equal
      // distances alone would also allow the rest of the bisector.
      return (v[p] + v[q]) * 0.5 - v[center];
    });
    return;
  }
  const solver::Measure toFirst = [line = a.AsLine(), center](const Values& v) { return line.Offset(v, v[center]); };
  const solver::Measure toSecond = [line = b.AsLine(), center](const Values& v) { return line.Offset(v, v[center]); };
  // Between parallel lines, wherever the point is now: beside them it could be equidistant only once they are one.
  const double cosine = Dot(a.AsLine().Direction(system.Current()), b.AsLine().Direction(system.Current())).value;
  // The offsets are signed, so the equation needs to know which signs belong together. Parallel
  // lines that run the same way see a point between them with opposite signs, for example 2 and
  // -2, so the factor is -1 and 2 - (-2) * (-1) = 0. For lines that cross, the present signs
  // decide, which keeps the centre in its present sector. The factor is worked out once and does
  // not change while solving.
  const double sides =
      AreParallel(system, a, b) ? -std::round(cosine) : SideOf(system, toFirst) * SideOf(system, toSecond);
  system.Require([=](const Values& v) { return toFirst(v) - toSecond(v) * sides; });
}

solver::Measure SizeOf(const Body& body) {
  if (body.kind == Kind::Line) return DistanceBetween(body.AsLine().start, body.AsLine().end);
  return [radius = body.Radius()](const Values& v) { return v[radius]; };
}

// A frame that is free to move and to turn. The equations that share a variable make a dense block for the solver, so
// it hands out a fresh copy of its variables every now and then.
class RigidFrame {
 public:
  // One unit of turn moves the far side of the box by about one unit of length: a box of 30 by 40
  // has a diagonal of 50 and gives 1 / 50 = 0.02 radians. The lower limit of 1 avoids dividing by
  // the size of an empty or tiny box. A unit of 0 marks a frame that must not turn.
  RigidFrame(solver::System& system, const ZAXMathBox2D& box, bool canTurn)
      : _system(system),
        _center(box.Center()),
        _turnUnit(canTurn ? 1 / std::max(box.Size().Norm(), 1.0) : 0),
        _master(AddPose()),
        _pose(_master) {}

  // Where the frame takes a position.
  Direction Carry(ZAXMathPoint2D position) {
    // The arm is fixed now, while the origin is at the centre and the turn is 0, so the result
    // starts out as the position itself. With an arm of (3, 0), a quarter turn later gives origin
    // + (0, 3).
    return [pose = Use(), arm = position - _center](const Values& v) {
      return v[pose.origin] + Rotated({arm.x, arm.y}, Heading(v[pose.turn]));
    };
  }

  void RequireTurningAlong(const Direction& direction) {
    const Direction heading = [turn = Use().turn](const Values& v) { return Heading(v[turn]); };
    // The frame's heading is (1, 0) at the start, so the angle asked for is the one the direction
    // has now. The full-turn period keeps the direction from flipping over.
    RequireTurn(_system, heading, direction, Turn({1, 0}, direction(_system.Current())).value, ZAX2PI);
  }

 private:
  struct Pose {
    solver::Point origin;
    solver::Variable turn;
  };

  // Each pose starts at the centre with no turn. A copy therefore agrees with the master as long
  // as the system's numbers have not been solved yet.
  Pose AddPose() { return {_system.AddPoint(_center.x, _center.y), _system.Add(0, _turnUnit)}; }

  Pose Use() {
    constexpr int kUsesPerCopy = 16;
    // Uses 1 to 15 share the master; the 16th makes a copy, which serves until the 32nd makes the
    // next.
    if (++_uses % kUsesPerCopy > 0) return _pose;
    _pose = AddPose();
    // Each copy is tied straight to the master and not to the copy before it, so no chain of
    // copies builds up.
    RequireCoincidence(_system, GapBetween(_master.origin, _pose.origin));
    _system.RequireAngle([from = _master.turn, to = _pose.turn](const Values& v) { return v[to] - v[from]; }, 0,
                         ZAX2PI);
    return _pose;
  }

  // The order of these fields matters: AddPose reads the system, the centre and the unit of turn,
  // so they must be set before _master.
  solver::System& _system;
  const ZAXMathPoint2D _center;
  const double _turnUnit;
  const Pose _master;
  Pose _pose;
  int _uses = 0;
};

// `a` is of the simpler kind. True if the relation leaves the sizes of both alone.
bool ImposeOnPair(Translation& translation, const Definition& definition, const Body& a, const Body& b) {
  solver::System& system = translation.system;
  switch (definition.type) {
    case Cst::Coincident:
      ImposeCoincidence(translation, a, b);
      // False because ImposeCoincidence has already said what should stay.
      return false;
    case Cst::Midpoint:
      RequireCoincidence(
          system, [point = a.AsPoint(), line = b.AsLine()](const Values& v) { return v[point] - line.Middle(v); });
      // The point is to come to the line's middle, so the line is asked to stay entirely as it is.
      if (system.IsSourceViolated()) translation.KeepWhole(b);
      return false;
    case Cst::Equal:
      // At least one size has to change for this to come true, so false is returned and no length
      // is kept.
      system.Require([first = SizeOf(a), second = SizeOf(b)](const Values& v) { return first(v) - second(v); });
      return false;
    case Cst::Concentric:
      RequireCoincidence(system, GapBetween(a.AsPoint(), b.AsPoint()));
      return true;
    case Cst::Parallel:
      // The half-turn period lets the two run the same way or opposite ways.
      RequireTurn(system, DirectionOf(a), DirectionOf(b), 0);
      return true;
    case Cst::Perpendicular:
      ImposeNormal(translation, definition, a, b);
      return true;
    default:
      ImposeTangency(translation, definition, a, b);
      return true;
  }
}

}  // namespace

void Impose(Translation& translation, const Definition& definition, double value) {
  if (IsDimension(definition.type)) return ImposeDimension(translation, definition, value);

  solver::System& system = translation.system;
  const auto body = [&](int index) -> const Body& { return translation.BodyOf(definition.elements[index]); };
  switch (definition.type) {
    case Cst::Fix:
      // Adds no equation: the variables are simply held at the values they have now.
      for (const solver::Variable variable : body(0).Variables()) system.Hold(variable);
      return;
    case Cst::Horizontal:
    case Cst::Vertical:
      // Measured from the x axis with a half-turn period, so a line drawn downwards, at -90
      // degrees, is as vertical as one at 90.
      RequireTurn(
          system,
          [](const Values&) {
            return Vec{1, 0};
          },
          DirectionOf(body(0)), definition.type == Cst::Vertical ? ZAXPIBY2 : 0);
      if (system.IsSourceViolated()) translation.KeepLength(body(0));
      return;
    case Cst::Symmetry:
      return ImposeSymmetry(translation, body(0), body(1), body(2));
    case Cst::Equidistant:
      return ImposeEquidistance(system, body(0), body(1), body(2).AsPoint());
    default:
      // Puts the simpler body first, as ImposeOnPair expects: a circle and a point arrive as point
      // and circle. Two of the same kind keep their order.
      const int simpler = body(1).kind < body(0).kind ? 1 : 0;
      // The equations must be in place before the system is asked whether they are violated, so
      // the order of the two conditions matters.
      if (ImposeOnPair(translation, definition, body(simpler), body(1 - simpler)) && system.IsSourceViolated()) {
        translation.KeepLength(body(0));
        translation.KeepLength(body(1));
      }
  }
}

// The members keep the places that they have now in a frame which is free to move and to turn.
void ImposeRigidity(Translation& translation, const std::vector<Geometry>& members) {
  solver::System& system = translation.system;
  // Keyed by the x variable, so that a point shared by several members gets its equations only
  // once.
  std::map<solver::Variable, solver::Point> points;
  std::vector<const Body*> bodies;
  ZAXMathBox2D box;
  for (const Geometry& member : members) {
    const Body& body = *bodies.emplace_back(&translation.BodyOf(member));
    if (body.kind == Kind::Line) {
      // A line is represented by a small box round its middle, as its ends need not be members.
      box.Add(ZAXMathBox2D::Around(PositionOf(body.AsLine().Middle(system.Current())), 1));
      continue;
    }
    for (const solver::Point point : body.anchors) {
      points.emplace(point.x, point);
      box.Add(translation.Position(point));
    }
  }
  // Without members there is nothing to hold, and no frame is added to the system.
  if (bodies.empty()) return;

  // If the members sit at one spot and none has an angle, no equation would depend on the frame's
  // turn, so it is held instead of left undetermined.
  const bool canTurn = box.Size().Norm() > geometry::kTouch ||
                       std::ranges::any_of(bodies, [](const Body* body) { return !body->angles.empty(); });
  RigidFrame frame(system, box, canTurn);
  for (const auto& [key, point] : points) {
    RequireCoincidence(system, [point, place = frame.Carry(translation.Position(point))](const Values& v) {
      return v[point] - place(v);
    });
  }
  for (const Body* body : bodies) {
    if (body->kind == Kind::Line) {
      const solver::Line line = body->AsLine();
      // Two ends carried by the frame already fix the line. This needs the points of all members,
      // which is why they are gathered in a separate pass first.
      if (line.HasEnds() && points.contains(line.start.x) && points.contains(line.end.x)) continue;
      frame.RequireTurningAlong(DirectionOf(*body));
      // Together with the direction this fixes the support. Ends that are not members may still
      // slide along the line.
      system.Require([line, middle = frame.Carry(PositionOf(line.Middle(system.Current())))](const Values& v) {
        return line.Offset(v, middle(v));
      });
      continue;
    }
    // Sizes do not depend on where the frame is, so they are held as they are and need no
    // equation.
    for (const solver::Variable length : body->lengths) system.Hold(length);
    for (const solver::Variable angle : body->angles)
      frame.RequireTurningAlong([angle](const Values& v) { return Heading(v[angle]); });
  }
}

Direction DirectionOf(const Body& body) {
  if (body.kind == Kind::Line) return [line = body.AsLine()](const Values& v) { return line.Direction(v); };
  // A body that is no line must have at least one angle; a circle or a point without one must not
  // be passed.
  return [angle = body.angles.front()](const Values& v) { return Heading(v[angle]); };
}

bool AreParallel(const solver::System& system, const Body& a, const Body& b) {
  // The cross product of two directions is the sine of the angle between them, so opposite
  // directions count as parallel too.
  return std::abs(Cross(DirectionOf(a)(system.Current()), DirectionOf(b)(system.Current())).value) <
         ZAXMathAngularEpsilon;
}

solver::Measure DistanceBetween(solver::Point a, solver::Point b) {
  // Never negative, so it does not tell on which side one point lies of the other.
  return [=](const Values& v) { return Norm(v[b] - v[a]); };
}

void RequireCoincidence(solver::System& system, const Direction& gap) {
  // A gap has two components and makes two equations, each of which evaluates the gap anew.
  system.Require([gap](const Values& v) { return gap(v).x; });
  system.Require([gap](const Values& v) { return gap(v).y; });
}

void RequireTurn(solver::System& system, Direction from, Direction to, double angle, double period) {
  system.RequireAngle([from = std::move(from), to = std::move(to)](const Values& v) { return Turn(from(v), to(v)); },
                      angle, period);
}

double SideOf(const solver::System& system, const solver::Measure& measure, bool swap) {
  // Zero counts as positive: a measure of 0 gives 1, and -1 when swapped, while -3 gives -1, and 1
  // when swapped. The result is never 0, so it can be used as a factor.
  return (system.Evaluate(measure) < 0) != swap ? -1 : 1;
}

}  // namespace constraint
