// The lines that stand before the first action.

#include <cstdlib>

#include "host/settings.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

// A false answer is treated as an unknown name, and the refusal offers the names the library does
// have.
void SetSwitch(const std::string& name, int value) {
  if (ZAXSetSwitch(name, value)) return;
  const auto names = ZAXGetSwitchNames();
  throw Refusal("unknown switch " + Quote(name), {names.begin(), names.end()});
}

// The library reads switches and environment as it loads.
void RequireNotStarted(const Script& script, const std::string& verb) {
  if (script.HasStarted()) throw Refusal(Quote(verb) + " must come before the first action");
}

// Also checks that nothing follows the value. A name such as X_LEVEL takes a number like 3; other
// names take 0 or 1.
int ReadSwitchValue(const std::string& name, Arguments& arguments) {
  // One switch is a version and not on or off.
  const int value = name.ends_with("_LEVEL") ? arguments.Count("value") : arguments.Choice("value", {"0", "1"}) == "1";
  arguments.End();
  return value;
}

const Verb kFlag("flag", [](Script& script, Arguments& arguments) {
  const auto name = arguments.Word("NAME");
  const int value = ReadSwitchValue(name, arguments);
  // Follows the parsing, so a malformed line is refused for its form even when it also comes too
  // late.
  RequireNotStarted(script, "flag");
  SetSwitch(name, value);
});

const Verb kEnv("env", [](Script& script, Arguments& arguments) {
  const auto name = arguments.Word("NAME");
  const auto value = arguments.Word("VALUE");
  arguments.End();
  RequireNotStarted(script, "env");
  // An existing variable is overwritten. setenv fails for a name that is empty or contains '='.
  if (setenv(name.c_str(), value.c_str(), true) != 0) throw Refusal(Quote(name) + " cannot name a variable");
});

}  // namespace

// "X" alone sets 1 and "X=0" sets 0. Without '=' the position is npos, so substr takes the whole
// option as the name.
void SetFlagOption(std::string_view option) {
  const auto equals = option.find('=');
  const std::string name(option.substr(0, equals));
  Arguments value(equals == option.npos ? "1" : option.substr(equals + 1));
  SetSwitch(name, ReadSwitchValue(name, value));
}

}  // namespace script
