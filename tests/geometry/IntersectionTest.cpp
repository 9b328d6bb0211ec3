/*
 * Checks Intersect, SelfIntersections and CrossesItself against answers obtained some other way.
 * The parameterised tests each take one kind of curve and draw random ones from the fixture's
 * Specimens; they compare with crossings of crude polylines, with a touch built by moving one
 * curve onto another, with pieces cut from one curve and with scaled copies. The plain tests use
 * fixed figures that can be worked out by hand.
 */
#include "standalone/geometry/Intersection.h"

#include "Specimens.h"

namespace geometry {
namespace {

constexpr int kRounds = 20;

// Where the chords of two dense polylines cross at a frank angle.
std::vector<Point> ChordCrossings(const Curve& a, const Curve& b) {
  // Dense gives 151 points, and the loops leave out the first and last chord of each curve: close
  // to an end, polyline and curve may disagree on whether they cross at all.
  constexpr int kChords = 150;
  const std::vector<Point> p = Dense(a, kChords);
  const std::vector<Point> q = Dense(b, kChords);
  std::vector<Point> crossings;
  for (int i = 1; i + 1 < kChords; ++i) {
    const Vector u = p[i + 1] - p[i];
    for (int j = 1; j + 1 < kChords; ++j) {
      if (std::abs(q[j].x - p[i].x) > 15 || std::abs(q[j].y - p[i].y) > 15) continue;
      const Vector v = q[j + 1] - q[j];
      // Solves p[i] + u * s = q[j] + v * t by crossing both sides with v, then with u. Parallel
      // chords divide by zero, and the resulting infinity or NaN fails the range test below.
      const double s = Cross(q[j] - p[i], v) / Cross(u, v);
      const double t = Cross(q[j] - p[i], u) / Cross(u, v);
      // Ranges open at 1 keep a crossing at a shared vertex from counting for both chords. Nearly
      // parallel chords are dropped because a tiny sag moves their crossing far along the curves.
      if (s >= 0 && s < 1 && t >= 0 && t < 1 && !u.IsParallel(v, 0.3)) crossings.push_back(p[i] + u * s);
    }
  }
  return crossings;
}

class AgainstEveryKind : public testing::TestWithParam<Kind> {
 protected:
  // GoogleTest makes a new fixture for each test and parameter, so each starts from the same seed,
  // whichever others ran before.
  Specimens _any;
};
INSTANTIATE_TEST_SUITE_P(Intersection, AgainstEveryKind, testing::ValuesIn(kKinds));

TEST_P(AgainstEveryKind, FindsEachCrossingOnceAndExactly) {
  for (const Kind other : kKinds) {
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(testing::Message() << "other " << int(other) << " round " << round);
      const Curve a = _any.Make(GetParam());
      const Curve b = _any.Make(other);
      const Intersection found = Intersect(a, b, kTouch);
      EXPECT_TRUE(found.overlaps.empty());
      for (const Crossing& at : found.points) {
        EXPECT_TRUE(a.Limits().Contains(at.first) && b.Limits().Contains(at.second));
        EXPECT_TRUE(Near(a.PointAt(at.first), at.point));
        EXPECT_TRUE(Near(b.PointAt(at.second), at.point));
      }
      // A closed curve that enters another must leave it again, so an odd count means a crossing
      // lost or counted twice.
      if (a.IsClosed() && b.IsClosed()) {
        EXPECT_EQ(found.points.size() % 2, 0u);
      }
      // Works one way only: each crude crossing needs a found one near it, but a found point needs
      // no crude partner.
      for (const Point p : ChordCrossings(a, b)) {
        EXPECT_TRUE(std::ranges::any_of(found.points, [p](const Crossing& at) { return Distance(at.point, p) < 1.5; }));
      }
    }
  }
}

TEST_P(AgainstEveryKind, ATouchIsOnePoint) {
  for (const Kind other : kKinds) {
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(testing::Message() << "other " << int(other) << " round " << round);
      const Curve a = _any.Make(GetParam());
      const Curve free = _any.Make(other);
      const Jet onA = a.Evaluate(a.Limits().At(_any.Number(0.1, 0.9)));
      const Jet onB = free.Evaluate(free.Limits().At(_any.Number(0.1, 0.9)));
      // Curves of nearly equal curvature hug each other instead of touching at one clear point;
      // two segments, both of curvature 0, are always skipped. Rigid motion keeps curvature, so
      // this can be judged before b is placed.
      if (std::abs(onA.Curvature() - onB.Curvature()) < 0.01 || a.Length() < 5) continue;
      // The rotation applies first and leaves onB.point in place; the translation then carries it
      // to onA.point, with both tangents pointing the same way.
      const Curve b = free.Transformed(ZAXMathTransformation2D::Translation(onA.point - onB.point) *
                                       ZAXMathTransformation2D::Rotation(onB.point, onB.d1.AngleTo(onA.d1)));
      std::vector<Crossing> there = Intersect(a, b).points;
      std::erase_if(there, [&](const Crossing& at) { return Distance(at.point, onA.point) > 0.02; });
      EXPECT_EQ(there.size(), 1u);
      // Looser than the default: 1e-7 along the tangent, curves whose curvatures differ by 0.01
      // are just 0.01 / 2 * 1e-14 = 5e-17 apart, so the gap hardly tells where the touch is.
      for (const Crossing& at : there) EXPECT_TRUE(Near(at.point, onA.point, 1e-7));
    }
  }
}

