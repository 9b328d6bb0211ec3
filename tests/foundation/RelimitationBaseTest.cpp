/*
 * Tests the checks that a relimitation makes before it changes a curve, through a small command
 * derived from the base class. The fixture draws a line and then starts that command, which draws
 * a point at once and waits for a pick. Some tests end the command with the pointer or Escape;
 * others call its checks directly and compare the questions asked and the constraints left in the
 * sketch. Answers to questions are set in advance.
 */
#include "foundation/ZAXComQOVRelimitationBase.h"
#include "host/knowledge.h"
#include "host/settings.h"
#include "tests/support/ObjectLevelTest.h"

using testing::ElementsAre;

namespace {

// Draws a point at once, and waits for a pick.
class Cutter : public ZAXComQOVRelimitationBase {
  ZAX_CLASS(Cutter, ZAXComQOVRelimitationBase)
  ZAX_RESOURCES(Cutter)
  using Super::_pickRecord, Super::CheckLengthToDist, Super::CheckMiddlePoint, Super::Curve, Super::TestPickRecord;

  Cutter() : Super("Cutter") {}

  void BuildGraph() override {
    InitSketchOperators();
    _elementAgent = MakeAgent<ZAXIndicatePathElement>({"_Element", "", Agent::TrackingPick});
    // The condition lets an activation end the command and holds it in its state while the pointer
    // merely passes over the line.
    AddTransition(GetInitialState("Pick", {_elementAgent}), kEnd, Condition(&Self::IsLastNotificationActivate));
  }
  // Gives the command unfinished work from its start, so that a cancel has something to undo.
  void Activate(ZAXActivation) override { drawn = _sketch->CreatePoint({90, 90}); }
  // With this, Escape takes the drawn point back and its handle becomes null.
  bool IsUndoAtCancelNecessary() const override { return true; }
  void CancelCleanup(ZAXCancelKind) override { cleanedUp = true; }

  ZAXI2DPoint_var drawn;
  bool cleanedUp = false;
};

class RelimitationBase : public ObjectLevelTest {
 protected:
  RelimitationBase() {
    Engine::Get().Dispatch([this] { cutter = Make<Cutter>(); });
  }

  // Initialised before the constructor's body runs, so the line is in the sketch by the time the
  // command starts.
  const ZAXI2DLine_var line = sketch->CreateLine({10, 10}, {30, 10});
  Handle<Cutter> cutter;
};

TEST_F(RelimitationBase, AClickEndsItButAMoveDoesNot) {
  application.Move({17, 10});
  EXPECT_FALSE(cutter->cleanedUp);
  application.Click({17, 10});
  EXPECT_TRUE(cutter->cleanedUp);
  EXPECT_FALSE(cutter->drawn.IsNull());
}

TEST_F(RelimitationBase, EscapeUndoesUnfinishedWork) {
  application.Escape();
  EXPECT_TRUE(cutter->drawn.IsNull());
}

TEST_F(RelimitationBase, ALengthBecomesADistanceOnlyOnAYes) {
  // Without a length on the line there is nothing to convert, so the check agrees without a
  // question.
  EXPECT_TRUE(cutter->CheckLengthToDist(line));
  const auto length = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, line);
  length.As<ZAXIDimCst>()->SetLabelPosition(ZAXMathPoint2D{20, 14});
  // The tolerance and the label position are set to be found again on the distance that replaces
  // the length.
  const ZAXVqeTolerance tolerance{-0.1, 0.2};
  length.As<ZAXIDimCst>()->GetParameter()->SetTolerance(tolerance);

  Answer(false);
  EXPECT_FALSE(cutter->CheckLengthToDist(line, Cutter::Curve::Second));
  EXPECT_THAT(Messages(), ElementsAre("ZuvevuduZU.Cutter.SecondLengthToDist.Message"));
  EXPECT_FALSE(length.IsNull());

  // The refusal was used up by the first question, so this one is answered with yes and the length
  // is replaced.
  EXPECT_TRUE(cutter->CheckLengthToDist(line));
  EXPECT_TRUE(length.IsNull());
  const auto distance = sketch->GetChildren<ZAXI2DConstraint>().At(1);
  // The distance holds the two end points and no longer the line, with the same value of 20.
  EXPECT_THAT(distance->GetElements(), ElementsAre(line->GetStartPoint(), line->GetEndPoint()));
  EXPECT_NEAR(distance->GetValue(), 20, 1e-9);
  EXPECT_EQ(distance.As<ZAXIDimCst>()->GetParameter()->GetTolerance(), tolerance);
  EXPECT_EQ(distance.As<ZAXIDimCst>()->GetLabelPosition(), ZAXMathPoint2D(20, 14));
}

TEST_F(RelimitationBase, AConversionThatFailsStopsTheRelimitation) {
  // Lists a length like a line does but offers no end points between which a distance could be
  // made, so the conversion fails even after a yes.
  struct WithoutEnds : ZAXIBloc {
    ZAXList<ZAXI2DConstraint_var> ListConstraints(std::optional<ZAXCstMode>) const override { return {length}; }
    ZAXI2DConstraint_var length;
  };
  const auto element = Make<WithoutEnds>();
  element->length = ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, line);
  EXPECT_FALSE(cutter->CheckLengthToDist(element));
  EXPECT_EQ(Messages().size(), 1);
  // A failed conversion must not cost the user the length he had.
  EXPECT_FALSE(element->length.IsNull());
}

TEST_F(RelimitationBase, AMidpointIsAskedAboutUnlessTheSettingIsOff) {
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Midpoint, sketch->CreatePoint({20, 10}), line);
  Answer(false);
  EXPECT_FALSE(cutter->CheckMiddlePoint(line));
  ZAXSketcherSettings::GetSketcherSettings()->SetMiddlePointWarning(false, false);
  // With the setting off the check agrees without asking, so the count of messages stays at the
  // one from the refusal.
  EXPECT_TRUE(cutter->CheckMiddlePoint(line));
  EXPECT_EQ(Messages().size(), 1);
}

TEST_F(RelimitationBase, OverlapIsNotCrossingTwice) {
  cutter->_pickRecord = sketch->Intersect(line, sketch->CreateLine({20, 10}, {40, 10}), ZAXCurveExtent::Limits);
  // The two lines share the stretch from x 20 to 30, which passes. The circle crosses the line at
  // 16 and 24, two separate points, and is turned down.
  EXPECT_TRUE(cutter->TestPickRecord());
  cutter->_pickRecord = sketch->Intersect(line, sketch->CreateCircle({20, 10}, 4), ZAXCurveExtent::Limits);
  EXPECT_FALSE(cutter->TestPickRecord());
}

}  // namespace
