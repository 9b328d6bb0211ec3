#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "host/sketch.h"
#include "standalone/script/Script.h"

// A running sketcher with an empty sketch, driven by script lines or directly:
//
//   TEST_F(SketcherTest, FixesALine) {
//     Play("A = line 0 0 10 5\n select A\n start 2DFix\n expect dof 0");
//     EXPECT_EQ(Find<ZAXI2DLine>("A")->GetDependants().size(), 1u);
//   }
//
// It starts with the first line or call that needs it, so switches can be set before. Tests of a library area can use
// it as they are; any other folder links `SketcherTestSupport` in a CMakeLists.txt of its own.
class SketcherTest : public testing::Test {
 protected:
  // Fails the test at the first line that does not pass.
  void Play(const std::string& lines, std::source_location caller = std::source_location::current()) {
    std::istringstream input(lines);
    std::ostringstream errors;
    if (_script.Play(input, "line", errors) != script::Outcome::Passed) {
      ADD_FAILURE_AT(caller.file_name(), caller.line()) << errors.str();
    }
  }
  void CheckTexts() { _script.CheckTexts(); }
  // For a line that may fail.
  script::LineResult Try(std::string_view line) { return _script.PlayLine(line); }
  // What `print` writes now.
  std::string Print() {
    _printed.str({});
    Play("print");
    return _printed.str();
  }

  Application& App() { return _script.App(); }
  const ZAXISketch_var& Sketch() { return App().GetSketch(); }
  template <class T = ZAXBaseUnknown>
  Handle<T> Find(const std::string& name) {
    return _script.Find(name).As<T>();
  }

 private:
  std::ostringstream _printed;
  script::Script _script{_printed};
};
