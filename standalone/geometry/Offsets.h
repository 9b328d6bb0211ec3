// Offsets as a user means them: without gaps at corners, and without what the distance swallows. A positive distance
// lies to the left.
#pragma once

#include "standalone/geometry/Chains.h"

namespace geometry {

// What closes the gap that opens outside a corner.
enum class Corners { Sharp, Round };

struct OffsetPiece {
  Curve curve;
  // The position in the chain of the curve that it is parallel to; none for a piece that only closes a gap.
  std::optional<std::size_t> source;
};

// The pieces join end to end as the chain does. At a sharp corner curves are prolonged until they meet: along their
// supports, or else by pieces along their tangents. Curves that shrink to nothing are left out. None when nothing is
// left, or when the result would cross itself.
std::optional<std::vector<OffsetPiece>> OffsetOf(const Chain& chain, double distance, Corners corners);

// The same for one curve, which may have corners, or bends that are tighter than the distance. Where it has neither,
// this is Curve::Offset.
std::optional<Curve> OffsetOf(const Curve& curve, double distance, Corners corners);

// Measures at what distance the sharp offset of a chain passes through a point.
class OffsetGauge {
 public:
  struct Reading {
    double offset;
    double remoteness;  // from the chain itself
  };

  explicit OffsetGauge(const Chain& chain);
  Reading At(Point point) const;

 private:
  std::vector<Curve> _parts;  // each of them smooth
  bool _closed;
};

}  // namespace geometry
