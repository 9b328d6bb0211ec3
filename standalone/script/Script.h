#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "host/system.h"
#include "standalone/frame/Application.h"
#include "standalone/script/Arguments.h"
#include "standalone/script/TextCheck.h"

namespace script {

// The values are the exit statuses, from the best to the worst.
enum class Outcome { Passed = 0, ExpectFailed = 1, Refused = 2 };

struct LineResult {
  Outcome outcome = Outcome::Passed;
  std::string message;
  bool isFault = false;  // Of the program, where a refusal is the line's.
};

// Applies the value of a --flag option, NAME or NAME=VALUE. Throws a Refusal.
void SetFlagOption(std::string_view option);

// Plays input scripts on an application of its own, which starts with the first line that needs it. A process has one
// script at a time.
class Script {
 public:
  // `print` writes to `out`.
  explicit Script(std::ostream& out);
  ~Script();

  // From now on a line fails when the user would see a blank in place of a text.
  void CheckTexts() { _textCheck.emplace(); }

  // Never throws.
  LineResult PlayLine(std::string_view line);
  // Writes each failure to `errors` as "name:line: message", and stops at the first unless told to keep going.
  Outcome Play(std::istream& lines, const std::string& name, std::ostream& errors, bool keepGoing = false);
  // "-" is the standard input.
  Outcome PlayFile(const std::string& path, std::ostream& errors, bool keepGoing = false);

  bool HasStarted() const { return _application != nullptr; }
  Application& App();
  std::ostream& Out() { return _out; }

  // The object of that name, such as "A", "Line.1", "A.start" or "H". Throws a Refusal.
  ZAXBaseUnknown_var Find(const std::string& name);

  // Whether a scene line made it.
  bool HasMade(const ZAXBaseUnknown_var& object) const { return _made.contains(object); }
  // Changes the model directly, as one undo step. A Refusal from `change` takes back what it had done.
  void ChangeModel(const std::function<void()>& change);

  // The modifier keys of `hold`.
  Modifiers HeldKeys() const { return _heldKeys; }
  void HoldKeys(Modifiers keys) { _heldKeys = keys; }

 private:
  // Plays the line and answers how it went, or throws what telling of that could not allocate.
  LineResult Carry(std::string_view line);
  void Dispatch(Arguments& arguments);
  ZAXBaseUnknown_var FindObject(const std::string& name);
  void MakeObject(const std::optional<std::string>& name, const std::function<ZAXBaseUnknown_var()>& making);

  std::ostream& _out;
  std::unique_ptr<Application> _application;
  std::map<std::string, ZAXBaseUnknown_var> _named;
  std::unordered_set<ZAXBaseUnknown_var> _made;
  Modifiers _heldKeys{};
  std::optional<TextCheck> _textCheck;
};

}  // namespace script
