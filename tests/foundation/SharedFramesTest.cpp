/*
 * Plays scripted user input against dialog frames and checks what the controls show, which of them
 * react and which notifications go out. The fixture counts value changes for its whole panel, so a
 * test can tell a value typed by the user, which raises the count, from one set by code, which
 * must not. Later tests build panels and viewers of their own, tie sketch lengths together, and
 * write preferences.
 */
#include "ZAXSkuKnowledgeServices.h"
#include "ZAXSkuPreferenceServices.h"
#include "foundation/ZAXEditor2DCstTangent.h"
#include "foundation/ZAXEditor2DValueCheck.h"
#include "foundation/ZAXPanel2DCircle.h"
#include "foundation/ZAXPanel3DViewer.h"
#include "foundation/ZAXSkuSelectionListFrame.h"
#include "host/constraint.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/system/Resources.h"
#include "tests/support/SketcherTest.h"

namespace {

class SharedFrames : public SketcherTest {
 protected:
  SharedFrames() {
    App();
    panel->SetVisibility(true);
    // The sender is null because the tests add their frames only later; the value changes of those
    // frames still reach this counter.
    panel->AddAnalyseNotificationCB(nullptr, ZAXSketchUINotifValueChange::MetaObject(), [this] { ++valueChanges; });
  }

  Owned<ZAXDlgDialog> panel = MakeOwned<ZAXDlgDialog>(nullptr, "Panel");
  int valueChanges = 0;
};

TEST_F(SharedFrames, PointKeepsItsPagesInStepAndReportsOnlyTheUser) {
  // Seen from the origin this point lies at -45 degrees, but it is so near that the angle is
  // expected as 0.
  auto* frame = panel->Add<ZAXEditor2DPoint>("Point", ZAXMathPoint2D{1e-5, -1e-5});
  Play("expect control Angle 0");
  frame->SetPoint({10, 10});
  EXPECT_EQ(valueChanges, 0);
  // X = -10 gives (-10, 10), hence 135 degrees. An angle of 90 then keeps the radius, the root of
  // 200, which becomes Y. These two entries are the 2 changes counted below.
  Play(R"(expect control Radius 14.142136
          set X -10
          expect control Angle 135
          set Angle 90
          expect control Y 14.142136
          expect control H_Length H:)");
  EXPECT_EQ(valueChanges, 2);
  frame->SetLocked(true);
  Play("expect no sensitive X\n set 2DPointTab PolarPage");
  EXPECT_EQ(frame->GetCurrentPage(), ZAXEditor2DPoint::Page::Polar);
}

TEST_F(SharedFrames, CurvatureNeedsATangentAndCanBeLockedOut) {
  using Frame = ZAXEditor2DCstTangent;
  std::vector<Frame::Request> requests;
  // The angle of 200 is shown as 180. The second true has no effect while the tangent is not
  // imposed, so CurvatureImposition starts off.
  auto* frame = panel->Add<Frame>("Tangent", Frame::Values{false, true, 5, 200},
                                  [&](Frame::Request request) { requests.push_back(request); });
  Play(R"(expect control Tangency 180
          expect control CurvatureImposition off
          expect no sensitive CurvatureImposition
          set TangentImposition on
          expect no sensitive Curvature
          set CurvatureImposition on
          set Curvature -18.5
          press InvertTangent
          set TangentImposition off
          expect control CurvatureImposition off
          expect no sensitive Tangency)");
  // Five actions make four requests: the press comes fourth but is request 2 counting from 0, so
  // one of the settings before it sends none.
  EXPECT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[2], Frame::Request::InvertTangent);

  frame->SetCurvatureSensitivity(false);
  // Update asks for both impositions, yet the lock on the curvature outlasts it, until
  // ImposeTangentAndCurvature lifts it.
  frame->Update({true, true, 7, -180});
  Play("expect no sensitive CurvatureImposition\n expect no sensitive Curvature");
  EXPECT_EQ(frame->GetAngle(), 180);
  frame->ImposeTangentAndCurvature();
  Play("expect sensitive Curvature");
  EXPECT_EQ(valueChanges, 1);
}

