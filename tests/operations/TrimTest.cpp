// What the trim command remembers from one run to the next, it remembers for the open document only.
#include <gtest/gtest.h>

#include <sstream>

#include "standalone/script/Script.h"

namespace {

// Plays the lines in a document of their own, which is closed at the end.
std::string PlayInNewDocument(const std::string& lines) {
  std::ostringstream printed, errors;
  std::istringstream input(lines);
  script::Script script(printed);
  script.Play(input, "line", errors);
  return errors.str();
}

TEST(Trim, TheNextDocumentStartsFromTheFirstItemAfterASelectionWasTrimmed) {
  const std::string lines = R"(L1 = line 0 0 40 0
                               L2 = line 0 10 40 10
                               line 20 -10 20 20
                               select L1 L2
                               start 2DRelimitation
                               expect switch Trim_El1
                               click 20 5
                               click 5 5
                               expect line 0 0 20 0
                               start 2DRelimitation
                               expect switch Trim_All
                               escape)";
  EXPECT_EQ(PlayInNewDocument(lines), "");
  EXPECT_EQ(PlayInNewDocument(lines), "");
}

}  // namespace
