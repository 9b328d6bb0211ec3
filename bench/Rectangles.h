#pragma once

#include <cmath>

#include "host/sketch.h"
#include "standalone/command/Engine.h"
#include "standalone/frame/Application.h"

// A running sketcher whose sketch is a square field of rectangles, 20 by 10.
class Rectangles {
 public:
  static constexpr double kPitch = 30;

  explicit Rectangles(std::int64_t lines) : _side(static_cast<int>(std::sqrt(lines / 4))) {
    for (int i = 0; i < _side * _side; ++i) AddRectangle(CornerOf(i));
    application.GetSketch()->Solve();
    application.Move({0, 0});  // The first pick builds the spatial index.
    Engine::Get().ClearHistory();
  }

  // The lower left corner of another rectangle each time.
  ZAXMathPoint2D NextCorner() { return CornerOf(_visits++ % (_side * _side)); }

  Application application;

 private:
  ZAXMathPoint2D CornerOf(int i) const { return {(1 + i % _side) * kPitch, (1 + i / _side) * kPitch}; }

  void AddRectangle(ZAXMathPoint2D corner) {
    ZAXISketch& sketch = *application.GetSketch();
    std::vector<ZAXI2DPoint_var> points;
    for (const ZAXMathVector2D to : {ZAXMathVector2D{0, 0}, {20, 0}, {20, 10}, {0, 10}}) {
      points.push_back(sketch.CreatePoint(corner + to));
    }
    for (std::size_t i = 0; i < points.size(); ++i)
      sketch.CreateLineBetween(points[i], points[(i + 1) % points.size()]);
  }

  const int _side;
  int _visits = 0;
};
