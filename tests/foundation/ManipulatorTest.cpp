/*
 * Tests the handles and feedback figures drawn over a sketch, by moving a simulated pointer over a
 * real viewer and recording what is drawn. The fixture owns the application and a command named
 * Owner; manipulators created for that command send it their notifications, whose class names pile
 * up in a list. Tests drag a handle, then compare the manipulator's values, the notifications
 * heard and the recorded strokes and labels. Fixed figures are also drawn without an application,
 * straight into a recording. Expected positions are in model millimetres, so they depend on the
 * zoom wherever a figure keeps its size on the screen.
 */
#include <gmock/gmock.h>

#include "foundation/ConicManipulators.h"
#include "foundation/ConnectCurveManipulators.h"
#include "foundation/FixedSizePrimitives.h"
#include "foundation/TangencyManipulators.h"
#include "foundation/ZAXCustomSymbolRepGP.h"
#include "foundation/ZAXSkuDirManip.h"
#include "foundation/ZAXSkuIndications.h"
#include "foundation/ZAXSkuMouseCursorTracesGenerationServices.h"
#include "foundation/ZAXSkuVisuBase.h"
#include "host/visualization.h"
#include "host/visualization/TextSymbol.h"
#include "standalone/command/Engine.h"
#include "standalone/frame/Application.h"
#include "standalone/visualization/HandleDriver.h"
#include "standalone/visualization/Recording.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr double kPrecision = 1e-9;

// Works for whatever has an x and a y, and measures the distance between the points rather than
// comparing each coordinate.
MATCHER_P2(At, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < kPrecision; }

// The view starts with 0.4 model millimetres to a screen millimetre.
class Manipulator : public testing::Test {
 protected:
  // With no sender named and the base class of notifications given, the callback hears every
  // manipulator of the owner. The names are kept in the order of arrival.
  Manipulator() {
    owner->AddAnalyseNotificationCB(nullptr, ZAXNotification::MetaObject(),
                                    [this](ZAXCommand*, const ZAXNotification_var& n) { heard.push_back(n->IsA()); });
  }

  // The first move brings the pointer onto the handle before the button goes down, as a hand
  // would. The way must not be empty, since its last position is where the button is released.
  void Drag(ZAXMathPoint2D from, const std::vector<ZAXMathPoint2D>& way) {
    app.Move(from);
    app.Press(from);
    for (const auto position : way) app.Move(position);
    app.Release(way.back());
  }

  void Zoom(double zoom) { app.GetViewer().GetMainViewpoint().Set({}, zoom); }
  ZAXISO& Set() { return app.GetEditor().GetISO(); }
  // Recorded with the viewer, so figures of fixed screen size come out at the size they have under
  // the current zoom.
  Recording Drawn() { return Recording::Of(Set(), &app.GetViewer()); }
  // Builds a new driver at each call and so asks what can be picked now, without disturbing the
  // application's own pointer.
  bool HasHandleAt(ZAXMathPoint2D at) { return HandleDriver(Set(), app.GetViewer()).Pick(at) != nullptr; }

  std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const auto& label : Drawn().labels) texts.push_back(label.text);
    return texts;
  }

  // Declared first, so the application exists before the owner is made and is destroyed after it.
  Application app;
  ZAXCommand_var owner = Make<ZAXCommand>("Owner");
  // Drags do not clear this; a test that counts from a certain moment has to clear it itself.
  std::vector<std::string> heard;
};

TEST_F(Manipulator, TellsItsOwnerOfEveryStageOfADragAndLeavesNothingBehind) {
  auto conic = MakeManipulator<ZAXSkuConicManip>(owner.Get());
  conic->SetPoints({10, 10}, {30, 10});
  Drag({30, 10}, {{31, 14}, {33, 15}});
  // Leaving the handle brings the last notification, the end of the preactivation; the release
  // alone ends just the activation.
  app.Move({50, 50});

  EXPECT_THAT(conic->GetPoints(), Pair(At(10, 10), At(33, 15)));
  EXPECT_TRUE(HasHandleAt({33, 17}));  // the arrow up from where the cross was dropped
  // Two positions on the way give two notifications of manipulation between one begin and one end.
  EXPECT_THAT(heard, ElementsAre("ZAXSkuPreactivateNotification", "ZAXSkuActivateNotification",
                                 "ZAXSkuBeginManipulateNotification", "ZAXSkuManipulateNotification",
                                 "ZAXSkuManipulateNotification", "ZAXSkuEndManipulateNotification",
                                 "ZAXSkuEndActivateNotification", "ZAXSkuEndPreactivateNotification"));
  // Dropping the last handle to the manipulator has to take its figures out of the set.
  Engine::Get().Dispatch([&] { conic = nullptr; });
  EXPECT_EQ(Set().GetSize(), 0);
}

