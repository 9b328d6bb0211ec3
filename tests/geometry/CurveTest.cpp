#include "Specimens.h"
#include "standalone/geometry/Offsets.h"

namespace geometry {
namespace {

class EveryKind : public testing::TestWithParam<Kind> {
 protected:
  std::vector<Curve> Curves(int count) {
    std::vector<Curve> curves;
    for (int i = 0; i < count; ++i) curves.push_back(_any.Make(GetParam()));
    return curves;
  }

  Specimens _any;
};
INSTANTIATE_TEST_SUITE_P(Curve, EveryKind, testing::ValuesIn(kKinds));

TEST_P(EveryKind, DerivativesAgreeWithDifferences) {
  for (const Curve& curve : Curves(20)) {
    const double t = curve.Limits().At(_any.Number(-0.2, 1.2));
    const double h = 1e-6 * curve.Limits().Span();
    const Jet at = curve.Evaluate(t);
    const Jet before = curve.Evaluate(t - h);
    const Jet after = curve.Evaluate(t + h);
    EXPECT_LT(((after.point - before.point) / (2 * h) - at.d1).Norm(), 1e-6 * (1 + at.d1.Norm()));
    EXPECT_LT(((after.d1 - before.d1) / (2 * h) - at.d2).Norm(), 1e-5 * (1 + at.d2.Norm()));
    if (const auto third = curve.ThirdDerivativeAt(t)) {
      EXPECT_LT(((after.d2 - before.d2) / (2 * h) - *third).Norm(), 1e-4 * (1 + third->Norm()));
    }
  }
}

// Within the tolerance, the projection that looks only where the curve may come so near finds the very foot that the
// whole one finds; beyond it, none, and the whole one that follows is not misled.
TEST_P(EveryKind, ProjectionWithinAToleranceIsTheWholeOneOrNone) {
  for (const Curve& curve : Curves(20)) {
    const double t = curve.Limits().At(_any.Number(0, 1));
    const Jet at = curve.Evaluate(t);
    for (const double tolerance : {kResolution, 1.0}) {
      for (const Point p : {at.point, at.point + at.Normal() * (0.5 * tolerance),
                            at.point + at.Normal() * (3 * tolerance), _any.Somewhere(), Point{4000, -3000}}) {
        const Projection whole = SampledCurve(curve).Project(p);
        const SampledCurve sampled(curve);
        const std::optional<Projection> within = sampled.ProjectWithin(p, tolerance);
        ASSERT_EQ(within.has_value(), whole.distance <= tolerance) << whole.distance;
        if (within) {
          EXPECT_EQ(std::pair(within->parameter, within->distance), std::pair(whole.parameter, whole.distance));
        }
        EXPECT_EQ(sampled.Project(p).parameter, whole.parameter);
      }
    }
  }
}

// A spline's offset takes the slope of its curvature from the spline's third derivative, and a mirrored or reversed
// spline still has one.
TEST(Offset, BendsAsTheDifferencesOfItsSlopeSay) {
  const std::array<SplinePoint, 4> points{{{{0, 0}}, {{10, 8}}, {{25, 0}}, {{30, -20}}}};
  const Curve spline = Spline(points);
  const Curve reversed =
      spline.Reversed().Transformed(ZAXMathTransformation2D::Symmetry(ZAXMathLine2D{Point{0, 0}, Vector{0.6, 0.8}}));
  for (const Curve& base : {spline, reversed}) {
    ASSERT_TRUE(base.ThirdDerivativeAt(base.Limits().At(0.3)));
    const Curve offset = *base.Offset(1.5);
    for (const double ratio : {0.1, 0.45, 0.8}) {
      const double t = offset.Limits().At(ratio), h = 1e-6;
      const Vector slope = (offset.Evaluate(t + h).d1 - offset.Evaluate(t - h).d1) / (2 * h);
      EXPECT_LT((slope - offset.Evaluate(t).d2).Norm(), 1e-6 * (1 + slope.Norm())) << ratio;
    }
  }
}

// An offset of a chain is the chain of its pieces' offsets. Offsets of offsets stand on the pieces below, and stay as
// cheap to evaluate as the first.
TEST(Offset, OfAChainLiesAlongItsNormals) {
  const std::array<SplinePoint, 3> points{{{{15, 5}}, {{22, 12}}, {{30, 10}}}};
  const Curve chain = Composite({Curve::Segment({0, 0}, {10, 0}), Curve(Circle{{10, 5}, 5, 1}).Trimmed(-ZAXPIBY2, 0),
                                 Spline(points), Curve::Segment({30, 10}, {30, -5})});
  constexpr int kLevels = 30;
  constexpr double kStep = 0.05;
  Curve parallel = chain;
  for (int i = 0; i < kLevels; ++i) parallel = *parallel.Offset(kStep);
  // Its bend is tighter than the distance, so each level cuts out a loop.
  const std::array<SplinePoint, 5> bump{{{{0, 0}}, {{10, 0}}, {{11, 3}}, {{12, 0}}, {{22, 0}}}};
  Curve cut = Spline(bump);
  for (int i = 0; i < kLevels; ++i) cut = *OffsetOf(cut, -kStep, Corners::Round);
  for (const double ratio : {0.05, 0.3, 0.55, 0.8, 0.95}) {
    const double t = chain.Limits().At(ratio);
    const Jet base = chain.Evaluate(t);
    EXPECT_LT(Distance(parallel.PointAt(t), base.point + base.Normal() * (kLevels * kStep)), 1e-9) << ratio;
    const double h = 1e-6;
    const Vector slope = (parallel.Evaluate(t + h).point - parallel.Evaluate(t - h).point) / (2 * h);
    EXPECT_LT((slope - parallel.Evaluate(t).d1).Norm(), 1e-6 * (1 + slope.Norm())) << ratio;
    EXPECT_NEAR(Spline(bump).Project(cut.PointAt(cut.Limits().At(ratio))).distance, kLevels * kStep, 1e-6) << ratio;
  }
}

TEST_P(EveryKind, MeasuresAgreeWithADensePolyline) {
  for (const Curve& curve : Curves(8)) {
    const std::vector<Point> dense = Dense(curve, 20000);
    ZAXMathBox2D box;
    double length = 0;
    for (std::size_t i = 0; i < dense.size(); ++i) {
      box.Add(dense[i]);
      if (i > 0) length += Distance(dense[i - 1], dense[i]);
    }
    EXPECT_NEAR(curve.Length(), length, GetParam() == Kind::Chain ? 0.03 : 1e-4);
    EXPECT_TRUE(curve.Box().Inflated(1e-9).IsContaining(box));
    EXPECT_TRUE(box.Inflated(0.01).IsContaining(curve.Box()));

    const double from = curve.Limits().At(0.6);
    for (const double part : {-0.3 * length, 0.2 * length}) {
      EXPECT_NEAR(curve.Length(from, curve.ParameterAtLength(from, part)), part, 1e-8);
    }

    const Curve drawn = Polyline(curve.Tessellate(0.05));
    for (const Point p : Dense(curve, 97)) EXPECT_TRUE(drawn.Contains(p, 0.0501));

    for (int i = 0; i < 15; ++i) {
      const Point p = _any.Somewhere();
      const Projection foot = curve.Project(p);
      EXPECT_LE(foot.distance,
                Distance(p, std::ranges::min(dense, {}, [p](Point q) { return Distance(p, q); })) + 1e-9);
      EXPECT_TRUE(curve.Limits().Contains(foot.parameter));
      EXPECT_TRUE(Near(curve.PointAt(foot.parameter), foot.point));
      const Projection beyond = curve.ProjectOnSupport(p);
      EXPECT_LE(beyond.distance, foot.distance + 1e-9);
      if (GetParam() != Kind::Chain) {
        EXPECT_TRUE(Near(curve.ProjectFrom(p, beyond.parameter + 1e-3).point, beyond.point, 1e-7));
      }
    }
  }
}

TEST_P(EveryKind, ReversalAndSimilaritiesKeepThePoints) {
  using Map = ZAXMathTransformation2D;
  for (const Curve& curve : Curves(4)) {
    const Map turn = Map::Rotation(_any.Somewhere(), _any.Number(0, 6)) * Map::Scaling(_any.Somewhere(), 1.7);
    for (const Map& map : {turn, turn * Map::Symmetry({_any.Somewhere(), _any.Heading()})}) {
      const Curve image = curve.Reversed().Transformed(map);
      for (const double ratio : {0.0, 0.3, 1.0}) {
        EXPECT_TRUE(Near(image.PointAt(image.Limits().At(1 - ratio)), map * curve.PointAt(curve.Limits().At(ratio))));
      }
      EXPECT_NEAR(image.Length(), 1.7 * curve.Length(), 1e-7);
      EXPECT_EQ(image.IsClosed(), curve.IsClosed());
    }
  }
}

// Copies of offsets of copies are as exact at every depth as one layer is, and as quick: each offset over the image of
// another offset would double the cost of an evaluation.
TEST(Offset, OfCopiesOfOffsetsIsExactAtEveryDepth) {
  using Map = ZAXMathTransformation2D;
  const std::array maps{Map::Rotation({5, 5}, 0.7), Map::Symmetry({{0, 40}, Direction(Vector{1, 0.3})}),
                        Map::Scaling({10, 0}, 1.25), Map::Scaling({-3, 8}, 0.8)};
  const std::array<SplinePoint, 4> points{{{{0, 0}}, {{30, 20}}, {{60, 10}}, {{90, 30}}}};
  for (const Curve& start : {Spline(points), Curve(Ellipse{{0, 0}, {1, 0}, 40, 25, 1})}) {
    Curve curve = start;
    for (int layer = 0; layer < 60; ++layer) {
      const double t = curve.Limits().At(0.37);
      const Jet below = curve.Evaluate(t);
      if (layer % 2 == 0) {
        const double distance = layer % 4 == 0 ? 1.5 : -1;
        curve = *curve.Offset(distance);
        const Jet jet = curve.Evaluate(t);
        EXPECT_TRUE(Near(jet.point, below.point + below.Normal() * distance)) << layer;
        EXPECT_NEAR(jet.Curvature(), below.Curvature() / (1 - distance * below.Curvature()), 1e-9) << layer;
        continue;
      }
      const Map& map = maps[layer / 2 % maps.size()];
      const bool reversed = layer % 3 == 1;
      curve = (reversed ? curve.Reversed() : curve).Transformed(map);
      const Jet jet = curve.Evaluate(reversed ? -t : t);
      const double side = (map.IsMirroring() ? -1 : 1) * (reversed ? -1 : 1);
      EXPECT_TRUE(Near(jet.point, map * below.point)) << layer;
      EXPECT_NEAR(jet.Curvature(), side * below.Curvature() / map.Scale(), 1e-9) << layer;
    }
  }
}

// The box of an image is the one it finds for itself, to the last bit, whether or not an image that it shares a base
// with has been boxed before: images by translations share where their extremes lie, other images and other limits
// find their own.
TEST(Curve, BoxOfACopyIsTheOneItFindsItself) {
  using Map = ZAXMathTransformation2D;
  const std::array<SplinePoint, 5> points{{{{0, 0}}, {{20, 25}}, {{45, -10}}, {{70, 30}}, {{90, 0}}}};
  const Curve spline = Spline(points);
  const std::array maps{Map::Translation({-4000, 2500.125}),
                        Map::Translation({1e-9, 0}),
                        Map::Rotation({10, 0}, 0.6),
                        Map::Rotation({0, 0}, ZAXPIBY2),
                        Map::Symmetry({{0, 40}, Vector{0, 1}}),
                        Map::Scaling({5, 5}, 2)};
  for (const Map& map : maps) {
    const std::array<std::function<Curve(const Curve&)>, 4> images{
        [&](const Curve& copy) { return copy.Transformed(map); },
        [&](const Curve& copy) {
          const Curve image = copy.Transformed(map);
          return image.Trimmed(image.Limits().At(0.3), image.Limits().At(0.8));
        },
        [&](const Curve& copy) { return copy.Transformed(map).Reversed(); },
        [&](const Curve& copy) { return copy.Transformed(map).Transformed(map); }};
    const Curve boxed = spline.Transformed(Map::Translation({300, -120}));
    boxed.Box();
    for (std::size_t i = 0; i < images.size(); ++i) {
      const Curve alone = images[i](spline.Transformed(Map::Translation({300, -120})));
      EXPECT_EQ(images[i](boxed).Box(), alone.Box()) << i;
    }
  }
}

// A chain cut from chains takes their pieces, however deep they stand on each other, and is the curve that it was cut
// from: the same points from its start on, across the seam of a closed chain too, and the same breaks.
TEST(Chain, CutFromChainsIsLaidOutFlat) {
  const Curve a = Curve::Segment({0, 0}, {10, 0}), b = Curve::Segment({10, 0}, {10, 5});
  EXPECT_TRUE(Composite({Composite({a, b, Curve::Segment({10, 5}, {0, 5})}).Trimmed(0, 15)}).IsSame(Composite({a, b})));

  const std::array<Point, 5> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}};
  const std::array<SplinePoint, 3> points{{{{10, 0}}, {{15, 4}}, {{20, 0}}}};
  const Curve open = Composite({a, Spline(points)});
  for (const Curve& cut : {Polyline(square).Trimmed(35, 52), open.Trimmed(3, open.Limits().last - 2)}) {
    Curve chain = Composite({cut});
    for (int depth = 0; depth < 40; ++depth) chain = Composite({chain.Trimmed(0, chain.Limits().last)});
    EXPECT_TRUE(chain.IsSame(Composite({cut})));
    ASSERT_NEAR(chain.Limits().Span(), cut.Limits().Span(), 1e-12);
    for (int i = 0; i <= 40; ++i) {
      const double t = chain.Limits().At(i / 40.0);
      EXPECT_TRUE(Near(chain.PointAt(t), cut.PointAt(cut.Limits().first + t), 1e-12)) << i;
    }
    std::vector<double> breaks = cut.Breaks();
    for (double& t : breaks) t -= cut.Limits().first;
    EXPECT_THAT(chain.Breaks(), testing::Pointwise(testing::DoubleNear(1e-12), breaks));
  }
}

