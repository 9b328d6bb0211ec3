// Zeros of functions of a curve's parameter.
#pragma once

#include <cmath>
#include <span>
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

// The samples at which `f` is zero, and one root between any two at which its sign differs.
template <class Function>
std::vector<double> Roots(const Function& f, std::span<const double> samples) {
  std::vector<double> roots;
  double before = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double value = f(samples[i]);
    if (value == 0) roots.push_back(samples[i]);
    if (before * value < 0) roots.push_back(RootBetween(f, samples[i - 1], before, samples[i], value));
    before = value;
  }
  return roots;
}

}  // namespace geometry