TEST_F(Manipulator, MayEndInTheMiddleOfItsDrag) {
  auto conic = MakeManipulator<ZAXSkuConicManip>(owner.Get());
  conic->SetPoints({10, 10}, {30, 10});
  // Drops the manipulator while it is still sending its notification. The second position of the
  // drag then finds nothing to move, so just one manipulation is heard.
  owner->AddAnalyseNotificationCB(nullptr, ZAXSkuManipulateNotification::MetaObject(), [&] { conic = nullptr; });
  Drag({10, 10}, {{11, 11}, {12, 12}});

  EXPECT_EQ(std::ranges::count(heard, "ZAXSkuManipulateNotification"), 1);
  EXPECT_EQ(Set().GetSize(), 0);
}

TEST_F(Manipulator, EllipseSidesMirrorEachOtherAndFlipPastTheCentre) {
  const auto ellipse = MakeManipulator<ZAXSkuEllipseManip>(owner.Get());
  // The centre, the end of the major axis and the ratio of the radii: the ellipse starts with
  // radii 20 and 10.
  ellipse->SetEllipse({{0, 0}, {20, 0}, 0.5});
  Drag({20, 3}, {{25, 7}});
  // The first drag moved the right side by 5, so the left side now stands at -25 and can be
  // grabbed there. Moving it 3 outwards makes the major radius 28. The bottom side goes from -10
  // to -6 and makes the minor radius 6. Movement along a side does not count.
  Drag({-25, 3}, {{-28, 3}});
  Drag({5, -10}, {{5, -6}});
  EXPECT_THAT(ellipse->GetRadii(), Pair(DoubleNear(28, kPrecision), DoubleNear(6, kPrecision)));
  EXPECT_THAT(Drawn().GetBox({}).low, At(-28, -6));
  EXPECT_THAT(Drawn().GetBox({}).high, At(28, 6));

  // Past the centre the radius stays positive and the major direction turns round instead: the
  // side dropped at -9 gives radius 9 and direction -1 0.
  Drag({28, 0}, {{-7, 0}, {-9, 0}});
  EXPECT_NEAR(ellipse->GetRadii().first, 9, kPrecision);
  EXPECT_THAT(ellipse->GetMajorDirection(), At(-1, 0));
}

TEST_F(Manipulator, TensionFollowsWholeTenthsWhileItsArrowStays) {
  const auto connect = MakeManipulator<ZAXSkuConnectCurveManip>(owner.Get());
  connect->SetGeometry({{0, 0}, ZAXMathI2D}, {{40, 0}, -ZAXMathI2D});
  // Used again for the second drag: the tension has changed by then, but the arrow has to be found
  // at the same place.
  const ZAXMathPoint2D arrow{0, 2};

  // The first move goes up by 0.35, which holds three whole tenths, and the second by another
  // 0.09, which holds none. Each tenth adds a hundredth to the tension of 1.
  Drag(arrow, {{0, 2.35}, {0, 2.44}});
  EXPECT_NEAR(*connect->GetTension(1), 1.03, kPrecision);
  EXPECT_THAT(Labels(), ElementsAre("T=1.03"));
  Drag(arrow, {{0, -30}});
  // However far the arrow is pulled down, the tension stops at 0.01 and does not reach zero or
  // change its sign. The other end keeps its own value.
  EXPECT_EQ(connect->GetTension(1), 0.01);
  EXPECT_EQ(connect->GetTension(2), 1);
  EXPECT_TRUE(HasHandleAt(arrow));

  // True means hidden here, and the number names the end of the curve.
  connect->SetHandleDisplayFlag(true, 1);
  EXPECT_FALSE(HasHandleAt(arrow));
  app.Click({3, 0});
  EXPECT_EQ(connect->GetActiveHandle(), 0);
  // The second end points back along the x axis, so its handle is met at 37 and not beyond 40.
  // Hiding the first end has left it alone.
  app.Click({37, 0});
  EXPECT_EQ(connect->GetActiveHandle(), 2);
  connect->SetHandleDisplayFlag(true, 0);  // any end but the first is the second
  EXPECT_FALSE(HasHandleAt({37, 0}) || HasHandleAt({40, -2}));
}

