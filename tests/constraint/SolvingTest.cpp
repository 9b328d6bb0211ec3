// How geometry moves, and what is said about it.
#include <random>

#include "host/knowledge.h"
#include "standalone/command/Engine.h"
#include "standalone/constraint/Solving.h"
#include "tests/constraint/ConstraintFixture.h"

namespace {

using Status = ZAXElementStatus;
using Services = ZAXSkmRestrictedServices;

// The sides run round from corner to corner, 40 wide and 20 high, and share their end points. Four
// corners have eight coordinates and the four directions take four, so four freedoms are left: two
// of place, the width and the height. The freedom counts below rest on this.
constexpr auto kRectangle = R"(
B = line 10 10 50 10
R = line 50 10 50 30
T = line 50 30 10 30
L = line 10 30 10 10
constrain horizontal B
constrain vertical R
constrain horizontal T
constrain vertical L
)";

// Each piece starts where the one before it ends and runs on in the same direction: the arc R
// starts at 270 degrees, which is 40 0, the end of B, and stops at 90 degrees, which is 40 10, the
// start of T. With both lines horizontal the radius of each arc is half the distance between them.
constexpr auto kSlot = R"(
B = line 10 0 40 0
R = arc 40 5 5 270 90
T = line 40 10 10 10
L = arc 10 5 5 90 270
constrain tangent B R
constrain tangent R T
constrain tangent T L
constrain tangent L B
)";

class Solving : public ConstraintFixture {
 protected:
  // Asks for a move, and for a new radius where one is given. The answer is true even when the
  // constraints let the geometry go just part of the way, so a caller has to check the positions
  // as well; it is false when the component cannot be solved.
  bool Drag(const std::string& name, ZAXMathVector2D by, std::optional<double> radius = {}) {
    return Sketch()->Transform({{Find<ZAXI2DWFGeometry>(name), ZAXMathTransformation2D::Translation(by), radius}});
  }
  ZAXI2DConstraint_var Constraint(const std::string& name) { return Find<ZAXI2DConstraint>(name); }
  ZAXI2DConstraintAnalysis_var Analysis() { return Sketch().As<ZAXI2DConstraintAnalysis>(); }
};

// The line turns about its middle: 20 10 to 20 40 has its middle at 20 25 and a length of 30, so
// it ends up reaching 15 to either side, from 5 25 to 35 25.
TEST_F(Solving, TurnsALineWithoutChangingItsLength) {
  Play("A = line 20 10 20 40\n constrain horizontal A\n expect line 5 25 35 25");
}

// The curve stays and the point goes to the nearest place on its support, which may lie beyond the
// drawn piece: A stops at x 4, yet B.start lands at 90 5. P is 50 from the centre 0 100 in the
// direction 0.6 0.8, so on a radius of 5 it lands at 3 104.
TEST_F(Solving, TakesThePointToTheCurve) {
  Play(R"(A = line 0 5 4 5
          B = line 90 40 70 60
          constrain coincident A B.start
          expect line 0 5 4 5
          expect line 90 5 70 60
          C = circle 0 100 5
          P = point 30 140
          constrain coincident P C
          expect point 3 104
          expect circle 0 100 5)");
}

// The arc leaves 10 0 along x while the line arrives along y, a corner of 90 degrees. A line has
// four freedoms and an arc five; the shared point takes two and the tangency one, which leaves
// six.
TEST_F(Solving, SmoothsASquareCornerAndKeepsTheSizes) {
  Play("A = line 10 -20 10 0\n C = arc 10 8 8 270 350\n constrain tangent A C\n expect dof 6");
  // A product of 1, not merely of size 1, rules out a line and an arc that fold back on each other
  // at the joint.
  EXPECT_NEAR(Dot(Line("A").direction, Tangent("C", At("C.start"))), 1, 1e-9);
  EXPECT_NEAR(Length("A"), 20, 1e-7);
  EXPECT_NEAR(Radius("C"), 8, 1e-7);
  // The arc starts with a sweep of 80 degrees; staying under half a turn shows that it has not
  // jumped to the long way round.
  EXPECT_LT(Length("C"), 8 * ZAXPI);
}

// The lines lie on y 0 and x 50, so a fillet of radius r has its centre at 50 - r, r and the lines
// have to give way to it. For 30 the centre is 20 30, A is cut back to 20 0 and B starts at 50 30;
// for 0.5 the centre is 49.5 0.5 and both lines grow again.
TEST_F(Solving, ResizesAFilletBetweenItsLines) {
  Play(R"(A = line 0 0 45 0
          F = arc 45 5 5 270 0
          B = line 50 5 50 60
          constrain tangent A F
          constrain tangent F B
          R = constrain radius F 30
          expect line 0 0 20 0
          expect arc 20 30 30 270 0
          expect line 50 30 50 60
          dimension R 0.5
          expect arc 49.5 0.5 0.5 270 0)");
}

