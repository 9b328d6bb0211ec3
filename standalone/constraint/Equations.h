// What each constraint means to the solver. The caller has begun the constraint's source.
#pragma once

#include "standalone/constraint/Translation.h"

namespace constraint {

// `value` is a dimension's, in millimetres or radians; of a circle always the radius.
void Impose(Translation& translation, const Definition& definition, double value);
// What a dimension measures as the geometry is.
double Measure(const Definition& definition);
// The sense in which an angle must turn to measure at most a half turn.
int TurnOf(const Definition& angle);
// The sides of a distance from a point or a circle to a circle as the geometry stands, as Placement::radiiSide,
// Placement::roundSide and Placement::gapSide tell them; 0 for other distances.
struct CircleSides {
  std::int8_t radii = 0;
  std::int8_t round = 0;
  std::int8_t gap = 0;
};
CircleSides CircleSidesOf(const Definition& definition);

void ImposeRigidity(Translation& translation, const std::vector<Geometry>& members);
// Keeps a line or a circle at a distance from another; `joints` are pairs of ends, base first, that must face each
// other. Unless it `drives`, the distance may repeat what other equations say.
void ImposeOffset(Translation& translation, const Geometry& base, const Geometry& offset, double distance,
                  std::span<const std::pair<Geometry, Geometry>> joints, bool drives);

// The parts of Impose.
void ImposeDimension(Translation& translation, const Definition& definition, double value);
void ImposeTangency(Translation& translation, const Definition& definition, const Body& a, const Body& b);
void ImposeNormal(Translation& translation, const Definition& definition, const Body& line, const Body& curve);

// Of a line, or of an ellipse's major axis.
Direction DirectionOf(const Body& body);
bool AreParallel(const solver::System& system, const Body& a, const Body& b);
solver::Measure DistanceBetween(solver::Point a, solver::Point b);
void RequireCoincidence(solver::System& system, const Direction& gap);
// The turn from one direction to the other must be `angle`, give or take whole periods.
void RequireTurn(solver::System& system, Direction from, Direction to, double angle, double period = ZAXPI);
// 1 or -1: the sign that the measure has now, or the other one.
double SideOf(const solver::System& system, const solver::Measure& measure, bool swap = false);

}  // namespace constraint
