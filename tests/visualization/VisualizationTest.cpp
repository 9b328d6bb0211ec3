/*
 * Exercises the display side without a running application: object sets, the reps that carry
 * geometry, and the viewer that frames them. Object sets report through `changed`, which the tests
 * count by subscription. Reps are drawn into a Recording, so that points and attributes can be
 * read back as plain strokes.
 */
#include <gmock/gmock.h>

#include "host/visualization.h"
#include "standalone/visualization/Recording.h"

namespace {

using testing::ElementsAre;

ZAXRep_var Line(ZAXMathPoint2D from, ZAXMathPoint2D to) { return Make<ZAX2DLineRep>(from, to); }

TEST(ObjectSet, KeepsTheOrderAndKnowsAPathByItsLeaf) {
  const auto a = Make<ZAXBaseUnknown>(), b = Make<ZAXBaseUnknown>(), c = Make<ZAXBaseUnknown>();
  const auto set = Make<ZAXSO>();
  int changes = 0;
  const auto subscription = set->changed.Subscribe([&] { ++changes; });

  // Three elements added in one call notify once. With the later removal and re-adding that makes
  // 3 changes; the refused add and the second removal notify nobody.
  set->AddElements({a, Make<ZAXPathElement>(b), c});
  EXPECT_FALSE(set->AddElement(Make<ZAXPathElement>(ZAXListValZAXBaseUnknown_var{c, b})));
  EXPECT_TRUE(set->RemoveElement(b));
  EXPECT_FALSE(set->RemoveElement(b));
  set->AddElement(b);

  EXPECT_THAT(set->GetElements(), ElementsAre(a, c, b));
  EXPECT_EQ(changes, 3);
}

TEST(InteractiveSet, FollowsTheEventsOfWhatItIsConnectedTo) {
  struct Preview : ZAXModelForRep, ZAXIModelEvents {};
  const auto preview = Make<Preview>();
  const auto set = Make<ZAXISO>();
  set->AddElement(preview);
  int redraws = 0;
  const auto subscription = set->changed.Subscribe([&] { ++redraws; });

  set->ConnectTo(preview);
  preview->SetRep(Line({0, 0}, {1, 1}));
  DispatchModelEvent(ZAXModify(preview));
  set->DisconnectFrom(preview);
  DispatchModelEvent(ZAXModify(preview));
  // Two events are dispatched, but the second comes after the disconnection.
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Recording::Of(*set, nullptr).strokes.size(), 1u);

  set->Dispatch(ZAXDelete(preview));
  EXPECT_FALSE(set->IsMember(preview));
}

TEST(Representation, IsPlacedAndStyledByTheBagsAboveIt) {
  const auto line = Line({0, 0}, {2, 0});
  line->SetLineType(ZAXLineType::FineDashed);
  const auto flat = Make<ZAX2DBagRep>(ZAXMathTransformation2D::Translation({0, 1}));
  flat->AddChild(line);
  const auto laid = Make<ZAX2DTo3DRep>(flat, ZAXMathPlane{{5, 0, 0}, ZAXMathJ, ZAXMathK});
  laid->SetMatrix(ZAXMathTransformation::Translation({0, 0, 10}));
  laid->SetColorRGBA({1, 2, 3});
  laid->SetInheritanceMode(ZAXInherit::kColor);

  const auto stroke = Recording::Of(*laid, nullptr).strokes.at(0);
  // The bag lifts the line to (0, 1)-(2, 1). The plane at x = 5 maps that to (5, 0, 1)-(5, 2, 1),
  // and the matrix adds 10 to z.
  EXPECT_THAT(stroke.points, ElementsAre(ZAXMathPoint{5, 0, 11}, ZAXMathPoint{5, 2, 11}));
  EXPECT_EQ(stroke.attributes.color, (ZAXColor{1, 2, 3}));
  EXPECT_EQ(stroke.attributes.lineType, ZAXLineType::FineDashed);

  flat->SetFiltered(true);
  EXPECT_TRUE(Recording::Of(*laid, nullptr).strokes.empty());
}

TEST(Viewer, ReframesOnAFarFigureWithAFixedSizeArrow) {
  const auto viewer = Make<ZAX3DViewer>();
  viewer->AddRep(Line({1000, 500}, {1400, 520}));
  viewer->AddRep(Make<ZAXCustomRep>(Make<ZAX2DFixedArrowGP>(ZAXMathPoint2D{1400, 520}, ZAXMathI2D)));
  viewer->SetGraphicSize({400, 300});
  viewer->Reframe();

  Recording drawn;
  viewer->Render(drawn);
  const ZAXViewpoint& viewpoint = viewer->GetMainViewpoint();
  const ZAXMathBox2D box = drawn.GetBox(viewpoint.GetScreenPlane());
  // Times the zoom, the box is in pixels: 340 of the 400 wide, centred on 0.
  EXPECT_NEAR(box.low.x * viewpoint.GetZoom(), -170, 2);
  EXPECT_NEAR(box.high.x * viewpoint.GetZoom(), 170, 2);
}

}  // namespace
