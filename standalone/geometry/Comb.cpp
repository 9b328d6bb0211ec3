/*
 * Builds curvature combs in two stages. CurveCombOf turns one curve into stations sorted by
 * parameter, each with a foot and a vector as long as the curvature there. CombOf then derives one
 * scale from the greatest curvature and the joint box of all the curves, and turns stations into
 * envelope points and teeth. A change of amplitude therefore needs only the second stage.
 */
#include "standalone/geometry/Comb.h"

namespace geometry {
namespace {

constexpr double kToothToDiagonal = 0.2;
constexpr int kEnvelopeStepsPerSample = 4;

using Station = CurveComb::Station;

// Enough places for a smooth envelope, in the order of the curve.
std::vector<std::pair<double, bool>> EnvelopePlaces(const Curve& curve) {
  std::vector<std::pair<double, bool>> places;
  const std::vector<double> samples = curve.Samples();
  for (std::size_t i = 1; i < samples.size(); ++i) {
    for (int step = 0; step < kEnvelopeStepsPerSample; ++step) {
      // Samples 0 and 1 give 0, 0.25, 0.5 and 0.75. The last sample is left out because StationsOf
      // adds the curve's end.
      places.emplace_back(std::lerp(samples[i - 1], samples[i], double(step) / kEnvelopeStepsPerSample), false);
    }
  }
  return places;
}

// Whether the curve bends where its samples tell what it does. One that does not has no comb, and its teeth, which are
// spaced by length, would cost the most to place.
bool Bends(const Curve& curve, std::span<const std::pair<double, bool>> places) {
  return std::ranges::any_of(places, [&](const auto& place) {
    const double curvature = std::abs(curve.Evaluate(place.first).Curvature());
    // A radius beyond kFar counts as straight, and places without a finite curvature decide
    // nothing.
    return std::isfinite(curvature) && curvature >= 1 / kFar;
  });
}

// Those of the teeth, and those of the envelope at `places`, in the order of the curve.
std::vector<Station> StationsOf(const Curve& curve, int density, std::vector<std::pair<double, bool>> places) {
  // Spans lie between breaks, so 3 breaks at density 24 make 48 gaps.
  const int gaps = density * int(curve.Breaks().size() - 1);
  const double pitch = curve.Length() / gaps;
  double t = curve.Limits().first;
  for (int gap = 0; gap < gaps; ++gap, t = curve.ParameterAtLength(t, pitch)) places.emplace_back(t, true);
  // On a closed curve the tooth at the start already stands at this point.
  places.emplace_back(curve.Limits().last, !curve.IsClosed());
  std::ranges::sort(places);

  std::vector<Station> stations;
  for (const auto& [parameter, hasTooth] : places) {
    const Jet jet = curve.Evaluate(parameter);
    // A station without a finite curvature would spoil the largest curvature and with it the
    // common scale.
    if (std::isfinite(jet.Curvature())) stations.push_back({jet.point, -jet.Curvature() * jet.Normal(), hasTooth});
  }
  return stations;
}

}  // namespace

std::optional<CurveComb> CurveCombOf(const Curve& curve, int density) {
  if (curve.As<Line>() || !curve.IsBounded()) return std::nullopt;
  std::vector<std::pair<double, bool>> places = EnvelopePlaces(curve);
  if (!Bends(curve, places)) return std::nullopt;
  CurveComb comb{.stations = StationsOf(curve, density, std::move(places))};
  for (const Station& station : comb.stations) {
    comb.largestCurvature = std::max(comb.largestCurvature, station.outward.Norm());
  }
  // Keeps the divisor in CombOf away from zero.
  if (comb.largestCurvature < 1 / kFar) return std::nullopt;
  comb.box = curve.Box();
  return comb;
}

Comb CombOf(std::span<const CurveComb* const> curves, double amplitude) {
  Comb comb;
  ZAXMathBox2D box;
  for (const CurveComb* curve : curves) {
    comb.largestCurvature = std::max(comb.largestCurvature, curve->largestCurvature);
    box.Add(curve->box);
  }
  if (curves.empty()) return comb;

  // With amplitude 1, a diagonal of 50 and a largest curvature of 0.5, the scale is 0.2 * 50 / 0.5
  // = 20 and the longest tooth 20 * 0.5 = 10.
  const double scale = amplitude * kToothToDiagonal * box.Size().Norm() / comb.largestCurvature;
  for (const CurveComb* curve : curves) {
    Comb::Polyline& envelope = comb.envelopes.emplace_back();
    for (const Station& station : curve->stations) {
      envelope.push_back(station.foot + scale * station.outward);
      if (station.hasTooth) comb.teeth.push_back({station.foot, envelope.back()});
    }
  }
  return comb;
}

Comb CombOf(std::span<const Curve> curves, const CombStyle& style) {
  std::vector<CurveComb> combs;
  for (const Curve& curve : curves) {
    if (auto comb = CurveCombOf(curve, style.density)) combs.push_back(std::move(*comb));
  }
  // Pointers are taken only once `combs` is complete, since a growing vector moves its elements.
  std::vector<const CurveComb*> bent;
  for (const CurveComb& comb : combs) bent.push_back(&comb);
  return CombOf(bent, style.amplitude);
}

}  // namespace geometry
