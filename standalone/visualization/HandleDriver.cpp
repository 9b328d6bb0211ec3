/*
 * Turns pointer positions into hover, press, drag and release, told to the handles as
 * notifications through Tell. Move and Press find a handle with Pick, which takes candidates from
 * a cached grid through GetNear and then measures the distance to their freshly built strokes.
 * Place rebuilds the grid lazily, when _placedFor is empty or no longer matches the view. Between
 * Press and Release the pressed handle keeps the pointer, and Move picks nothing else.
 */
#include "standalone/visualization/HandleDriver.h"

#include <algorithm>
#include <cmath>

#include "host/visualization/Handles.h"
#include "standalone/visualization/Recording.h"

namespace {

// Labels do not count: they would hide the geometry below them from the pointer.
auto PickableStrokes(ZAXVisuHandle& handle, const ZAXViewer& viewer) {
  auto strokes = Recording::Of(*handle.BuildRep(), &viewer).strokes;
  std::erase_if(strokes, [](const auto& stroke) { return !stroke.attributes.pickable; });
  return strokes;
}

double PixelsTo(ZAXVisuHandle& handle, ZAXMathPoint2D pixel, const ZAXViewer& viewer) {
  double nearest = ZAXMathInfinite;
  for (const auto& stroke : PickableStrokes(handle, viewer)) {
    nearest = std::min(nearest, stroke.PixelsTo(pixel, viewer.GetMainViewpoint()));
  }
  return nearest;
}

// Any event may end the manipulator, even in the middle of a drag.
bool IsLive(const ZAXVisuHandle_var& handle) { return handle && !handle->IsDestructionRequested(); }

void Tell(const ZAXVisuHandle_var& handle, ZAXManipulatorEvent event) {
  if (IsLive(handle)) handle->SendNotification(handle->GetFather(), Make<ZAXManipulatorNotification>(event));
}

constexpr double kCell = 64;  // pixels
constexpr double kMostCells = 16;
// Farther out, a figure is filed with the large ones.
constexpr double kFarthest = 1e9;

std::pair<std::int64_t, std::int64_t> CellOf(ZAXMathPoint2D pixel) {
  // Floor, because a cast alone rounds towards zero: pixel -10 belongs to cell -1, not to cell 0
  // along with pixel 10.
  return {static_cast<std::int64_t>(std::floor(pixel.x / kCell)),
          static_cast<std::int64_t>(std::floor(pixel.y / kCell))};
}

// Packs two cell numbers into one key, x above and the low 32 bits of y below: x = 1, y = -1 gives
// 4294967296 + 4294967295. With kFarthest the numbers stay near 16 million at most, so two cells
// cannot share a key.
std::int64_t KeyOf(std::int64_t x, std::int64_t y) { return x * 0x100000000LL + (y & 0xFFFFFFFFLL); }

}  // namespace

HandleDriver::HandleDriver(ZAXISO& set, const ZAXViewer& viewer)
    : _set(set), _viewer(viewer), _setChanged(set.changed.Subscribe([this] { _placedFor.reset(); })) {}

HandleDriver::Framing HandleDriver::GetFraming() const {
  return {_viewer.PixelOf(ZAXMathO2D), _viewer.PixelOf({1, 0}), _viewer.PixelOf({0, 1})};
}

void HandleDriver::Place() const {
  _placed.clear();
  _cells.clear();
  _wide.clear();
  for (const auto& member : _set) {
    const auto handle = member.As<ZAXVisuHandle>();
    if (!IsLive(handle)) continue;
    ZAXMathBox2D pixels;
    for (const auto& stroke : PickableStrokes(*handle, _viewer)) {
      for (const ZAXMathPoint& point : stroke.points) pixels.Add(_viewer.GetMainViewpoint().PixelOf(point));
    }
    if (pixels.IsEmpty()) continue;
    const int number = static_cast<int>(_placed.size());
    _placed.push_back({handle, pixels});
    const ZAXMathBox2D reached = pixels.Inflated(kReach);
    const ZAXMathVector2D cells = reached.Size() / kCell;
    // Negated as a whole so that a NaN also goes to _wide, before CellOf could cast it to an
    // integer. A box 1100 pixels wide spans 1110 / 64 = 17.3 cells with the reach, and goes there
    // too.
    if (!(cells.x < kMostCells && cells.y < kMostCells && std::abs(reached.Center().x) < kFarthest &&
          std::abs(reached.Center().y) < kFarthest)) {
      _wide.push_back(number);
      continue;
    }
    const auto [lowX, lowY] = CellOf(reached.low);
    const auto [highX, highY] = CellOf(reached.high);
    for (std::int64_t x = lowX; x <= highX; ++x) {
      for (std::int64_t y = lowY; y <= highY; ++y) _cells[KeyOf(x, y)].push_back(number);
    }
  }
}