TEST_P(AgainstEveryKind, PiecesOfOneCurveOverlapOrMeetAtTheirEnds) {
  const Curve whole = _any.Make(GetParam());
  const auto piece = [&](double from, double to) {
    return whole.Trimmed(whole.Limits().At(from), whole.Limits().At(to));
  };
  // The pieces share 0.2 to 0.3. The second runs backwards, yet the overlap must start and end in
  // the sense of the first.
  const Intersection shared = Intersect(piece(0.1, 0.3), piece(0.2, 0.4).Reversed());
  ASSERT_EQ(shared.overlaps.size(), 1u);
  EXPECT_TRUE(shared.points.empty());
  EXPECT_TRUE(Near(shared.overlaps[0].start.point, piece(0.2, 0.3).Start()));
  EXPECT_TRUE(Near(shared.overlaps[0].end.point, piece(0.2, 0.3).End()));

  const Intersection joined = Intersect(piece(0.1, 0.2), piece(0.2, 0.3));
  EXPECT_TRUE(joined.overlaps.empty());
  ASSERT_EQ(joined.points.size(), 1u);
  EXPECT_TRUE(Near(joined.points[0].point, piece(0.1, 0.2).End()));

  const Intersection same = Intersect(whole, whole);
  EXPECT_EQ(same.overlaps.size(), 1u);
  EXPECT_TRUE(same.points.empty());
}

TEST_P(AgainstEveryKind, SizeDoesNotMatter) {
  for (const Kind other : kKinds) {
    const Curve a = _any.Make(GetParam());
    const Curve b = _any.Make(other);
    for (const double scale : {0.01, 1000.0}) {
      // The tolerance stays the same while the curves shrink or grow. The center lies off the
      // origin, so they also move: at 1000 the origin goes to (29970, -69930).
      const auto map = ZAXMathTransformation2D::Scaling({-30, 70}, scale);
      EXPECT_EQ(Intersect(a.Transformed(map), b.Transformed(map), kTouch).points.size(),
                Intersect(a, b, kTouch).points.size());
    }
  }
}

// Previews start as mere points, and a solver may pass through any of these.
TEST_P(AgainstEveryKind, CollapsedCurvesGiveFiniteAnswers) {
  const Curve sound = _any.Make(GetParam());
  const Point on = sound.Middle();
  for (const Curve& collapsed :
       {Curve::Segment(on, on), Curve(Circle{on, 0}), Curve(Ellipse{on, {1, 0}, 5, 0}), Curve(Parabola{on, {1, 0}, 0}),
        Curve(Hyperbola{on, {1, 0}, 0, 0}), Conic({on, on, on}), Blend({on}, {on}), Polyline(std::array{on, on}),
        Spline(std::array<SplinePoint, 2>{{{on}, {on + Vector{3, 1}}}}, true)}) {
    // One NaN or infinity in a term makes the whole sum non-finite, so a single check covers them
    // all.
    const double sum = collapsed.Length() + collapsed.Box().Size().Norm() + collapsed.Project({1, 2}).distance +
                       collapsed.ProjectFrom({1, 2}, 0).distance + collapsed.ParameterAtLength(0, 1) +
                       collapsed.Tessellate(0.1).back().x;
    EXPECT_TRUE(std::isfinite(sum));
    EXPECT_FALSE(Intersect(sound, collapsed).IsEmpty());
    EXPECT_FALSE(Intersect(collapsed, sound).IsEmpty());
    for (const auto& arc : {CornerOfRadius(sound, collapsed, 2, {}), CornerThrough(collapsed, sound, {1, 2})}) {
      EXPECT_TRUE(!arc || std::isfinite(arc->Middle().x));
    }
  }
}

