/*
 * Checks the geometry of each kind of curve in a sketch, from lines and arcs to splines, conics,
 * connections, offsets and joined curves. Most tests build a curve, change its points, its data or
 * the curves it is built on, and compare the result with positions worked out by hand. Gap
 * measures how far a position is from a curve, so zero means that the curve passes through it.
 * Some tests go below the interface handles to the model classes, to check how shapes are built
 * from given values.
 */
#include "host/knowledge.h"
#include "standalone/sketch/Derived.h"
#include "standalone/sketch/Spline.h"
#include "tests/sketch/SketchFixture.h"

namespace {

using Curves = SketchFixture;

TEST_F(Curves, ALineKeepsItsSupportAsEndsComeAndGo) {
  const auto line = _sketch->CreateLine({0, 0}, {1, 0});
  line->GetEndPoint()->SetPosition({3, 4});
  // Without an end point the line runs on without limit on that side, along the direction (3, 4)
  // it had. The start still limits it, so (-3, -4) is 5 away from (0, 0) although it lies on the
  // same support.
  line->SetEndPoint(nullptr);
  EXPECT_NEAR(Gap(line, {300, 400}), 0, 1e-6);
  EXPECT_NEAR(Gap(line, {-3, -4}), 5, 1e-6);

  line->PlaceEndPoint({6, 8});
  // The ends are carried to the new support: (6, 8) drops to (6, 2). It stays on that side
  // although the new direction points the other way.
  line->SetLineData({0, 2}, {-7, 0});
  EXPECT_THAT(line->GetStartPosition(), IsAt(0, 2));
  EXPECT_THAT(line->GetEndPosition(), IsAt(6, 2));

  // An end placed on the start makes a line of no length, which is allowed here and must still
  // answer for its end.
  line->PlaceEndPoint({0, 2});
  EXPECT_EQ(line->GetLength(), 0);
  EXPECT_THAT(line->GetEndPosition(), IsAt(0, 2));
}

TEST_F(Curves, AnArcKeepsItsSenseAndCanBeComplementedAndClosed) {
  // Leaving (0, 5) towards (1, 0) and reaching (5, 0) gives a quarter of the circle of radius 5
  // around (0, 0), run clockwise. That is why the sense is not direct and the tangent points down
  // at the end.
  const auto arc = _sketch->CreateTangentArc({0, 5}, {1, 0}, {5, 0});
  EXPECT_FALSE(arc->IsDirect());
  EXPECT_NEAR(arc->EvalTangent(arc->GetRange().end).y, -1, 1e-9);
  EXPECT_NEAR(arc->GetSweep(), ZAXPIBY2, 1e-9);
  // The quarter is only about 7.85 long, so no parameter lies 8 further on.
  EXPECT_FALSE(arc->GetParameterAtLength(arc->GetRange().start, 8));

  // The complement keeps the start point and covers the remaining three quarters.
  arc->Complement();
  EXPECT_THAT(arc->GetStartPosition(), IsAt(0, 5));
  EXPECT_NEAR(arc->GetSweep(), 3 * ZAXPIBY2, 1e-9);

  arc->SetStartPoint(nullptr);
  arc->SetEndPoint(nullptr);
  EXPECT_TRUE(arc->IsClosed());
  // The full circle is 10π long, so 15π is one and a half turns. From (5, 0) that ends at the
  // opposite point, whichever sense the circle has.
  EXPECT_THAT(arc->EvalPoint(*arc->GetParameterAtLength(arc->GetParameter({5, 0}), 15 * ZAXPI)), IsAt(-5, 0));

  const auto center = arc->GetOrCreateCenterPoint();
  center->SetPosition({1, 1});
  // The deleted center point leaves its position behind in the arc.
  Delete(center);
  EXPECT_THAT(arc->GetCenter(), IsAt(1, 1));
}

TEST_F(Curves, RedefinedConicsCarryTheirEnds) {
  // The second vector is the major axis and the number is the ratio of the axes, so the half axes
  // are 10 and 5. The two ends are put on the tips of those axes.
  const auto ellipse = _sketch->CreateEllipse({{0, 0}, {10, 0}, 0.5});
  ellipse->PlaceStartPoint({10, 0});
  ellipse->PlaceEndPoint({0, 5});
  // Now the half axes are 20 upwards and 2 sideways from (1, 1). Each end keeps its place relative
  // to the axes, giving the tips (1, 21) and (-1, 1).
  ellipse->SetEllipseData({{1, 1}, {0, 20}, 0.1});
  EXPECT_THAT(ellipse->GetStartPoint()->GetPosition(), IsAt(1, 21));
  EXPECT_THAT(ellipse->GetEndPoint()->GetPosition(), IsAt(-1, 1));

  // This is y² = 4x, which holds for both ends: 4² = 4·4 and (-2)² = 4·1. Moving the apex up by 10
  // moves both ends by 10.
  const auto parabola = _sketch->CreateParabola({{0, 0}, {2, 0}, 1}, {4, 4}, {1, -2});
  parabola->SetParabolaData({{0, 10}, {1, 0}, 1});
  EXPECT_THAT(parabola->GetStartPosition(), IsAt(4, 14));
  EXPECT_THAT(parabola->GetEndPoint()->GetPosition(), IsAt(1, 8));

  // With half axes 4 and 3, x = 5 gives y = 3·√(25/16 - 1) = 2.25. Doubling both axes doubles the
  // end to (10, 4.5).
  const auto hyperbola = _sketch->CreateHyperbola({{0, 0}, {1, 0}, 4, 3}, {4, 0}, {5, 2.25});
  hyperbola->SetHyperbolaData({{0, 0}, {1, 0}, 8, 6});
  EXPECT_THAT(hyperbola->GetEndPoint()->GetPosition(), IsAt(10, 4.5));
}

TEST_F(Curves, ASplineFollowsItsPointsAndTheirTangents) {
  const auto spline = SplineThrough({{0, 0}, {10, 5}, {20, 0}});
  // At counts from 1, so this is the second of the three points.
  const auto middle = spline->GetControlPoints().At(2);
  middle->SetPosition({10, 8});
  middle->SetTangent({1, 1});
  // The vector stands at right angles to the tangent and points to its right, so the signed
  // curvature is negative, with the vector's length 0.1·√2.
  middle->SetCurvature(ZAXMathVector2D{0.1, -0.1});
  const auto there = spline->Project({10, 8});
  EXPECT_NEAR(there.distance, 0, 1e-6);
  EXPECT_NEAR(spline->EvalTangent(there.parameter).Angle(), ZAXPI / 4, 1e-6);
  EXPECT_NEAR(spline->EvalCurvature(there.parameter), -0.1 * std::sqrt(2), 1e-5);
  EXPECT_EQ(middle->GetTangent()->GetFather(), middle);
  EXPECT_EQ(middle->GetFather(), spline);

  // The curvature depends on the tangent and goes with it.
  Delete(middle->GetTangent());
  EXPECT_FALSE(middle->GetCurvature());

  spline->PlaceEndPoint({20, 0});
  // The new end lies on the spline at its middle point, so the second half is cut off and (20, 0)
  // is left about 12.8 away.
  spline->SetEndPoint(_sketch->CreatePoint({10, 8}));
  EXPECT_GT(Gap(spline, {20, 0}), 10);
  // Taking the end away removes the cut, and the last control point serves as the end again.
  spline->SetEndPoint(nullptr);
  EXPECT_EQ(spline->GetEndPoint(), spline->GetControlPoints().back());

  spline->SetPeriodic(true);
  EXPECT_TRUE(spline->IsClosed() && !spline->GetStartPoint());
  // The middle point is in the spline already. Removing it must succeed and delete it.
  EXPECT_TRUE(spline->AddControlPoint(middle) && spline->RemoveControlPoint(middle) && middle.IsNull());
  // Two control points are left after that, and a further removal is refused.
  EXPECT_FALSE(spline->RemoveControlPoint(spline->GetControlPoints().front()));
}

TEST_F(Curves, EveryDefinitionOfAConicGivesTheSameParabola) {
  const auto on = [&](double x) { return _sketch->CreatePoint({x, x * x}); };
  // The direction runs against the curve, from right to left, so the sense of a tangent line must
  // not influence the conic.
  const auto tangent = [&](double x) { return _sketch->CreateUnlimitedLine({x, x * x}, {-1, -2 * x}); };
  const auto start = on(-2);
  const auto end = on(2);
  // The tangents of y = x² at -2 and 2 meet here: at x = 2 the tangent is y = 4x - 4, which is -4
  // at x = 0.
  const auto apex = _sketch->CreatePoint({0, -4});
  // Five conditions fix a conic, a point or a tangent counting as one each and the tangent
  // intersection as two. The two entries without a passing point give only four, and the default
  // shape is then expected to be the parabola.
  const ZAXConicDefinition definitions[] = {
      {.start = start, .end = end, .tangentIntersection = apex},
      {.start = start, .end = end, .tangentIntersection = apex, .passingPoints = {on(1)}},
      {.start = start, .end = end, .startTangent = tangent(-2), .endTangent = tangent(2)},
      {.start = start, .end = end, .passingPoints = {on(1)}, .startTangent = tangent(-2), .endTangent = tangent(2)},
      {.start = start, .end = end, .passingPoints = {on(-1), on(1)}, .endTangent = tangent(2)},
      {.start = start, .end = end, .passingPoints = {on(-1), on(1)}, .passingTangents = {nullptr, tangent(1)}},
      {.start = start, .end = end, .passingPoints = {on(-1), on(0), on(1)}},
  };
  for (const auto& definition : definitions) {
    const auto conic = _sketch->CreateConicCurve(definition);
    ASSERT_TRUE(conic) << &definition - definitions;
    // This position is on y = x² but is not used in the definitions, so the conic has to match
    // between its given points too. The streamed difference is the index of the failing
    // definition.
    EXPECT_NEAR(Gap(conic, {1.5, 2.25}), 0, 1e-6) << &definition - definitions;
  }
}

TEST_F(Curves, AConicOutlivesAFaultyDefinition) {
  const auto apex = _sketch->CreatePoint({5, 10});
  const auto conic = _sketch->CreateConicCurve({_sketch->CreatePoint({0, 0}), _sketch->CreatePoint({10, 0}), apex});
  // The parameter says how far the curve rises from the middle of its chord towards the apex. With
  // the apex at height 20 it passes through 0.3·20 = 6.
  conic->GetLiteralParameter()->Valuate(0.3);
  apex->SetPosition({5, 20});
  EXPECT_NEAR(Gap(conic, {5, 6}), 0, 1e-6);

  auto definition = conic->GetDefinition();
  // An offset of the conic depends on the conic, so accepting it as a tangent would make a loop of
  // dependencies.
  definition.startTangent = _sketch->CreateOffsetCurve(conic, 1);
  EXPECT_FALSE(conic->SetDefinition(definition)) << "built on itself";
  // The apex already fixes the tangent at the start, so a start tangent beside it is one condition
  // too many.
  definition.startTangent = _sketch->GetAxisSystem()->GetVDirection();
  conic->SetDefinition(definition);
  EXPECT_EQ(conic->GetDefinitionStatus(), ZAXDefinitionStatus::OverDefined);
  Delete(apex);
  EXPECT_EQ(conic->GetDefinitionStatus(), ZAXDefinitionStatus::Incomplete);
  // With no complete definition the conic keeps its last shape and carries it along with its ends.
  // The chord doubles from 10 to 20, so (5, 6) goes to (10, 12).
  conic->GetEndPoint()->SetPosition({20, 0});
  EXPECT_NEAR(Gap(conic, {10, 12}), 0, 1e-6);
}

TEST_F(Curves, AConnectionAndItsOffsetFollowTheCurvesThatTheyAreBuiltOn) {
  const auto left = _sketch->CreateLine({-10, 0}, {0, 0});
  // The arc starts at the bottom of its circle, (10, 10), and its radius of 5 gives the curvature
  // 0.2 checked below.
  const auto right = _sketch->CreateArc({10, 15}, 5, -ZAXPIBY2, 0);
  const auto connect = _sketch->CreateConnectCurve(
      {{{left, left->GetEndPoint()}, {right, right->GetStartPoint(), ZAXContinuity::Curvature, -1}}});
  const auto offset = _sketch->CreateOffsetCurve(connect, 0.5);
  // The line now climbs at 45 degrees into its fixed end, and the connection has to leave it in
  // that direction.
  left->GetStartPoint()->SetPosition({-10, -10});
  EXPECT_NEAR(connect->EvalTangent(connect->GetRange().start).Angle(), ZAXPI / 4, 1e-6);
  EXPECT_NEAR(connect->EvalCurvature(connect->GetRange().end), 0.2, 1e-6);

  const At middle = connect->EvalPoint(0.5);
  connect->GetTensionParameters()[0]->Valuate(2);
  // A negative tension is refused and the 2 set before stays.
  connect->GetTensionParameters()[0]->Valuate(-1);
  EXPECT_EQ(connect->GetTensionParameters()[0]->GetValue(), 2);
  EXPECT_GT(Gap(connect, middle), 0.01);
  offset->GetOffsetParameter()->SetStoredValue(-0.25);
  EXPECT_NEAR(Gap(offset, connect->EvalPoint(0.5)), 0.25, 1e-6);
  // The gap has no sign, so the end tells the side: the connection ends at (10, 10) and the offset
  // 0.25 below it.
  EXPECT_THAT(offset->GetEndPoint()->GetPosition(), IsAt(10, 9.75));

  const At kept = connect->EvalPoint(0.3);
  // A connection that loses one of its curves stays where it is. Likewise, the offset outlives the
  // connection it was built on.
  Delete(left);
  EXPECT_NEAR(Gap(connect, kept), 0, 1e-6);
  Delete(connect);
  EXPECT_NEAR(Gap(offset, kept), 0.25, 1e-6);
}

// Values that move one point by a little, as a solver's differences do, and may say where they come from.
class Nudged : public model::Values {
 public:
  // The point and the near values are kept by reference and pointer, so both have to outlive this
  // object.
  Nudged(const model::Point& point, geometry::Vector by, const model::Values* near)
      : _point(point), _by(by), _near(near) {}