TEST_F(Manipulator, TangentTurnsAndTakesTheCurvatureArrowAlong) {
  const auto tangency = MakeManipulator<ZAXSkuTangencyManip>(owner.Get());
  tangency->SetCurvatureValue(12);
  tangency->SetPoint({10, 10});
  tangency->SetTangentDirection({1, 0});
  tangency->SetLine({{10, 10, 0}, ZAXMathK});
  std::vector<bool> beganOnTangent;
  owner->AddAnalyseNotificationCB(nullptr, ZAXSkuBeginManipulateNotification::MetaObject(),
                                  [&] { beganOnTangent.push_back(tangency->InBeginManipulate()); });

  // From the point at 10 10 the handle ends up straight below, hence -90 degrees.
  Drag({15, 10}, {{14, 6}, {10, 5}});
  EXPECT_NEAR(tangency->GetTangentAngle(), -90, kPrecision);
  // The centre now lies to the right, so the arrow points left.
  Drag({7, 10}, {{4.651, 11}});
  // The arrow points left and is pulled from 7 to 4.651, which lengthens the 12 by 2.349; the
  // movement upwards does not count. The label cuts the same value to 14.34.
  EXPECT_NEAR(tangency->GetCurvatureValue(), 14.349, kPrecision);
  EXPECT_THAT(Labels(), ElementsAre("-90 deg", "14.34 mm"));
  // The flag tells the owner which of the two handles began: the tangent in the first drag, the
  // curvature arrow in the second.
  EXPECT_THAT(beganOnTangent, ElementsAre(true, false));
  EXPECT_EQ(Set().GetSize(), 4);
}

TEST_F(Manipulator, DirectionArrowIsClickedOnlyIfManipulableAndStandsOutWhileHighlighted) {
  const auto colours = [&] {
    std::vector<ZAXColor> drawn;
    for (const auto& stroke : Drawn().strokes) drawn.push_back(stroke.attributes.color);
    return drawn;
  };
  // False has to come first. The list of notifications is not cleared between the rounds, so after
  // the click on the manipulable arrow it could no longer be empty.
  for (const bool manipulable : {false, true}) {
    const auto arrow = MakeManipulator<ZAXSkuDirManip>(owner.Get(), manipulable);
    arrow->SetOriginAndDirection({5, 5}, {0, 7});
    ASSERT_FALSE(colours().empty());
    EXPECT_THAT(colours(), testing::Each(manipulable ? ZAXPalette::kClickableArrow : ZAXPalette::kPassiveArrow));
    app.Click({5, 9});
    EXPECT_EQ(arrow->GetActiveHandle(), manipulable ? 1 : 0);
    EXPECT_EQ(heard.empty(), !manipulable);
    arrow->SetHighlight(true);
    EXPECT_THAT(colours(), testing::Each(ZAXPalette::kHighlight));
    arrow->SetHighlight(false);
    EXPECT_THAT(colours(), testing::Each(testing::Ne(ZAXPalette::kHighlight)));
    // Takes the first arrow's figures away, so that the next round looks at the colours of its own
    // arrow alone.
    Set().Empty();
  }
}

