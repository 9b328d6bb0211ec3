// A shaded picture of solids, made with a depth buffer.
#pragma once

#include <cstdint>

#include "standalone/part/Brep.h"

namespace solid {

class Picture {
 public:
  struct Frame {
    ZAXMathPlane screen;  // Its origin is the middle of the picture, and its normal points at the eye.
    double zoom;          // Pixels to a millimetre.
    int width;
    int height;
  };

  // What lies on the eye's side of `clipping` is cut away.
  Picture(const std::vector<const Brep*>& solids, const Frame& frame, const std::optional<ZAXMathPlane>& clipping);

  // 0xAARRGGBB, row by row from the top; 0 where there is no solid.
  const std::vector<std::uint32_t>& Pixels() const { return _pixels; }
  // The parts of edges, horizons and cuts that can be seen.
  const std::vector<Samples>& Lines() const { return _lines; }

 private:
  // x and y in pixels, z the height towards the eye in pixels too.
  Vector ToPixel(const Point& point) const;
  double HeightAboveCut(const Point& point) const { return _clipping ? _clipping->SignedDistanceTo(point) : -1; }
  void Fill(const Face& face, const std::array<Point, 3>& triangle);
  void Trace(const Samples& points);
  bool IsVisible(const Point& point) const;

  const Frame _frame;
  const std::optional<ZAXMathPlane> _clipping;
  std::vector<std::uint32_t> _pixels;
  std::vector<float> _heights;
  std::vector<Samples> _lines;
};

// The same plane, its normal on the side of the eye.
ZAXMathPlane Facing(ZAXMathPlane plane, const Vector& toEye);

}  // namespace solid