// With B.start fixed at 10 0, the left centre stays at x 10 and the right one at 10 plus the
// length. A width of 100 and a length of 3 give a radius of 50 and a right centre at x 13; a width
// of 1 and a length of 300 give 0.5 and 310. Between the two dimensions of a pair the slot passes
// through very uneven proportions.
TEST_F(Solving, KeepsItsShapeThroughTenfoldChanges) {
  Play(kSlot + std::string(R"(constrain horizontal B
                              constrain horizontal T
                              constrain fix B.start
                              W = constrain distance B T
                              N = constrain length B
                              expect status well-defined
                              dimension W 100
                              dimension N 3
                              expect arc 13 50 50 270 90
                              dimension W 1
                              dimension N 300
                              expect arc 310 0.5 0.5 270 90
                              expect arc 10 0.5 0.5 90 270)"));
}

// The legs become 4 and 3, so the third side is 5 and the circle touching all three has the radius
// (4 + 3 - 5) / 2 = 1, times the size. The tolerance on the radius does not grow with the size, so
// the largest triangle is held to a far finer relative precision than the smallest.
TEST_F(Solving, SolvesAnySize) {
  for (const double size : {0.01, 1.0, 1e5}) {
    const auto point = [&](double x, double y) { return Sketch()->CreatePoint({x * size, y * size}); };
    const auto a = point(1, 1), b = point(2, 1.3), c = point(1.2, 2);
    const auto base = Sketch()->CreateLineBetween(a, b), side = Sketch()->CreateLineBetween(a, c);
    const auto slope = Sketch()->CreateLineBetween(b, c);
    const auto circle = Sketch()->CreateCircle({1.4 * size, 1.4 * size}, 0.2 * size);
    const auto constrain = [](auto... arguments) { return ZAXSketchFactoryToolbox::CreateConstraint(arguments...); };
    constrain(Cst::Horizontal, base);
    constrain(Cst::Perpendicular, base, side);
    constrain(Cst::Length, base)->SetValue(4 * size);
    constrain(Cst::Length, side)->SetValue(3 * size);
    for (const auto& line : {base, side, slope}) constrain(Cst::Tangent, line, circle);
    ASSERT_TRUE(Sketch()->Solve()) << size;
    EXPECT_NEAR(circle->GetRadius(), size, 1e-7);
  }
  // The three triangles stay in the sketch side by side. Each has nine freedoms with its circle
  // and loses seven, so each can still be shifted two ways, which makes six.
  Play("expect dof 6\n expect status under-defined");
}

// Parallel, perpendicular and equal add nothing that the four directions do not already give, and
// such repeats are accepted silently. A second length is different: T is as long as B whatever
// happens, so X and D both claim the same width. Both are reported, not just the newer one, while
// the height Y keeps its good standing.
TEST_F(Solving, TellsRepeatedRelationsFromDoubledDimensions) {
  Play(kRectangle + std::string(R"(constrain parallel B T
                                   constrain perpendicular B R
                                   constrain equal B T
                                   Y = constrain distance B T
                                   X = constrain length B
                                   expect dof 2
                                   expect status under-defined
                                   D = constrain length T
                                   expect status over-defined)"));
  EXPECT_EQ(StatusOf("X"), Status::OverDefined);
  EXPECT_EQ(StatusOf("D"), Status::OverDefined);
  EXPECT_EQ(StatusOf("Y"), Status::WellDefined);

  // A measured dimension drives nothing, which ends the conflict. It still follows the geometry:
  // when X becomes 25, D reads 25 too.
  Constraint("D")->SetMode(ZAXCstMode::Measured);
  Play("expect status under-defined\n dimension X 25\n expect constraints length 2");
  EXPECT_NEAR(Constraint("D")->GetValue(), 25, 1e-7);
}

// The diagonal is created at its measured length of about 44.7, which agrees with the sides, so
// the set is at first merely over-defined. A diagonal of 30 is shorter than the width of 40 and
// fits no height at all. The failed solve leaves the rectangle where it was.
TEST_F(Solving, NamesAnImpossibleSetAndMovesNothing) {
  Play(kRectangle + std::string(R"(X = constrain length B
                                   Y = constrain length R
                                   D = constrain distance B.start R.end
                                   expect status over-defined)"));
  // Without the height dimension the diagonal can drive the height, so the conflict that follows
  // lies between X and D alone.
  Services::Delete(Find("Y"));
  Play(R"(Z = constrain distance B.start H
          dimension D 30
          expect status inconsistent
          expect line 10 10 50 10
          expect line 50 30 10 30)");
  EXPECT_EQ(StatusOf("X"), Status::Inconsistent);
  EXPECT_EQ(StatusOf("D"), Status::Inconsistent);
  // Z belongs to the same component but has no part in the contradiction, so it is marked as not
  // changed instead of being blamed.
  EXPECT_EQ(StatusOf("Z"), Status::NotChanged);
  // A diagonal of 50 over a width of 40 asks for a height of 30. Z holds B at y 10, so the top
  // rises to 40.
  Play(
      "undo\n expect status under-defined\n redo\n expect status inconsistent\n dimension D 50\n expect line 50 10 50 "
      "40");
}

// While the pointer drags, what contradicted itself at the step before is named as long as it still does, at the first
// step what the solve before the drag named; at the end of the drag, a component that still fails names what a solve
// of it alone names.
TEST_F(Solving, NamesWhatASolveAloneNamesWhenADragEnds) {
  Play(kRectangle + std::string(R"(X = constrain length B
                                   Y = constrain length R
                                   D = constrain distance B.start R.end)"));
  auto& solving = constraint::Solving::Of(*Sketch().As<model::Sketch>());
  // With a width of 40, a diagonal of 50 wants a height of 30, which Y at 20 refuses: all three
  // dimensions are needed for that conflict. A diagonal of 30 conflicts with the width by itself.
  // The flag chooses whether the first failure comes from a solve before the drag or from a step
  // inside it.
  const auto dragFrom50To30 = [&](bool failsBefore) {
    if (!failsBefore) solving.Drag();
    Play("dimension D 50\n expect status inconsistent");
    EXPECT_EQ(StatusOf("Y"), Status::Inconsistent);
    solving.Drag();
    // No square corner takes B.start 30 from R.end, whatever the length of R.
    Play("dimension D 30\n expect status inconsistent");
    // Y is not needed for this conflict, but X, Y and D together still contradict each other, so
    // the names of the previous step are kept.
    EXPECT_EQ(StatusOf("Y"), Status::Inconsistent) << failsBefore;
    // Ending the drag gives up the names carried along, and Y drops out because X and D are
    // enough.
    solving.EndDrag();
    EXPECT_EQ(StatusOf("X"), Status::Inconsistent);
    EXPECT_EQ(StatusOf("D"), Status::Inconsistent);
    EXPECT_EQ(StatusOf("Y"), Status::NotChanged);
    Play("expect line 10 10 50 10\n expect line 50 10 50 30");
  };
  dragFrom50To30(false);
  dragFrom50To30(true);
}

// A step that leaves as it was all that contradicted itself at the step before fails again, naming it; one that changes
// a dimension of it is solved, and here comes right.
TEST_F(Solving, SolvesADragsStepThatChangesWhatContradictedItself) {
  // The width is 40 throughout. A diagonal of 30 fails on X and D whatever Y is, so changing Y to
  // 30 cannot help; a diagonal of 50 then fits, as 30, 40 and 50 make a right triangle. Three
  // dimensions for two sizes still leave the rectangle over-defined.
  Play(kRectangle + std::string(R"(X = constrain length B
                                   Y = constrain length R
                                   D = constrain distance B.start R.end
                                   expect status over-defined)"));
  auto& solving = constraint::Solving::Of(*Sketch().As<model::Sketch>());
  solving.Drag();
  Play("dimension D 30\n expect status inconsistent");
  // Y must stand outside the conflict here, or the next step would change a member of it and no
  // longer show what happens when the contradiction is untouched.
  ASSERT_EQ(StatusOf("Y"), Status::NotChanged);
  Play("dimension Y 30\n expect status inconsistent");
  EXPECT_EQ(StatusOf("X"), Status::Inconsistent);
  EXPECT_EQ(StatusOf("D"), Status::Inconsistent);
  EXPECT_EQ(StatusOf("Y"), Status::NotChanged);
  // The right side grows about its middle at y 20, from 10 to 30 into 5 to 35.
  Play("dimension D 50\n expect status over-defined\n expect line 50 5 50 35");
  solving.EndDrag();
  Play("expect status over-defined\n expect line 10 5 50 5");
}

// Opposite corners can meet only if the sides shrink to nothing, and B can be horizontal and
// vertical at once only with no length. Both would satisfy the equations, so a zero length has to
// be refused as a solution and reported as a contradiction.
TEST_F(Solving, NeverCollapsesALine) {
  Play(kRectangle + std::string(R"(constrain coincident B.start R.end
                                   expect status inconsistent
                                   undo
                                   constrain vertical B
                                   expect status inconsistent
                                   expect line 10 10 50 10)"));
}

// Pieces of one circle, each made one with the next as repeated trims leave them, move as one circle; a coincidence
// that closes the ring takes no freedom away.
TEST_F(Solving, MovesPiecesOfOneSupportTogether) {
  // One shared circle has three freedoms and the four pieces have eight end angles, eleven
  // together. The radius takes one and the fixed centre two, so eight are left, and the
  // coincidence of D with A leaves them at eight. The radius is set on D alone, and the ends keep
  // their angles while all four arcs follow.
  Play(R"(A = arc 0 0 10 0 60
          B = arc 0 0 10 90 150
          C = arc 0 0 10 180 240
          D = arc 0 0 10 270 330
          constrain coincident A B
          constrain coincident C D
          constrain coincident B C
          R = constrain radius D
          expect status under-defined
          dimension R 12
          expect arc 0 0 12 0 60
          expect arc 0 0 12 90 150
          expect arc 0 0 12 180 240
          expect arc 0 0 12 270 330
          constrain fix A.center
          constrain coincident D A
          expect dof 8)");
  Play("dimension R 8\n expect arc 0 0 8 90 150\n expect arc 0 0 8 270 330");
}

// Offsets of one spline at one distance share the support that a solve builds, and so do splines on the same points;
// an offset at another distance, or a closed spline on those points, stands on a support of its own.
TEST_F(Solving, KeepsEachPointOnItsOwnOffsetOfASpline) {
  Play("S = spline 0 0 20 12 40 0 60 12");
  const auto spline = Curve("S").As<ZAXI2DSplineCurve>();
  Name(Sketch()->CreateSpline(spline->GetControlPoints()), "T");
  const auto closed = Sketch()->CreateSpline(spline->GetControlPoints());
  // Closing the spline changes its shape although its control points are those of S, so P on U
  // must not be measured against the support of S.
  closed->SetPeriodic(true);
  Name(closed, "U");
  for (const auto& [name, distance] : {std::pair{"F", 2.0}, {"G", 2.0}, {"J", 3.0}, {"K", -2.0}}) {
    Name(Sketch()->CreateOffsetCurve(Curve("S"), distance), name);
  }
  Play(R"(A = point 10 9
          B = point 30 9
          C = point 30 10
          D = point 20 -5
          E = point 45 -2
          P = point 50 2
          constrain coincident A F
          constrain coincident B G
          constrain coincident C J
          constrain coincident D K
          constrain coincident E T
          constrain coincident P U
          constrain fix S.start)");
  // Moving an inner control point reshapes the spline instead of merely shifting it, so the
  // supports of S, T, U and the offsets have to be built anew and the points brought back onto
  // them.
  const auto control = spline->GetControlPoints()[2];
  // The second drag starts from what the first one solved, so a support kept from the earlier
  // shape would show as a gap.
  for (const double y : {4.0, -3.0}) {
    ASSERT_TRUE(Drag(control->GetAlias(), {0, y}));
    for (const auto& [point, curve] :
         {std::pair{"A", "F"}, {"B", "G"}, {"C", "J"}, {"D", "K"}, {"E", "T"}, {"P", "U"}}) {
      EXPECT_LT(Gap(curve, At(point)), 1e-6) << point << " on " << curve;
    }
  }
}

// Circle and point are both fixed, with the point about 1.4 from the centre of a circle of radius
// 10, so the coincidence cannot hold. Deleting the fix of the circle removes the cause but does
// not by itself renew the diagnosis; the next solve does.
TEST_F(Solving, RemembersAFailureAfterItsCauseIsDeleted) {
  Play("C = circle 0 0 10\n P = point 1 1\n F = constrain fix C\n constrain fix P\n constrain coincident P C");
  Services::Delete(Find("F"));
  EXPECT_EQ(StatusOf("P"), Status::Inconsistent);
  EXPECT_TRUE(Sketch()->Solve());
  EXPECT_EQ(StatusOf("P"), Status::WellDefined);
}

// The centre and the major radius of the ellipse are held, which leaves the minor radius and the
// angle. The circle keeps its radius and touches H, so it can still slide along H and its position
// counts as free.
TEST_F(Solving, TellsWhichFreedomsAreLeft) {
  Play(R"(E = ellipse 20 20 8 3 30
          constrain fix E.center
          constrain major E
          C = circle 50 5 5
          constrain radius C
          constrain tangent C H)");
  const ZAXFreedoms ellipse = Find<ZAXI2DCstDiagnostic>("E")->GetFreedoms();
  EXPECT_TRUE(!ellipse.position && !ellipse.majorRadius && ellipse.minorRadius && ellipse.angle);
  const ZAXFreedoms circle = Find<ZAXI2DCstDiagnostic>("C")->GetFreedoms();
  EXPECT_TRUE(circle.position && !circle.radius);
  EXPECT_TRUE(Analysis()->CanConstrain(Cst::Fix, {Find("C")}));

  // The distance to V stops the slide, after which a fix would take no freedom from C.
  Play("constrain distance C V");
  EXPECT_EQ(StatusOf("C"), Status::WellDefined);
  EXPECT_FALSE(Analysis()->CanConstrain(Cst::Fix, {Find("C")}));
  // Which types suit an element and whether one of them would still take a freedom are separate
  // answers: Fix is listed here although CanConstrain has just refused it.
  EXPECT_THAT(Analysis()->GetPossibleTypes({Find("C")}), testing::ElementsAre(Cst::Fix));
  EXPECT_THAT(Analysis()->GetExistingTypes({Find("C"), Find("H")}), testing::ElementsAre(Cst::Tangent));
}

// With B.start and the height fixed, just the width can follow the pointer. R.end goes from x 50
// to -10, past the fixed corner at x 10, so the rectangle turns over; the 7 upwards is dropped.
// The point on the circle is asked to go to 100 40 and stops at the nearest place, 100 5.
TEST_F(Solving, MovesAsFarAsTheConstraintsAllow) {
  Play(kRectangle + std::string("constrain fix B.start\n constrain length R"));
  EXPECT_TRUE(Drag("R.end", {-60, 7}));
  Play("expect line -10 10 -10 30\n expect line 10 10 -10 10");

  Play("C = circle 100 0 5\n constrain fix C\n P = point 105 0\n constrain coincident P C");
  EXPECT_TRUE(Drag("P", {-5, 40}));
  Play("expect point 100 5\n A = arc 0 100 5 0 90");
  EXPECT_TRUE(Drag("A", {30, 0}, 8));
  Play("expect arc 30 100 8 0 90\n constrain fix A.start");
  // The fixed start is at 38 100. Moving the centre from 30 to 28 while the radius grows from 8 to
  // 10 keeps it there, so this request can be met in full.
  EXPECT_TRUE(Drag("A", {-2, 0}, 10));
  Play("expect arc 28 100 10 0 90");
}

// Swapping puts the circle below the line and turns B to the other side of A, while the angle
// still reads 45. The solve is run twice because a side chosen once must also survive a solve that
// starts from the swapped position.
TEST_F(Solving, SwapsSides) {
  Play(R"(A = line 0 0 40 0
          constrain fix A
          C = circle 20 5 5
          T = constrain tangent A C
          B = line 0 0 30 30
          G = constrain angle A B)");
  for (const char* name : {"T", "G"}) EXPECT_TRUE(Constraint(name)->SwapLocation());
  for (int solves = 0; solves < 2; ++solves) {
    Sketch()->Solve({Find<ZAXI2DWFGeometry>("A")});
    Play("expect circle 20 -5 5\n expect line 0 0 30 -30\n expect dimension angle 45");
  }
}

// A driven distance to a circle measures the geometry as the solve leaves it, whichever side the geometry was on
// before: a point moved into the circle, a circle moved across another or out of it.
TEST_F(Solving, MeasuresADrivenDistanceToACircleOnTheSideItIsNow) {
  struct Case {
    std::string suffix;
    const char* scene;  // each round a fixed circle of radius 10 of its own
    ZAXMathVector2D by;
    double measured;
  };
  // The point ends up 4 from the centre, 6 inside the circle. The second circle ends up with its
  // centre at 12, overlapping by 10 + 5 - 12 = 3. The third leaves the circle with its centre at
  // 15, a gap of 15 - 10 - 3 = 2.
  const Case cases[] = {{"1", "C1 = circle 0 0 10\n P1 = point 15 0", {-11, 0}, 6},
                        {"2", "C2 = circle 0 50 10\n P2 = circle 20 50 5", {-8, 0}, 3},
                        {"3", "C3 = circle 0 100 10\n P3 = circle 5 100 3", {10, 0}, 2}};
  for (const auto& [suffix, scene, by, measured] : cases) {
    SCOPED_TRACE(scene);
    const std::string moved = "P" + suffix, dimension = "D" + suffix;
    Play(scene + ("\n constrain fix C" + suffix) + "\n " + dimension + " = constrain distance " + moved + " C" +
         suffix);
    // Measured mode has to come before the move, since a driving distance would hold the geometry
    // back.
    Constraint(dimension)->SetMode(ZAXCstMode::Measured);
    // At once, as a link's update moves its results; the move solves.
    if (const auto point = Find<ZAXI2DPoint>(moved)) {
      ASSERT_TRUE(point->SetPosition(point->GetPosition() + by));
    } else {
      ASSERT_TRUE(Find<ZAXI2DCircle>(moved)->SetCircleData(Center(moved) + by, Radius(moved)));
    }
    // The stored parameter and the value of the constraint are both read, as the one could be left
    // stale while the other is right.
    EXPECT_NEAR(Find<ZAXIDimCst>(dimension)->GetParameter()->GetStoredValue(), measured, 1e-9);
    EXPECT_NEAR(Constraint(dimension)->GetValue(), measured, 1e-9);
  }
}

// B leaves the corner at 45 degrees, which is 135 from A seen from that corner; sector 3 reads the
// angle between the two directions instead, 45. Setting 90 stands B upright with its length of
// 42.43. At 225 it points to 10 -30, past the half turn, where an angle folded back into 0 to 180
// would be wrong.
TEST_F(Solving, ReadsAnAngleInItsSector) {
  Play(
      "A = line 0 0 40 0\n constrain fix A\n B = line 40 0 70 30\n G = constrain angle A B\n expect dimension angle "
      "135");
  Constraint("G")->SetSector(3);
  Play(
      "expect dimension angle 45\n dimension G 90\n expect line 40 0 40 42.426407\n dimension G 180\n dimension G 225");
  Play("expect line 40 0 10 -30");

  // The line runs the other way now, which is no reason to move it.
  const auto start = Curve("B")->GetStartPoint(), end = Curve("B")->GetEndPoint();
  // Exchanging the ends reverses the direction of B by 180 degrees without moving a point. The
  // solve has to account for that rather than turn the line round to meet the old reading.
  Curve("B")->SetStartPoint(end, ZAXReplacedPoint::Keep);
  Curve("B")->SetEndPoint(start, ZAXReplacedPoint::Keep);
  Sketch()->Solve();
  Play("expect line 40 0 10 -30");
}

TEST_F(Solving, FollowsParametersAndTheirUndo) {
  Play("C = circle 0 0 5\n D = circle 30 0 5\n R = constrain radius C\n S = constrain radius D\n dimension R 4");
  const auto parameter = [&](const char* name) { return Find<ZAXIDimCst>(name)->GetParameter(); };
  EXPECT_EQ(parameter("R")->GetStoredValue(), 4);
  Play("undo");
  EXPECT_EQ(parameter("R")->GetStoredValue(), 5);

  // Equivalent dimensions share one value, so setting S to 7 brings both circles to 7.
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("", ZAXVqeType::Length);
  for (const char* name : {"R", "S"}) relation->AddParameter(parameter(name));
  parameter("S")->SetStoredValue(7);
  Play("expect circle 0 0 7\n expect circle 30 0 7");
  // With multi edition on, a changed parameter waits for an explicit solve. R becomes 2 and S with
  // it, yet the circle stays at 7 until Solve is called.
  Services::ConstraintMultiEdition(Sketch(), true);
  parameter("R")->SetStoredValue(2);
  Play("expect circle 30 0 7");
  Sketch()->Solve();
  // The attribute changes how the size is read, not the size: the radius stays 2 and the dimension
  // shows 4.
  Constraint("S")->SetDimensionAttribute(ZAXCstDimension::Diameter);
  Sketch()->Solve();
  Play("expect circle 30 0 2\n expect dimension diameter 4");
}

// A has to turn by 90 degrees and B, over eight times as long, has to turn with it. Shrinking A
// almost to a point would also satisfy the directions with little movement elsewhere, so at least
// a quarter of its length of 12 must be left.
TEST_F(Solving, TurnsACornerWithoutWearingALineAway) {
  Play(R"(A = line 0 0 12 0
          B = line 12 0 12 100
          C = line 12 100 -60 40
          constrain perpendicular A B
          constrain vertical A
          expect status under-defined)");
  EXPECT_GT(Length("A"), 3);
}

// What is printed includes the diagnosis, whose cache has to follow every step.
TEST_F(Solving, UndoesAndRedoesRandomConstraints) {
  Play(kSlot + std::string("C = circle 70 30 6\n M = line 0 30 25 41\n N = line 25 41 50 22"));
  const std::array names{"B", "R", "T", "L", "C", "M", "N", "M.start", "N.end"};
  const std::array types{"tangent",  "distance", "angle",  "equal", "coincident",
                         "parallel", "radius",   "length", "fix",   "vertical"};
  // The generator has its default seed, so the run repeats.
  std::minstd_rand random;
  const auto anyOf = [&](const auto& words) { return std::string(" ") + words[random() % words.size()]; };

  std::vector states{Print()};
  while (states.size() < 25) {
    const std::string line = "constrain" + anyOf(types) + anyOf(names) + (random() % 3 ? anyOf(names) : "");
    Try(line);
    // A constraint that is refused or changes nothing in the print adds no state, so neighbouring
    // entries differ and each stands for one step of undo.
    if (Print() != states.back()) states.push_back(Print());
  }
  // The last entry is the present state, so it is skipped and the first undo is compared with the
  // one before it. On the way back the first entry is skipped for the same reason.
  for (const std::string& state : states | std::views::reverse | std::views::drop(1)) {
    Play("undo");
    ASSERT_EQ(Print(), state);
  }
  for (const std::string& state : states | std::views::drop(1)) {
    Play("redo");
    ASSERT_EQ(Print(), state);
  }
}

// The group keeps the circle at 5 5 relative to a line of length 10, so both turn about the fixed
// start. A may end up pointing up or down, and the checks hold for either: an end at 0 10 puts the
// centre at -5 5, an end at 0 -10 at 5 -5. The group already holds the radius, so a radius
// dimension is one too many.
TEST_F(Solving, CarriesARigidGroupAlong) {
  Play(R"(A = line 0 0 10 0
          C = circle 5 5 2
          constrain fix-together A C
          constrain fix A.start
          constrain vertical A
          expect status well-defined
          constrain radius C
          expect status over-defined)");
  EXPECT_NEAR(Center("C").x, -At("A.end").y / 2, 1e-7);
  EXPECT_NEAR(Center("C").y, At("A.end").y / 2, 1e-7);
}

// The line is 0.5 long and the last point, at 600 800, lies 1000 away in the same direction.
// Turning the line onto the horizontal must carry that point to 1000 0, and any error at the end
// of the line is magnified two thousand times there.
TEST_F(Solving, TurnsALongBodyByAShortLine) {
  ZAXList<ZAXI2DWFGeometry_var> members{Sketch()->CreateLine({0, 0}, {0.3, 0.4})};
  for (int i = 1; i <= 100; ++i) members.push_back(Sketch()->CreatePoint({6.0 * i, 8.0 * i}));
  Sketch().As<ZAXI2DConstraintFactory>()->CreateFixTogether(members);
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Fix, members[0]->GetPoints()[0]);
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Horizontal, members[0]);
  EXPECT_TRUE(Sketch()->Solve());
  Play("expect point 1000 0\n expect status well-defined");
}

TEST_F(Solving, KeepsAProfileAtItsOffset) {
  Play(R"(A = line 0 0 40 0
          B = arc 40 10 10 270 0
          C = line 50 10 50 30
          D = line 50 30 20 30
          constrain tangent A B
          constrain tangent B C
          OA = line 0 2 40 2
          OB = arc 40 10 8 270 0
          OC = line 48 10 48 28
          OD = line 48 28 20 28)");
  // The offset chain has five points and a centre, twelve coordinates, less one because both arc
  // ends share a radius. Nine of these eleven freedoms go, so the first and last ends can still
  // slide along their lines.
  const int freedoms = Freedoms();
  const auto profile = Sketch().As<ZAXI2DConstraintFactory>()->CreateProfileOffset(
      {Curve("A"), Curve("B"), Curve("C"), Curve("D")}, {Curve("OA"), Curve("OB"), Curve("OC"), Curve("OD")});
  // The offset goes from 2 to 6: the arc radius becomes 10 - 6 = 4, OC moves to x 44 and its end
  // to y 24. The original profile stays in place.
  profile->GetGlobalParameter()->SetStoredValue(6);
  Play("expect status under-defined\n expect arc 40 10 4 270 0\n expect line 44 10 44 24\n expect line 50 10 50 30");
  EXPECT_EQ(freedoms - Freedoms(), 9);  // all but the two open ends

  // A local value overrides the global one for D alone. OD rises to y 29 and pulls the end of OC
  // with it, while OC stays 6 away from C; removing the value returns OD to 24.
  profile->CreateLocalParameter(Curve("D"))->SetStoredValue(1);
  Play("expect line 44 10 44 29");
  profile->RemoveLocalParameter(Curve("D"));
  Sketch()->Solve();
  Play("expect line 44 10 44 24");
}

// A dimension is made only while it takes a freedom. The length of B is free once; after that the
// distance between L and R is the same width and is refused, but the height is still open. Two of
// the four freedoms remain.
TEST_F(Solving, DimensionsOnlyWhatIsFree) {
  Play(kRectangle);
  EXPECT_TRUE(QOV_CreateAutoDimCstOnElts(Find("B"), nullptr, Cst::Length));
  EXPECT_FALSE(QOV_CreateAutoDimCstOnElts(Find("B"), nullptr, Cst::Length));
  EXPECT_FALSE(QOV_CreateAutoDimCstOnElts(Find("L"), Find("R"), Cst::Distance));
  EXPECT_TRUE(QOV_CreateAutoDimCstOnElts(Find("B"), Find("T"), Cst::Distance));
  Play("expect dof 2\n expect status under-defined");
}

// A failure is remembered, and answered again, only while nothing in it changes.
TEST_F(Solving, DimensionsNothingThatCannotBePlacedUntilItCanBe) {
  // The diagonal of 30 cannot span the width of 40. The length of L would be a free dimension in a
  // sound rectangle, but here it is refused and the existing diagnosis stays as it was.
  Play(kRectangle + std::string("X = constrain length B\n D = constrain distance B.start R.end\n dimension D 30"));
  EXPECT_FALSE(QOV_CreateAutoDimCstOnElts(Find("L"), nullptr, Cst::Length));
  Play("expect status inconsistent\n expect line 10 10 50 10");
  EXPECT_EQ(StatusOf("X"), Status::Inconsistent);
  EXPECT_EQ(StatusOf("L"), Status::NotChanged);
  // The change to 50 solves, and the undo must bring the failure back rather than the success that
  // followed it.
  Play("dimension D 50\n expect status under-defined\n undo\n expect status inconsistent");
  Services::Delete(Find("D"));
  EXPECT_TRUE(QOV_CreateAutoDimCstOnElts(Find("L"), nullptr, Cst::Length));
  Play("expect dof 2");
}

// A component that grows round one that failed fails too, and names what that one named; the older line that joins
// it numbers its restraints differently. Nor can any of it be moved. Once the part can be placed, the whole is solved
// and moved again.
TEST_F(Solving, FailsAroundAPartThatFailedUntilThePartChanges) {
  // A is created before the rectangle, so once J joins them the members of the failed part no
  // longer come first in the component, and the remembered names must still point to X and D.
  Play("A = line 0 50 20 50\n constrain horizontal A\n" + std::string(kRectangle) +
       "X = constrain length B\n D = constrain distance B.start R.end\n dimension D 30\n expect status inconsistent");
  Play("J = constrain coincident A.start T.end\n expect status inconsistent\n expect line 0 50 20 50");
  for (const char* name : {"X", "D"}) EXPECT_EQ(StatusOf(name), Status::Inconsistent) << name;
  EXPECT_EQ(StatusOf("J"), Status::NotChanged);
  EXPECT_FALSE(Drag("A", {5, 0}));
  Play("expect line 0 50 20 50\n expect line 10 10 50 10");
  // A diagonal of 50 gives a height of 30, so the top comes to y 40 and A goes down to meet it;
  // the drag then shifts line and rectangle together by 5.
  Play("dimension D 50\n expect status under-defined\n expect line 8 40 20 40\n expect line 48 10 48 40");
  EXPECT_TRUE(Drag("A", {5, 0}));
  Play("expect line 13 40 25 40\n expect line 13 10 53 10");
  // The first two undos take back the drag and the dimension, the third the joint. The failure has
  // to be known again both with A joined and without it.
  Play("undo\n undo\n expect status inconsistent\n undo\n expect status inconsistent");
  EXPECT_EQ(StatusOf("X"), Status::Inconsistent);
}

// A point held on a fixed circle at a distance from a fixed line, which the circle cannot always give it.
constexpr const char* kPointOnCircleAtDistance = R"(A = line 0 0 40 0
                                                   C = circle 20 20 5
                                                   constrain fix A
                                                   constrain fix C
                                                   P = point 20 15
                                                   constrain coincident P C
                                                   D = constrain distance P A 18)";

// Undo and redo may bring back a component as it failed, or one with the same members and values and other formulas.
TEST_F(Solving, KnowsAFailureAgainWhereverUndoBringsBackWhatFailed) {
  // The circle has its centre at 20 20 and a radius of 5, so P can have a y from 15 to 25. A
  // distance of 18 or 19 above the line fits, and neither does below it.
  Play(kPointOnCircleAtDistance);
  const auto& solving = constraint::Solving::Of(*Sketch().As<model::Sketch>());
  const auto& point = *Find<model::Feature>("P");

  // Either way the point is to move off the line; on the other side of it the circle does not reach.
  Engine::Get().Dispatch([&] { Constraint("D")->SetValue(19); });
  // The swap is a command of its own, so undo can take back the side and leave the value at 19.
  Engine::Get().Dispatch([&] { ASSERT_TRUE(Constraint("D")->SwapLocation()); });
  EXPECT_FALSE(Sketch()->Solve());
  Play("Q = point 0 -20\n constrain distance P Q\n expect status inconsistent\n undo\n undo");
  // The two undos remove the second distance and Q, which restores the component exactly as it
  // failed.
  EXPECT_TRUE(solving.IsUnsolved(point));
  Play("undo");
  // Members and the value of 19 are the same as in the failure, but the side differs. A failure
  // recognised by values alone would wrongly be found here.
  EXPECT_FALSE(solving.IsUnsolved(point));
  EXPECT_TRUE(Sketch()->Solve());
  EXPECT_NEAR(At("P").y, 19, 1e-9);
}

// A change that is taken back, as a cancelled edition takes back what it did, brings back a failure that was known
// before the change, and the failure with it, though a solve that succeeded came in between.
TEST_F(Solving, KnowsAFailureAgainOnceAChangeIsTakenBack) {
  Play(kPointOnCircleAtDistance);
  // A distance of 30 lies beyond the highest point of the circle at 25, while 24 is within reach.
  // The failed solve leaves P where 18 had put it: x is 20 plus the root of 25 - 4, about 24.58.
  Play("dimension D 30\n expect status inconsistent");
  const auto& solving = constraint::Solving::Of(*Sketch().As<model::Sketch>());
  const auto& point = *Find<model::Feature>("P");
  Play("dimension D 24\n expect status well-defined\n undo");
  EXPECT_TRUE(solving.IsUnsolved(point));
  Play("expect status inconsistent\n expect point 24.582576 18");
}

// A was never marked as a helper, so its removal is not handled here, while that of C is. B was
// tied to K and goes when K is deleted. Of three lines and six points, one line and two points are
// left, so helpers take their end points with them.
TEST_F(Solving, DeletesTheHelpersOfAComplexConstraint) {
  Play("A = line 0 0 9 1\n B = line 20 0 20 5\n C = line 30 0 31 5\n K = constrain perpendicular A B");
  Services::SetComplexCstProperty({Find("B"), Find("C")});
  Services::SetComplexCstProperty({Find("K")}, {Find("B")});
  EXPECT_FALSE(Services::ManageComplexCstRemove(Find("A")));
  EXPECT_TRUE(Services::ManageComplexCstRemove(Find("C")));
  Services::Delete(Find("K"));
  Play("expect count line 1\n expect count point 2");
}

TEST_F(Solving, HandsATangencyToThePieceThatTouches) {
  Play("A = line 0 0 40 0\n C = arc 40 5 5 270 0\n T = constrain tangent A C\n P = point 10 0");
  // The new piece has to take the end point of A before A is shortened to P on the next line;
  // afterwards A would give P as its end and both ends of the piece would be the same point.
  const auto piece = Sketch()->CreateLineBetween(Find<ZAXI2DPoint>("P"), Curve("A")->GetEndPoint());
  Curve("A")->SetEndPoint(Find<ZAXI2DPoint>("P"));
  QOV_RerouteExtremityTangencyCst(Find("A"), nullptr, piece);
  // Elements are counted from 1, and A was the first one named in the tangency. The arc starts at
  // 40 0, where now the new piece ends.
  EXPECT_EQ(Constraint("T")->GetElement(1), piece);
}

TEST_F(Solving, BlamesOnlyTheTriangleThatCannotCloseInALongStrip) {
  constexpr int kTriangles = 400;
  std::vector<ZAXI2DPoint_var> points;
  // Points alternate between y 0 and about 8.66 in steps of 5, so each is 10 from the next and 10
  // from the one after that, and every triangle is equilateral.
  for (int i = 0; i < kTriangles + 2; ++i) points.push_back(Sketch()->CreatePoint({5.0 * i, i % 2 * std::sqrt(75.0)}));
  std::vector<ZAXI2DConstraint_var> lengths;
  // Each point is joined to the next two. This gives 801 bars on 402 points, whose 804 coordinates
  // then keep only the three freedoms of a rigid body. The order makes bars 0, 1 and 2 join points
  // 0-1, 0-2 and 1-2.
  for (int i = 0; i + 1 < std::ssize(points); ++i) {
    for (const int j : {i + 1, i + 2}) {
      if (j >= std::ssize(points)) continue;
      const auto bar = Sketch()->CreateLineBetween(points[i], points[j]);
      lengths.push_back(ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, bar));
    }
  }
  ASSERT_TRUE(Sketch()->Solve());
  const auto positions = [&] {
    std::vector<ZAXMathPoint2D> all;
    for (const auto& point : points) all.push_back(point->GetPosition());
    return all;
  };
  const auto before = positions();

  // Bars 0, 1 and 2 make the first triangle, which no bar of 25 can close.
  lengths[1]->SetValue(25);
  EXPECT_FALSE(Sketch()->Solve());
  // The comparison is exact: a failed solve must not leave even a small movement behind.
  EXPECT_EQ(positions(), before);
  EXPECT_EQ(Sketch()->GetStatus(), ZAXSolvingStatus::Inconsistent);
  std::vector<int> blamed;
  for (int i = 0; i < std::ssize(lengths); ++i) {
    if (lengths[i].As<ZAXI2DCstDiagnostic>()->GetDiagnostic() == Status::Inconsistent) blamed.push_back(i);
  }
  // The strip is connected throughout, so the blame has to be narrowed from 801 lengths to the
  // three that conflict by themselves.
  EXPECT_THAT(blamed, testing::ElementsAre(0, 1, 2));
}

}  // namespace
