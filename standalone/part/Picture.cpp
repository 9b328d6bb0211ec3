/*
 * Renders solids into pixels with one height per pixel, then works out which parts of edges,
 * horizons and cuts can be seen. The constructor does all of it: triangles are filled first,
 * keeping what is nearest to the eye, and the curves are then tested against the finished heights.
 * With a clipping plane, whatever lies above it is skipped. Inside walls that show through the
 * opening get the cut's color, and the test for lines reads that color back from the pixels.
 */
#include "standalone/part/Picture.h"

#include <limits>

namespace solid {
namespace {

constexpr float kNothing = -std::numeric_limits<float>::infinity();
constexpr std::uint32_t kCutColor = 0xffe9dcc3;
constexpr Vector kDarkest{138, 152, 172};
constexpr Vector kLightest{228, 234, 243};
constexpr Vector kLight{-0.35, 0.45, 0.82};  // From the upper left, over the viewer's shoulder.
constexpr double kTraceStep = 1.5;           // pixels
constexpr double kOnTheEdge = 1e-9;          // a pixel's middle this near the edge of a triangle is inside it

// Blends the two colors and packs them with full opacity: a light of 0.5 gives 183, 193 and 207,
// the fraction being dropped.
std::uint32_t Shade(double light) {
  const Vector color = kDarkest + (kLightest - kDarkest) * std::clamp(light, 0.0, 1.0);
  return 0xff000000 | std::uint32_t(color.x) << 16 | std::uint32_t(color.y) << 8 | std::uint32_t(color.z);
}

// Narrows the range to where start + t change lies between 0 and `size`.
void KeepWithin(geometry::Interval& range, double start, double change, double size) {
  if (change == 0) {
    // Without change the value is either inside throughout, which leaves the range alone, or
    // never, which makes it empty: first then exceeds last.
    if (start < 0 || start > size) range = {1, 0};
    return;
  }
  // From -2 with a change of 4 and a size of 10, the value enters at 0.5 and leaves at 3. A
  // negative change swaps the two, hence the min and max below.
  const double enters = -start / change;
  const double leaves = (size - start) / change;
  range = {std::max(range.first, std::min(enters, leaves)), std::min(range.last, std::max(enters, leaves))};
}

// The pixels whose middle lies in the range.
std::pair<int, int> PixelsIn(geometry::Interval range, int size) {
  // Gives a half-open pair: the range from 1.2 to 3.6 becomes 1 and 4, so pixels 1, 2 and 3.
  // Clamping comes before the cast because a large double does not fit an int.
  return {static_cast<int>(std::clamp<double>(std::ceil(range.first - 0.5), 0, size)),
          static_cast<int>(std::clamp<double>(std::floor(range.last + 0.5), 0, size))};
}

}  // namespace

ZAXMathPlane Facing(ZAXMathPlane plane, const Vector& toEye) {
  // Negating one axis turns the normal while the origin and the first axis stay.
  if (Dot(plane.GetNormal(), toEye) < 0) plane.second = -plane.second;
  return plane;
}

Picture::Picture(const std::vector<const Brep*>& solids, const Frame& frame,
                 const std::optional<ZAXMathPlane>& clipping)
    : _frame(frame),
      _clipping(clipping ? std::optional(Facing(*clipping, frame.screen.GetNormal())) : std::nullopt),
      _pixels(std::size_t(frame.width) * frame.height),
      _heights(_pixels.size(), kNothing) {
  // All solids are filled before any line is traced, as a solid later in the list may hide edges
  // of an earlier one.
  for (const Brep* brep : solids) {
    for (const Face& face : brep->Faces()) {
      for (const auto& triangle : face.triangles) Fill(face, triangle);
    }
  }
  for (const Brep* brep : solids) {
    const Pieces cut = _clipping ? brep->Section({}, *_clipping) : Pieces();
    for (const Pieces& pieces : {brep->Wires({}), brep->Horizons({}, frame.screen.GetNormal()), cut}) {
      for (const Piece& piece : pieces) Trace(Sample(piece));
    }
  }
}

Vector Picture::ToPixel(const Point& point) const {
  const auto& [screen, zoom, width, height] = _frame;
  const ZAXMathPoint2D at = screen.Project(point);
  // Rows count downwards, so y is negated: at 200 by 100 pixels and a zoom of 2, the point (10, 5)
  // lands on (120, 40). The height is scaled as well, so it can be compared with a slack in
  // pixels.
  return {width / 2.0 + at.x * zoom, height / 2.0 - at.y * zoom, screen.SignedDistanceTo(point) * zoom};
}

// The inside of a solid shows only where it is cut open, and is painted there as the cut itself.
void Picture::Fill(const Face& face, const std::array<Point, 3>& triangle) {
  const auto& [screen, zoom, width, height] = _frame;
  const auto& [p, q, r] = triangle;
  // A normal that points away from the eye at the triangle's middle means that the wall is seen
  // from within.
  const bool isInside = Dot(face.NormalAt(p + ((q - p) + (r - p)) / 3), screen.GetNormal()) < 0;
  const Vector a = ToPixel(p), b = ToPixel(q), c = ToPixel(r);
  // Twice the signed area. Dividing by it makes the weights positive inside the triangle whichever
  // way the corners run. A triangle seen edge-on has none and is skipped.
  const double area = Cross(b - a, c - a).z;
  if (area == 0 || (isInside && !_clipping)) return;

  // The light is given in screen axes and is turned into space here, so it stays with the viewer.
  const Vector light = ZAXMathTransformation::Placement(screen) * kLight;
  const Vector lights{Dot(face.NormalAt(p), light), Dot(face.NormalAt(q), light), Dot(face.NormalAt(r), light)};
  const Vector aboveCut{HeightAboveCut(p), HeightAboveCut(q), HeightAboveCut(r)};
  // How much the weight of each corner changes from one pixel to the next along a row.
  const Vector weightsPerX = Vector{b.y - c.y, c.y - a.y, a.y - b.y} / area;

  const auto [top, bottom] = PixelsIn({std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})}, height);
  for (int y = top; y < bottom; ++y) {
    const Vector left{0, y + 0.5, 0};
    const Vector weightsAtLeft =
        Vector{Cross(b - left, c - left).z, Cross(c - left, a - left).z, Cross(a - left, b - left).z} / area;
    geometry::Interval span{0, double(width)};
    for (const auto weight : {&Vector::x, &Vector::y, &Vector::z}) {
      // A pixel is inside where no weight is negative. The tiny allowance keeps gaps from opening
      // between triangles that share an edge.
      KeepWithin(span, weightsAtLeft.*weight + kOnTheEdge, weightsPerX.*weight, ZAXMathInfinite);
    }
    const auto [first, last] = PixelsIn(span, width);
    for (int x = first; x < last; ++x) {
      const Vector weights = weightsAtLeft + weightsPerX * (x + 0.5);
      const double z = Dot(weights, {a.z, b.z, c.z});
      const double above = Dot(weights, aboveCut);
      const std::size_t at = std::size_t(y) * width + x;
      // Skips what is cut away and what lies no nearer than the pixel's present content.
      if (above > geometry::kTouch || z <= _heights[at]) continue;
      _heights[at] = static_cast<float>(z);
      _pixels[at] = isInside ? kCutColor : Shade(Dot(weights, lights));
    }
  }
}

