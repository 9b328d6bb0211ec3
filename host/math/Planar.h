/*
 * Does the arithmetic of 2D geometry on small value types that share no state. Points and vectors
 * hold the same two numbers but are separate types: subtracting points gives a vector, adding a
 * vector moves a point, and two points cannot be added. Lines, boxes and affine maps are built on
 * these. The parallel, orthogonal and turning tests rest on Cross and Dot, which are the sine and
 * cosine times both lengths. Null directions, parallel lines and flat maps are answered with a
 * fallback direction or an empty optional, not an error.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/math/Angles.h"

struct ZAXMathVector2D {
  double x = 0;
  double y = 0;

  // Compares exactly, with no tolerance, so results of different computations may differ in the
  // last digit.
  constexpr bool operator==(const ZAXMathVector2D&) const = default;
  constexpr ZAXMathVector2D operator-() const { return {-x, -y}; }
  constexpr ZAXMathVector2D operator+(ZAXMathVector2D v) const { return {x + v.x, y + v.y}; }
  constexpr ZAXMathVector2D operator-(ZAXMathVector2D v) const { return {x - v.x, y - v.y}; }
  constexpr ZAXMathVector2D operator*(double k) const { return {x * k, y * k}; }
  constexpr ZAXMathVector2D operator/(double k) const { return {x / k, y / k}; }
  constexpr ZAXMathVector2D& operator+=(ZAXMathVector2D v) { return *this = *this + v; }
  constexpr ZAXMathVector2D& operator-=(ZAXMathVector2D v) { return *this = *this - v; }
  constexpr ZAXMathVector2D& operator*=(double k) { return *this = *this * k; }

  constexpr double SquareNorm() const { return x * x + y * y; }
  double Norm() const { return std::sqrt(SquareNorm()); }
  // A null vector stays null.
  void Normalize() {
    if (const double norm = Norm(); norm > 0) *this = *this / norm;
  }
  // From the H direction, in (-π, π].
  double Angle() const { return SignedAngle(std::atan2(y, x)); }
  // The turn from this vector to `v`, in (-π, π].
  double AngleTo(ZAXMathVector2D v) const;
  // Opposite vectors count as parallel too. A null vector is both parallel and orthogonal to any
  // finite vector, because both tests then read 0 <= 0.
  bool IsParallel(ZAXMathVector2D v, double tolerance = ZAXMathAngularEpsilon) const;
  bool IsOrthogonal(ZAXMathVector2D v, double tolerance = ZAXMathAngularEpsilon) const;
};

struct ZAXMathPoint2D {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const ZAXMathPoint2D&) const = default;
  constexpr ZAXMathPoint2D operator+(ZAXMathVector2D v) const { return {x + v.x, y + v.y}; }
  constexpr ZAXMathPoint2D operator-(ZAXMathVector2D v) const { return {x - v.x, y - v.y}; }
  constexpr ZAXMathVector2D operator-(ZAXMathPoint2D p) const { return {x - p.x, y - p.y}; }
  constexpr ZAXMathPoint2D& operator+=(ZAXMathVector2D v) { return *this = *this + v; }
  constexpr ZAXMathPoint2D& operator-=(ZAXMathVector2D v) { return *this = *this - v; }

  // Saves the square root; compare it with a squared tolerance.
  constexpr double SquareDistanceTo(ZAXMathPoint2D p) const { return (*this - p).SquareNorm(); }
  double DistanceTo(ZAXMathPoint2D p) const { return (*this - p).Norm(); }
};

inline constexpr ZAXMathPoint2D ZAXMathO2D{0, 0};
inline constexpr ZAXMathVector2D ZAXMathI2D{1, 0};
inline constexpr ZAXMathVector2D ZAXMathJ2D{0, 1};

constexpr ZAXMathVector2D operator*(double k, ZAXMathVector2D v) { return v * k; }
constexpr double Dot(ZAXMathVector2D u, ZAXMathVector2D v) { return u.x * v.x + u.y * v.y; }
// Positive when `v` points to the left of `u`.
constexpr double Cross(ZAXMathVector2D u, ZAXMathVector2D v) { return u.x * v.y - u.y * v.x; }
// A quarter turn to the left.
constexpr ZAXMathVector2D Perpendicular(ZAXMathVector2D v) { return {-v.y, v.x}; }
// Null for a null vector.
inline ZAXMathVector2D Unit(ZAXMathVector2D v) {
  v.Normalize();
  return v;
}
inline ZAXMathVector2D Polar(double length, double angle) {
  return {length * std::cos(angle), length * std::sin(angle)};
}
inline ZAXMathVector2D Rotate(ZAXMathVector2D v, double angle) {
  // The vector and its quarter turn serve as axes of equal length, so the length is kept. Turning
  // (1, 0) by π/2 gives (0, 1), up to rounding.
  return v * std::cos(angle) + Perpendicular(v) * std::sin(angle);
}
inline double Distance(ZAXMathPoint2D a, ZAXMathPoint2D b) { return a.DistanceTo(b); }
// The ratio is not clamped: from (0, 0) to (10, 0), 0.5 gives (5, 0) and 1.5 gives (15, 0), beyond
// b.
constexpr ZAXMathPoint2D Lerp(ZAXMathPoint2D a, ZAXMathPoint2D b, double ratio) { return a + (b - a) * ratio; }
constexpr ZAXMathPoint2D Midpoint(ZAXMathPoint2D a, ZAXMathPoint2D b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

inline double ZAXMathVector2D::AngleTo(ZAXMathVector2D v) const {
  // Both arguments carry the same factor, the product of the lengths, so neither vector has to be
  // normalized. From (1, 0) to (0, -2) the cross is -2 and the dot 0, which gives -π/2.
  // SignedAngle turns a -π from atan2 into π.
  return SignedAngle(std::atan2(Cross(*this, v), Dot(*this, v)));
}
inline bool ZAXMathVector2D::IsParallel(ZAXMathVector2D v, double tolerance) const {
  // Scaling the tolerance by both lengths makes this a test of the sine alone. For (1000, 0) and
  // (1000, 0.0005) the cross is 0.5 and the limit about 1, so they are parallel.
  return std::abs(Cross(*this, v)) <= tolerance * Norm() * v.Norm();
}
inline bool ZAXMathVector2D::IsOrthogonal(ZAXMathVector2D v, double tolerance) const {
  return std::abs(Dot(*this, v)) <= tolerance * Norm() * v.Norm();
}

// A unit vector; the H direction for a null one.
inline ZAXMathVector2D Direction(ZAXMathVector2D v) { return v.SquareNorm() > 0 ? Unit(v) : ZAXMathI2D; }
// A vector that is meant to be of unit length.
using ZAXMathDirection2D = ZAXMathVector2D;

// An unlimited line. Its parameter is the signed distance from the origin.
struct ZAXMathLine2D {
  ZAXMathPoint2D origin;
  // Must stay of unit length: the constructors see to it, but code that writes the field directly
  // has to do so itself. ParameterOf and SignedDistanceTo do not divide by the length.
  ZAXMathDirection2D direction = ZAXMathI2D;

  constexpr ZAXMathLine2D() = default;
  ZAXMathLine2D(ZAXMathPoint2D through, ZAXMathVector2D along) : origin(through), direction(Direction(along)) {}
  // Parameter 0 is `from`, and `to` lies at their distance. Two equal points give a line along H.
  ZAXMathLine2D(ZAXMathPoint2D from, ZAXMathPoint2D to) : ZAXMathLine2D(from, to - from) {}

  constexpr ZAXMathPoint2D EvalPoint(double parameter) const { return origin + direction * parameter; }
  // For a line through (1, 1) along H, the point (4, 5) has parameter 3, projection (4, 1) and
  // signed distance 4.
  constexpr double ParameterOf(ZAXMathPoint2D p) const { return Dot(p - origin, direction); }
  constexpr ZAXMathPoint2D Project(ZAXMathPoint2D p) const { return EvalPoint(ParameterOf(p)); }
  // Positive on the left.
  constexpr double SignedDistanceTo(ZAXMathPoint2D p) const { return Cross(direction, p - origin); }
  double DistanceTo(ZAXMathPoint2D p) const { return std::abs(SignedDistanceTo(p)); }
  // None for parallel lines.
  std::optional<ZAXMathPoint2D> Intersect(const ZAXMathLine2D& other) const {
    // Much stricter than ZAXMathAngularEpsilon, so lines that IsParallel accepts may still meet
    // here, very far away. Coincident lines give none.
    constexpr double kParallelSine = 1e-12;
    const double sine = Cross(direction, other.direction);
    if (std::abs(sine) <= kParallelSine) return std::nullopt;
    // A point of this line is on the other when its offset from the other's origin has no cross
    // with the other's direction; solving that for the parameter gives this quotient. The H axis
    // and a vertical line through (3, -1) give 3 / 1, so the point (3, 0).
    return EvalPoint(Cross(other.origin - origin, other.direction) / sine);
  }
};

// Empty until something is added.
struct ZAXMathBox2D {
  // The corners start inside out, so the first Add replaces both through min and max without a
  // special case. This counts on coordinates within ±ZAXMathInfinite.
  ZAXMathPoint2D low{ZAXMathInfinite, ZAXMathInfinite};
  ZAXMathPoint2D high{-ZAXMathInfinite, -ZAXMathInfinite};

  // The corners may come in any order: (5, 1) and (2, 4) give low (2, 1) and high (5, 4).
  static constexpr ZAXMathBox2D Of(ZAXMathPoint2D a, ZAXMathPoint2D b) { return ZAXMathBox2D{a, a}.Add(b); }
  static constexpr ZAXMathBox2D Around(ZAXMathPoint2D p, double margin) { return ZAXMathBox2D{p, p}.Inflated(margin); }

  constexpr bool operator==(const ZAXMathBox2D&) const = default;
  // A box around a single point has equal corners and is not empty.
  constexpr bool IsEmpty() const { return low.x > high.x || low.y > high.y; }
  // The origin for a box to which nothing was added, as its bounds cancel out.
  constexpr ZAXMathPoint2D Center() const { return Midpoint(low, high); }
  constexpr ZAXMathVector2D Size() const { return IsEmpty() ? ZAXMathVector2D{} : high - low; }
  constexpr ZAXMathBox2D& Add(ZAXMathPoint2D p) { return Add(ZAXMathBox2D{p, p}); }
  // Adding an empty box changes nothing, because its corners lose each comparison.
  constexpr ZAXMathBox2D& Add(const ZAXMathBox2D& box) {
    low = {std::min(low.x, box.low.x), std::min(low.y, box.low.y)};
    high = {std::max(high.x, box.high.x), std::max(high.y, box.high.y)};
    return *this;
  }
  // A negative margin shrinks the box and can leave it empty. An empty box stays empty under
  // ordinary margins, which vanish in rounding beside 1e30.
  constexpr ZAXMathBox2D Inflated(double margin) const {
    return {{low.x - margin, low.y - margin}, {high.x + margin, high.y + margin}};
  }
  constexpr bool IsContaining(ZAXMathPoint2D p) const { return IsContaining(ZAXMathBox2D{p, p}); }
  // Shared borders count as inside. A box to which nothing was added passes as contained.
  constexpr bool IsContaining(const ZAXMathBox2D& box) const {
    return low.x <= box.low.x && box.high.x <= high.x && low.y <= box.low.y && box.high.y <= high.y;
  }
  // Touching boxes intersect, and the tolerance is the gap still accepted on each axis: the spans
  // 0 to 1 and 1.5 to 2 meet with 0.5 but not with 0.4.
  constexpr bool IsIntersecting(const ZAXMathBox2D& box, double tolerance = 0) const {
    return low.x <= box.high.x + tolerance && box.low.x <= high.x + tolerance && low.y <= box.high.y + tolerance &&
           box.low.y <= high.y + tolerance;
  }
};

// An affine map, the identity by default: p -> p.x * first + p.y * second + translation. Apply it with `*`;
// `a * b` does b first.
struct ZAXMathTransformation2D {
  // The images of H and V, which are the columns of the matrix; the translation is the image of
  // the origin.
  ZAXMathVector2D first = ZAXMathI2D;
  ZAXMathVector2D second = ZAXMathJ2D;
  ZAXMathVector2D translation;

  static constexpr ZAXMathTransformation2D Translation(ZAXMathVector2D by) { return {ZAXMathI2D, ZAXMathJ2D, by}; }
  static ZAXMathTransformation2D Rotation(ZAXMathPoint2D center, double angle) {
    const ZAXMathVector2D turned = Polar(1, angle);
    return Keeping(center, turned, Perpendicular(turned));
  }
  static constexpr ZAXMathTransformation2D Scaling(ZAXMathPoint2D center, double ratio) {
    return Keeping(center, ZAXMathI2D * ratio, ZAXMathJ2D * ratio);
  }
  static constexpr ZAXMathTransformation2D Symmetry(const ZAXMathLine2D& axis) {
    const ZAXMathVector2D d = axis.direction;
    // Mirroring v gives twice its projection on the axis minus v, which needs a unit direction.
    // For a vertical axis H becomes (-1, 0) and V stays.
    return Keeping(axis.origin, d * (2 * d.x) - ZAXMathI2D, d * (2 * d.y) - ZAXMathJ2D);
  }
  // The map with these images of H and V that leaves `fixed` where it is.
  static constexpr ZAXMathTransformation2D Keeping(ZAXMathPoint2D fixed, ZAXMathVector2D h, ZAXMathVector2D v) {
    // The translation makes up for what the linear part does to `fixed`. Scaling by 2 about (3, 0)
    // gives a translation of (-3, 0), so x = 3 stays at 6 - 3 = 3 and x = 4 goes to 5.
    return {h, v, fixed - ZAXMathO2D - h * fixed.x - v * fixed.y};
  }

  constexpr bool operator==(const ZAXMathTransformation2D&) const = default;
  // Vectors ignore the translation; points take it.
  constexpr ZAXMathVector2D operator*(ZAXMathVector2D v) const { return first * v.x + second * v.y; }
  constexpr ZAXMathPoint2D operator*(ZAXMathPoint2D p) const {
    return ZAXMathO2D + (*this * (p - ZAXMathO2D) + translation);
  }
  constexpr ZAXMathTransformation2D operator*(const ZAXMathTransformation2D& before) const {
    // The earlier translation goes through the linear part as a vector, so this map's own
    // translation is added just once. Doubling about the origin after a move by (1, 0) sends the
    // origin to (2, 0); the other order sends it to (1, 0).
    return {*this * before.first, *this * before.second, *this * before.translation + translation};
  }

  // The signed factor for areas; Scale takes its root, so scaling by 3 gives 9 here and 3 there.
  constexpr double Determinant() const { return Cross(first, second); }
  constexpr bool IsMirroring() const { return Determinant() < 0; }
  // By how much a similarity multiplies lengths.
  double Scale() const { return std::sqrt(std::abs(Determinant())); }
  constexpr std::optional<ZAXMathTransformation2D> Inverse() const {
    const double determinant = Determinant();
    // Only an exact zero is refused; a nearly flat map gets an inverse with very large entries.
    if (determinant == 0) return std::nullopt;
    ZAXMathTransformation2D inverse{ZAXMathVector2D{second.y, -first.y} / determinant,
                                    ZAXMathVector2D{-second.x, first.x} / determinant};
    // Undoing p = M * q + t gives q = M⁻¹ * p - M⁻¹ * t, so the linear part has to be ready first.
    // For doubling plus (6, 0) this is (-3, 0).
    inverse.translation = -(inverse * translation);
    return inverse;
  }
  // The angle, when this is a rigid motion (0 for a translation).
  std::optional<double> IsRotation() const {
    // Rigid means that H keeps unit length and V is its left quarter turn. A mirroring map has V
    // on the other side and fails with an error of about 2.
    const double error = std::abs(first.Norm() - 1) + (second - Perpendicular(first)).Norm();
    // Test whether there is a value, not whether it is zero: a pure translation holds the angle 0.
    return error <= ZAXMathAngularEpsilon ? std::optional(first.Angle()) : std::nullopt;
  }
};
