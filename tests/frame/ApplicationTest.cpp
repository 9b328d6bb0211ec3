/*
 * Drives a whole application through script lines and raw mouse events, and checks how commands,
 * selection, undo and options respond. A small command that makes a point, or throws after making
 * it, serves most tests as the thing to run, repeat or cancel. The last two tests start several
 * applications in turn to see what one leaves to the next.
 */
#include <gmock/gmock.h>

#include "host/visualization.h"
#include "tests/support/SketcherTest.h"

// Makes a point where the user clicks, but fails on the left of the V axis.
class PointOrFailure : public ZAXStateCommand {
  ZAX_CLASS(PointOrFailure, ZAXStateCommand)

  PointOrFailure() : Super("PointOrFailure") {}

  void BuildGraph() override {
    _agent = MakeAgent<ZAXIndicationAgent>({"_Position"});
    AddTransition(GetInitialState("Waiting", {_agent}), kEnd, {}, [this] {
      // The point is made before the check, so that a failure leaves something for the
      // cancellation to take back.
      ZAXSktEditorToolbox::GetActiveSketch()->CreatePoint(*_agent->Get2DCoord());
      if (_agent->Get2DCoord()->x < 0) throw ZAXError("too far left");
    });
  }

 private:
  Owned<ZAXIndicationAgent> _agent;
};
ZAX_COMMAND(PointOrFailure)

namespace {

using ApplicationTest = SketcherTest;

TEST_F(ApplicationTest, AnErrorCancelsTheCommandAndFailsTheLine) {
  Play("run PointOrFailure");
  const auto result = Try("click -5 5");
  EXPECT_EQ(result.outcome, script::Outcome::Refused);
  EXPECT_THAT(result.message, testing::HasSubstr("too far left"));
  Play("expect idle\n expect count point 0");
}

TEST_F(ApplicationTest, AnAreaIsOutlinedWhileItIsFramed) {
  App().Press({5, 5});
  App().Move({20, 15});
  App().Move({30, 25});
  // The area now spans (5, 5) to (30, 25), so its right edge passes (30, 10). The point (20, 10)
  // lay on the edge of the first area and must have been cleared.
  Play("expect feedback 30 10\n expect no feedback 20 10");
  App().Release({30, 25});
  Play("expect no feedback 30 10");
}

TEST_F(ApplicationTest, ADragThatMeansNothingIsAClickWhereItEnds) {
  Play("run PointOrFailure\n drag 5 5 9 7\n expect point 9 7");
}

TEST_F(ApplicationTest, ADoubleClickThatEndsACommandDoesNotEditItsResult) {
  Play("run PointOrFailure\n dblclick 5 5\n expect idle\n expect selected 0");
}

TEST_F(ApplicationTest, ARepeatedCommandStartsAnewUntilEscape) {
  App();
  ZAXCommandHeader::Create<ZAXCommandHeader>("Point", "", "PointOrFailure");
  App().StartHeader("Point", true);
  // One undo leaves one of the two points, so each run is its own step and the escaped third run
  // adds none.
  Play("click 1 1\n click 2 2\n expect state Waiting\n escape\n expect idle\n undo\n expect count point 1");
}

TEST_F(ApplicationTest, PicksReachFivePixelsAtAnyZoom) {
  Play("line 10 10 50 10\n click 30 12\n expect selected 0");
  App().GetViewer().GetMainViewpoint().Set({}, 2);
  // The click is 2 units off the line both times, so the reach is measured on screen, not in the
  // sketch.
  Play("click 30 12\n expect selected 1");
}

TEST(ApplicationLifetimeTest, ALaterApplicationStartsEmpty) {
  for (int run = 0; run < 2; ++run) {
    script::Script script(std::cout);
    // Each run ends with a line, a selection and a command still under way, all of which the next
    // must not inherit.
    for (const char* line : {"undo", "select H", "expect selected 1", "expect count line 0", "A = line 0 0 1 1",
                             "select A", "run PointOrFailure"}) {
      EXPECT_EQ(script.PlayLine(line).message, "") << line;
    }
  }
}

// Commands remember their options from one run to the next, but a new application starts with the defaults.
TEST(ApplicationsTest, OptionsLastAsLongAsTheApplication) {
  std::ostringstream out;
  const auto play = [&out](const std::string& lines) {
    script::Script script(out);
    std::istringstream input(lines);
    std::ostringstream errors;
    EXPECT_EQ(script.Play(input, "line", errors), script::Outcome::Passed) << errors.str();
  };
  play(
      "start 2DLine\n check Sym on\n click 10 10\n click 20 10\n expect line 0 10 20 10\n"
      "start 2DLine\n click 10 30\n click 20 30\n expect line 0 30 20 30");
  play("start 2DLine\n click 10 10\n click 20 10\n expect line 10 10 20 10");
}

}  // namespace