// Rounding tells no curve from another; any other difference does, but not where a chain's parameters start.
TEST(Chain, AlikeWhereOnlyRoundingDiffers) {
  const auto lead = [](double x) { return Curve::Segment({x, 0}, {0, 0}); };
  const auto run = [](double x) { return Curve::Segment({x, 0}, {10, 0}); };
  const Curve rise = Curve::Segment({10, 0}, {10, 10});
  const Curve cut = Composite({lead(-5), run(0), rise}).Trimmed(7, 17);
  const struct {
    Curve other;
    bool isAlike;
  } cases[] = {
      {Composite({lead(-7), run(0), rise}).Trimmed(9, 19), true},
      {Composite({lead(-7), run(1e-13), rise}).Trimmed(9, 19), true},
      {Composite({lead(-7), run(1e-7), rise}).Trimmed(9, 19), false},
      {Composite({lead(-7), run(0), rise}).Trimmed(9, 19.001), false},
      {Composite({lead(-7), run(0), Curve::Segment({10, 0}, {10, 1e-13}), rise}).Trimmed(9, 19), false},
      {Composite({lead(-7), Curve(Circle{{5, 0}, 5, -1}).Between({0, 0}, {10, 0}), rise}).Trimmed(9, 19), false},
  };
  for (const auto& [other, isAlike] : cases) {
    EXPECT_EQ(IsAlike(cut, other), isAlike) << other.Limits().last;
  }
  EXPECT_TRUE(IsAlike(run(0), Curve::Segment({0, 1e-13}, {10, 0})));
  EXPECT_FALSE(IsAlike(run(0), Curve::Segment({0, 1e-9}, {10, 0})));
}