// The pointer finds a handle by where it shows now, after it has been placed anew or the view has changed.
TEST_F(Manipulator, PointerFindsHandlesWhereTheyShowNow) {
  const auto arrow = MakeManipulator<ZAXSkuDirManip>(owner.Get(), true);
  arrow->SetOriginAndDirection({5, 5}, {0, 7});
  // The pointer goes far away first and then enters again. If it already rested on the handle, no
  // new preactivation would be sent and the answer would be wrong.
  const auto pointedAt = [&](ZAXMathPoint2D at) {
    heard.clear();
    app.Move({-500, -500});
    app.Move(at);
    return std::ranges::count(heard, ZAXSkuPreactivateNotification::ClassName()) > 0;
  };
  EXPECT_TRUE(pointedAt({5, 9}));
  // The vector gives a direction; the arrow's length on the screen does not come from its 7.
  arrow->SetOriginAndDirection({50, 50}, {7, 0});
  EXPECT_FALSE(pointedAt({5, 9}));
  EXPECT_TRUE(pointedAt({54, 50}));
  // The arrow keeps its length on the screen, so it reaches farther in the model once the view is zoomed out.
  EXPECT_FALSE(pointedAt({60, 50}));
  Zoom(1);
  EXPECT_TRUE(pointedAt({60, 50}));
}

TEST_F(Manipulator, FixedFiguresKeepTheirScreenSizeAtEveryZoom) {
  // The box is in model millimetres. Times the zoom it is in pixels, and divided by the pixels per
  // millimetre it is in screen millimetres, which have to come out alike at both zooms. The set is
  // emptied at the end so that the next figure is measured alone.
  const auto expectSize = [&](ZAXMathVector2D millimetres) {
    for (const double zoom : {10.0, 0.37}) {
      Zoom(zoom);
      const auto size = Drawn().GetBox({}).Size() * zoom / app.GetViewer().GetPixelsPerMM();
      EXPECT_NEAR(size.x, millimetres.x, 0.1) << zoom;
      EXPECT_NEAR(size.y, millimetres.y, 0.1) << zoom;
    }
    Set().Empty();
  };

  const auto point = MakeManipulator<ZAXSkuIndicationPoint>(owner.Get());
  point->SetPoint({7, 8});
  expectSize({2.4, 2.4});
  const auto marks = MakeManipulator<ZAXSkuBreakCmdManip>(nullptr);
  // Both marks are put on the same point, so the box has the size of a single one.
  marks->SetPoints({7, 8}, {7, 8});
  expectSize({3, 12});
  const auto tangency = MakeManipulator<ZAXSkuTangencyManip>(owner.Get());
  tangency->SetTangentDirection({0, 1});
  // The reference line lies across the tangent. The barb reaches 6 times the tangent of 12
  // degrees, about 1.28, beyond its end, so the width is about 31.28.
  expectSize({30 + 6 * std::tan(12 * ZAXDegreeToRadian), 30});  // the reference line, and a barb behind it
  Set().AddElement(Make<ZAXModelForRep>(Make<ZAXCustomRep>(Make<ZAXCustomSymbolRepGP>(ZAXMathPoint2D{7, 8}, 2.5))));
  expectSize({5, 5});
}

// Without a viewer to measure the screen by, a screen millimetre is a model millimetre, for every flat figure.
TEST(FixedFigures, DrawAtTheirOwnSizeWithoutAViewer) {
  const auto drawn = [](const ZAXGraphicPrimitive& figure) {
    Recording recording;
    figure.ImmediateDraw(ZAXRender(recording, nullptr));
    return recording;
  };
  const auto line = drawn(ZAXSkt2DFixedLineGP({1, 2}, ZAXMathJ2D, 30));
  ASSERT_EQ(line.strokes.size(), 1u);
  EXPECT_THAT(line.strokes[0].points, ElementsAre(At(1, 2), At(1, 32)));
  const auto arc = drawn(ZAXSku2DFixedArcEllipseGP({1, 2}, {.firstRadius = 4, .secondRadius = 2}));
  ASSERT_EQ(arc.strokes.size(), 1u);
  // The arc starts at angle 0, one first radius of 4 to the right of its centre at x 1.
  EXPECT_THAT(arc.strokes[0].points.front(), At(5, 2));
  const auto text = drawn(ZAXSkt2DFixedAnnotationGP({1, 2}, "12.5", ZAXMathI2D, ZAXTextAnchor::MiddleLeft, 3));
  ASSERT_EQ(text.labels.size(), 1u);
  // The last argument moves the text 3 along its direction, from x 1 to 4.
  EXPECT_NEAR(text.labels[0].at.x, 4, kPrecision);
}

