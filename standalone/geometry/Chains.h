// Curves that join end to end.
#pragma once

#include "standalone/geometry/Curve.h"

namespace geometry {

// Each curve starts where the one before ends.
struct Chain {
  // Which of the given curves a curve is, and whether it was turned round.
  struct Link {
    std::size_t index = 0;
    bool reversed = false;
  };

  // Positive when it is closed and runs counterclockwise.
  double Area() const;
  void Reverse();

  std::vector<Curve> curves;
  std::vector<Link> links;
  // The last curve leads back to the first. A curve that is alone is closed, or not, by itself.
  bool closed = false;
};

enum class Joints { None, Any, Smooth };

// What goes on from the curve `seed`, both ways and in its direction, over such joints and up to a branch.
Chain ChainThrough(std::span<const Curve> curves, std::size_t seed, Joints joints);
// All the curves. A chain runs the way of the first of its curves, but counterclockwise when it is closed.
std::vector<Chain> ChainsOf(std::span<const Curve> curves);

// The smooth parts of a curve that has corners, such as a polyline; empty for any other.
std::vector<Curve> SplitAtCorners(const Curve& curve);

inline bool HasEnds(const Curve& curve) { return curve.IsBounded() && !curve.IsClosed(); }

}  // namespace geometry