  geometry::Point PositionOf(const model::Point& point) const override {
    // Points are told apart by address, so another point at the same position is not moved.
    return &point == &_point ? point.GetPosition() + _by : point.GetPosition();
  }
  // Building the curve from these values, not taking its stored shape, lets the nudge reach curves
  // that depend on the point.
  geometry::Curve ShapeOf(const model::Curve& curve) const override { return curve.BuildShape(*this); }
  const Values* Near() const override { return _near; }

 private:
  const model::Point& _point;
  geometry::Vector _by;
  const model::Values* _near;
};

// Built from values near others, a connection follows its ends from where they were, and must end up where it would
// have been built afresh: at the end of the spline, which the foot may not pass, and within it.
TEST_F(Curves, AConnectionBuiltNearAnotherIsTheOneBuiltAfresh) {
  const auto spline = SplineThrough({{0, 0}, {10, 5}, {20, 0}});
  const std::vector<model::ControlPoint*> points = spline.As<model::Spline>()->ControlPoints();
  const auto line = _sketch->CreateLine({30, 10}, {40, 10});
  const auto atEnd = _sketch->CreateConnectCurve(
      {{{spline, spline->GetEndPoint(), ZAXContinuity::Curvature}, {line, line->GetStartPoint()}}});
  const auto within = _sketch->CreateConnectCurve({{{spline, points[1]}, {line, line->GetEndPoint()}}});
  // Plain values give the present state of the model. The followed builds start from it.
  const model::Values was;
  const struct {
    const model::Curve& connect;
    const model::Point& moved;
    geometry::Vector by;
  } cases[] = {
      {*atEnd.As<model::ConnectCurve>(), *points[2], {1e-5, 0}},
      {*atEnd.As<model::ConnectCurve>(), *points[2], {-1e-5, 1e-5}},
      {*atEnd.As<model::ConnectCurve>(), *points[1], {0, 1e-5}},
      {*within.As<model::ConnectCurve>(), *points[1], {1e-5, -1e-5}},
      {*within.As<model::ConnectCurve>(), *points[0], {0, 1e-5}},
  };
  for (const auto& [connect, moved, by] : cases) {
    const geometry::Curve followed = connect.BuildSupport(Nudged(moved, by, &was));
    const geometry::Curve afresh = connect.BuildSupport(Nudged(moved, by, nullptr));
    // Guards the comparison: if the nudge had no effect, both builds would agree without proving
    // anything.
    EXPECT_FALSE(followed.IsSame(connect.Shape()));
    // Ratios are used instead of parameters because the limits of the two curves may differ
    // slightly.
    for (const double ratio : {0.0, 0.3, 1.0}) {
      const geometry::Jet a = followed.Evaluate(followed.Limits().At(ratio));
      const geometry::Jet b = afresh.Evaluate(afresh.Limits().At(ratio));
      EXPECT_LT(Distance(a.point, b.point), 1e-9);
      EXPECT_LT((a.d1 - b.d1).Norm(), 1e-7);
    }
  }
}

// What the solver takes for the variables of an offset's shape.
TEST_F(Curves, ARunOfOffsetsIsBuiltStraightFromItsFirstBase) {
  const auto spline = _sketch->CreateSpline({_sketch->CreateControlPoint({0, 0}), _sketch->CreateControlPoint({20, 10}),
                                             _sketch->CreateControlPoint({40, 0})});
  const auto first = _sketch->CreateOffsetCurve(spline, 1);
  const auto second = _sketch->CreateOffsetCurve(first, 1);
  const auto back = _sketch->CreateOffsetCurve(second, -0.5);
  const auto inputsOf = [](const ZAXI2DOffsetCurve_var& offset) {
    return offset.As<model::OffsetCurve>()->ShapeInputs();
  };
  const model::Feature* const base = spline.As<model::Feature>().Get();

  // Two offsets in the same sense add up, so the second is built from the spline at distance 2 and
  // does not need the first. An offset in the opposite sense is not merged like that and keeps the
  // second as its input.
  EXPECT_THAT(inputsOf(second), testing::Contains(base));
  EXPECT_THAT(inputsOf(second), testing::Not(testing::Contains(first.As<model::Feature>().Get())));
  EXPECT_THAT(inputsOf(back), testing::Contains(second.As<model::Feature>().Get())) << "it goes back";
  const auto [start, end] = spline->GetRange();
  EXPECT_NEAR(Gap(second, spline->EvalPoint((start + end) / 2)), 2, 1e-6);
}

TEST_F(Curves, PiecesAreConcatenatedInAnyOrderAndSense) {
  // The half circle links (10, 0) with (10, 10). The three pieces measure 10, 13 and 5π, and they
  // touch only when put in the order bottom, arc, top, with the bottom run backwards.
  const auto arc = _sketch->CreateArc({10, 5}, 5, -ZAXPIBY2, ZAXPIBY2);
  const auto top = _sketch->CreateLine({0, 10}, {10, 10});
  const auto bottom = _sketch->CreatePolyline({{10, 0}, {0, 0}, {0, -3}});
  const auto joined = _sketch->CreateConcatenatedCurve({arc, top, bottom});
  EXPECT_NEAR(joined->GetLength(), 23 + 5 * ZAXPI, 1e-6);
  EXPECT_THAT(joined->GetStartPoint()->GetPosition(), IsAt(0, -3));
  // Without the arc, the two have no end in common and cannot be joined.
  EXPECT_FALSE(_sketch->CreateConcatenatedCurve({top, bottom}));

  // The first position is repeated to close the triangle, but it is listed as a vertex only once.
  const auto triangle = _sketch->CreatePolyline({{0, 0}, {4, 0}, {4, 3}, {0, 0}}).As<IDMPolyline2D>();
  EXPECT_THAT(triangle->GetVertices(), testing::ElementsAre(IsAt(0, 0), IsAt(4, 0), IsAt(4, 3)));
}

TEST_F(Curves, AFreeShapeSharesItsEndInsteadOfBeingCutThere) {
  const auto corner = _sketch->CreateLine({-5, 0}, {0, 0})->GetEndPoint();
  const auto polyline = _sketch->CreatePolyline({{0, 0}, {5, 5}, {10, 0}});
  polyline->SetStartPoint(corner);
  // The line's start, the shared corner and the polyline's end remain. The polyline's former start
  // is gone, and its inner vertex is not a point of the sketch.
  EXPECT_EQ(Count<ZAXI2DPoint>(), 3);
  corner->SetPosition({-10, 0});
  // The distance between the ends has doubled, and the whole shape grows with it: seen from the
  // fixed end (10, 0), the vertex (5, 5) goes to (0, 10).
  EXPECT_NEAR(Gap(polyline, {0, 10}), 0, 1e-6);
}

TEST_F(Curves, TransformingEveryElementTransformsEveryKindOfCurve) {
  const auto arc = _sketch->CreateArcThrough({0, 0}, {3, 2}, {6, 0});
  const auto spline = SplineThrough({{10, 0}, {15, 5}, {20, 1}});
  spline->GetControlPoints().At(2)->SetTangent({2, 1});
  spline->GetControlPoints().At(2)->SetCurvature(ZAXMathVector2D{0.1, -0.2});
  const auto ellipse = _model.AddCurve(geometry::Curve(geometry::Ellipse{{1, 2}, {0, 1}, 5, 2, -1}).Trimmed(1, 3));
  const ZAXI2DCurve_var curves[] = {
      arc,
      spline,
      ellipse,
      _sketch->CreateParabola({{0, 0}, {1, 0}, 1}, {4, 4}, {1, -2}),
      _sketch->CreateHyperbola({{0, 0}, {1, 0}, 4, 3}, {4, 0}, {5, 2.25}),
      _sketch->CreateConicCurve({arc->GetStartPoint(), arc->GetEndPoint(), spline->GetControlPoints().At(2)}),
      _sketch->CreateConnectCurve({{{arc, arc->GetEndPoint()}, {spline, spline->GetStartPoint()}}}),
      _sketch->CreateOffsetCurve(ellipse, 0.5),
      _sketch->CreatePolyline({{0, 0}, {4, 0}, {4, 3}}),
      _sketch->CreatePolyline({{0, 0}, {4, 0}, {4, 3}, {0, 0}}),
  };
  // A mirroring combined with a scaling turns the sense of curves round and changes lengths, radii
  // and offsets, so a sign or size that is not converted shows up.
  const auto map = ZAXMathTransformation2D::Scaling({3, 1}, 2) *
                   ZAXMathTransformation2D::Symmetry({At{1, 7}, ZAXMathVector2D{2, 1}});
  // Scaling changes every length by the same factor, so a third of the way along stays a third.
  // Parameters need not keep their values.
  const auto aThirdAlong = [](const ZAXI2DCurve_var& curve) {
    return curve->EvalPoint(*curve->GetParameterAtLength(curve->GetRange().start, curve->GetLength() / 3));
  };
  std::vector<At> images;
  // The images have to be worked out before the loop below moves the curves.
  for (const auto& curve : curves) images.push_back(map * aThirdAlong(curve));

  // Each element is asked once to transform what belongs to it. Points shared by several curves,
  // and the bases of derived curves, must therefore not be moved again by those that use them.
  for (const auto& element : _sketch->GetChildren<model::Element>()) {
    if (element->IsModifiable()) element->TransformOwn(map);
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_NEAR(Distance(aThirdAlong(curves[i]), images[i]), 0, 1e-4) << curves[i]->GetName();
  }
}

}  // namespace
