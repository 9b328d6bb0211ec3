/*
 * Runs commands that do their work as they start and leave nothing running, and then looks at the
 * sketch, the selection and the messages put to the user. The shared Run checks for each of them
 * that the command started, ended and reported no error. Answers to questions are prepared before
 * the command runs, because it has ended when Run returns.
 */
#include "host/frame/Extensions.h"
#include "host/sketch/Outputs.h"
#include "standalone/part/Part.h"
#include "standalone/sketch/Sketch.h"
#include "tests/support/ObjectLevelTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OneShotCommands : public ObjectLevelTest {
 protected:
  void Run(const ZAXString& className, const ZAXCommandArgument& argument = {}) {
    // A failure here leaves Run alone; the calling test goes on with its own checks.
    ASSERT_TRUE(application.RunCommand(className, argument));
    EXPECT_FALSE(Engine::Get().GetRunningCommand());
    EXPECT_THAT(application.TakeErrors(), IsEmpty());
  }

  const ZAXI2DLine_var line = sketch->CreateLine({10, 10}, {30, 10});
};

struct Editable : ZAXIEdit {
  ZAXCommand* Activate(const ZAXPathElement_var&) override {
    ++edits;
    // Null means that no editing command follows, so the count is the only trace of the call.
    return nullptr;
  }
  int edits = 0;
};

TEST_F(OneShotCommands, EditNeedsExactlyOneSelectedObject) {
  const auto editable = Make<Editable>();
  const auto path = Make<ZAXPathElement>(editable);
  application.Select({path, ZAXSktEditorToolbox::BuildPath(line)});
  Run("ZAXComQOVEdit");
  // Two objects are selected, and the one that can be edited is not edited even though it comes
  // first.
  EXPECT_EQ(editable->edits, 0);
  application.Select({path});
  Run("ZAXComQOVEdit");
  EXPECT_EQ(editable->edits, 1);
}

TEST_F(OneShotCommands, EvaluationPutsSolvingOffUntilItIsAskedFor) {
  const auto& evaluate = ZAXCommandHeader::Create<ZAXCheckHeader>("Evaluation");
  Select({line});
  // The argument chooses the action: 2 and 3 leave evaluation on demand, 1 makes it automatic, and
  // 0 carries out what was put off.
  Run("ZAXComQOVEvaluation", 2);
  EXPECT_TRUE(CurrentSelection().IsEmpty());
  EXPECT_TRUE(evaluate.IsAvailable());
  ZAXSketchFactoryToolbox::CreateConstraint(Cst::Length, line)->SetValue(50);
  sketch->Solve();
  // Still 30 - 10 = 20: while evaluation is on demand, even a direct Solve does not apply the new
  // length of 50.
  EXPECT_NEAR(line->GetLength(), 20, 1e-6);

  Run("ZAXComQOVEvaluation", 0);
  EXPECT_NEAR(line->GetLength(), 50, 1e-6);
  EXPECT_FALSE(evaluate.IsAvailable());
  Run("ZAXComQOVEvaluation", 3);
  EXPECT_FALSE(sketch->IsAutomaticEvaluation());
  Run("ZAXComQOVEvaluation", 1);
  EXPECT_TRUE(sketch->IsAutomaticEvaluation());
}

TEST_F(OneShotCommands, ExitSelectsTheSketchAndASecondExitDoesNothing) {
  // The argument names a class that does not exist, and the exit must still succeed without an
  // error.
  Run("ZAXComQOVExit", ZAXString("NoSuchClass"));
  EXPECT_FALSE(ZAXSktEditorToolbox::GetActiveSketch());
  EXPECT_THAT(CurrentSelection().GetLeaves<ZAXISketch>(), ElementsAre(sketch));

  Select({line});
  Run("ZAXComQOVExit");
  // No sketch is active any more, so the second exit leaves the selection alone.
  EXPECT_THAT(CurrentSelection().GetLeaves<ZAXI2DLine>(), ElementsAre(line));
}

TEST_F(OneShotCommands, UnstackPressesTheHostsHeader) {
  const auto& unstack = ZAXCommandHeader::Create<ZAXCheckHeader>("UnstackWorkbench");
  Run("ZAXComQOVExitUnstack");
  EXPECT_TRUE(unstack.IsChecked());
}

TEST_F(OneShotCommands, ExplodeAsksOnlyAboutASketchInUse) {
  Select({sketch});
  Run("ZAXComQOVExplodeDatumSketch");
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_TRUE(CurrentSelection().IsEmpty());

  // With a profile built on its line the sketch is in use. Selecting the line is enough for the
  // command to find the sketch.
  ZAXSkmOutputs::CreateOutputProfile(line->GetSketch(), {line});
  Select({line});
  Run("ZAXComQOVExplodeDatumSketch");
  EXPECT_THAT(Messages(), ElementsAre("ZuvevuduZU.SketchExplodeHeader.SketchUsed.Message"));
}

TEST_F(OneShotCommands, ExplodeUnlinksASketchInUseOnlyWhenTheUserAgrees) {
  Play(R"(B = box 12.3 8.7 5.2 31.4 19.6 14.1
          start 2DUseEdgeProjection
          pick B edge 28 8.7 19.3
          press OK)");
  const auto isLinked = [&] { return ZAXSkmRestrictedServices::ToIsolate(sketch); };
  ASSERT_TRUE(isLinked());
  Select({sketch});
  Run("ZAXComQOVExplodeDatumSketch");
  EXPECT_FALSE(isLinked());
  EXPECT_THAT(Messages(), IsEmpty());
  // Brings the link back, since the second half needs a linked sketch again.
  ASSERT_TRUE(application.Undo());
  EXPECT_TRUE(isLinked());

  ZAXSkmOutputs::CreateOutputProfile(sketch, {line});
  // Refusal comes first, because agreeing removes the link that both passes start from.
  for (const bool agrees : {false, true}) {
    Select({sketch});
    Answer(agrees);
    Run("ZAXComQOVExplodeDatumSketch");
    EXPECT_EQ(isLinked(), !agrees);
    EXPECT_TRUE(CurrentSelection().IsEmpty());
  }
  EXPECT_EQ(Messages().size(), 2u);
}

// A sketch that is gone can no longer tell whether others build on it.
struct VanishedSketch : model::Sketch {
  using Sketch::Sketch;
  bool IsNull() const override { return true; }
};

TEST_F(OneShotCommands, ExplodeAsksWhenItCannotTellWhetherTheSketchIsUsed) {
  const auto vanished = Make<VanishedSketch>(model::Part::Current(), "Sketch.2", ZAXMathPlane());
  // The service answers no for this sketch, yet the command asks, so a plain no is not taken as
  // proof here.
  ASSERT_FALSE(ZAXSkmRestrictedServices::IsSketchUsed(vanished));
  application.Select({Make<ZAXPathElement>(ZAXListValZAXBaseUnknown_var{vanished, line})});
  Answer(false);
  Run("ZAXComQOVExplodeDatumSketch");
  EXPECT_THAT(Messages(), ElementsAre("ZuvevuduZU.SketchExplodeHeader.SketchUsed.Message"));
}

}  // namespace
