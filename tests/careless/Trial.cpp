#include "tests/careless/Trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "standalone/command/Engine.h"
#include "standalone/sketch/Sketch.h"

namespace {

constexpr unsigned kHang = 30;  // seconds for one action
constexpr std::chrono::seconds kTimeToShrink(60);
constexpr char kFailureMark = '!';

using NextLine = std::function<std::optional<std::string>(Application&)>;

// Plays lines, and throws at the first thing that must never happen.
class Referee {
 public:
  Referee(const Lines& setup, const Lines& scene) {
    for (const Lines* lines : {&setup, &scene}) {
      for (const auto& line : *lines) _script.PlayLine(line);  // Under some switches a part of the scene is refused.
    }
    _subscriptions.AddCallback(
        App().GetSketch().As<model::Sketch>()->changed,
        [this](model::Feature& feature, model::Change) { _changed.emplace(feature.Id(), &feature); });
    Engine::Get().ClearHistory();
    _start = Describe();
  }

  Application& App() { return _script.App(); }

  void Play(const std::string& line) {
    alarm(kHang);
    const auto result = _script.PlayLine(line);
    if (result.isFault) throw ZAXError(result.message);
    for (const auto& [id, feature] : std::exchange(_changed, {})) CheckFinite(feature);
  }

  void UndoEverything() {
    while (Engine::Get().GetRunningCommand()) Play("escape");
    const auto end = Describe();
    int steps = 0;
    for (; Engine::Get().CanUndo(); ++steps) Play("undo");
    Compare(_start, "undoing everything");
    for (; steps > 0; --steps) Play("redo");
    Compare(end, "redoing everything");
  }

 private:
  static void CheckFinite(const Handle<model::Feature>& feature) {
    if (feature.IsNull()) return;
    double sum = 0;
    const auto add = [&](ZAXMathPoint2D position) { sum += position.x + position.y; };
    if (const auto point = feature.As<IDMPoint2D>()) add(point->GetPosition());
    if (const auto curve = feature.As<IDMCurve2D>()) {
      for (const double part : {0.0, 0.4, 1.0})
        add(curve->EvalPoint(std::lerp(curve->GetRange().start, curve->GetRange().end, part)));
    }
    if (const auto constraint = feature.As<ZAXICst>()) sum += constraint->GetValue();
    if (!std::isfinite(sum)) throw ZAXError("a " + feature->GetType() + " is not finite");
  }

  nlohmann::json Describe() {
    _printed.str({});
    Play("print");
    auto state = nlohmann::json::parse(_printed.str());
    for (const char* notOfTheModel : {"command", "state", "selection", "fields", "dialogs", "menu", "headers",
                                      "messages", "handles", "labels", "status", "dof"}) {
      state.erase(notOfTheModel);
    }
    return state;
  }

  void Compare(const nlohmann::json& wanted, const std::string& after) {
    const auto differences = nlohmann::json::diff(wanted, Describe());
    if (differences.empty()) return;
    ZAXSysLogError(differences.front().dump());
    throw ZAXError(after + " gives another sketch");
  }

  std::ostringstream _printed;
  script::Script _script{_printed};
  ZAXEventSubscriber _subscriptions;
  std::map<std::uint64_t, Handle<model::Feature>> _changed;
  nlohmann::json _start;
};

// Each line is written down before it is played, so that the record survives a crash.
[[noreturn]] void RunChild(const Lines& setup, const Lines& scene, const NextLine& next, int record) {
  try {
    Referee referee(setup, scene);
    while (const auto line = next(referee.App())) {
      dprintf(record, "%s\n", line->c_str());
      referee.Play(*line);
    }
    referee.UndoEverything();
  } catch (const std::exception& error) {
    dprintf(record, "%c%s\n", kFailureMark, error.what());
  }
  std::exit(0);
}

std::string ReadAndClose(std::FILE* file) {
  std::string text(lseek(fileno(file), 0, SEEK_END), '\0');
  std::rewind(file);
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return text;
}

Trial Run(const Lines& setup, const Lines& scene, const NextLine& next) {
  std::FILE* const record = std::tmpfile();
  std::FILE* const report = std::tmpfile();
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
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kFailureMark)) {
      trial.failure = line.substr(1);
    } else {
      trial.actions.push_back(line);
    }
  }
  if (WIFSIGNALED(status)) trial.failure = WTERMSIG(status) == SIGALRM ? "a hang" : strsignal(WTERMSIG(status));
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
    return actions-- > 0 ? std::optional(user.NextLine(application)) : std::nullopt;
  });
}

Trial Shrink(const Lines& scene, Trial trial) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeToShrink;
  for (Lines Trial::*lines : {&Trial::actions, &Trial::setup}) {
    for (std::size_t chunk = std::bit_floor((trial.*lines).size()); chunk > 0; chunk /= 2) {
      for (std::size_t at = 0; at < (trial.*lines).size() && std::chrono::steady_clock::now() < deadline;) {
        Trial shorter = trial;
        Lines& kept = shorter.*lines;
        kept.erase(kept.begin() + at, kept.begin() + std::min(at + chunk, kept.size()));
        shorter = Repeat(scene, shorter);
        if (shorter.failure == trial.failure) {
          trial = std::move(shorter);
        } else {
          at += chunk;
        }
      }
    }
  }
  return trial;
}
