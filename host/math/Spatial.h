/*
 * Carries the planar arithmetic into space, with the same split between points and vectors and the
 * same conventions for null input and tolerances. ZAXMathPlane links the two: EvalPoint takes 2D
 * coordinates into space and Project brings them back. ZAXMathTransformation moves points, vectors
 * and whole planes, and its Placement does the work of EvalPoint as a map that can be combined and
 * inverted. The frames and axes must be orthonormal or of unit length, because the formulas do not
 * divide by their lengths.
 */
#pragma once

#include <cmath>
#include <optional>

#include "host/math/Planar.h"

struct ZAXMathVector {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr bool operator==(const ZAXMathVector&) const = default;
  constexpr ZAXMathVector operator-() const { return {-x, -y, -z}; }
  constexpr ZAXMathVector operator+(const ZAXMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr ZAXMathVector operator-(const ZAXMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr ZAXMathVector operator*(double k) const { return {x * k, y * k, z * k}; }
  constexpr ZAXMathVector operator/(double k) const { return {x / k, y / k, z / k}; }

  constexpr double SquareNorm() const { return x * x + y * y + z * z; }
  double Norm() const { return std::sqrt(SquareNorm()); }
  bool IsParallel(const ZAXMathVector& v, double tolerance = ZAXMathAngularEpsilon) const;
  bool IsOrthogonal(const ZAXMathVector& v, double tolerance = ZAXMathAngularEpsilon) const;
};

struct ZAXMathPoint {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr bool operator==(const ZAXMathPoint&) const = default;
  constexpr ZAXMathPoint operator+(const ZAXMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr ZAXMathPoint operator-(const ZAXMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr ZAXMathVector operator-(const ZAXMathPoint& p) const { return {x - p.x, y - p.y, z - p.z}; }

  double DistanceTo(const ZAXMathPoint& p) const { return (*this - p).Norm(); }
};

inline constexpr ZAXMathPoint ZAXMathO{0, 0, 0};
inline constexpr ZAXMathVector ZAXMathI{1, 0, 0};
inline constexpr ZAXMathVector ZAXMathJ{0, 1, 0};
inline constexpr ZAXMathVector ZAXMathK{0, 0, 1};

constexpr ZAXMathVector operator*(double k, const ZAXMathVector& v) { return v * k; }
constexpr double Dot(const ZAXMathVector& u, const ZAXMathVector& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
// Right-handed: X cross Y is Z. Its length is the product of both lengths and the sine between
// them.
constexpr ZAXMathVector Cross(const ZAXMathVector& u, const ZAXMathVector& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
// Null for a null vector.
inline ZAXMathVector Unit(const ZAXMathVector& v) { return v.SquareNorm() > 0 ? v / v.Norm() : v; }
// A unit vector; the X direction for a null one.
inline ZAXMathVector Direction(const ZAXMathVector& v) { return v.SquareNorm() > 0 ? Unit(v) : ZAXMathI; }
// A vector that is meant to be of unit length.
using ZAXMathDirection = ZAXMathVector;

inline bool ZAXMathVector::IsParallel(const ZAXMathVector& v, double tolerance) const {
  // A null vector is parallel to any finite vector, which is how ZAXMathPlane::Set comes to refuse
  // one.
  return Cross(*this, v).Norm() <= tolerance * Norm() * v.Norm();
}
inline bool ZAXMathVector::IsOrthogonal(const ZAXMathVector& v, double tolerance) const {
  return std::abs(Dot(*this, v)) <= tolerance * Norm() * v.Norm();
}

struct ZAXMathLine {
  ZAXMathPoint origin;
  // Kept at unit length by the constructor; Project relies on it, and so do plane intersection and
  // Rotation.
  ZAXMathDirection direction = ZAXMathI;

  constexpr ZAXMathLine() = default;
  ZAXMathLine(const ZAXMathPoint& through, const ZAXMathVector& along) : origin(through), direction(Direction(along)) {}

  constexpr ZAXMathPoint EvalPoint(double parameter) const { return origin + direction * parameter; }
  constexpr ZAXMathPoint Project(const ZAXMathPoint& p) const { return EvalPoint(Dot(p - origin, direction)); }
};

// A plane with an orthonormal frame; XY by default.
struct ZAXMathPlane {
  ZAXMathPoint origin;
  // Both directions must stay orthonormal if the fields are written directly. The normal is not
  // stored but follows from their order, so swapping them flips it.
  ZAXMathDirection first = ZAXMathI;
  ZAXMathDirection second = ZAXMathJ;

  // Makes the directions orthonormal, keeping the first. False, with nothing changed, when they are parallel.
  bool Set(const ZAXMathPoint& through, const ZAXMathVector& u, const ZAXMathVector& v) {
    // This has to come first, since parallel directions have no normal to build on. Crossing the
    // normal with u then gives the direction in the plane at a right angle to u, on the side of v:
    // (2, 0, 0) and (1, 3, 0) give the normal (0, 0, 6), then (0, 12, 0), so the second direction
    // is Y.
    if (u.IsParallel(v)) return false;
    *this = {through, Unit(u), Unit(Cross(Cross(u, v), u))};
    return true;
  }

  constexpr bool operator==(const ZAXMathPlane&) const = default;
  constexpr ZAXMathDirection GetNormal() const { return Cross(first, second); }
  constexpr ZAXMathVector EvalVector(ZAXMathVector2D v) const { return first * v.x + second * v.y; }
  constexpr ZAXMathPoint EvalPoint(ZAXMathPoint2D p) const { return origin + EvalVector(p - ZAXMathO2D); }
  constexpr ZAXMathVector2D Project(const ZAXMathVector& v) const { return {Dot(v, first), Dot(v, second)}; }
  // Drops the distance from the plane, so EvalPoint of the result is the foot of the
  // perpendicular, and the same point only for a point in the plane.
  constexpr ZAXMathPoint2D Project(const ZAXMathPoint& p) const { return ZAXMathO2D + Project(p - origin); }
  // Positive on the side of the normal.
  constexpr double SignedDistanceTo(const ZAXMathPoint& p) const { return Dot(p - origin, GetNormal()); }
  // None for a line parallel to the plane.
  std::optional<ZAXMathPoint> Intersect(const ZAXMathLine& line) const {
    // A line that lies in the plane is refused too.
    if (line.direction.IsOrthogonal(GetNormal())) return std::nullopt;
    // Each unit along the line changes the distance by the dot with the normal. From (0, 0, 5)
    // straight down to XY the distance is 5 and the rate -1, so the parameter is 5.
    return line.EvalPoint(-SignedDistanceTo(line.origin) / Dot(line.direction, GetNormal()));
  }
};

// An affine map, the identity by default, given by the images of the three axes and a translation. Apply it with `*`;
// `a * b` does b first.
struct ZAXMathTransformation {
  ZAXMathVector first = ZAXMathI;
  ZAXMathVector second = ZAXMathJ;
  ZAXMathVector third = ZAXMathK;
  ZAXMathVector translation;

  // The angle has no sign, so a turn by -π/2 about Z is reported as π/2 about -Z.
  struct Turn {
    double angle;  // in [0, π], about the axis
    ZAXMathDirection axis;
  };

  static constexpr ZAXMathTransformation Translation(const ZAXMathVector& by) { return {.translation = by}; }
  static ZAXMathTransformation Rotation(const ZAXMathLine& axis, double angle) {
    // The part of v along the axis stays. The rest turns in the plane across the axis, where the
    // cross product is its quarter turn.
    const auto turn = [&](const ZAXMathVector& v) {
      const ZAXMathVector along = axis.direction * Dot(axis.direction, v);
      return along + (v - along) * std::cos(angle) + Cross(axis.direction, v) * std::sin(angle);
    };
    const ZAXMathVector pivot = axis.origin - ZAXMathO;
    // Leaves the points of the axis where they are, as turning alone would swing them around the
    // absolute origin.
    return {turn(ZAXMathI), turn(ZAXMathJ), turn(ZAXMathK), pivot - turn(pivot)};
  }
  // From the coordinates of the plane's frame to absolute ones.
  static constexpr ZAXMathTransformation Placement(const ZAXMathPlane& plane) {
    // With an orthonormal frame this is a rigid motion. A plane parallel to XY at height 10 takes
    // (1, 2, 0) to (1, 2, 10).
    return {plane.first, plane.second, plane.GetNormal(), plane.origin - ZAXMathO};
  }

  constexpr bool operator==(const ZAXMathTransformation&) const = default;
  constexpr ZAXMathVector operator*(const ZAXMathVector& v) const { return first * v.x + second * v.y + third * v.z; }
  constexpr ZAXMathPoint operator*(const ZAXMathPoint& p) const {
    return ZAXMathO + (*this * (p - ZAXMathO) + translation);
  }
  ZAXMathPlane operator*(const ZAXMathPlane& plane) const {
    // Unit removes a scale but does not restore a right angle, so the frame stays orthonormal
    // under similarities only. After a mirroring one the normal is opposite to the image of the
    // old normal, because it is computed again from the two directions.
    return {*this * plane.origin, Unit(*this * plane.first), Unit(*this * plane.second)};
  }
  constexpr ZAXMathTransformation operator*(const ZAXMathTransformation& before) const {
    // The same rule as in 2D. Placement(plane) * Rotation(axis, angle) turns in the frame's own
    // coordinates, then places the result.
    return {*this * before.first, *this * before.second, *this * before.third,
            *this * before.translation + translation};
  }

  constexpr double Determinant() const { return Dot(first, Cross(second, third)); }
  constexpr std::optional<ZAXMathTransformation> Inverse() const {
    const double determinant = Determinant();
    if (determinant == 0) return std::nullopt;
    // These three are the rows of the inverse: a gives 1 with the first image and 0 with the other
    // two, and so on around.
    const ZAXMathVector a = Cross(second, third) / determinant;
    const ZAXMathVector b = Cross(third, first) / determinant;
    const ZAXMathVector c = Cross(first, second) / determinant;
    // The members hold columns, so the rows are transposed here.
    ZAXMathTransformation inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    inverse.translation = -(inverse * translation);
    return inverse;
  }
  // The turn, when this is a rigid motion.
  std::optional<Turn> IsRotation() const {
    // Sums the deviations from unit lengths, from a right angle and from a right-handed third
    // axis. The last one rejects mirroring, where the third axis points the other way.
    const double error = std::abs(first.Norm() - 1) + std::abs(second.Norm() - 1) + std::abs(Dot(first, second)) +
                         (Cross(first, second) - third).Norm();
    if (error > ZAXMathAngularEpsilon) return std::nullopt;
    // For a turn, the differences across the diagonal are twice the axis times the sine, and the
    // diagonal sums to 1 plus twice the cosine. A quarter turn about Z gives the sine vector (0,
    // 0, 1) and the cosine 0.
    const ZAXMathVector sine = ZAXMathVector{second.z - third.y, third.x - first.z, first.y - second.x} / 2;
    const double cosine = (first.x + second.y + third.z - 1) / 2;
    // The sine vector vanishes both without a turn and at a half turn, and the sign of the cosine
    // tells them apart. With no turn the angle is 0 and the axis falls back to X.
    if (cosine > 0 || sine.Norm() > ZAXMathAngularEpsilon)
      return Turn{std::atan2(sine.Norm(), cosine), Direction(sine)};
    // A half turn: any vector plus its image lies along the axis.
    ZAXMathVector axis;
    // An axis vector at right angles to the turn axis gives a null sum, so the longest of the
    // three is taken. A half turn about Z gives 0, 0 and (0, 0, 2).
    for (const ZAXMathVector& sum : {first + ZAXMathI, second + ZAXMathJ, third + ZAXMathK}) {
      if (sum.SquareNorm() > axis.SquareNorm()) axis = sum;
    }
    // Either sense of the axis describes the same half turn. Angles within about 1e-6 of π are
    // reported as π.
    return Turn{ZAXPI, Unit(axis)};
  }
};
