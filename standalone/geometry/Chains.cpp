/*
 * Joins curves end to end into chains and cuts a curve with corners into smooth parts. A Walker
 * indexes both ends of each open curve by a scalar key, then grows a chain from a seed at one end,
 * reverses it and grows the other. Taken curves are marked as used, which stops a loop from
 * running on and lets ChainsOf share one Walker, so that each curve lands in exactly one chain.
 */
#include "standalone/geometry/Chains.h"

#include <map>
#include <ranges>

#include "standalone/geometry/FreeForms.h"

namespace geometry {
namespace {

// The greatest kink that still counts as smooth to the user.
constexpr double kSmoothAngle = 0.5 * ZAXDegreeToRadian;
// The greatest kink between the pieces of a chain that is no corner of it.
constexpr double kSameTangent = 100 * ZAXMathAngularEpsilon;
// How far short of its end, as a fraction of its span, a piece is cut or its arriving tangent is taken.
constexpr double kShortOfTheEnd = 1e-12;
constexpr double kBeforeTheEnd = 1e-9;

// Finds chains among curves, each of which it uses once.
class Walker {
 public:
  Walker(std::span<const Curve> curves, Joints joints) : _curves(curves), _joints(joints), _used(curves.size()) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
      if (!HasEnds(curves[i])) continue;
      // Each curve is entered twice, turned round under its end, so that a link found by key
      // starts at the point it was found by.
      _entries.emplace(KeyOf(curves[i].Start()), Chain::Link{i, false});
      _entries.emplace(KeyOf(curves[i].End()), Chain::Link{i, true});
    }
  }

  bool IsUsed(std::size_t index) const { return _used[index]; }

  Chain Through(std::size_t seed) {
    Chain chain;
    Append(chain, {seed, false});
    if (_joints == Joints::None || !HasEnds(_curves[seed])) return chain;
    // Extend grows only the back of the chain. The second reversal restores the seed's direction.
    for (int side = 0; side < 2; ++side) {
      Extend(chain);
      chain.Reverse();
    }
    chain.closed =
        chain.curves.size() > 1 && Distance(chain.curves.back().End(), chain.curves.front().Start()) <= kResolution;
    return chain;
  }

 private:
  // Ends are sorted along a slant, which sketches seldom follow.
  static double KeyOf(Point point) { return 0.8 * point.x + 0.6 * point.y; }

  Curve CurveOf(Chain::Link link) const { return link.reversed ? _curves[link.index].Reversed() : _curves[link.index]; }

  void Append(Chain& chain, Chain::Link link) {
    _used[link.index] = true;
    chain.links.push_back(link);
    chain.curves.push_back(CurveOf(link));
  }

  void Extend(Chain& chain) {
    for (auto next = After(chain); next && !_used[next->index]; next = After(chain)) Append(chain, *next);
  }

  std::optional<Chain::Link> After(const Chain& chain) const {
    const Jet end = chain.curves.back().Evaluate(chain.curves.back().Limits().last);
    std::optional<Chain::Link> found;
    // The key's weights form a unit vector, so points within kResolution have keys at most that
    // far apart and the range misses no match. It can hold strangers, as (3, 0) and (0, 4) both
    // have key 2.4, hence the distance test below.
    const auto last = _entries.upper_bound(KeyOf(end.point) + kResolution);
    for (auto entry = _entries.lower_bound(KeyOf(end.point) - kResolution); entry != last; ++entry) {
      // The last curve's own end matches too and is no continuation.
      if (entry->second.index == chain.links.back().index) continue;
      const Curve next = CurveOf(entry->second);
      const Jet start = next.Evaluate(next.Limits().first);
      if (Distance(start.point, end.point) > kResolution) continue;
      if (_joints == Joints::Smooth && std::abs(end.Tangent().AngleTo(start.Tangent())) > kSmoothAngle) continue;
      // A second match is a branch and ends the chain. Used curves count here as well, so a branch
      // stays one whatever was taken before.
      if (found) return std::nullopt;
      found = entry->second;
    }
    return found;
  }