// The samples are those that a curve gives, taken in order, and none after the first that fails.
TEST(Curve, TestsSamplesUpToTheFirstThatFails) {
  const std::array<SplinePoint, 4> points{{{{0, 0}}, {{10, 8}}, {{25, 0}}, {{30, -20}}}};
  const Curve spline = Spline(points);
  std::vector<double> taken;
  EXPECT_TRUE(spline.AllSamples([&](double t, const Jet& jet) {
    taken.push_back(t);
    return Near(jet.point, spline.PointAt(t), 0);
  }));
  EXPECT_EQ(taken, spline.Samples());
  int tested = 0;
  EXPECT_FALSE(spline.AllSamples([&](double, const Jet&) { return ++tested < 3; }));
  EXPECT_EQ(tested, 3);
}

// A chain that counts how often it is evaluated.
class CountedChain final : public FreeForm {
 public:
  explicit CountedChain(Curve chain) : _chain(std::move(chain)) {}

  Interval Domain() const override { return _chain.Limits(); }
  bool IsChain() const override { return true; }
  Jet Evaluate(double t) const override {
    ++evaluations;
    return _chain.Evaluate(t);
  }
  std::vector<double> Breaks() const override { return _chain.Breaks(); }

  mutable int evaluations = 0;

 private:
  Curve _chain;
};

