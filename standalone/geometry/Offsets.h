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

// How an offset came out: which pieces were kept, and where the crossings were that cut them.
struct OffsetLayout;

struct LaidOffset {
  std::optional<Curve> curve;
  std::shared_ptr<const OffsetLayout> layout;  // none where there is no offset
};

// As OffsetOf, noting how it came out.
LaidOffset LaidOffsetOf(const Curve& curve, double distance, Corners corners);

// The offset of a curve that differs by a little from the one that `layout` was noted for, at the same distance and
// with the same corners, built the same way: the same pieces, cut where the same crossings have moved to, which
// Newton's method follows from where they were. It searches for nothing, so it is as cheap as a solver's differences
// need. None where that way does not serve, as when a corner or a crossing has come or gone: then only a new offset
// can tell.
std::optional<Curve> OffsetLike(const Curve& curve, double distance, Corners corners, const OffsetLayout& layout);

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
