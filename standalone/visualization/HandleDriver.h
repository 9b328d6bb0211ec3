#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/visualization/Sets.h"
#include "host/visualization/Viewer.h"

ZAX_HANDLE(ZAXVisuHandle)

// Picks and drags the handles of an interactive set. The frame offers it every pointer event first, with the position
// in the sketch plane; true means that a handle took the event, which then goes nowhere else.
//
// A pointer asks only the handles whose figures pass near it on the screen: their boxes are filed in a grid of pixels,
// kept until the set or the view changes. A press and a release place every handle afresh.
class HandleDriver {
 public:
  static constexpr double kReach = 5;  // pixels

  HandleDriver(ZAXISO& set, const ZAXViewer& viewer);
  // It listens to the set for itself.
  HandleDriver(const HandleDriver&) = delete;
  HandleDriver& operator=(const HandleDriver&) = delete;

  bool Move(ZAXMathPoint2D position);
  bool Press(ZAXMathPoint2D position);
  bool Release();

  // The handle within reach, or null. One that can be dragged wins over one that cannot, then the nearest.
  ZAXVisuHandle_var Pick(ZAXMathPoint2D position) const;

  // The point that a click at the position would pick, if any. A handle that cannot be dragged leaves the pointer to a
  // point that is no farther from it, so that an arrow drawn from a point takes its clicks along its length alone.
  using PointFinder = std::function<std::optional<ZAXMathPoint2D>(ZAXMathPoint2D position)>;
  void SetPointFinder(PointFinder finder) { _findPoint = std::move(finder); }

 private:
  struct Placed {
    ZAXVisuHandle_var handle;
    ZAXMathBox2D pixels;  // of the figure's pickable strokes
  };
  // Where the view puts the sketch plane, as pixels of its origin and of its two units.
  using Framing = std::array<ZAXMathPoint2D, 3>;

  // Those whose boxes reach the pixel, in the order of the set.
  std::vector<const Placed*> GetNear(ZAXMathPoint2D pixel) const;
  void Place() const;
  Framing GetFraming() const;
  void Hover(const ZAXVisuHandle_var& handle);

  const ZAXISO& _set;
  const ZAXViewer& _viewer;
  ZAXSubscription _setChanged;
  PointFinder _findPoint;
  // The framing and the pixels to a screen millimetre they were placed for; none once the set has changed.
  mutable std::optional<std::pair<Framing, double>> _placedFor;
  mutable std::vector<Placed> _placed;
  // By square of the grid, those whose boxes with the reach meet it, and apart those too large to be filed so.
  mutable std::unordered_map<std::int64_t, std::vector<int>> _cells;
  mutable std::vector<int> _wide;
  ZAXVisuHandle_var _hovered;
  ZAXVisuHandle_var _pressed;
  ZAXMathPoint2D _last;
  bool _dragging = false;
};