// Where the nearest point is a corner, the distance has no slope of zero to head for: seen from far away, the steps
// across the corner that rounding allows were followed to and fro a hundred times, each cut short dozens of times.
TEST(Curve, ProjectionFromNearbySettlesAtACorner) {
  const std::array<Point, 3> corner{{{0, 0}, {10, 0}, {10, 10}}};
  for (const Point p : {Point{12, -2}, Point{4010, -4000}}) {
    const auto chain = std::make_shared<CountedChain>(Polyline(corner));
    const Projection foot = Curve(chain).ProjectFrom(p, 9.9);
    EXPECT_TRUE(Near(foot.point, {10, 0}, 1e-6)) << p.x;
    EXPECT_LT(chain->evaluations, 1000) << p.x;
  }
}

TEST(Curve, LimitsFollowTheSenseAndWrapRoundTheSeam) {
  const Curve clockwise = Curve(Circle{{0, 0}, 10, -1}).Between({0, 10}, {0, -10});
  EXPECT_TRUE(Near(clockwise.Middle(), {10, 0}));
  EXPECT_TRUE(Near(clockwise.Project({-10, 1}).point, {0, 10}));
  EXPECT_TRUE(Near(clockwise.ProjectOnSupport({-20, 0}).point, {-10, 0}));
  EXPECT_TRUE(Near(clockwise.Offset(2)->Middle(), {12, 0}));
  EXPECT_FALSE(clockwise.Offset(-10));
  EXPECT_TRUE(clockwise.Support().IsClosed());

  const Curve backward = Curve(Parabola{{0, 0}, {1, 0}, 1}).Between({1, 2}, {4, -4});
  EXPECT_TRUE(Near(backward.Start(), {1, 2}));
  EXPECT_TRUE(Near(backward.End(), {4, -4}));
  EXPECT_TRUE(backward.IsBounded());
  EXPECT_FALSE(backward.Support().IsBounded());
  EXPECT_EQ(Curve(Ellipse{{0, 0}, {1, 0}, 20, 10}).NormalFeet({1, 1}).size(), 4u);
}