  // A view: the caller's curves must outlive the walker.
  const std::span<const Curve> _curves;
  const Joints _joints;
  std::vector<bool> _used;
  std::multimap<double, Chain::Link> _entries;
};

// A chain evaluates its next piece at a corner, so the part ends just short of that.
Curve SmoothPart(const Curve& curve, Interval span) {
  const Curve part = curve.Trimmed(span.first, span.At(1 - kShortOfTheEnd));
  // The chord runs to the true corner, not to the shortened end, so a straight part becomes an
  // exact segment.
  const Curve chord = Curve::Segment(part.Start(), curve.PointAt(span.last));
  return part.AllSamples([&](double, const Jet& jet) { return chord.Contains(jet.point, kTouch); }) ? chord
                                                                                                    : Composite({part});
}

}  // namespace

double Chain::Area() const {
  constexpr int kChords = 16;
  const Point origin = curves.front().Start();
  double twice = 0;
  for (const Curve& curve : curves) {
    const std::vector<double> breaks = curve.Breaks();
    for (std::size_t i = 1; i < breaks.size(); ++i) {
      const auto at = [&](int k) { return curve.PointAt(std::lerp(breaks[i - 1], breaks[i], double(k) / kChords)); };
      // Sums cross products of successive chords as seen from the first point. A counterclockwise
      // unit square gives twice = 2 and so an area of 1; bent curves are approximated.
      for (int k = 0; k < kChords; ++k) twice += Cross(at(k) - origin, at(k + 1) - origin);
    }
  }
  return twice / 2;
}

void Chain::Reverse() {
  std::ranges::reverse(curves);
  std::ranges::reverse(links);
  for (Curve& curve : curves) curve = curve.Reversed();
  for (Link& link : links) link.reversed = !link.reversed;
}

Chain ChainThrough(std::span<const Curve> curves, std::size_t seed, Joints joints) {
  return Walker(curves, joints).Through(seed);
}

std::vector<Chain> ChainsOf(std::span<const Curve> curves) {
  Walker walker(curves, Joints::Any);
  std::vector<Chain> chains;
  for (std::size_t seed = 0; seed < curves.size(); ++seed) {
    if (walker.IsUsed(seed)) continue;
    Chain& chain = chains.emplace_back(walker.Through(seed));
    // Through leaves `closed` false for a lone curve, so the seed is asked itself. A negative area
    // means clockwise.
    if ((chain.closed || curves[seed].IsClosed()) && chain.Area() < 0) chain.Reverse();
  }
  return chains;
}

std::vector<Curve> SplitAtCorners(const Curve& curve) {
  if (!curve.GetFreeForm() || !curve.GetFreeForm()->IsChain()) return {};
  const std::vector<double> breaks = curve.Breaks();
  std::vector<double> corners{breaks.front()};
  bool isSmooth = true;
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const bool isLast = i + 1 == breaks.size();
    if (isLast && !curve.IsClosed()) break;
    // At the break itself the next piece would answer, so the arriving tangent is taken slightly
    // before it.
    const Vector arriving = curve.TangentAt(std::lerp(breaks[i], breaks[i - 1], kBeforeTheEnd));
    const Vector leaving = curve.TangentAt(isLast ? breaks[0] : breaks[i]);
    if (std::abs(arriving.AngleTo(leaving)) <= kSameTangent) continue;
    isSmooth = false;
    // A corner at the seam of a closed curve is not added, because the first and last breaks
    // already bound the parts.
    if (!isLast) corners.push_back(breaks[i]);
  }
  if (isSmooth) return {};

  // The two sides of a closed curve's only corner must be two parts.
  if (corners.size() == 1) corners.push_back(curve.Limits().Middle());
  corners.push_back(breaks.back());
  std::vector<Curve> parts;
  for (std::size_t i = 1; i < corners.size(); ++i) parts.push_back(SmoothPart(curve, {corners[i - 1], corners[i]}));
  return parts;
}

}  // namespace geometry
