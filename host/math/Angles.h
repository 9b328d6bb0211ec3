#pragma once

#include <cmath>
#include <numbers>

inline constexpr double ZAXPI = std::numbers::pi;
inline constexpr double ZAX2PI = 2 * ZAXPI;
inline constexpr double ZAXPIBY2 = ZAXPI / 2;
inline constexpr double ZAXSQRT2 = std::numbers::sqrt2;
inline constexpr double ZAXDegreeToRadian = ZAXPI / 180;
inline constexpr double ZAXRadianToDegree = 180 / ZAXPI;

// Stands for "no bound". It is finite, so arithmetic on it stays defined.
inline constexpr double ZAXMathInfinite = 1e30;
// Directions whose sine (or cosine) is below this are parallel (or orthogonal).
inline constexpr double ZAXMathAngularEpsilon = 1e-6;

// `value` brought into [start, start + period).
inline double Wrap(double value, double start, double period) {
  const double offset = value - start - period * std::floor((value - start) / period);
  return offset >= 0 && offset < period ? start + offset : start;
}

// The same angle in [start, start + 2π).
inline double NormalizeAngle(double angle, double start = 0) { return Wrap(angle, start, ZAX2PI); }

// The same angle in (-π, π].
inline double SignedAngle(double angle) { return -NormalizeAngle(-angle, -ZAXPI); }