// The expectations put the default tolerance between 0.0005 and 0.002. The circle about (9.9, 20)
// touches the base at x = 9.9 and is still only 0.1 * 0.1 / 40 = 0.00025 away at the base's end,
// which must not become a second point.
TEST(Intersection, EndsCountWithinTheToleranceAndSupportsReachFurther) {
  const Curve base = Curve::Segment({0, 0}, {10, 0});
  EXPECT_EQ(Intersect(base, Curve::Segment({5, 5}, {5, 0.0005})).points.size(), 1u);
  EXPECT_EQ(Intersect(base, Curve::Segment({5, 5}, {5, -0.0005})).points.size(), 1u);
  EXPECT_TRUE(Intersect(base, Curve::Segment({5, 5}, {5, 0.002})).IsEmpty());
  EXPECT_TRUE(Intersect(base.Support(), Curve::Segment({0, 1}, {9, 1}).Support()).IsEmpty());
  EXPECT_EQ(Intersect(base.Support(), Curve::Segment({30, 0}, {20, 1e-8}).Support()).overlaps.size(), 1u);
  // An end just past a tangency is no second point.
  EXPECT_EQ(Intersect(base, Curve(Circle{{9.9, 20}, 20})).points.size(), 1u);
  const Curve circle(Circle{{5, -20}, 20});
  EXPECT_EQ(Intersect(circle, Curve::Segment({5, 5}, {5, 0.0005})).points.size(), 1u);
  EXPECT_TRUE(Intersect(circle, Curve::Segment({5, 5}, {5, 0.002})).IsEmpty());

  const Curve parabola = Curve(Parabola{{0, 0}, {0, 1}, 0.25}).Trimmed(-1, 1);
  const auto far = Intersect(parabola.Support(), Curve::Segment({0, 10000}, {1, 10000}).Support()).points;
  ASSERT_EQ(far.size(), 2u);
  EXPECT_TRUE(Near(far[0].point, {100, 10000}));
}

// Pieces of the two lie within each other's bands all along, but only their halves' halves tell where they cross.
TEST(Intersection, FreeFormsSideBySideMeetOnlyWhereTheyCross) {
  constexpr int kPoints = 64;
  const auto nearCircle = [](Point center) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < kPoints; ++i) points.push_back({center + Polar(100, ZAX2PI * i / kPoints)});
    return Spline(points, true);
  };
  const auto found = Intersect(nearCircle({0, 0}), nearCircle({0.02, 0})).points;
  ASSERT_EQ(found.size(), 2u);
  // Circles of radius 100 with centers 0.02 apart cross at an angle of just 0.0002, so a deviation
  // of 0.0001 slides the crossing by 0.5. copysign accepts the upper and the lower one in either
  // order.
  for (const Crossing& at : found) EXPECT_TRUE(Near(at.point, {0.01, std::copysign(100, at.point.y)}, 0.5));
}

TEST(Intersection, ACurveMayCrossItself) {
  const auto eight =
      SelfIntersections(Spline(std::array<SplinePoint, 4>{{{{-20, -10}}, {{20, 10}}, {{20, -10}}, {{-20, 10}}}}, true));
  ASSERT_EQ(eight.size(), 1u);
  EXPECT_TRUE(Near(eight[0].point, {0, 0}));
  EXPECT_TRUE(SelfIntersections(Spline(std::array<SplinePoint, 3>{{{{0, 0}}, {{20, 0}}, {{9, 15}}}}, true)).empty());
  EXPECT_EQ(SelfIntersections(
                Blend({{0, 0}, {1, 1}, 0, Continuity::Tangent, 9}, {{10, 0}, {-1, 1}, 0, Continuity::Tangent, 9}))
                .size(),
            1u);
}

TEST(Intersection, AChainCrossesItselfOnlyAwayFromItsJoints) {
  struct Case {
    std::vector<Point> corners;
    bool crosses;
  };
  // The first crosses itself at (5, 5); the square only meets itself at its closing joint. The
  // last edge of the third passes through the first edge at (6.67, 0), while that of the fourth
  // stops at height 1, short of it.
  const std::vector<Case> cases{
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},
      {{{0, 0}, {10, 0}, {10, 10}, {5, -5}}, true},
      {{{0, 0}, {10, 0}, {10, 10}, {5, 1}}, false},
  };
  for (const Case& one : cases) {
    const Curve chain = Polyline(one.corners);
    EXPECT_EQ(CrossesItself(chain), one.crosses);
    EXPECT_EQ(SelfIntersections(chain).size(), one.crosses ? 1u : 0u);
  }
}

}  // namespace
}  // namespace geometry
