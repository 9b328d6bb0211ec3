/*
 * Plays script lines one at a time against an application created on first use, and grades how
 * they went. Play feeds text to PlayLine, which has Carry parse and dispatch the line and turn
 * exceptions into an outcome. A scene verb reads its words into a deferred maker, which MakeObject
 * runs inside ChangeModel as one undo step; other verbs act directly. Names given to objects are
 * kept in `_named`, where Find looks them up for later lines. The first call of App marks the
 * script as started, so setup has to come before it.
 */
#include "standalone/script/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/sketch.h"
#include "standalone/command/Engine.h"
#include "standalone/part/Part.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

// Carries the message of an `expect` that does not hold.
struct Unmet {
  std::string message;
};

// Caps the choices listed when a name is not found.
constexpr std::size_t kMostNames = 30;

const Verb kExpect("expect", [](Script& script, Arguments& arguments) {
  // Taken before the words are consumed, so that the failure message can quote the whole
  // expectation.
  const std::string wanted = arguments.RemainingText();
  bool shouldHold = true;
  while (arguments.Take("no")) shouldHold = !shouldHold;
  const auto form = arguments.Choice("expectation", Expectation::Names());
  // Starts the application whatever the expectation asks, so an `expect` counts as an action and a
  // later `flag` or `env` is refused.
  script.App();
  const auto [holds, found] = (*Expectation::Find(form))(script, arguments);
  // Comes before the verdict, so a malformed line is refused and not reported as an unmet
  // expectation.
  arguments.End();
  if (holds != shouldHold) throw Unmet{"expected " + wanted + ", but " + found};
});

ZAXBaseUnknown_var FindAxisElement(const ZAXISketch& sketch, const std::string& name) {
  if (name == "H") return sketch.GetAxisSystem()->GetHDirection();
  if (name == "V") return sketch.GetAxisSystem()->GetVDirection();
  if (name == "O") return sketch.GetAxisSystem()->GetOrigin();
  return nullptr;
}

// "A.start" gives "start", while "Line.1" gives nothing and remains a plain object name.
std::optional<std::string> PointSuffixOf(const std::string& name) {
  for (const std::string which : {"start", "end", "center"}) {
    if (name.ends_with("." + which)) return which;
  }
  return std::nullopt;
}

// Null when the element is of the wrong kind for that point, such as the center of a line; Find
// turns this into a refusal.
ZAXI2DPoint_var PointOf(const ZAXBaseUnknown_var& element, const std::string& which) {
  if (const auto curve = element.As<ZAXI2DCenteredCurve>(); curve && which == "center") return curve->GetCenterPoint();
  if (const auto curve = element.As<ZAXI2DCurve>(); curve && which == "start") return curve->GetStartPoint();
  if (const auto curve = element.As<ZAXI2DCurve>(); curve && which == "end") return curve->GetEndPoint();
  return nullptr;
}

// A name must not read as a number, as an axis or as another element's point.
void RequireUsableName(const std::string& name) {
  // FindObject looks in `_named` before the axes, so an object named "H" would hide the axis. Find
  // cuts off a point suffix first, so an object named "A.start" could not be reached.
  if (name.empty() || IsNumber(name) || PointSuffixOf(name) || name == "H" || name == "V" || name == "O") {
    throw Refusal(Quote(name) + " cannot be a name");
  }
}

}  // namespace

Script::Script(std::ostream& out) : _out(out) {}

Script::~Script() = default;

Application& Script::App() {
  if (!_application) _application = std::make_unique<Application>();
  return *_application;
}

LineResult Script::PlayLine(std::string_view line) {
  // Telling of a failure, or of the errors, may need more memory than is left: that fails the line as any lack does.
  try {
    LineResult result = Carry(line);
    // Errors that the application collected replace even a passing result, and taking them here
    // keeps them from being blamed on the next line.
    if (const auto errors = _application ? _application->TakeErrors() : std::vector<std::string>(); !errors.empty()) {
      result = {Outcome::Refused, "an error cancelled the action: " + Join(errors, errors.size()), true};
    }
    return result;
  } catch (const std::bad_alloc& error) {
    return {Outcome::Refused, error.what(), true};
  }
}

LineResult Script::Carry(std::string_view line) {
  try {
    Arguments arguments(line);
    // A line without words does nothing here, but the text check below still runs once the
    // application exists.
    if (!arguments.AtEnd()) Dispatch(arguments);
    if (_textCheck && _application) {
      const auto missing = _textCheck->FindMissing(*_application);
      if (!missing.empty()) throw Unmet{"the resources have no text for " + Join(missing, missing.size())};
    }
  } catch (const Unmet& unmet) {
    return {Outcome::ExpectFailed, unmet.message};
  } catch (const Refusal& refusal) {
    return {Outcome::Refused, refusal.what()};
  } catch (const std::exception& error) {
    return {Outcome::Refused, error.what(), true};
  }
  return {};
}