TEST(Spline, HonoursWhatIsImposedAndBendsContinuously) {
  const std::array<SplinePoint, 6> points{
      {{{0, 0}}, {{10, 8}, Vector{3, 0}, -0.2}, {{25, 0}}, {{25, 0}}, {{30, -20}, Vector{-1, -1}}, {{5, -15}}}};
  const std::vector<double> knots = SplineParameters(points);
  for (const bool closed : {false, true}) {
    const Curve spline = Spline(points, closed);
    EXPECT_EQ(spline.IsClosed(), closed);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_TRUE(Near(spline.PointAt(knots[i]), points[i].point));
      EXPECT_LT((spline.Evaluate(knots[i] - 1e-8).d2 - spline.Evaluate(knots[i] + 1e-8).d2).Norm(), 1e-6);
    }
    EXPECT_NEAR(spline.TangentAt(knots[1]).x, 1, 1e-12);
    EXPECT_NEAR(spline.Evaluate(knots[1]).Curvature(), -0.2, 1e-9);
    EXPECT_NEAR(spline.TangentAt(knots[4]).Angle(), -0.75 * ZAXPI, 1e-12);
  }
}

// The motion must be the true derivative of the spline, with its parameter from 0 to 1, far from the point too: the
// central difference of two rebuilds, whose error is some 1e-8 here, is the reference. Two points have all inputs, so
// that the tangent and the curvature take part; where two points are twins, the whole spline follows each input.
TEST(Spline, MotionByAPointIsTheDifferenceOfRebuilds) {
  const std::vector<SplinePoint> distinct{
      {{0, 0}}, {{10, 8}, Vector{3, 0}, -0.2}, {{25, 0}}, {{30, -20}, Vector{-1, -1}}, {{5, -15}}, {{-5, -4}}};
  std::vector<SplinePoint> twins = distinct;
  twins.insert(twins.begin() + 2, twins[2]);
  constexpr double kStep = 1e-5;
  const auto sample = [](const std::vector<SplinePoint>& shape, bool closed, double share) {
    const Curve spline = Spline(shape, closed);
    const double span = spline.Limits().Span();
    const Jet jet = spline.Evaluate(spline.Limits().At(share));
    return Jet{jet.point, jet.d1 * span, jet.d2 * (span * span)};
  };
  for (const auto& points : {distinct, twins}) {
    for (const bool closed : {false, true}) {
      const SplineMotions motions(points, closed);
      for (const std::size_t point : {std::size_t{0}, std::size_t{1}, points.size() - 3, points.size() - 1}) {
        for (const SplineInput input : {SplineInput::X, SplineInput::Y, SplineInput::TangentAngle}) {
          const auto motion = motions.By(point, input);
          ASSERT_EQ(static_cast<bool>(motion), input != SplineInput::TangentAngle || points[point].tangent);
          if (!motion) continue;
          const auto moved = [&](double step) {
            std::vector<SplinePoint> shifted = points;
            SplinePoint& at = shifted[point];
            if (input == SplineInput::X) at.point.x += step;
            if (input == SplineInput::Y) at.point.y += step;
            if (input == SplineInput::TangentAngle) at.tangent = Rotate(*at.tangent, step);
            return shifted;
          };
          for (const double share : {0.0, 0.13, 0.5, 0.77, 0.999}) {
            const Jet after = sample(moved(kStep), closed, share), before = sample(moved(-kStep), closed, share);
            const Jet slope = motion(share);
            const auto expect = [&](Vector got, Vector difference, double scale) {
              EXPECT_LT((got - difference / (2 * kStep)).Norm(), 1e-6 * scale)
                  << points.size() << " points, closed " << closed << ", point " << point << ", input " << int(input)
                  << ", share " << share;
            };
            expect(slope.point - ZAXMathO2D, after.point - before.point, 1);
            expect(slope.d1, after.d1 - before.d1, 100);
            expect(slope.d2, after.d2 - before.d2, 10'000);
          }
        }
      }
    }
  }
}

// Where the answer is known: points on a line, unevenly spaced, give the line at unit speed, and the corners of a
// regular polygon a closed curve whose tangent at each is square to the radius.
TEST(Spline, SlopesAreThoseOfTheCubicSpline) {
  const std::array<SplinePoint, 4> onLine{{{{0, 0}}, {{3, 1.5}}, {{4, 2}}, {{12, 6}}}};
  const Curve straight = Spline(onLine);
  for (const double knot : SplineParameters(onLine)) {
    EXPECT_LT((straight.Evaluate(knot).d1 - Vector{2, 1} / std::sqrt(5)).Norm(), 1e-12);
  }
  for (const int corners : {2, 3, 5, 8}) {
    std::vector<SplinePoint> polygon;
    for (int i = 0; i < corners; ++i) polygon.push_back({Point{1, 2} + Polar(10, 2 * ZAXPI * i / corners)});
    const Curve closed = Spline(polygon, true);
    const std::vector<double> knots = SplineParameters(polygon);
    for (int i = 0; i < corners; ++i) {
      const Jet jet = closed.Evaluate(knots[i]);
      EXPECT_NEAR(Dot(jet.d1, polygon[i].point - Point{1, 2}), 0, 1e-9) << corners << " corners, at " << i;
      EXPECT_NEAR(jet.d1.Norm(), closed.Evaluate(knots[0]).d1.Norm(), 1e-9) << corners << " corners, at " << i;
    }
  }
}

TEST(Blend, ContinuesEachCurveToTheOrderAsked) {
  const Jet left = Curve(Circle{{0, 0}, 10}).Evaluate(1);
  const Jet right = Curve(Circle{{50, 5}, 20}).Evaluate(2);
  const auto blend = [&](Continuity first, Continuity second) {
    return Blend(BlendEnd::On(left, -1, first, 1), BlendEnd::On(right, 1, second, 2));
  };
  EXPECT_NEAR(blend(Continuity::Point, Continuity::Point).Length(), Distance(left.point, right.point), 1e-9);
  EXPECT_NEAR(Dot(blend(Continuity::Tangent, Continuity::Point).TangentAt(0), left.Tangent()), -1, 1e-12);
  const Curve smooth = blend(Continuity::Curvature, Continuity::Curvature);
  EXPECT_TRUE(Near(smooth.End(), right.point));
  EXPECT_NEAR(Dot(smooth.TangentAt(1), right.Tangent()), -1, 1e-12);
  EXPECT_NEAR(smooth.Evaluate(0).Curvature(), -0.1, 1e-9);
  EXPECT_NEAR(smooth.Evaluate(1).Curvature(), -0.05, 1e-9);
}

}  // namespace
}  // namespace geometry
