/*
 * Feeds lines to the script interpreter and checks the three ways they can end: refused,
 * expectation failed, or played. Play runs lines that are meant to succeed, while Try hands back
 * the outcome and message of a single line. Print gives the state as JSON, which serves both as a
 * snapshot to compare and as output to check.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/SketcherTest.h"

namespace {

using script::Outcome;
using testing::HasSubstr;
using ScriptTest = SketcherTest;

TEST_F(ScriptTest, ABadLineSaysWhyAndChangesNothing) {
  // The cases below rely on these names: A is a line, C a circle and K a length constraint, while
  // B stays free.
  Play("A = line 0 0 10 5\n C = circle 30 30 4\n K = constrain length A\n select A");
  const std::string before = Print();
  const std::pair<const char*, const char*> cases[] = {
      {"jump 1 2", "unknown verb 'jump'; valid choices: "},
      {"line 0 0 10", "Y is missing"},
      {"line 0 0 10 5 6", "unexpected '6'"},
      {"line 1 1 1 1", "no length"},
      {"point 1 two", "must be a number"},
      {"point nan 0", "must be finite"},
      {"point 1e7 0", "at most 1e6"},
      {"point 1e999 0", "at most 1e6"},
      {"circle 0 0 -1", "R must be above"},
      {"arc 0 0 5 30 390", "ends coincide"},
      {"ellipse 0 0 2 3 0", "must not exceed"},
      {"spline 0 0 1 1 1 1", "follows itself"},
      {"A = point 1 1", "is taken"},
      {"H = point 1 1", "cannot be a name"},
      {"B = click 1 1", "valid choices: arc"},
      {"select \"A", "not closed"},
      {"select C B", "nothing is named 'B'; valid choices: H, V, O"},
      {"select A.center", "has no center point"},
      {"select A.start.start", "nothing is named 'A.start'"},
      {"constrain straight A", "valid choices: distance, angle"},
      {"constrain radius A", "does not suit"},
      {"constrain horizontal A 5", "takes no value"},
      {"constrain parallel A A", "named twice"},
      {"dimension A 5", "is no dimension"},
      {"dimension K 0", "must be above"},
      {"click 50 50 alt", "unexpected 'alt'"},
      {"drag 1 1", "at least 2 positions"},
      {"start 2DNothing", "valid choices: "},
      {"start MeasureItem", "is unavailable"},
      {"run Nothing", "unknown class"},
      {"menu 2DFix", "no menu is open"},
      {"type Length 5", "there is none now"},
      {"tick 1.5", "whole number"},
      {"undo twice", "unexpected 'twice'"},
      {"flag QOV7_OFFSET 0", "before the first action"},
      {"expect count triangle 1", "valid choices: point, line"},
      {"expect no idle now", "unexpected 'now'"},
  };
  for (const auto& [line, reason] : cases) {
    const auto result = Try(line);
    EXPECT_EQ(result.outcome, Outcome::Refused) << line;
    EXPECT_THAT(result.message, HasSubstr(reason)) << line;
    EXPECT_EQ(Print(), before) << line;
  }
  // Had a refused line left a step to undo, this undo would take that step instead and the length
  // constraint would still be there.
  Play("undo\n expect constraints length 0");
}

TEST_F(ScriptTest, AnExpectationFailsOnANearMissAndTellsWhatThereIs) {
  Play("A = line 0 0 10 5\n arc 20 0 5 0 90\n ellipse 0 30 8 4 200\n constrain length A");
  // These near matches must pass: a line given from its other end and off by 0.00005, an arc
  // starting at 360 instead of 0 degrees, and an ellipse turned by 20 instead of 200 degrees,
  // which is the same shape after half a turn.
  Play("expect line 10 5 0 0.00005 standard\n expect arc 20 0 5 360 90\n expect ellipse 0 30 8 4 20");
  // These miss by a little: 5.001 is outside the tolerance, and an arc from 90 to 0 is the other
  // three quarters of the circle. The length found is the root of 10² + 5², about 11.18034.
  const std::pair<const char*, const char*> cases[] = {
      {"expect line 0 0 10 5.001", "found A = line 0 0 10 5"},
      {"expect line 0 0 10 5 construction", "found none"},
      {"expect no line 0 0 10 5", "expected no line 0 0 10 5, but found A"},
      {"expect arc 20 0 5 90 0", "arc 20 0 5 0 90"},
      {"expect circle 20 0 5", "found none"},
      {"expect through arc 15 0", "arc 20 0 5"},
      {"expect count line 2", "the count is 1"},
      {"expect dimension length 11", "found 11.18034"},
      {"expect state Any", "no command runs"},
      {"expect header 2DFix absent", "it is available"},
  };
  for (const auto& [line, found] : cases) {
    const auto result = Try(line);
    // The outcome must differ from Refused, because these lines are well formed and only their
    // claim is untrue.
    EXPECT_EQ(result.outcome, Outcome::ExpectFailed) << line;
    EXPECT_THAT(result.message, HasSubstr(found)) << line;
  }
}

TEST_F(ScriptTest, PrintWritesTheStateAsOneLineOfJson) {
  Play(
      "\"the hole\" = circle 5 5 2  # a comment\n constrain diameter \"the hole\" 6\n S = spline 0 0 4 3 9 0\n select "
      "S");
  const std::string printed = Print();
  // The first line break has to be the last character, so the text is one line and ends properly.
  EXPECT_EQ(printed.find('\n'), printed.size() - 1);

  using Json = nlohmann::json;
  Json state = Json::parse(printed);
  const auto element = [&](const char* name) {
    return *std::ranges::find_if(state["elements"], [&](const Json& json) { return json["name"] == name; });
  };
  // The radius is 3 rather than the 2 it was drawn with, because the diameter constraint of 6 has
  // been solved. The # inside the line started a comment and the quoted name kept its space.
  EXPECT_EQ(element("the hole"),
            R"({"name": "the hole", "kind": "circle", "construction": false, "center": [5, 5], "radius": 3})"_json);
  EXPECT_EQ(element("S")["samples"].size(), 65u);
  // The samples run to the very end of the spline, its last point.
  EXPECT_EQ(element("S")["samples"].back(), "[9, 0]"_json);
  // The constraint was given no name in the script, so the one it carries is left out of the
  // comparison.
  state["constraints"][0].erase("name");
  EXPECT_EQ(state["constraints"],
            R"([{"type": "diameter", "elements": ["the hole"], "value": 6, "driving": true}])"_json);
  EXPECT_EQ(state["command"], nullptr);
  // The circle has three degrees of freedom and loses one to the diameter; the three spline points
  // have two each. That makes 2 + 6 = 8.
  EXPECT_EQ(state["dof"], 8);
  EXPECT_EQ(state["selection"], R"(["S"])"_json);
  EXPECT_EQ(state["headers"]["SnapGrid"], "unchecked");
  EXPECT_EQ(state["headers"]["2DConstraint"], "unavailable");
}

}  // namespace
