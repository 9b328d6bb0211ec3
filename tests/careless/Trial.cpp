/*
 * Plays script lines on a sketch in a forked child, reports how that went, and cuts a failing run
 * down to fewer lines. Improvise and Shrink both go through Run and differ in where the next line
 * comes from: the careless user or an earlier trial's list. In the child, Referee plays each
 * action and checks the sketch after it. What the parent learns comes from two temporary files and
 * the exit status, so the record file is a small protocol that RunChild writes and Run reads back
 * by the first character of each line.
 */
#include "tests/careless/Trial.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/sketch/AnalysisDisplay.h"
#include "standalone/command/Engine.h"
#include "standalone/dialog/OpenDialogs.h"
#include "standalone/sketch/Sketch.h"
#include "standalone/visualization/Recording.h"

namespace {

// Seconds for one action. They are the processor's, so that a busy machine makes no hang.
#ifdef __SANITIZE_ADDRESS__
constexpr int kHang = 120;
#else
constexpr int kHang = 20;
#endif
// The referee's own look at the whole sketch, which a sketch grown huge makes long, is not an action of the user's.
constexpr int kLookAtEverything = 10 * kHang;
constexpr std::chrono::seconds kTimeToShrink(60);
constexpr itimerval kNoLimit{};
// What leads the lines of a run's record that are no actions.
constexpr char kFailureMark = '!';
constexpr char kVisitedMark = '+';
constexpr char kUnvisitedMark = '-';
constexpr char kUndoingMark = '~';

using NextLine = std::function<std::optional<std::string>(Application&)>;

// Plays lines, and throws at the first thing that must never happen.
class Referee {
 public:
  // The scene stays in the history, as it does when the printed run is played: the user may undo it.
  Referee(const Lines& setup, const Lines& scene) {
    // Setup and scene go straight to the script, without the checks of Play. The description taken
    // between them is what undoing everything has to arrive at, so the scene must be undone as
    // well.
    for (const auto& line : setup) _script.PlayLine(line);
    _start = Describe();
    for (const auto& line : scene) _script.PlayLine(line);  // Under some switches a part of the scene is refused.
    // Subscribed only after the scene, so that features are collected from the actions on. A
    // feature that changes several times in one line has one entry, by its id.
    _subscriptions.AddCallback(
        App().GetSketch().As<model::Sketch>()->changed,
        [this](model::Feature& feature, model::Change) { _changed.emplace(feature.Id(), &feature); });
  }

  Application& App() { return _script.App(); }

  // The time limit holds for the action and the look at the view after it, not for choosing the next one.
  void Play(const std::string& line, int seconds = kHang) {
    const itimerval limit{.it_value = {.tv_sec = seconds}};
    // ITIMER_VIRTUAL counts the processor time that this process spends in user mode. When it runs
    // out, SIGVTALRM ends the child by default, and Run reports that signal as a hang.
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
    const auto result = _script.PlayLine(line);
    if (result.isFault) throw ZAXError(result.message);
    for (const auto& [id, feature] : _changed) CheckFinite(feature);
    // merge moves over only the ids that _touched lacks; the duplicates stay behind and still have
    // to be cleared.
    _touched.merge(_changed);
    _changed.clear();
    if (!Engine::Get().GetRunningCommand()) CheckNothingIsLeft();
    setitimer(ITIMER_VIRTUAL, &kNoLimit, nullptr);
  }

  void UndoEverything() {
    while (Engine::Get().GetRunningCommand()) Play("escape");
    const auto end = Describe();
    int steps = 0;
    // The steps are counted so that exactly as many are redone: after five undos come five redos.
    for (; Engine::Get().CanUndo(); ++steps) Play("undo");
    Compare(_start, "undoing everything");
    for (; steps > 0; --steps) Play("redo");
    Compare(end, "redoing everything");
  }