TEST_F(SharedFrames, ValueCheckFollowsOneParameterAtATime) {
  const auto offset = ZAXExtremeScaleServices::CreateVolatileLength("Offset", 3);
  auto* frame = panel->Add<ZAXEditor2DValueCheck>("Local", ZAXEditor2DValueCheck::Lead::Check, offset, [] {});
  // The frame already follows this parameter, so it is refused, and a refusal must not detach it:
  // the same call is refused again.
  EXPECT_EQ(frame->SetElement(offset), E_INVALIDARG);
  EXPECT_EQ(frame->SetElement(offset), E_INVALIDARG);
  // The followed parameter keeps its 3 on show; the 9 is kept aside and appears once the frame is
  // detached.
  frame->SetValue(9);
  Play("expect control Local 3\n set Local 4");
  EXPECT_EQ(valueChanges, 1);

  EXPECT_EQ(frame->SetElement(nullptr), S_OK);
  offset->SetStoredValue(5);
  Play("expect control TempValue 9\n expect no sensitive TempValue");
  EXPECT_EQ(valueChanges, 1);
  frame->SetElement(offset);
  EXPECT_EQ(frame->IsChecked(), true);
}

TEST_F(SharedFrames, SelectionListCountsTypesWhoseNamesContainEachOther) {
  auto* frame = panel->Add<ZAXSkuSelectionListFrame>("Picked");
  // The word spline ends in line, so matching by substring would mix up the first two rows.
  for (const char* type : {"2DSplineCurve", "2DLine", "2DLine", "Face.1"}) frame->AddType(type);
  Play(R"(expect row Picked 0 "1 spline"
          expect row Picked 1 "2 lines"
          expect row Picked 2 Face.1
          expect control Picked 0 1 2)");
  // The third removal of a line finds none left and must not take the spline instead.
  for (const char* type : {"2DLine", "2DLine", "2DLine", "Face.1"}) frame->RemoveType(type);
  Play("expect rows Picked 1\n expect row Picked 0 \"1 spline\"");
  frame->RemoveType("2DSplineCurve");
  Play("expect row Picked 0 \"No selection\"");
  EXPECT_EQ(frame->GetLineCount(), 0);
}

TEST_F(SharedFrames, ElementTypeSendsItsOneNotificationWithTheNewType) {
  auto* frame = panel->Add<ZAXEditor2DElementType>("Type", EltType::Construction, EltType::Axis);
  std::vector<EltType> heard;
  panel->AddAnalyseNotificationCB(frame, frame->GetNotification(),
                                  [&] { heard.push_back(frame->GetNotification()->GetElementType()); });
  // Turning Axis off gives Standard, not a return to the Construction that the frame was made
  // with.
  Play("set Axis on\n set Axis off");
  EXPECT_EQ(heard, (std::vector{EltType::Axis, EltType::Standard}));
}

TEST_F(SharedFrames, CirclePanelGivesBackWhatWasTypedAndTheTypeItWasGiven) {
  const auto plain = MakeOwned<ZAXPanel2DCircle>(nullptr, ZAXPanel2DCircle::Values{{1, 2}, 3});
  plain->Build();
  EXPECT_EQ(plain->GetElementType(), EltType::Standard);
  plain->SetEditOutputVisible(true);

  const auto circle = MakeOwned<ZAXPanel2DCircle>(nullptr, ZAXPanel2DCircle::Values{{1, 2}, 3});
  circle->CreateElementTypeFrame(EltType::Construction);
  EXPECT_EQ(circle->GetElementType(), EltType::Construction);
  circle->Build(ZAXPanel2DCircle::kLockRadius);
  circle->SetVisibility(true);
  // Radius is the polar distance of the centre here, not the circle's own CircleRadius: 10 at 90
  // degrees moves the centre from (1, 2) to (0, 10). That leaves the change flag down.
  Play(R"(expect no sensitive CircleRadius
          set 2DPointTab PolarPage
          set Radius 10
          set Angle 90)");
  EXPECT_FALSE(circle->GetChangeFlag());
  EXPECT_EQ(circle->GetCenterEditorPage(), ZAXEditor2DPoint::Page::Polar);
  const auto [centre, radius] = circle->GetValues();
  EXPECT_NEAR(centre.x, 0, 1e-9);
  EXPECT_NEAR(centre.y, 10, 1e-9);
  EXPECT_EQ(radius, 3);

  circle->Build();
  // The flag records that the radius was edited, so going to 4 and back to 3 still leaves it
  // raised.
  Play("set CircleRadius 4\n set CircleRadius 3");
  EXPECT_TRUE(circle->GetChangeFlag());
  EXPECT_EQ(circle->GetValues().radius, 3);
  EXPECT_EQ(circle->GetElementType(), EltType::Construction);
}