bool Picture::IsVisible(const Point& point) const {
  constexpr double kSlack = 2;  // pixels
  const double above = HeightAboveCut(point);
  if (above > geometry::kResolution) return false;
  const Vector at = ToPixel(point);
  // Looks at the neighbours too, because a line on a silhouette may round to a pixel just outside
  // its own face.
  for (const int dy : {0, -1, 1}) {
    for (const int dx : {0, -1, 1}) {
      const std::size_t index = std::size_t(std::clamp(int(at.y) + dy, 0, _frame.height - 1)) * _frame.width +
                                std::clamp(int(at.x) + dx, 0, _frame.width - 1);
      // At a pixel in the cut's color the stored height belongs to the wall behind the cut. Only a
      // point on the cutting plane itself counts as visible there; comparing heights would let
      // lines inside the solid show through.
      if (_pixels[index] == kCutColor ? above > -geometry::kResolution : at.z + kSlack >= _heights[index]) return true;
    }
  }
  return false;
}

// Walks along the polyline in small steps and collects the visible stretches as separate lines.
void Picture::Trace(const Samples& points) {
  Samples line;
  const auto finishLine = [&] {
    // A single point makes no line and is dropped.
    if (line.size() > 1) _lines.push_back(line);
    line.clear();
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector from = ToPixel(points[i - 1]);
    const Vector change = ToPixel(points[i]) - from;
    geometry::Interval shown{0, 1};
    KeepWithin(shown, from.x, change.x, _frame.width);
    KeepWithin(shown, from.y, change.y, _frame.height);
    // The segment enters the picture partway, so it does not join on to the stretch before it.
    if (shown.first > 0) finishLine();
    if (shown.Span() <= 0) continue;

    // A segment with 30 visible pixels gets 21 steps. The added one keeps the division below valid
    // for very short segments.
    const int steps = static_cast<int>(std::hypot(change.x, change.y) * shown.Span() / kTraceStep) + 1;
    bool goesStraightOn = false;
    for (int step = 0; step <= steps; ++step) {
      const Point point = points[i - 1] + (points[i] - points[i - 1]) * shown.At(double(step) / steps);
      if (!IsVisible(point)) {
        finishLine();
        goesStraightOn = false;
      } else if (goesStraightOn) {
        // Moves the end instead of adding a point, so a straight visible stretch is stored by its
        // two ends.
        line.back() = point;
      } else {
        // The first point of a segment or after a gap only starts a stretch. The second fixes its
        // direction, and from then on the end can move.
        goesStraightOn = step > 0 && !line.empty();
        line.push_back(point);
      }
    }
  }
  finishLine();
}

}  // namespace solid
