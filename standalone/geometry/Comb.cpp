#include "standalone/geometry/Comb.h"

namespace geometry {
namespace {

constexpr double kToothToDiagonal = 0.2;
constexpr int kEnvelopeStepsPerSample = 4;

struct Station {
  Point foot;
  Vector outward;  // away from the centre of curvature, as long as the curvature
  bool hasTooth;
};

// Enough places for a smooth envelope, in the order of the curve.
std::vector<std::pair<double, bool>> EnvelopePlaces(const Curve& curve) {
  std::vector<std::pair<double, bool>> places;
  const std::vector<double> samples = curve.Samples();
  for (std::size_t i = 1; i < samples.size(); ++i) {
    for (int step = 0; step < kEnvelopeStepsPerSample; ++step) {
      places.emplace_back(std::lerp(samples[i - 1], samples[i], double(step) / kEnvelopeStepsPerSample), false);
    }
  }
  return places;
}

// Whether the curve bends where its samples tell what it does. One that does not has no comb, and its teeth, which are
// spaced by length, would cost the most to place.
bool Bends(const Curve& curve) {
  const auto places = EnvelopePlaces(curve);
  return std::ranges::any_of(places, [&](const auto& place) {
    const double curvature = std::abs(curve.Evaluate(place.first).Curvature());
    return std::isfinite(curvature) && curvature >= 1 / kFar;
  });
}

// Those of the teeth, and those of the envelope, in the order of the curve.
std::vector<Station> StationsOf(const Curve& curve, int density) {
  std::vector<std::pair<double, bool>> places = EnvelopePlaces(curve);
  const int gaps = density * int(curve.Breaks().size() - 1);
  const double pitch = curve.Length() / gaps;
  double t = curve.Limits().first;
  for (int gap = 0; gap < gaps; ++gap, t = curve.ParameterAtLength(t, pitch)) places.emplace_back(t, true);
  places.emplace_back(curve.Limits().last, !curve.IsClosed());
  std::ranges::sort(places);

  std::vector<Station> stations;
  for (const auto& [parameter, hasTooth] : places) {
    const Jet jet = curve.Evaluate(parameter);
    if (std::isfinite(jet.Curvature())) stations.push_back({jet.point, -jet.Curvature() * jet.Normal(), hasTooth});
  }
  return stations;
}

}  // namespace

Comb CombOf(std::span<const Curve> curves, const CombStyle& style) {
  Comb comb;
  std::vector<std::vector<Station>> bent;
  ZAXMathBox2D box;
  for (const Curve& curve : curves) {
    if (curve.As<Line>() || !curve.IsBounded() || !Bends(curve)) continue;
    std::vector<Station> stations = StationsOf(curve, style.density);
    double curvature = 0;
    for (const Station& station : stations) curvature = std::max(curvature, station.outward.Norm());
    if (curvature < 1 / kFar) continue;
    comb.largestCurvature = std::max(comb.largestCurvature, curvature);
    box.Add(curve.Box());
    bent.push_back(std::move(stations));
  }
  if (bent.empty()) return comb;

  const double scale = style.amplitude * kToothToDiagonal * box.Size().Norm() / comb.largestCurvature;
  for (const auto& stations : bent) {
    Comb::Polyline& envelope = comb.envelopes.emplace_back();
    for (const Station& station : stations) {
      envelope.push_back(station.foot + scale * station.outward);
      if (station.hasTooth) comb.teeth.push_back({station.foot, envelope.back()});
    }
  }
  return comb;
}

}  // namespace geometry
