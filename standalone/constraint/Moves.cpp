#include "standalone/constraint/Moves.h"

#include "standalone/solver/Solve.h"

namespace constraint {
namespace {

using Targets = std::map<solver::Variable, double>;

void Aim(Targets& targets, solver::Point point, ZAXMathPoint2D position) {
  targets[point.x] = position.x;
  targets[point.y] = position.y;
}

void AimSupport(Targets& targets, const Body& body, const ZAXElementMove& move, Numbers numbers) {
  const ZAXMathTransformation2D& map = move.transformation;
  for (const solver::Point anchor : body.anchors) Aim(targets, anchor, map * PositionOf(anchor, numbers));
  for (const solver::Variable length : body.lengths) targets[length] = numbers[length] * map.Scale();
  if (move.radius && !body.lengths.empty()) targets[body.lengths.front()] = *move.radius;
  if (move.minorRadius && body.lengths.size() > 1) targets[body.lengths.back()] = *move.minorRadius;
  // A point that is merely carried has no wish about its tangent.
  if (body.kind == Kind::Point && map.IsRotation() == 0) return;

  for (const solver::Variable angle : body.angles) {
    const ZAXMathVector2D direction = Polar(1, numbers[angle]);
    targets[angle] = numbers[angle] + direction.AngleTo(map * direction);
  }
  if (body.kind == Kind::Line && body.AsLine().offset != solver::kNone) {
    const solver::Line& line = body.AsLine();
    const ZAXMathVector2D shift = map * PositionOf(line.Middle({numbers})) - PositionOf(line.start, numbers);
    targets[line.offset] = Cross(Polar(1, targets[line.angle]), shift);
  }
}

std::vector<double> Reached(const solver::System& system, const Targets& targets) {
  std::vector<double> numbers = system.numbers;
  for (const auto& [variable, value] : targets) {
    if (system.units[variable] > 0) numbers[variable] = value;
  }
  return numbers;
}

// Each end keeps its place along the curve.
void AimEnds(Targets& targets, const Body& body, const ZAXElementMove& move, Numbers before, Numbers after) {
  for (const solver::Point end : body.ends) {
    const ZAXMathPoint2D position = PositionOf(end, before);
    const bool byParameter = body.kind == Kind::Ellipse && !move.transformation.IsMirroring();
    Aim(targets, end,
        byParameter ? body.Support(after).PointAt(body.Support(before).ProjectOnSupport(position).parameter)
                    : body.Support(after).ProjectOnSupport(move.transformation * position).point);
  }
}

bool IsAt(const solver::System& system, const Targets& targets) {
  return std::ranges::all_of(targets, [&](const auto& target) {
    const double unit = system.units[target.first];
    return unit == 0 || std::abs(system.numbers[target.first] - target.second) <= geometry::kTouch * unit;
  });
}

// A move that breaks nothing is taken in one leap, however far it turns; any other is followed step by step. A failure
// to follow another move from the same values is given for what it tells of the equations.
bool SolveTowards(solver::System& system, const Targets& targets, bool isUnsolvable, solver::Outcome& failure) {
  const std::vector<double> before = system.numbers;
  system.numbers = Reached(system, targets);
  const auto stays = [&](const auto& held) { return system.numbers[held.variable] == before[held.variable]; };
  if (std::ranges::all_of(system.held, stays) && solver::IsSolved(system)) return true;

  system.numbers = before;
  if (isUnsolvable) return false;
  system.preferences.clear();
  system.isDragged = true;
  for (const auto& [variable, value] : targets) system.Prefer(variable, value);
  // What contradicts itself when the move fails is not asked for.
  solver::Outcome outcome = solver::Solve(
      system, [] { return true; }, nullptr, &failure);
  const bool solved = outcome.solved;
  if (!solved) failure = std::move(outcome);
  return solved;
}

}  // namespace

bool SolveMoved(Translation& translation, const std::vector<ZAXElementMove>& moves, bool isUnsolvable,
                solver::Outcome& failure) {
  solver::System& system = translation.system;
  const std::vector<double> before = system.numbers;
  const auto bodyOf = [&](const ZAXElementMove& move) -> const Body& {
    return translation.BodyOf(move.element.As<model::Element>());
  };

  Targets supports;
  for (const ZAXElementMove& move : moves) AimSupport(supports, bodyOf(move), move, before);
  Targets all = supports;
  const std::vector<double> after = Reached(system, supports);
  for (const ZAXElementMove& move : moves) AimEnds(all, bodyOf(move), move, before, after);

  // Ends that cannot go along must not hold their curve back.
  const bool solved = SolveTowards(system, all, isUnsolvable, failure);
  if (all.size() == supports.size() || (solved && IsAt(system, supports))) return solved;
  return SolveTowards(system, supports, isUnsolvable, failure);
}

}  // namespace constraint
