// Numbers that remember how they were computed, so that any formula written with them has exact derivatives.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace solver {

using Variable = int;
inline constexpr Variable kNone = -1;

// One operation for each entry, operands before results.
struct TapeEntry {
  int first;  // kNone for a variable, which is then in `second`
  int second;
  double byFirst;
  double bySecond;
};

struct SineAndCosine {
  double sine;
  double cosine;
};

// The entries of one formula at a time. Cleared, it keeps its room for the next: a solve tapes thousands of formulas,
// and an entry costs a store.
class Tape {
 public:
  int size() const { return _size; }
  const TapeEntry& operator[](int entry) const { return _entries[entry]; }
  void push_back(const TapeEntry& entry) {
    if (_size == static_cast<int>(_entries.size())) [[unlikely]]
      Grow();
    _entries[_size++] = entry;
  }
  void clear() { _size = 0; }

  // Of the angle last asked for, or else taken anew. The formulas taped one after the other ask again and again for
  // the same angle, as each point on a line does for the line's direction.
  SineAndCosine SineAndCosineOf(double angle) {
    // By its bits, since the sines of 0 and -0 differ.
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    if (!_isAngleKnown || bits != _angle) {
      _known = {std::sin(angle), std::cos(angle)};
      _angle = bits;
      _isAngleKnown = true;
    }
    return _known;
  }

 private:
  void Grow();

  std::vector<TapeEntry> _entries;
  int _size = 0;
  bool _isAngleKnown = false;
  std::uint64_t _angle = 0;
  SineAndCosine _known{};
};

struct Real {
  Real(double constant = 0) : value(constant) {}
  Real(double number, Tape& on, const TapeEntry& origin) : value(number), tape(&on), entry(on.size()) {
    on.push_back(origin);
  }

  double value;
  Tape* tape = nullptr;  // null for a constant
  int entry = kNone;
};

// A function of `a` and `b` that has this value and these slopes.
inline Real Chain(double value, const Real& a, double byA, const Real& b = {}, double byB = 0) {
  if (a.tape) return {value, *a.tape, {a.entry, b.entry, byA, byB}};
  if (b.tape) return {value, *b.tape, {b.entry, kNone, byB, 0}};
  return value;
}

inline Real operator+(const Real& a, const Real& b) { return Chain(a.value + b.value, a, 1, b, 1); }
inline Real operator-(const Real& a, const Real& b) { return Chain(a.value - b.value, a, 1, b, -1); }
inline Real operator-(const Real& a) { return Chain(-a.value, a, -1); }
inline Real operator*(const Real& a, const Real& b) { return Chain(a.value * b.value, a, b.value, b, a.value); }
inline SineAndCosine SineAndCosineOf(const Real& a) {
  return a.tape ? a.tape->SineAndCosineOf(a.value) : SineAndCosine{std::sin(a.value), std::cos(a.value)};
}
inline Real Sin(const Real& a) {
  const auto [sine, cosine] = SineAndCosineOf(a);
  return Chain(sine, a, cosine);
}
inline Real Cos(const Real& a) {
  const auto [sine, cosine] = SineAndCosineOf(a);
  return Chain(cosine, a, -sine);
}
inline Real Sinh(const Real& a) { return Chain(std::sinh(a.value), a, std::cosh(a.value)); }
inline Real Cosh(const Real& a) { return Chain(std::cosh(a.value), a, std::sinh(a.value)); }
// What is left of `a` beside the nearest multiple of `period`.
inline Real Remainder(const Real& a, double period) { return Chain(std::remainder(a.value, period), a, 1); }

struct Vec {
  Real x;
  Real y;
};

inline Vec operator+(const Vec& u, const Vec& v) { return {u.x + v.x, u.y + v.y}; }
inline Vec operator-(const Vec& u, const Vec& v) { return {u.x - v.x, u.y - v.y}; }
inline Vec operator*(const Vec& v, const Real& k) { return {v.x * k, v.y * k}; }
inline Real Dot(const Vec& u, const Vec& v) { return u.x * v.x + u.y * v.y; }
inline Real Cross(const Vec& u, const Vec& v) { return u.x * v.y - u.y * v.x; }
inline Vec Left(const Vec& v) { return {-v.y, v.x}; }
inline Vec Heading(const Real& angle) { return {Cos(angle), Sin(angle)}; }
inline Vec Rotated(const Vec& v, const Vec& heading) { return heading * v.x + Left(heading) * v.y; }

// A vector shorter than this has no direction of its own and counts as pointing along x.
inline constexpr double kNullLength = 1e-12;

inline Real Norm(const Vec& v) {
  const double norm = std::sqrt(v.x.value * v.x.value + v.y.value * v.y.value);
  return norm < kNullLength ? Chain(norm, v.x, 1) : Chain(norm, v.x, v.x.value / norm, v.y, v.y.value / norm);
}

inline Vec Unit(const Vec& v) {
  const Real norm = Norm(v);
  if (norm.value < kNullLength) return {1, 0};
  return v * Chain(1 / norm.value, norm, -1 / (norm.value * norm.value));
}

// The turn from `u` to `v`, in [-π, π].
inline Real Turn(const Vec& u, const Vec& v) {
  const Real x = Dot(u, v);
  const Real y = Cross(u, v);
  const double square = x.value * x.value + y.value * y.value;
  if (square == 0) return 0;
  return Chain(std::atan2(y.value, x.value), x, -y.value / square, y, x.value / square);
}

}  // namespace solver
