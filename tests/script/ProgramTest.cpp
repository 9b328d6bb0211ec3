/*
 * Runs the sketcher-run program as a child process on small script files and checks its exit
 * status and error text. Each test writes its files into a private folder first, since Run changes
 * into that folder and resolves file names there. Run also refills the error text, so a check on
 * it concerns the latest run only.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// Runs sketcher-run in a folder of its own.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { std::filesystem::create_directories(_folder); }
  ~ProgramTest() override { std::filesystem::remove_all(_folder); }

  void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / name) << text; }

  int Run(const std::string& arguments) {
    const int status =
        std::system(("cd '" + _folder.string() + "' && '" SKETCHER_RUN "' " + arguments + " 2>errors").c_str());
    // Reading up to a null character takes in the whole file, line breaks included.
    std::getline(std::ifstream(_folder / "errors"), _errors = {}, '\0');
    // A program ended by a signal has no exit status and yields -1, which matches no expected
    // outcome.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path _folder = testing::TempDir() + "sketcher-run-" + std::to_string(getpid());
  std::string _errors;
};

TEST_F(ProgramTest, TheExitStatusIsTheWorstOutcome) {
  // Windows line ends, an empty line and a last line without a line break must all be accepted.
  Write("good", "point 1 2\r\n\r\nexpect point 1 2");
  Write("unmet", "# nothing yet\nexpect count point 1\nnonsense\n");

  EXPECT_EQ(Run("good"), 0);
  EXPECT_EQ(Run("- <good"), 0);
  EXPECT_EQ(_errors, "");
  EXPECT_EQ(Run("unmet good"), 1);
  EXPECT_THAT(_errors, testing::StartsWith("unmet:2: expected count point 1"));
  EXPECT_THAT(_errors, Not(HasSubstr("unmet:3")));
  // Going on reaches the third line, whose refusal (2) outranks the unmet expectation (1).
  EXPECT_EQ(Run("--keep-going unmet"), 2);
  EXPECT_THAT(_errors, HasSubstr("unmet:3: unknown verb"));
  for (const char* arguments : {"missing good", ".", "", "--flag NOTHING good", "--flag QOV7_OFFSET=2 good"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
  }
}

TEST_F(ProgramTest, FlagsReachEveryFileAndNothingElseDoes) {
  Write("first", "flag QOV_BOOLEAN_OPER 0\nexpect header 2DBooleanAdd absent\nstart SnapGrid\npoint 1 1");
  Write("second",
        "expect no header 2DBooleanAdd absent\nexpect header SnapGrid unchecked\nexpect count point 0\n"
        "expect header ExitSketcher available\nexpect header 2DAddControlPoint absent");
  EXPECT_EQ(Run("--flag KSV_PLQ_IN --flag QOV_ADD_CTRL_PT=0 first second"), 0) << _errors;
}

}  // namespace