Outcome Script::Play(std::istream& lines, const std::string& name, std::ostream& errors, bool keepGoing) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  Outcome worst = Outcome::Passed;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A UTF-8 byte order mark would otherwise become part of the first word.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const auto [outcome, message, isFault] = PlayLine(line);
    if (outcome == Outcome::Passed) continue;
    errors << name << ':' << number << ": " << message << std::endl;
    // Relies on the order of the Outcome values: a Refused followed by an ExpectFailed stays
    // Refused.
    worst = std::max(worst, outcome);
    if (!keepGoing) break;
  }
  return worst;
}

Outcome Script::PlayFile(const std::string& path, std::ostream& errors, bool keepGoing) {
  if (path == "-") return Play(std::cin, path, errors, keepGoing);
  std::ifstream file(path);
  // On POSIX systems a directory can be opened for reading; it would then play as an empty script
  // and pass.
  if (file && !std::filesystem::is_directory(path)) return Play(file, path, errors, keepGoing);
  errors << path << ": cannot read this file" << std::endl;
  return Outcome::Refused;
}

void Script::Dispatch(Arguments& arguments) {
  const auto name = arguments.TakeName();
  // A line that starts with a name has to make an object, so the other verbs are not offered as
  // choices there.
  const auto word = name ? arguments.Choice("kind of object", SceneVerb::Names()) : arguments.Word("the verb");
  if (const auto* read = SceneVerb::Find(word)) {
    const Making making = (*read)(*this, arguments);
    // The maker has not run yet, so left-over words are refused before the model changes.
    arguments.End();
    MakeObject(name, making);
  } else if (const auto* verb = Verb::Find(word)) {
    (*verb)(*this, arguments);
  } else {
    auto verbs = Verb::Names();
    std::ranges::copy(SceneVerb::Names(), std::back_inserter(verbs));
    std::ranges::sort(verbs);
    throw Refusal("unknown verb " + Quote(word), verbs);
  }
}

void Script::MakeObject(const std::optional<std::string>& name, const Making& making) {
  if (name) {
    RequireUsableName(*name);
    // The lookup adds a null entry for a new name. If making the object fails, that entry stays,
    // but here and in FindObject null counts as not taken.
    if (!_named[*name].IsNull()) throw Refusal("the name " + Quote(*name) + " is taken");
  }
  ChangeModel([&] {
    const auto object = making();
    // Unnamed objects are recorded too, so HasMade knows them.
    _made.insert(object);
    if (!name) return;
    _named[*name] = object;
    if (const auto alias = object.As<ZAXIAlias>()) alias->SetAlias(*name);
  });
}

// The refusal is caught inside the dispatched function, where the records since the mark can be
// reversed, and is thrown again after the engine has returned. Refusals thus do not pass through
// the engine; other exceptions do.
void Script::ChangeModel(const std::function<void()>& change) {
  App();
  std::exception_ptr refusal;
  Engine::Get().Dispatch([&] {
    const auto before = Journal::Get().SetMark();
    try {
      change();
    } catch (const Refusal&) {
      Journal::Get().Exchange(Journal::Get().Take(before));
      refusal = std::current_exception();
    }
  });
  if (refusal) std::rethrow_exception(refusal);
}

ZAXBaseUnknown_var Script::Find(const std::string& name) {
  const auto which = PointSuffixOf(name);
  if (!which) return FindObject(name);
  // For "A.start" the length is 7 - 5 - 1 = 1, which leaves "A". One suffix is cut, as the owner
  // goes to FindObject and not back to Find.
  const auto owner = name.substr(0, name.size() - which->size() - 1);
  if (const auto point = PointOf(FindObject(owner), *which)) return point;
  throw Refusal(Quote(owner) + " has no " + *which + " point");
}

// The order decides between equal names: script names, then axes, the sketch's own features, and
// last the children of the part.
ZAXBaseUnknown_var Script::FindObject(const std::string& name) {
  const auto& sketch = App().GetSketch();
  if (const auto named = _named.find(name); named != _named.end() && !named->second.IsNull()) return named->second;
  if (const auto element = FindAxisElement(*sketch, name)) return element;
  if (auto* feature = sketch.As<model::Sketch>()->Find(name)) return feature;

  std::vector<std::string> names{"H", "V", "O"};
  for (const auto& feature : model::Part::Current().GetAllChildren()) {
    if (feature->GetName() == name) return feature;
    // Elements of the axis system are left out because H, V and O already stand for them in the
    // list.
    if (!sketch->GetAxisSystem()->Contains(feature)) names.push_back(feature->GetName());
  }
  throw Refusal("nothing is named " + Quote(name) + "; valid choices: " + Join(names, kMostNames));
}

}  // namespace script