 private:
  static void CheckFinite(const Handle<model::Feature>& feature) {
    if (feature.IsNull()) return;
    // One sum is enough for all the numbers, since a NaN or an infinity in one term leaves the sum
    // not finite.
    double sum = 0;
    const auto add = [&](ZAXMathPoint2D position) { sum += position.x + position.y; };
    if (const auto point = feature.As<IDMPoint2D>()) add(point->GetPosition());
    if (const auto curve = feature.As<IDMCurve2D>()) {
      // Both ends and a point between: a range from 2 to 12 is evaluated at 2, 6 and 12.
      for (const double part : {0.0, 0.4, 1.0})
        add(curve->EvalPoint(std::lerp(curve->GetRange().start, curve->GetRange().end, part)));
    }
    if (const auto constraint = feature.As<ZAXICst>()) sum += constraint->GetValue();
    if (!std::isfinite(sum)) throw ZAXError("a " + feature->GetType() + " is not finite");
  }

  void CheckNothingIsLeft() {
    for (const auto& dialog : GetOpenDialogs()) throw ZAXError("the dialog " + dialog->GetName() + " is left open");
    // The combs of a curvature analysis are meant to stay.
    const ZAXBaseUnknown_var combs = App().GetSketch().As<ZAXI2DAnalysisDisplay>()->GetRepsContainer();
    for (const auto& shown : App().GetEditor().GetISO()) {
      if (shown != combs) throw ZAXError("a " + shown->IsA() + " is left in the view");
    }
    Recording feedback;
    App().GetViewer().Render(feedback);
    if (!feedback.strokes.empty() || !feedback.labels.empty()) throw ZAXError("feedback is left in the view");
    // The exchange empties _touched before the loop, so the next check without a running command
    // begins afresh.
    for (const auto& [id, feature] : std::exchange(_touched, {})) {
      const auto element = feature.As<ZAXIVisProperties>();
      if (!feature.IsNull() && element && element->IsShown() && !element->IsPickable()) {
        throw ZAXError("a " + feature->GetType() + " is left that cannot be picked");
      }
    }
  }

  nlohmann::json Describe() {
    _printed.str({});
    Play("print", kLookAtEverything);
    auto state = nlohmann::json::parse(_printed.str());
    // Left in, a mere difference in messages or selection would count as another sketch.
    for (const char* notOfTheModel : {"command", "state", "selection", "fields", "dialogs", "menu", "headers",
                                      "messages", "handles", "labels", "status", "dof"}) {
      state.erase(notOfTheModel);
    }
    return state;
  }

  void Compare(const nlohmann::json& wanted, const std::string& after) {
    // The diff is a JSON patch, an array that is empty when both are equal. Only its first step is
    // logged.
    const auto differences = nlohmann::json::diff(wanted, Describe());
    if (differences.empty()) return;
    ZAXSysLogError(differences.front().dump());
    throw ZAXError(after + " gives another sketch");
  }

