// sketcher: the workshop on a screen.

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QStandardPaths>
#include <iostream>

#include "standalone/desktop/Look.h"
#include "standalone/desktop/MainWindow.h"
#include "standalone/script/Arguments.h"
#include "standalone/script/Script.h"
#include "standalone/system/Resources.h"

int main(int argc, char** argv) {
  using script::Outcome;
  std::vector<std::string> flags;
  std::string scriptFile;
  std::string screenshot;

  CLI::App options("The sketcher.", "sketcher");
  options.add_option("--flag", flags, "Set a host switch")->type_name("NAME[=0|1]")->allow_extra_args(false);
  options.add_option("--script", scriptFile, "Play an input script first")->type_name("FILE");
  options.add_option("--screenshot", screenshot, "Save a picture of the window, and end")->type_name("PNG");
  try {
    options.parse(argc, argv);
    // The switches are set before the script and its application are created.
    for (const auto& flag : flags) script::SetFlagOption(flag);

    // Qt sees only the program name, since CLI11 has already read the options. QApplication keeps
    // a reference to this count, so it must outlive the application object.
    int noArguments = 1;
    const QApplication desktop(noArguments, argv);
    // Must come before the preferences folder is asked for, because that path contains the
    // application name.
    QApplication::setApplicationName("sketcher");
    ApplyLook();
    // A script starts from empty preferences, and leaves the user's alone.
    if (scriptFile.empty()) {
      SetRepositoryFolder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
    }
    script::Script script(std::cout);
    const Outcome outcome = scriptFile.empty() ? Outcome::Passed : script.PlayFile(scriptFile, std::cerr);

    // Created after the script has played, so it opens on the state the script left. It refers to
    // the script's application and is destroyed before it.
    MainWindow window(script.App());
    window.Open();
    // The larger code wins, so a failed script still shows in the exit code after a normal quit.
    if (screenshot.empty()) return std::max(QApplication::exec(), static_cast<int>(outcome));
    if (window.TakeScreenshot().save(QString::fromStdString(screenshot))) return static_cast<int>(outcome);
    std::cerr << screenshot << ": cannot be written\n";
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a parse error, but with exit code 0. Real errors go on to
    // Refused.
    if (options.exit(error) == 0) return 0;
  } catch (const std::exception& error) {
    std::cerr << "sketcher: " << error.what() << '\n';
  }
  return static_cast<int>(Outcome::Refused);
}