// Seen end-on, a segment has no length on the screen. An arc turns counterclockwise from its start, whatever its end.
TEST(FixedFigures, SkipASegmentSeenEndOnAndTurnCounterclockwise) {
  const auto drawn = [](const ZAXGraphicPrimitive& figure) {
    Recording recording;
    figure.ImmediateDraw(ZAXRender(recording, nullptr));
    return recording;
  };
  EXPECT_THAT(drawn(ZAXSkt3DFixedLineGP({1, 2, 3}, ZAXMathK, 30)).strokes, IsEmpty());
  // The slightest tilt, here a millionth, is enough for the segment to have a direction on the
  // screen and be drawn at its fixed length.
  EXPECT_THAT(drawn(ZAXSkt3DFixedLineGP({1, 2, 3}, Direction(ZAXMathVector{0, 1e-6, 1}), 30)).strokes, SizeIs(1));
  // The end lies one radian clockwise from the start at 0, but the arc covers that same radian
  // counterclockwise and ends at angle 1, not at -1.
  const auto arc = drawn(ZAXSku2DFixedArcEllipseGP({0, 0}, {.firstRadius = 2, .secondRadius = 2, .end = -1}));
  ASSERT_THAT(arc.strokes, SizeIs(1));
  EXPECT_THAT(arc.strokes[0].points, SizeIs(10));
  EXPECT_THAT(arc.strokes[0].points.back(), At(2 * std::cos(1), 2 * std::sin(1)));
}

// A part's sketch always has 3D handles, so the flat ones are driven by themselves.
TEST_F(Manipulator, FlatHandlesDrawAndDragAsTheSpatialOnes) {
  for (const bool is3D : {false, true}) {
    // Stands upright and away from the origin: its x is the model's y and its y the model's z. A
    // mix-up of plane and model coordinates would therefore show.
    const ZAXMathPlane plane{{100, 0, 0}, ZAXMathJ, ZAXMathK};
    app.GetViewer().Set2DModePlane(plane);
    app.GetViewer().GetMainViewpoint().Set(plane, 10);
    const auto father = Make<ZAXCommand>("Father");
    const auto data = Make<ZAXSkuManipVisuData>(plane, is3D);
    // The handles are numbered from 1 in the order of these styles, so 1 is the one that slides
    // and 2 the one that turns.
    data->Build(father.Get(), {ZAXManipulationStyle::AlongDirection, ZAXManipulationStyle::AboutPoint}, true);
    data->SetTranslationDirection(1, {0, 2});
    // The line runs against the plane's normal, yet the quarter turn from 25 0 to 20 5 is expected
    // below as positive: the angle counts in the sense of the plane.
    data->SetRotationLine(2, {plane.EvalPoint({20, 0}), -plane.GetNormal()});
    ManipFigure(data->GetCustomRep(1), plane, is3D, {}).AddFixedArrow({0, 0}, ZAXMathJ2D);
    ManipFigure(data->GetCustomRep(2), plane, is3D, {}).AddFixedLine({20, 0}, ZAXMathI2D, 30);
    ManipStep step;
    father->AddAnalyseNotificationCB(nullptr, ZAXManipulatorNotification::MetaObject(),
                                     [&](ZAXCommand*, const ZAXNotification_var& notification) {
                                       const ManipStep read = data->ReadStep(notification);
                                       // Each notification brings just the step since the one
                                       // before, so the steps have to be added up to give the
                                       // whole drag.
                                       step = {step.translation + read.translation, step.angle + read.angle};
                                     });

    Drag({0, 1}, {{3, 9}});
    // The pointer went 3 across and 8 up; the part across the handle's direction is dropped.
    EXPECT_THAT(step.translation, At(0, 8));
    Drag({25, 0}, {{20, 5}});
    EXPECT_NEAR(step.angle, ZAXPIBY2, kPrecision);
    // The figures have followed their drags: the arrow stands 8 higher, and the line that lay
    // along x now points up from 20 0.
    EXPECT_TRUE(HasHandleAt({0, 13}) && HasHandleAt({20, 11}));
  }
}

