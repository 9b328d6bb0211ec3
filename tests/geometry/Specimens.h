// Random curves of every kind, about 100 mm across and round the origin.
#pragma once

#include <gtest/gtest.h>

#include <random>

#include "standalone/geometry/Constructions.h"

namespace geometry {

enum class Kind {
  Segment,
  Circle,
  Arc,
  Ellipse,
  Parabola,
  Hyperbola,
  Conic,
  Spline,
  ClosedSpline,
  Blend,
  Offset,
  Chain
};

// Drives both the test parameters and the loops over the other curve. A new kind is tested only
// once it is listed here, and needs a case in Make, or it becomes a plain Line.
inline constexpr std::array kKinds{Kind::Segment,      Kind::Circle,    Kind::Arc,    Kind::Ellipse,
                                   Kind::Parabola,     Kind::Hyperbola, Kind::Conic,  Kind::Spline,
                                   Kind::ClosedSpline, Kind::Blend,     Kind::Offset, Kind::Chain};

// Every draw advances the one generator, so a curve depends on all draws before it. An extra draw
// anywhere changes each specimen that follows in the same test.
class Specimens {
 public:
  double Number(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
  Point Somewhere() { return {Number(-50, 50), Number(-50, 50)}; }
  Vector Heading() { return Polar(1, Number(0, ZAX2PI)); }
  int Sense() { return Number(-1, 1) < 0 ? -1 : 1; }

  Curve Make(Kind kind) {
    switch (kind) {
      case Kind::Segment:
        return Curve::Segment(Somewhere(), Somewhere());
      case Kind::Circle:
        return Curve(Circle{Somewhere(), Number(5, 50), Sense()});
      case Kind::Arc:
        // The bounds may come in either order, and reach past a full turn of 6.28 both ways.
        return Make(Kind::Circle).Trimmed(Number(-7, 7), Number(-7, 7));
      case Kind::Ellipse:
        // The ranges meet at 30, so the first radius is never the shorter.
        return Curve(Ellipse{Somewhere(), Heading(), Number(30, 60), Number(3, 30), Sense()});
      case Kind::Parabola:
        return Curve(Parabola{Somewhere(), Heading(), Number(2, 20), Sense()}).Trimmed(-30, 20);
      case Kind::Hyperbola:
        return Curve(Hyperbola{Somewhere(), Heading(), Number(5, 20), Number(5, 20), Sense()}).Trimmed(-2, 1.5);
      case Kind::Conic:
        return Conic({Somewhere(), Somewhere(), Somewhere(), Number(-0.3, 4)});
      case Kind::Spline:
      case Kind::ClosedSpline:
        return Spline(
            std::array<SplinePoint, 5>{
                {{Somewhere()}, {Somewhere(), Heading()}, {Somewhere()}, {Somewhere()}, {Somewhere()}}},
            kind == Kind::ClosedSpline);
      case Kind::Blend:
        return Blend({Somewhere(), Heading(), 0.02, Continuity::Curvature}, {Somewhere(), Heading()});
      case Kind::Offset:
        // The tightest bend of this ellipse has radius 25 * 25 / 40 = 15.6, more than the largest
        // offset of 10, so no offset folds over itself to either side.
        return *Curve(Ellipse{Somewhere(), Heading(), 40, 25}).Offset(Number(-10, 10));
      case Kind::Chain:
        return Polyline(std::array{Somewhere(), Somewhere(), Somewhere(), Somewhere()});
    }
    return Curve(Line{});
  }

 private:
  std::mt19937 _random{7};
};

// Evenly spaced in parameter: the plain way to everything that the kernel does cleverly.
inline std::vector<Point> Dense(const Curve& curve, int chords) {
  std::vector<Point> points;
  // Both ends are included, which makes chords + 1 points; chords must be at least 1, as 0 would
  // divide zero by zero.
  for (int i = 0; i <= chords; ++i) points.push_back(curve.PointAt(curve.Limits().At(double(i) / chords)));
  return points;
}

// Returns an AssertionResult so that a failing EXPECT_TRUE prints both points and their distance.
// A NaN coordinate fails the comparison and so counts as not near.
inline testing::AssertionResult Near(Point a, Point b, double tolerance = 1e-9) {
  if (Distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is " << Distance(a, b) << " from (" << b.x
                                     << ", " << b.y << ")";
}

}  // namespace geometry