  std::ostringstream _printed;
  script::Script _script{_printed};
  ZAXEventSubscriber _subscriptions;
  std::map<std::uint64_t, Handle<model::Feature>> _changed;  // By the last line.
  std::map<std::uint64_t, Handle<model::Feature>> _touched;  // Since no command ran.
  nlohmann::json _start;
};

// Each line is written down before it is played, so that the record survives a crash.
[[noreturn]] void RunChild(const Lines& setup, const Lines& scene, const NextLine& next, int record) {
  try {
    Referee referee(setup, scene);
    Coverage coverage;
    while (const auto line = next(referee.App())) {
      // dprintf writes to the descriptor without a stdio buffer, so the line is in the file even
      // if playing it kills the process.
      dprintf(record, "%s\n", line->c_str());
      referee.Play(*line);
      coverage.Look();
    }
    // A trial that fails during its actions never gets here and comes back without coverage.
    for (const auto& [place, visits] : coverage.visits) {
      dprintf(record, "%c%s\n", visits ? kVisitedMark : kUnvisitedMark, place.c_str());
    }
    dprintf(record, "%c\n", kUndoingMark);
    referee.UndoEverything();
  } catch (const std::exception& error) {
    dprintf(record, "%c%s\n", kFailureMark, error.what());
  }
  // A failure exits with 0 too, since it is in the record already. Run takes any other exit code
  // for a sanitizer's report.
  std::exit(0);
}

std::string ReadAndClose(std::FILE* file) {
  // Parent and child share the file offset after the fork, so the size is taken from the end and
  // reading needs the rewind.
  std::string text(lseek(fileno(file), 0, SEEK_END), '\0');
  std::rewind(file);
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return text;
}

Trial Run(const Lines& setup, const Lines& scene, const NextLine& next) {
  std::FILE* const record = std::tmpfile();
  std::FILE* const report = std::tmpfile();
  // Output still buffered here would be copied by the fork and written a second time when the
  // child exits.
  std::fflush(nullptr);
  const pid_t child = record && report ? fork() : -1;
  if (child == 0) {
    dup2(fileno(report), STDERR_FILENO);
    RunChild(setup, scene, next, fileno(record));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw ZAXError(std::strerror(errno));

  Trial trial{.setup = setup, .report = ReadAndClose(report)};
  std::istringstream lines(ReadAndClose(record));
  bool isUndoing = false;
  for (std::string line; std::getline(lines, line);) {
    // An action must not begin with one of the four marks, or it would be read as something else:
    // "+x" becomes the visited place x.
    if (line.starts_with(kFailureMark)) {
      trial.failure = line.substr(1);
    } else if (line.starts_with(kUndoingMark)) {
      isUndoing = true;
    } else if (line.starts_with(kVisitedMark) || line.starts_with(kUnvisitedMark)) {
      trial.coverage.visits[line.substr(1)] = line.starts_with(kVisitedMark);
    } else {
      trial.actions.push_back(line);
    }
  }
  if (WIFSIGNALED(status)) trial.failure = WTERMSIG(status) == SIGVTALRM ? "a hang" : strsignal(WTERMSIG(status));
  // Those lines are the referee's, and no script shows them.
  if (isUndoing && !trial.failure.empty()) trial.failure += " while undoing and redoing everything at the end";
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) trial.failure = "a sanitizer's report";
  return trial;
}

Trial Repeat(const Lines& scene, const Trial& trial) {
  return Run(trial.setup, scene, [&, done = 0u](Application&) mutable {
    return done < trial.actions.size() ? std::optional(trial.actions[done++]) : std::nullopt;
  });
}

}  // namespace

Trial Improvise(const Lines& scene, CarelessUser user, int actions) {
  const Lines setup = user.Configure();
  return Run(setup, scene, [&](Application& application) {
    // Runs in the child, on its copies of the user and the counter, so the lines reach the parent
    // only through the record.
    return actions-- > 0 ? std::optional(user.NextLine(application)) : std::nullopt;
  });
}

// Removes chunks of lines and keeps each cut after which the run fails with the same text. The
// trial must have failed: with an empty failure, a run that goes well would pass for the same. The
// deadline is looked at before each run, so the last one may end after it.
Trial Shrink(const Lines& scene, Trial trial) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeToShrink;
  for (Lines Trial::*lines : {&Trial::actions, &Trial::setup}) {
    // Ten actions are tried in chunks of 8, 4, 2 and 1. An empty list gives 0 and is skipped.
    for (std::size_t chunk = std::bit_floor((trial.*lines).size()); chunk > 0; chunk /= 2) {
      for (std::size_t at = 0; at < (trial.*lines).size() && std::chrono::steady_clock::now() < deadline;) {
        Trial shorter = trial;
        Lines& kept = shorter.*lines;
        kept.erase(kept.begin() + at, kept.begin() + std::min(at + chunk, kept.size()));
        shorter = Repeat(scene, shorter);
        if (shorter.failure == trial.failure) {
          // The position stays, since the following lines have moved up into the gap. The actions
          // come from the new record, so those behind the failure, which were not played, drop out
          // as well.
          trial = std::move(shorter);
        } else {
          at += chunk;
        }
      }
    }
  }
  return trial;
}
