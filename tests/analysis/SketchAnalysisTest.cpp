// What scripts cannot set up or see.
#include "foundation/ZAXPanel3DViewer.h"
#include "host/constraint.h"
#include "host/sketch/Display.h"
#include "standalone/dialog/OpenDialogs.h"
#include "standalone/visualization/ModelDisplay.h"
#include "standalone/visualization/Recording.h"
#include "tests/support/SketcherTest.h"

using SketchAnalysisTest = SketcherTest;

TEST_F(SketchAnalysisTest, DeletesWhatTheRowNamesAndSparesTheNeighboursOfADegenerateCurve) {
  Play("A = line 0 0 10 0\n B = line 10 0 11 0\n line 11 0 20 5\n P = point 30 30");
  // Moves the end of B onto its start, so that B has no length left.
  Find<ZAXI2DLine>("B")->GetEndPoint()->SetPosition({10, 0});
  Find<ZAXI2DLine>("A")->GetStartPoint()->SetEltType(EltType::Standard);
  // Rows 1 and 3 are B and P, so deleting them leaves two of the three lines and no free point.
  // Row 0 is not selected and keeps its place, which is why the open contour is looked for in row
  // 1.
  Play(R"(start 2DAnalyse
          expect rows MultiList001 4
          expect row MultiList001 0 Point.1 "Misplaced point"
          expect row MultiList001 1 B Degenerate
          expect row MultiList001 3 P
          set MultiList001 1 3
          press PushButtonDelete
          expect count line 2
          expect no point 30 30
          expect row MultiList001 1 Contour Open)");
}

TEST_F(SketchAnalysisTest, ClosingHoldsTheInnerEndsThatOnlyTouch) {
  // The open ends are 0 2 and 0 6, and closing brings both to their middle, 0 4. The inner corners
  // at 30 0 and 30 20 must stay where they are, and no fix constraint may remain from holding
  // them.
  const std::array<ZAXMathPoint2D, 4> corners{{{0, 2}, {30, 0}, {30, 20}, {0, 6}}};
  for (std::size_t i = 0; i < 3; ++i) Sketch()->CreateLine(corners[i], corners[i + 1]);
  Play(R"(start 2DAnalyse
          set MultiList001 0
          press Frame009/PushButtonClose
          expect line 0 4 30 0
          expect line 30 20 0 4
          expect constraints fix 0
          expect row MultiList001 0 Contour Closed)");
}

TEST_F(SketchAnalysisTest, PutsPointsBackIntoTheirFixTogether) {
  Play("A = line 0 0 10 0");
  // The set is created with the line alone, without its end points. Adding the three selected rows
  // brings it to three members: the line and its two ends.
  const auto set = Sketch().As<ZAXI2DConstraintFactory>()->CreateFixTogether({Find<ZAXI2DWFGeometry>("A")},
                                                                             ZAXDependentPoints::Without);
  Play(R"(start 2DAnalyse
          expect rows MultiList001 3
          set MultiList001 0 1 2
          press PushButtonFixT
          expect rows MultiList001 1
          expect no visible PushButtonFixT)");
  EXPECT_EQ(set->GetGeometries().size(), 3u);
}

TEST_F(SketchAnalysisTest, LeavesTheDisplayAsItFoundIt) {
  Play("A = line 0 0 10 0\n start 2DLightAnalyse");
  const auto point = Find<ZAXI2DLine>("A")->GetStartPoint();
  // Held by reference, so the checks after the escape read the filter as it is then.
  const ZAXCstDisplayFilter& filter = Sketch().As<ZAXIDimProvider>()->GetFilter();
  Play("press PushBFullAnalyse\n press PushButtonHide3\n press PushButtonHideConstrGeo3");
  // These checks show that the command has really changed the symbol, the filter and the
  // visibility; without them, the checks after the escape could pass with nothing to restore.
  EXPECT_EQ(point->GetSymbol(), ZAXPointSymbol::Circle);
  EXPECT_FALSE(filter.Shows(ZAXCstType::Length));
  EXPECT_TRUE(ModelDisplay::Get().IsLeftOut(point));

  Play("escape");
  EXPECT_EQ(point->GetSymbol(), ZAXPointSymbol::Default);
  EXPECT_TRUE(filter.Shows(ZAXCstType::Length));
  EXPECT_FALSE(ModelDisplay::Get().IsLeftOut(point));
}

namespace {

// What the open orientation view draws besides its arrows.
std::vector<Recording::Stroke> DrawnInOrientationView() {
  // A std::function rather than auto, because the lambda calls itself by name. It searches depth
  // first and gives null when neither the dialog nor its descendants are such a viewer.
  const std::function<const ZAXNavigation3DViewer*(const ZAXDialog&)> findView =
      [&](const ZAXDialog& dialog) -> const ZAXNavigation3DViewer* {
    if (const auto* view = dynamic_cast<const ZAXNavigation3DViewer*>(&dialog)) return view;
    for (const auto& child : dialog.GetChildren()) {
      if (const auto* view = findView(*child)) return view;
    }
    return nullptr;
  };
  for (const auto& dialog : GetOpenDialogs()) {
    if (!dynamic_cast<const ZAXPanel3DViewer*>(dialog.Get())) continue;
    Recording drawn;
    findView(*dialog)->GetViewer().Render(drawn);
    // The arrows are told from the sketch by their colour alone.
    std::erase_if(drawn.strokes,
                  [](const auto& stroke) { return stroke.attributes.color == ZAXPalette::kOrientation; });
    return drawn.strokes;
  }
  // With no such dialog open the list is empty, which the callers' size checks turn into a
  // failure.
  return {};
}

}  // namespace

TEST_F(SketchAnalysisTest, ShowsTheSketchAsRepairedInTheOrientationView) {
  Play("line 0 0 10 0\n line 0 20 10 20\n start 2DAnalyse\n set MultiList001 0\n expect dialog ZAXPanel3DViewer");
  EXPECT_EQ(DrawnInOrientationView().size(), 2u);

  // Row 0 is selected again after the deletion, and the view is rendered afresh. The one stroke
  // left must end at y = 0, which tells the first line from the one at y = 20.
  Play("set MultiList001 1\n press PushButtonDelete\n set MultiList001 0");
  const auto drawn = DrawnInOrientationView();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn.front().points.back().y, 0, 1e-9);
}
