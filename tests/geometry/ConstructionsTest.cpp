/*
 * Checks corner arcs, tangent circles and conic arcs by building them from curves whose answer is
 * known, or by testing that the result touches what it should. Random specimens cover the general
 * cases, and fixed figures cover the choice between several solutions and the input that must be
 * refused. Refusal shows as an empty optional.
 */
#include "Specimens.h"

namespace geometry {
namespace {

void ExpectCorner(const std::optional<Curve>& arc, const Curve& first, const Curve& second) {
  // This leaves only the helper when the arc is missing, so a caller must test the arc again
  // before using it.
  ASSERT_TRUE(arc);
  EXPECT_LE(arc->Limits().Span(), ZAXPI + 1e-9);
  for (const auto& [curve, t] : {std::pair(first, arc->Limits().first), std::pair(second, arc->Limits().last)}) {
    const Projection foot = curve.ProjectOnSupport(arc->PointAt(t));
    EXPECT_LT(foot.distance, 1e-7);
    EXPECT_TRUE(curve.TangentAt(foot.parameter).IsParallel(arc->TangentAt(t)));
  }
}

TEST(Corner, OfTwoLinesLiesInTheWedgeOfThePointOrOfTheLines) {
  const Curve bottom = Curve::Segment({40, 0}, {-3, 0});
  const Curve left = Curve::Segment({0, -2}, {0, 30});
  const auto center = [](const std::optional<Curve>& arc) { return arc.value().As<Circle>()->center; };
  EXPECT_TRUE(Near(center(CornerOfRadius(bottom, left, 5, {})), {5, 5}));
  // The lines cross at the origin and run on by 3 and 2, enough to hold an arc of radius 1 at (-1,
  // -1), yet the wedge of their long parts is taken.
  EXPECT_TRUE(Near(center(CornerOfRadius(bottom, left, 1, {})), {1, 1}));
  // The arc touches the bottom line at (-5, 0), beyond its end at x = -3, so the lines count as
  // extended.
  EXPECT_TRUE(Near(center(CornerOfRadius(bottom, left, 5, Point{-20, 0.1})), {-5, 5}));
  // A centre (r, r) whose circle passes through (1, 2) needs r = 1 or r = 5. Only for 5 does the
  // point lie on the side that faces the corner.
  EXPECT_TRUE(Near(center(CornerThrough(bottom, left, {1, 2})), {5, 5}));
  // Both solutions meet at r = 7 here, where a small error shifts the result far more, and the
  // tolerance is wider.
  EXPECT_TRUE(Near(center(CornerThrough(bottom, left, {0, 7})), {7, 7}, 0.01));
  EXPECT_FALSE(CornerOfRadius(bottom, left, 0, {}));

  const Curve top = Curve::Segment({0, 10}, {40, 10});
  EXPECT_FALSE(CornerOfRadius(bottom, top, 4, {}));
  EXPECT_TRUE(Near(CornerOfRadius(bottom, top, 5, Point{45, 5}).value().Middle(), {50, 5}));
  EXPECT_TRUE(Near(CornerThrough(bottom, top, {45, 5}).value().Middle(), {45, 5}));
}

TEST(Corner, TouchesCurvesOfEveryKind) {
  Specimens any;
  for (const Kind kind : kKinds) {
    for (const Kind otherKind : kKinds) {
      SCOPED_TRACE(testing::Message() << int(kind) << " and " << int(otherKind));
      // The two curves cross at a right angle.
      const Curve a = any.Make(kind);
      const Curve free = any.Make(otherKind);
      const Jet onA = a.Evaluate(a.Limits().At(0.45));
      const Jet onB = free.Evaluate(free.Limits().At(0.45));
      // The right-hand factor acts first: the curve turns about its own point, which is then
      // carried onto the other curve.
      const Curve b = free.Transformed(ZAXMathTransformation2D::Translation(onA.point - onB.point) *
                                       ZAXMathTransformation2D::Rotation(onB.point, onB.d1.AngleTo(onA.Normal())));
      // With straight sides, the middle of an arc of radius 0.1 lies 0.0414 from the corner; this
      // point lies 0.0424 from it, in the same wedge.
      const Point inside = onA.point + (onA.Tangent() + onA.Normal()) * 0.03;
      const auto ofRadius = CornerOfRadius(a, b, 0.1, inside);
      ExpectCorner(ofRadius, a, b);
      if (!ofRadius) continue;
      EXPECT_TRUE(Near(ofRadius->Middle(), inside, 0.1));
      const auto through = CornerThrough(a, b, ofRadius->Middle());
      ExpectCorner(through, a, b);
      EXPECT_NEAR(through.value_or(Curve(Circle{})).As<Circle>()->radius, 0.1, 1e-7);
    }
  }
}

TEST(TangentCircle, IsFoundAgainFromItsPoints) {
  Specimens any;
  for (const Kind kind : kKinds) {
    if (kind == Kind::Chain) continue;
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(testing::Message() << int(kind) << " round " << round);
      const Curve curve = any.Make(kind);
      const Jet touch = curve.Evaluate(curve.Limits().At(any.Number(0.1, 0.9)));
      const double radius = any.Number(2, 70);
      const int side = any.Sense();
      // A circle that all but osculates touches anywhere nearby.
      if (std::abs(side * radius * touch.Curvature() - 1) < 0.2) continue;
      const Point center = touch.point + touch.Normal() * (side * radius);
      // Turning the radius by 1 and by 2.5 radians gives two more points of the same circle, both
      // apart from the tangency.
      const Point a = center + Rotate(touch.point - center, 1);
      const Point b = center + Rotate(touch.point - center, 2.5);
      for (const auto& found :
           {TangentCircleThrough(curve, a, b, touch.point), TangentCircleOfRadius(curve, radius, a, touch.point)}) {
        ASSERT_TRUE(found);
        EXPECT_TRUE(Near(found->center, center, 1e-6));
        EXPECT_TRUE(Near(found->tangency, touch.point, 1e-6));
      }
    }
  }
  const Curve ground = Curve::Segment({0, 0}, {1, 0});
  // A circle that touches a line stays on one side of it, and these points lie on opposite sides.
  EXPECT_FALSE(TangentCircleThrough(ground, {0, 1}, {3, -1}, {}));
  // A circle of radius 1 on the ground reaches a height of 2 at most, short of 3.
  EXPECT_FALSE(TangentCircleOfRadius(ground, 1, {0, 3}, {}));
  EXPECT_TRUE(Near(TangentCircleThrough(ground, {5, 0}, {7, 2}, {}).value().center, {5, 2}, 1e-6));
  EXPECT_TRUE(Near(CircleThrough({0, 5}, {4, 3}, {5, 0}).value().center, {0, 0}));
  // The points lie at 90, about 37 and 0 degrees, so the circle runs clockwise.
  EXPECT_EQ(CircleThrough({0, 5}, {4, 3}, {5, 0}).value().sense, -1);
}

TEST(ConicArc, EveryDefinitionGivesBackTheConicItCameFrom) {
  const Vector axis = Polar(1, 0.4);
  const Curve ellipse(Ellipse{{3, 4}, axis, 30, 12});
  for (const Curve& source :
       {ellipse.Trimmed(0.2, 2), ellipse.Trimmed(1, 1 + ZAXPI), ellipse.Trimmed(0.5, 5.5),
        Curve(Parabola{{1, 2}, axis, 3}).Trimmed(-5, 12), Curve(Hyperbola{{1, 2}, axis, 5, 8, -1}).Trimmed(-1, 2)}) {
    const std::vector<Point> p = Dense(source, 4);
    const auto tangent = [&](int i) { return source.TangentAt(source.Limits().At(i / 4.0)); };
    const std::array four{p[0], p[1], p[3], p[4]};
    // The last argument is an index into the four points: 2 means p[3], hence tangent(3). The
    // reversed first tangent shows that its sense does not matter.
    for (const auto& arc :
         {ConicThrough({p[0], p[1], p[2], p[3], p[4]}), ConicThrough(four, -tangent(0), 0),
          ConicThrough(four, tangent(3), 2), ConicFromTangents(p[0], tangent(0), p[4], tangent(4), p[1])}) {
      ASSERT_TRUE(arc);
      for (const Point q : Dense(Conic(*arc), 10)) EXPECT_TRUE(source.Contains(q, 1e-8));
    }
  }
  // This ratio puts the top of the arc at 0.5 + 0.4142 * 0.5 = 0.7071 in x and y, which is on the
  // unit circle.
  EXPECT_TRUE(Curve(Circle{{0, 0}, 1})
                  .Contains(Conic(ConicFromRho({1, 0}, {0, 1}, {1, 1}, ZAXSQRT2 - 1).value()).PointAt(0.3), 1e-12));
  EXPECT_FALSE(ConicFromRho({1, 0}, {0, 1}, {1, 1}, 1));
  EXPECT_FALSE(ConicThrough({{{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}}}));
  // These points are in convex position, but not in the order in which an arc would pass them.
  EXPECT_FALSE(ConicThrough({{{0, 0}, {1, 1}, {2, -1}, {3, 1}, {4, 0}}}));
  // The end tangents meet at (2, 2), and the point (2, 3) lies beyond that, outside the triangle
  // that holds the arc.
  EXPECT_FALSE(ConicFromTangents({0, 0}, {1, 1}, {4, 0}, {1, -1}, {2, 3}));
}

}  // namespace
}  // namespace geometry