std::vector<const HandleDriver::Placed*> HandleDriver::GetNear(ZAXMathPoint2D pixel) const {
  const std::pair framing(GetFraming(), _viewer.GetPixelsPerMM());
  if (_placedFor != framing) {
    Place();
    _placedFor = framing;
  }
  std::vector<int> numbers = _wide;
  if (std::abs(pixel.x) < kFarthest && std::abs(pixel.y) < kFarthest) {
    const auto [x, y] = CellOf(pixel);
    if (const auto found = _cells.find(KeyOf(x, y)); found != _cells.end())
      numbers.insert(numbers.end(), found->second.begin(), found->second.end());
  }
  // Numbers follow the order of the set, which starting from _wide has broken and by which Pick
  // settles ties. A number is filed either in _wide or in the cells, so none comes twice.
  std::ranges::sort(numbers);
  std::vector<const Placed*> near;
  for (const int number : numbers) {
    if (_placed[number].pixels.Inflated(kReach).IsContaining(pixel)) near.push_back(&_placed[number]);
  }
  return near;
}

ZAXVisuHandle_var HandleDriver::Pick(ZAXMathPoint2D position) const {
  const ZAXMathPoint2D pixel = _viewer.PixelOf(position);
  ZAXVisuHandle_var best;
  std::pair<bool, double> bestRank;
  // Asked only once a handle that cannot be dragged is within reach.
  std::optional<double> pointPixels;
  const auto yieldsToPoint = [&](double pixels) {
    if (!_findPoint) return false;
    if (!pointPixels) {
      const auto point = _findPoint(position);
      pointPixels = point ? Distance(_viewer.PixelOf(*point), pixel) : ZAXMathInfinite;
    }
    return *pointPixels <= pixels;
  };
  for (const Placed* placed : GetNear(pixel)) {
    const ZAXVisuHandle_var& handle = placed->handle;
    if (!IsLive(handle)) continue;
    const double pixels = PixelsTo(*handle, pixel, _viewer);
    // False sorts before true, so a draggable handle 4 pixels away, (false, 4), beats a fixed one
    // at 1 pixel, (true, 1). On equal ranks the earlier handle stays.
    const std::pair rank(!handle->IsDraggable(), pixels);
    if (pixels > kReach || (best && bestRank <= rank)) continue;
    if (!handle->IsDraggable() && yieldsToPoint(pixels)) continue;
    best = handle;
    bestRank = rank;
  }
  return best;
}

void HandleDriver::Hover(const ZAXVisuHandle_var& handle) {
  if (handle == _hovered) return;
  // _hovered already holds the new handle when the old one is told, so a notification that leads
  // back here finds the new state.
  Tell(std::exchange(_hovered, handle), ZAXManipulatorEvent::EndPreactivate);
  Tell(handle, ZAXManipulatorEvent::Preactivate);
}

bool HandleDriver::Move(ZAXMathPoint2D position) {
  if (!_pressed) {
    Hover(Pick(position));
    return _hovered != nullptr;
  }
  if (!_pressed->IsDraggable() || position == _last) return true;
  // Manipulation begins with the first real movement, so a plain click sends Activate and
  // EndActivate without it.
  if (!std::exchange(_dragging, true)) Tell(_pressed, ZAXManipulatorEvent::BeginManipulate);
  // Asked again because BeginManipulate may have ended the handle. The step runs from the last
  // position, not from that of the press, so steps add up.
  if (IsLive(_pressed)) _pressed->Drag(_viewer.Get2DModePlane(), std::exchange(_last, position), position);
  return true;
}

bool HandleDriver::Press(ZAXMathPoint2D position) {
  Release();
  _placedFor.reset();
  Hover(Pick(position));
  _pressed = _hovered;
  _last = position;
  Tell(_pressed, ZAXManipulatorEvent::Activate);
  return _pressed != nullptr;
}

// A drag may have moved the handle without telling the set.
bool HandleDriver::Release() {
  const auto handle = std::exchange(_pressed, nullptr);
  if (handle) _placedFor.reset();
  // The ends are told in the reverse order of the beginnings, after _pressed and _dragging are
  // cleared, so a nested Release finds nothing left to end.
  if (std::exchange(_dragging, false)) Tell(handle, ZAXManipulatorEvent::EndManipulate);
  Tell(handle, ZAXManipulatorEvent::EndActivate);
  return handle != nullptr;
}
