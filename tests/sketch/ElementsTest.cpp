/*
 * Checks the rules that hold for sketch elements of any kind: sharing and deleting points, handing
 * over dependants, links, picking, intersection and comparison. Elements are reached through
 * handles, which turn null when their element is deleted or its creation is undone. Several tests
 * keep such handles on purpose to see what has gone along with a deletion. The journal serves to
 * undo a creation and to prove that refused calls left no change.
 */
#include "tests/sketch/SketchFixture.h"

namespace {

using testing::ElementsAre;
using Elements = SketchFixture;

// Stands for a constraint or an operator: a feature that is built on others.
class Note : public model::Feature {
 public:
  // Passing the inputs to the base class makes the note a dependant of each of them, which is what
  // the tests look at.
  Note(model::Sketch& sketch, const ZAXListValZAXBaseUnknown_var& inputs)
      : Feature(sketch, model::FeatureType("Note"), "Note", inputs.OfType<model::Feature>()) {}
};

TEST_F(Elements, CurvesFollowASharedPointAndTakeOnlyTheirOwnPointsAlong) {
  const auto first = _sketch->CreateLine({0, 5}, {10, 5});
  const auto second = _sketch->CreateLine({10, 5}, {10, 15});
  // The second line gives up its own start for the shared one, so three of the four points remain.
  second->SetStartPoint(first->GetEndPoint());
  EXPECT_EQ(Count<ZAXI2DPoint>(), 3);

  const auto corner = first->GetEndPoint();
  corner->SetPosition({12, 6});
  EXPECT_THAT(first->GetEndPosition(), IsAt(12, 6));
  EXPECT_THAT(second->GetStartPosition(), IsAt(12, 6));
  EXPECT_THAT(_sketch->GetCurvesAt(corner, ZAXIncidence::Ending), ElementsAre(first, second));
  // The line that is asked about is not part of its own answer.
  EXPECT_THAT(QOV_SearchIncidentCrvs(first), ElementsAre(second));

  const auto users = second->GetEndPoint();
  users->SetEltType(EltType::Standard);
  // Only the start goes with the first line, because the corner is still used by the second.
  Delete(first);
  EXPECT_EQ(Count<ZAXI2DPoint>(), 2);
  // A line cannot do without its corner and is deleted with it. Its other end, set to Standard
  // above, stays.
  Delete(corner);
  EXPECT_TRUE(second.IsNull());
  EXPECT_FALSE(users.IsNull());
}

TEST_F(Elements, AReplacedEndHandsItsConstraintsOnlyToAPointInTheSamePlace) {
  const auto line = _sketch->CreateLine({1, 1}, {9, 1});
  const auto twin = _sketch->CreatePoint({1, 1});
  const auto kept = _model.Add<Note>(ZAXListValZAXBaseUnknown_var{line->GetStartPoint()});
  // After the replacement this note would be built on the twin twice, so it is deleted instead of
  // handed over.
  const auto trivial = _model.Add<Note>(ZAXListValZAXBaseUnknown_var{line->GetStartPoint(), twin});
  line->SetStartPoint(twin);
  EXPECT_THAT(twin->GetDependants(), ElementsAre(line, kept));
  EXPECT_TRUE(trivial.IsNull());

  // This point is somewhere else, so the note stays with the twin and only the line leaves.
  line->SetStartPoint(_sketch->CreatePoint({3, 1}));
  EXPECT_THAT(twin->GetDependants(), ElementsAre(kept));

  const auto end = line->GetEndPoint();
  // Keep spares the replaced point, which would otherwise be free to go with the change.
  line->SetEndPoint(_sketch->CreatePoint({7, 1}), ZAXReplacedPoint::Keep);
  EXPECT_FALSE(end.IsNull());
}

TEST_F(Elements, DeadHandlesReadAsTheyWereAndChangeNothing) {
  const auto other = _sketch->CreateLine({0, 9}, {9, 9});
  const auto deleted = _sketch->CreateArc({1, 2}, 3, 0, 1);
  // The handle has to be fetched while the arc lives; the point is then deleted together with it.
  const auto end = deleted->GetEndPoint();
  Delete(deleted);
  const auto mark = _journal.SetMark();
  const auto undone = _sketch->CreateArc({1, 2}, 3, 0, 1);
  // Swapping back everything since the mark undoes the creation, so this arc is dead by undo and
  // the other one by deletion.
  _journal.Exchange(_journal.Take(mark));

  for (const auto& arc : {deleted, undone}) {
    EXPECT_TRUE(arc.IsNull());
    // Reading still works from the last state: center (1, 2) plus radius 3 at angle 0 gives (4,
    // 2).
    EXPECT_THAT(arc->GetStartPosition(), IsAt(4, 2));
    // Each call has to return false for the next one to run, so the chain tries them all unless
    // one wrongly succeeds.
    EXPECT_FALSE(arc->SetCircleData({0, 0}, 1) || arc->Complement() || arc->SetEltType(EltType::Axis) || Delete(arc));
    EXPECT_FALSE(arc->SetStartPoint(other->GetEndPoint()) || arc->PlaceEndPoint({5, 5}) || arc->Duplicate());
    EXPECT_FALSE(arc->GetOrCreateCenterPoint() || _sketch->CreateOffsetCurve(arc, 1));
    EXPECT_FALSE(ZAXSktEditorToolbox::BuildPath(arc));
    EXPECT_TRUE(_sketch->Intersect(arc, other, ZAXCurveExtent::Support).empty());
  }
  EXPECT_FALSE(end->SetPosition({0, 0}) || other->SetStartPoint(end) || Delete(nullptr));
  EXPECT_FALSE(_journal.HasChanges(mark));
}

TEST_F(Elements, WhatDefinesNoCurveMakesNothing) {
  const double nan = std::nan("");
  // Besides missing numbers, the list has shapes that collapse: no direction, no radius, three
  // points in a line, a target straight ahead on the tangent, equal ends, and empty definitions.
  const ZAXListValZAXBaseUnknown_var refused{
      _sketch->CreatePoint({nan, 0}),
      _sketch->CreateLine({0, 0}, {nan, 0}),
      _sketch->CreateUnlimitedLine({0, 0}, {0, 0}),
      _sketch->CreateCircle({0, 0}, 0),
      _sketch->CreateArc({0, 0}, 1, 0, nan),
      _sketch->CreateArcThrough({0, 0}, {1, 1}, {2, 2}),
      _sketch->CreateTangentArc({0, 0}, {1, 0}, {5, 0}),
      _sketch->CreateEllipse({{0, 0}, {5, 0}, 0}),
      _sketch->CreateParabola({{0, 0}, {1, 0}, 1}, {1, 2}, {1, 2}),
      _sketch->CreateConicCurve({}),
      _sketch->CreateConnectCurve({}),
      _sketch->CreateSpline({}),
      _sketch->CreatePolyline({{1, 1}, {1, 1}}),
      _sketch->CreateConcatenatedCurve({}),
  };
  EXPECT_THAT(refused, testing::Each(ZAXBaseUnknown_var()));
  // A refused curve must not leave behind points that were made for it on the way.
  EXPECT_EQ(Count<ZAXISketchElement>(), 0);
}

TEST_F(Elements, TheAxisSystemAndLinkedGeometryStayPut) {
  const auto origin = _sketch->GetAxisSystem()->GetOrigin();
  const auto circle = _sketch->CreateCircle({0, 0}, 2);
  circle->SetCenterPoint(origin);
  // The circle's center is the origin, which cannot move, so data with another center is refused.
  // A new radius around the same center is accepted next.
  EXPECT_FALSE(origin->SetPosition({1, 1}) || circle->SetCircleData({1, 1}, 3) || Delete(origin));
  EXPECT_TRUE(circle->SetCircleData({0, 0}, 3));
  Delete(circle);
  EXPECT_FALSE(origin.IsNull());

  const auto source = _model.Add<Note>(ZAXListValZAXBaseUnknown_var());
  const auto linked = _sketch->CreateCircle({5, 5}, 1).As<model::Element>();
  const auto isolated = _sketch->CreateCircle({9, 9}, 1).As<model::Element>();
  for (const auto& result : {linked, isolated}) result->LinkTo(source.Get());
  // Cutting the link makes the element independent again: it can outlive the source, while the
  // linked one is deleted with it.
  isolated->LinkTo(nullptr);
  EXPECT_TRUE(linked.Is<ZAXI2DOutParameters>() && !isolated.Is<ZAXI2DOutParameters>());
  EXPECT_FALSE(linked.As<ZAXI2DCircle>()->SetCircleData({5, 5}, 2));
  Delete(source);
  EXPECT_TRUE(linked.IsNull() && !isolated.IsNull());
}

TEST_F(Elements, PicksPreferPointsThenCurvesThenTheAxes) {
  const auto names = [&](At position) {
    std::vector<ZAXString> picked;
    for (const auto* element : _model.Pick(position, 0.5)) picked.push_back(element->GetName());
    return picked;
  };
  const auto line = _sketch->CreateLine({0, 0}, {10, 0});
  _sketch->CreateUnlimitedLine({0, 100}, {1, 1})->SetAlias("Far");
  // The position is 0.3 from the line's start, from the origin and from the vertical axis, all
  // within the 0.5 allowed. The line itself comes after both points, though it is nearer.
  EXPECT_THAT(names({0.3, 0}), ElementsAre("Point.1", "Origin", "Line.1", "HDirection", "VDirection"));
  // The line ends 1 before this position, which is too far, but the axis goes on.
  EXPECT_THAT(names({11, 0}), ElementsAre("HDirection"));
  // The unlimited line is y = x + 100, so the position is about 0.14 away from it.
  EXPECT_THAT(names({5000, 5100.2}), ElementsAre("Far"));

  line->GetEndPoint()->SetPosition({300, 300});
  // The line has to be found where it lies after its end moved. The next position is within its
  // bounding box but far from the line, so it must find nothing.
  EXPECT_THAT(names({200, 200}), ElementsAre("Line.1"));
  EXPECT_THAT(names({200, 100}), ElementsAre());
  line->SetPickable(false);
  EXPECT_THAT(names({200, 200}), ElementsAre());
}

TEST_F(Elements, IntersectionKnowsLimitsSupportsAndOverlaps) {
  const auto arc = _sketch->CreateArcThrough({-5, 0}, {0, 5}, {5, 0});
  const auto upright = _sketch->CreateLine({3, 0}, {3, 1});
  // The upright line stops at y = 1 and the arc is at y = 4 there, so they meet only when both are
  // extended.
  EXPECT_TRUE(_sketch->Intersect(upright, arc, ZAXCurveExtent::Limits).empty());
  const auto crossings = _sketch->Intersect(upright, arc, ZAXCurveExtent::Support);
  ASSERT_EQ(crossings.size(), 2u);
  // Crossings come in order along the first curve. The lower one, at y = -4, is on the part of the
  // circle that the arc leaves out.
  EXPECT_THAT(upright->EvalPoint(crossings[0].onFirst), IsAt(3, -4));
  EXPECT_THAT(arc->EvalPoint(crossings[1].onSecond), IsAt(3, 4));
  EXPECT_TRUE(arc->GetRange().start < crossings[1].onSecond && crossings[1].onSecond < arc->GetRange().end);

  // The lines share the stretch from y = 0.5 to y = 1. An overlap is given as two entries, its
  // start and its end, in the sense of the first line.
  const auto overlap = _sketch->Intersect(upright, _sketch->CreateLine({3, 9}, {3, 0.5}), ZAXCurveExtent::Limits);
  ASSERT_EQ(overlap.size(), 2u);
  EXPECT_EQ(overlap[0].kind, ZAXIntersectionKind::OverlapStart);
  EXPECT_THAT(overlap[0].point, IsAt(3, 0.5));
}

TEST_F(Elements, ACopyLeftOnItsOriginalIsTheSameCurveAndOneAHairAwayNearlySo) {
  constexpr double kHair = 1e-9;
  const auto circle = _sketch->CreateCircle({1, 2}, 3);
  ZAXList<ZAXI2DCstPoint_var> points;
  for (const ZAXMathPoint2D at : {ZAXMathPoint2D{0, 0}, {4, 3}, {8, -1}})
    points.push_back(_sketch->CreateControlPoint(at));
  const auto spline = _sketch->CreateSpline(points);
  for (const ZAXI2DCurve_var& curve : {ZAXI2DCurve_var(circle), ZAXI2DCurve_var(spline)}) {
    // A copy has to be equal even with no tolerance at all.
    for (const double tolerance : {0.0, kHair}) {
      EXPECT_TRUE(_sketch->IsSameCurve(curve, curve->Duplicate().As<ZAXI2DCurve>(), tolerance));
    }
  }

  // 1e-12 is well within a hair of 1e-9, yet with zero tolerance it already makes a different
  // curve.
  const auto nearCircle = _sketch->CreateCircle({1, 2 + 1e-12}, 3);
  const auto nearLine = _sketch->CreateLine({0, 1e-12}, {5, 5});
  const auto line = _sketch->CreateLine({0, 0}, {5, 5});
  EXPECT_FALSE(_sketch->IsSameCurve(circle, nearCircle, 0));
  EXPECT_TRUE(_sketch->IsSameCurve(circle, nearCircle, kHair) && _sketch->IsSameCurve(line, nearLine, kHair));

  const auto copied = circle->Duplicate().As<ZAXI2DCurve>();
  Delete(copied);
  // These are refused for different reasons: a shift of a thousand hairs, an arc covering only
  // part of the circle, an ellipse that looks the same but is of another kind, and a copy that has
  // been deleted.
  const ZAXI2DCurve_var apart[] = {_sketch->CreateCircle({1, 2 + 1e-6}, 3), _sketch->CreateArc({1, 2}, 3, 0, 1),
                                   _sketch->CreateEllipse({{1, 2}, {3, 0}, 1}), copied};
  for (const ZAXI2DCurve_var& other : apart) EXPECT_FALSE(_sketch->IsSameCurve(circle, other, kHair));
  EXPECT_FALSE(_sketch->IsSameCurve(line, _sketch->CreateLine({0, 0}, {5, 5 + 1e-6}), kHair));
}

}  // namespace