// The cut goes towards zero for either sign. 0.29 and 1.15 are the hard ones: times 100 they fall
// just short of 29 and 115 in floating point, so a bare truncation would show 0.28 and 1.14. What
// is cut to nothing shows as 0 without a minus.
TEST(ManipulatorLabel, CutsToHundredths) {
  const std::vector<std::pair<double, std::string>> cases{{12.349, "12.34"}, {-1.999, "-1.99"}, {0.29, "0.29"},
                                                          {1.15, "1.15"},    {-0.004, "0"},     {3e9, "3e+09"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ZAXSkuManipulatorBase::FormatNumber(ZAXSkuManipulatorBase::RoundValue(value)), text);
  }
}

using Feedback = Manipulator;

TEST_F(Feedback, TracesComeBackWithTheNextStrokeAndGoWhenTheViewMoves) {
  const auto traces = Make<ZAXSkuMouseCursorTracesGenerationServices>();
  traces->SetViewpointCallback([&] { traces->Reset(); });
  const auto trace = [&](ZAXMathPoint2D position) {
    app.Move(position);
    return traces->AddCurrentPosition();
  };
  // Renders through the viewer and not through the editor's set, from which the other tests read
  // their figures.
  const auto overlay = [&] {
    Recording drawn;
    app.GetViewer().Render(drawn);
    return drawn;
  };

  // Fails while the pointer has not yet been over the view. The first position then gives S_FALSE,
  // as one point makes no stroke yet, and the second S_OK.
  EXPECT_EQ(traces->AddCurrentPosition(), E_FAIL);
  EXPECT_EQ(trace({1, 2}), S_FALSE);
  EXPECT_EQ(trace({5, 6}), S_OK);
  traces->Hide();
  EXPECT_THAT(overlay().strokes, IsEmpty());
  trace({20, 20});
  trace({30, 25});
  // Hiding kept the earlier positions, so the box still begins at 1 2, the very first one.
  EXPECT_THAT(overlay().GetBox({}).low, At(1, 2));
  EXPECT_THAT(overlay().GetBox({}).high, At(30, 25));
  Zoom(20);
  EXPECT_THAT(overlay().strokes, IsEmpty());
}

TEST_F(Feedback, PolygonsAreClosedAndNeedMatchingCounts) {
  const std::vector<ZAXMathPoint2D> points{{0, 0}, {1, 0}, {0, 1}, {5, 5}, {6, 5}, {6, 6}, {5, 6}};
  // The counts have to add up to the number of points. Here 3 stands against 7 and nothing is
  // drawn, while 3 and 4 below fit.
  ZAXSkuVisuPolygon wrong({3}, points);
  wrong.Display();
  EXPECT_THAT(Drawn().strokes, IsEmpty());

  ZAXSkuVisuPolygon polygons({3, 4}, points);
  polygons.Display();
  // Displaying again must not draw the polygons a second time.
  polygons.Display();
  ASSERT_EQ(Drawn().strokes.size(), 2u);
  EXPECT_THAT(Drawn().strokes[1].points, ElementsAre(At(5, 5), At(6, 5), At(6, 6), At(5, 6), At(5, 5)));
}

TEST_F(Feedback, ElementsAreDrawnWholeInPartAndWithACaption) {
  const auto line = app.GetSketch()->CreateLine(ZAXMathPoint2D{0, 4}, ZAXMathPoint2D{10, 4});
  // The line's own parameters need not begin at 0, so the portion is given relative to its start:
  // 2 to 5 along a line from x 0.
  const double start = line->GetRange().start;
  const auto portion = MakeManipulator<ZAXSkuIndicTrimCrv>(owner.Get(), line, ZAXParamRange{start + 2, start + 5});
  portion->Show();
  ZAXSkuVisuSketchElts whole;
  whole.SetElements({line});
  whole.Display();
  const auto caption = MakeOwned<ZAXGuiTextSymbol>(owner.Get(), Set());
  caption->AssociateText("Input");
  caption->SetReferenceSpec(line);
  caption->Refresh();

  const auto strokes = Drawn().strokes;
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_THAT(strokes[0].points, ElementsAre(At(2, 4), At(5, 4)));
  EXPECT_THAT(strokes[1].points, ElementsAre(At(0, 4), At(10, 4)));
  // The caption's leader starts at the middle of the line it refers to.
  EXPECT_THAT(strokes[2].points.front(), At(5, 4));
  EXPECT_THAT(Labels(), ElementsAre("Input"));
}

}  // namespace