TEST_F(SharedFrames, ViewerWithoutACloseButtonHidesItself) {
  const auto viewer = MakeOwned<ZAXPanel3DViewer>(nullptr, "View", ZAXMathPlane(), ZAXPanel3DViewer::Closing::ByItself);
  viewer->SetVisibility(true);
  Play("press ZAXPanel3DViewer/Close\n expect no dialog ZAXPanel3DViewer");

  const auto waitedFor = ZAXPanel3DViewer::Create("View", nullptr, nullptr, Sketch());
  waitedFor->SetVisibility(true);
  Play("press PushButtonClose\n expect dialog ZAXPanel3DViewer");
}

// Tied at once, the lengths are solved for once: the end of C, which B carries, moves once.
TEST_F(SketcherTest, EquivalentDimensionsMoveAllTheirGeometry) {
  using Services = ZAXSkuKnowledgeServices;
  Play("A = line 0 5 10 5\n B = line 0 9 30 9\n C = line 30 9 70 9\n constrain fix B.start");
  Play("constrain horizontal B\n constrain horizontal C\n LA = constrain length A\n LB = constrain length B");
  Play("LC = constrain length C");
  EXPECT_FALSE(Services::CreateEquivalentDimensions("", {}));
  EXPECT_FALSE(Services::IsCstDrivenByEquivDim(Find("LB")));

  int moves = 0;
  const auto subscription = Sketch().As<model::Sketch>()->changed.Subscribe([&](model::Feature& f, model::Change c) {
    // C.end goes from x = 70 to 20. Solving for B alone first would stop it on the way, at 10 + 40
    // = 50, and count a second move.
    moves += c == model::Change::Modified && &f == Find<model::Feature>("C.end").Get();
  });
  ZAXList<ZAXIVqeParm_var> lengths;
  for (const char* name : {"LA", "LB", "LC"}) lengths.push_back(Find<ZAXIDimCst>(name)->GetParameter());
  const auto relation = Services::CreateEquivalentDimensions("", lengths);
  EXPECT_EQ(Services::ConstraintPointsToEquivalentDimensions(Find("LB")), relation);
  EXPECT_NEAR(Find<ZAXI2DLine>("B")->GetLength(), 10, 1e-6);
  Play("expect line 10 9 20 9");
  EXPECT_EQ(moves, 1);
  Play("dimension LB 25");
  EXPECT_NEAR(Find<ZAXI2DLine>("A")->GetLength(), 25, 1e-6);
}

TEST(Preferences, AFailedSaveIsAFailedWrite) {
  EXPECT_FALSE(ZAXSkuPreferenceServices::ReadPreference("Test", "Key"));
  EXPECT_EQ(ZAXSkuPreferenceServices::WritePreference("Test", "Key", 3), S_OK);
  EXPECT_EQ(ZAXSkuPreferenceServices::ReadPreference("Test", "Key"), 3);
  // On Linux /dev/null is a device and not a folder, so nothing can be created beneath it,
  // whatever the user's rights.
  SetRepositoryFolder("/dev/null/nowhere");
  EXPECT_EQ(ZAXSkuPreferenceServices::WritePreference("Test", "Key", 4), E_FAIL);
}

}  // namespace
