/*
 * Edits radius dimensions through the edition dialog and the animation command, and checks what
 * both leave behind: the colours, the followers of an equivalence and the display filter. Scripts
 * drive the commands, while parameters, colours and the filter are reached directly through the
 * host interfaces.
 */
#include "host/constraint.h"
#include "host/knowledge.h"
#include "host/sketch/Display.h"
#include "tests/support/SketcherTest.h"

namespace {

class DimensionEditionTest : public SketcherTest {
 protected:
  void SetUp() override {
    Play(R"(A = circle 20 20 5
            B = circle 60 20 5
            KA = constrain radius A
            KB = constrain radius B
            select)");
  }

  ZAXIVqeParm_var ParameterOf(const std::string& name) { return Find<ZAXIDimCst>(name)->GetParameter(); }
  std::optional<ZAXColor> ColorOf(const std::string& name) { return Find<ZAXIVisProperties>(name)->GetColor(); }
};

TEST_F(DimensionEditionTest, AChangedDimensionIsColouredUntilItIsBackOrTheEditionEnds) {
  constexpr ZAXColor kOwn{200, 0, 0};
  constexpr ZAXColor kChanged{0, 255, 255};
  Find<ZAXIVisProperties>("KA")->SetColor(kOwn);
  Play("edit KA\n set KA 6");
  EXPECT_EQ(ColorOf("KA"), kChanged);
  Play("set ParamFrame01 0.1\n press ButtonRestore");
  EXPECT_EQ(ColorOf("KA"), kChanged);
  // With the tolerance restored, 5.0001 counts as back at the starting 5, so the colour set on KA
  // returns although the two numbers differ.
  Play("press ButtonRestoreTol\n set KA 5.0001");
  EXPECT_EQ(ColorOf("KA"), kOwn);
  Play("set KA 7\n pick KB\n set KB 8\n press OK");
  EXPECT_EQ(ColorOf("KA"), kOwn);
  // KB never had a colour of its own, so the end of the edition must leave it without one rather
  // than with some default.
  EXPECT_EQ(ColorOf("KB"), std::nullopt);
}

TEST_F(DimensionEditionTest, LockedAndDrivenDimensionsAreLeftOut) {
  ParameterOf("KA")->SetEditable(false);
  // KA is locked and KB only measures, so neither pick gives the command a dimension to edit and
  // it stays in its selection state.
  Find<ZAXICst>("KB")->SetMode(ZAXCstMode::Measured);
  Play("start 2DConstraintMultiEdition\n pick KA\n pick KB\n expect state SelectionState");
}

TEST_F(DimensionEditionTest, EquivalentDimensionsFollow) {
  const auto relation = ZAXParmDictionary::CreateEquivalentDimensions("Radii", ZAXVqeType::Length);
  for (const auto* name : {"KA", "KB"}) relation->AddParameter(ParameterOf(name));
  // Setting KB alone fills KA's row with its old and new value. The animation starts from the
  // accepted 7 and, with KA alone selected, carries B's circle along to 7.7, a tenth more.
  Play(R"(start 2DConstraintMultiEdition
          set KB 7
          expect row CstEditList 1 KA "5 mm" "7 mm"
          press OK
          expect circle 20 20 7
          select KA
          start 2DAnimateCst
          set RunForward on
          expect circle 60 20 7.7)");
}

TEST_F(DimensionEditionTest, TheAnimationShowsTheConstraintsAgain) {
  ZAXCstDisplayFilter& filter = Sketch().As<ZAXIDimProvider>()->GetFilter();
  // The mode is set before the command starts, so that the last check can tell that escape brought
  // this mode back.
  filter.SetMode(ZAXCstDisplayFilter::Mode::ByType);
  Play("select KA\n start 2DAnimateCst\n set HideConstraints on");
  EXPECT_FALSE(filter.Shows(ZAXCstType::Radius));
  Play("escape");
  EXPECT_EQ(filter.GetMode(), ZAXCstDisplayFilter::Mode::ByType);
}

}  // namespace
