// sketcher-run: plays input scripts without a window.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>

#include "standalone/script/Arguments.h"
#include "standalone/script/Script.h"

namespace {

using script::Outcome;

// Plays the script files named on the command line and returns the worst Outcome as the exit
// status. The host switches are set first, then a lone file plays in this process, while several
// files get a forked child each. A child's exit status carries its Outcome back to the parent.
// Outcomes are compared and cast to numbers on the way, so their values must rise from best to
// worst.
struct Manner {
  bool keepGoing = false;
  bool checkTexts = false;
};

Outcome PlayHere(const std::string& file, Manner manner) {
  script::Script script(std::cout);
  if (manner.checkTexts) script.CheckTexts();
  return script.PlayFile(file, std::cerr, manner.keepGoing);
}

// Commands remember their options until the process ends, so no two scripts share one.
Outcome PlayInChild(const std::string& file, Manner manner) {
  // Text still in the buffer would be copied by the fork and written twice, once by each process.
  std::cout.flush();
  const pid_t child = fork();
  // The child must leave here, or it would return into the loop in main and play the remaining
  // files as well.
  if (child == 0) std::exit(static_cast<int>(PlayHere(file, manner)));

  int status = 0;
  // The test for a failed fork comes first, as waitpid with -1 would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) < 0) {
    std::cerr << file << ": cannot start a process: " << std::strerror(errno) << '\n';
    return Outcome::Refused;
  }
  // A status above Refused, such as 127, is brought down to Refused.
  if (WIFEXITED(status)) return std::min(static_cast<Outcome>(WEXITSTATUS(status)), Outcome::Refused);
  std::cerr << file << ": ended by a signal: " << strsignal(WTERMSIG(status)) << '\n';
  return Outcome::Refused;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> flags;
  std::vector<std::string> files;
  Manner manner;

  CLI::App options("Plays input scripts on the sketcher, without a window.", "sketcher-run");
  options.add_option("--flag", flags, "Set a host switch")->type_name("NAME[=0|1]")->allow_extra_args(false);
  options.add_flag("--keep-going", manner.keepGoing, "Go on after a line that fails");
  options.add_flag("--check-texts", manner.checkTexts, "Fail where a prompt, title or message has no text");
  options.add_option("FILE", files, "Input scripts; - is the standard input")->required();
  options.footer("Exit status: 0 all went well, 1 an expect failed, 2 a line could not be carried out.");
  try {
    options.parse(argc, argv);
    // Set before any script plays, so the forked children inherit the switches.
    for (const auto& flag : flags) script::SetFlagOption(flag);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with exit code 0. Other parse errors
    // end with Refused in place of the library's own code.
    return options.exit(error) == 0 ? 0 : static_cast<int>(Outcome::Refused);
  } catch (const script::Refusal& refusal) {
    std::cerr << "--flag: " << refusal.what() << '\n';
    return static_cast<int>(Outcome::Refused);
  }

  if (files.size() == 1) return static_cast<int>(PlayHere(files.front(), manner));
  Outcome worst = Outcome::Passed;
  // A bad file does not stop the ones after it; the worst result is kept.
  for (const auto& file : files) worst = std::max(worst, PlayInChild(file, manner));
  return static_cast<int>(worst);
}
