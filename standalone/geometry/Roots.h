// Zeros of functions of a curve's parameter.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace geometry {

// Where `f` changes sign between `a` and `b`, at which it is `fa` and `fb`; to the last digit, even across a jump.
template <class Function>
double RootBetween(const Function& f, double a, double fa, double b, double fb) {
  constexpr int kMaxSteps = 240;
  constexpr int kStepsPerBisection = 4;
  for (int step = 1; step <= kMaxSteps && std::abs(b - a) > 1e-15 * (1 + std::abs(b)); ++step) {
    // False position, with the end that stays put losing weight.
    const double t = step % kStepsPerBisection == 0 ? (a + b) / 2 : b - fb * (b - a) / (fb - fa);
    const double ft = f(t);
    if (ft == 0) return t;
    if ((ft < 0) != (fb < 0)) {
      a = b;
      fa = fb;
    } else {
      fa /= 2;
    }
    b = t;
    fb = ft;
  }
  return b;
}

// The same root, found by Newton's steps along the slope that `slope` gives wherever they stay within the bracket,
// which each value narrows; a root that they do not reach in a few steps, as at a jump, is left to `RootBetween`.
template <class Function, class Slope>
double NewtonBetween(const Function& f, const Slope& slope, double a, double fa, double b, double fb) {
  constexpr int kMaxSteps = 12;
  double t = std::abs(fa) < std::abs(fb) ? a : b;
  double ft = t == a ? fa : fb;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double next = t - ft / slope(t);
    if (!(std::min(a, b) <= next && next <= std::max(a, b))) break;
    if (std::abs(next - t) <= 1e-15 * (1 + std::abs(next))) return next;
    t = next;
    ft = f(t);
    if (ft == 0) return t;
    if ((ft < 0) == (fa < 0)) {
      a = t;
      fa = ft;
    } else {
      b = t;
      fb = ft;
    }
  }
  return RootBetween(f, a, fa, b, fb);
}

// A place between `a` and `b` where `f` has the other sign than at `middle`, which is nearer to zero than they are.
template <class Function>
std::optional<double> Dip(const Function& f, double a, double middle, double value, double b) {
  constexpr int kSteps = 24;
  constexpr double kGoldenSection = 0.382;
  for (int step = 0; step < kSteps; ++step) {
    if (std::abs(a - middle) > std::abs(b - middle)) std::swap(a, b);
    const double t = std::lerp(middle, b, kGoldenSection);
    const double ft = f(t);
    if (ft * value < 0) return t;
    if (std::abs(ft) < std::abs(value)) {
      a = std::exchange(middle, t);
      value = ft;
    } else {
      b = t;
    }
  }
  return std::nullopt;
}

// In rising order: the samples at which `f` is zero, a root between any two at which its sign differs, and the pairs of
// roots that hide where it only comes near zero at the samples. `values` are those of `f` at the samples.
// Only those found at the samples that `isLookedAt` lets through, by their index: the roots between a sample and the
// one before it, and those round it.
template <class Function, class Filter>
std::vector<double> Roots(const Function& f, std::span<const double> samples, std::span<const double> values,
                          const Filter& isLookedAt) {
  std::vector<double> roots;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!isLookedAt(i)) continue;
    const double value = values[i];
    if (value == 0) roots.push_back(samples[i]);
    if (i == 0 || value == 0) continue;
    const double before = values[i - 1];
    if (before * value < 0) roots.push_back(RootBetween(f, samples[i - 1], before, samples[i], value));
    if (i + 1 == samples.size()) continue;
    const double after = values[i + 1];
    const double fall = before / value;
    const double rise = after / value;
    if (fall <= 1 || rise < 1 || fall + rise < 2.5) continue;
    if (const auto dip = Dip(f, samples[i - 1], samples[i], value, samples[i + 1])) {
      roots.push_back(RootBetween(f, samples[i - 1], before, *dip, f(*dip)));
      roots.push_back(RootBetween(f, *dip, f(*dip), samples[i + 1], after));
    }
  }
  return roots;
}

template <class Function>
std::vector<double> Roots(const Function& f, std::span<const double> samples, std::span<const double> values) {
  return Roots(f, samples, values, [](std::size_t) { return true; });
}

template <class Function>
std::vector<double> Roots(const Function& f, std::span<const double> samples) {
  std::vector<double> values(samples.size());
  std::ranges::transform(samples, values.begin(), f);
  return Roots(f, samples, values);
}

}  // namespace geometry
