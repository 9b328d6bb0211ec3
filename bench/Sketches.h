// The sketches that benchmarks work in.
#pragma once

#include <cmath>

#include "standalone/command/Engine.h"
#include "standalone/frame/Application.h"
#include "standalone/sketch/Sketch.h"

// A running sketcher with a new, empty sketch.
struct Sketcher {
  Application application;
  model::Sketch& sketch = *application.GetSketch().As<model::Sketch>();
};

// Answers its sides.
inline std::vector<ZAXI2DLine_var> AddPolygon(ZAXISketch& sketch, ZAXMathPoint2D origin,
                                              std::initializer_list<ZAXMathVector2D> corners) {
  std::vector<ZAXI2DPoint_var> points;
  for (const ZAXMathVector2D to : corners) points.push_back(sketch.CreatePoint(origin + to));
  std::vector<ZAXI2DLine_var> sides;
  for (std::size_t i = 0; i < points.size(); ++i) {
    sides.push_back(sketch.CreateLineBetween(points[i], points[(i + 1) % points.size()]));
  }
  return sides;
}

// A field of rectangles, 20 by 10, about as wide as it is high.
class Rectangles : public Sketcher {
 public:
  explicit Rectangles(std::int64_t lines) : _count(lines / 4), _columns(static_cast<int>(std::sqrt(_count))) {
    for (int i = 0; i < _count; ++i) AddPolygon(sketch, CornerOf(i), {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    sketch.Solve();
    application.Move({0, 0});  // The first pick builds the spatial index.
    Engine::Get().ClearHistory();
  }

  // The lower left corner of another rectangle each time.
  ZAXMathPoint2D NextCorner() { return CornerOf(_visits++ % _count); }

  void StartRubberRectangle() {
    application.StartHeader("2DRectangle");
    application.Click({3, 3});
  }

 private:
  static constexpr double kPitch = 30;

  ZAXMathPoint2D CornerOf(int i) const { return {(1 + i % _columns) * kPitch, (1 + i / _columns) * kPitch}; }

  const int _count;
  const int _columns;
  int _visits = 0;
};
