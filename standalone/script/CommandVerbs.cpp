// Headers, menus and keys, and what `expect` can ask about them.

#include "standalone/command/Engine.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

// Caps how many names a finding lists, not how many it counts: with 50 objects selected, HasSize
// still says "found 50" and then names the first 40.
constexpr std::size_t kMostListed = 40;

const Verb kStart("start", [](Script& script, Arguments& arguments) {
  const auto id = arguments.Word("HEADER");
  arguments.End();
  // A false result does not tell an unknown header from an unavailable one, so the lines below
  // look the id up to choose the message. Only an unknown id gets a list of choices, and that
  // holds just the headers that are available now.
  if (script.App().StartHeader(id)) return;
  if (ZAXCommandHeader::GetHeaderFromList(id)) throw Refusal("the header " + Quote(id) + " is unavailable");
  std::vector<std::string> available;
  for (const auto* header : ZAXCommandHeader::GetHeaderList()) {
    if (header->IsAvailable()) available.push_back(header->GetId());
  }
  throw Refusal("unknown header " + Quote(id), available);
});

// A number, the object of that name, or else a text.
ZAXCommandArgument ReadCommandArgument(Script& script, Arguments& arguments) {
  if (arguments.AtEnd()) return {};
  // A word that is a number is read here and not kept as a text, so 2.5 is refused by Count
  // instead of being passed on.
  if (arguments.NextIsNumber()) return arguments.Count("ARGUMENT");
  const auto word = arguments.Word("ARGUMENT");
  // Find refuses a name it does not know, and here that only means that the word is a text. Other
  // exceptions than Refusal still leave this function.
  try {
    return script.Find(word);
  } catch (const Refusal&) {
    return word;
  }
}

const Verb kRun("run", [](Script& script, Arguments& arguments) {
  const auto className = arguments.Word("CLASS");
  const auto argument = ReadCommandArgument(script, arguments);
  arguments.End();
  if (!script.App().RunCommand(className, argument)) {
    throw Refusal("unknown class " + Quote(className), ZAXFillDictionary::GetCreatableClasses());
  }
});

const Verb kMenu("menu", [](Script& script, Arguments& arguments) {
  const auto& menu = script.App().GetMenu();
  if (menu.empty()) throw Refusal("no menu is open");
  // Choice refuses a word that is not among the entries, so the search below has a match and its
  // result is dereferenced without a check. This holds as long as EntriesOf takes its names from
  // the same menu.
  const auto name = arguments.Choice("menu entry", EntriesOf(menu));
  arguments.End();
  const auto& entry = *std::ranges::find(menu, name, &MenuEntry::name);
  if (!entry.sensitive) throw Refusal("the menu entry " + Quote(name) + " is unavailable");
  script.App().Choose(entry);
});

// Makes one verb function per key. The Application method is a template argument, so it must be
// known at compile time, and it must take no arguments, as the line has none to give.
template <auto kKey>
void PressKey(Script& script, Arguments& arguments) {
  arguments.End();
  (script.App().*kKey)();
}

const Verb kEscape("escape", PressKey<&Application::Escape>);
const Verb kUndo("undo", PressKey<&Application::Undo>);
const Verb kRedo("redo", PressKey<&Application::Redo>);

const Verb kTick("tick", [](Script& script, Arguments& arguments) {
  const int count = arguments.Count("N");
  arguments.End();
  for (int i = 0; i < count; ++i) script.App().Tick();
});

std::string DescribeRun() {
  const auto* command = Engine::Get().GetRunningCommand();
  if (!command) return "no command runs";
  const auto state = Engine::Get().GetStateName();
  return command->GetName() + (state ? " is in state " + *state : " runs");
}

const Expectation kIdle("idle", [](Script&, Arguments&) -> Finding {
  return {!Engine::Get().GetRunningCommand(), DescribeRun()};
});

const Expectation kState("state", [](Script&, Arguments& arguments) -> Finding {
  // GetStateName is empty when there is no state, and an empty optional equals no text, so the
  // expectation then fails whatever STATE is.
  return {Engine::Get().GetStateName() == arguments.Word("STATE"), DescribeRun()};
});

const Expectation kHeader("header", [](Script&, Arguments& arguments) -> Finding {
  const auto* header = ZAXCommandHeader::GetHeaderFromList(arguments.Word("ID"));
  const auto wanted = arguments.Choice("state", {"available", "unavailable", "checked", "unchecked", "absent"});
  // An unknown id is a finding here and not a refusal, so that a line can expect a header to be
  // absent.
  if (!header) return {wanted == "absent", "it is absent"};
  // A check header is available or not, and has its mark either way.
  const bool isCheck = dynamic_cast<const ZAXCheckHeader*>(header);
  // More than one word can hold at once: an available check header with its mark set fits both
  // "available" and "checked", whichever StateOf reports.
  const bool holds = wanted == StateOf(*header) || (wanted == "available" && header->IsAvailable()) ||
                     (isCheck && wanted == (header->IsChecked() ? "checked" : "unchecked"));
  return {holds, "it is " + StateOf(*header)};
});

const Expectation kMenuHas("menu", [](Script& script, Arguments& arguments) -> Finding {
  const ZAXList<std::string> entries = EntriesOf(script.App().GetMenu());
  return {entries.Contains(arguments.Word("ENTRY")),
          entries.empty() ? "no menu is open" : "the menu has " + Join(entries, kMostListed)};
});

Finding HasSize(const ZAXPathSet& set, Arguments& arguments) {
  const auto names = NamesOf(set.GetLeaves());
  return {std::ssize(names) == arguments.Count("N"),
          "found " + std::to_string(names.size()) + (names.empty() ? "" : ": " + Join(names, kMostListed))};
}

const Expectation kSelected("selected", [](Script& script, Arguments& arguments) {
  return HasSize(script.App().GetEditor().GetCSO(), arguments);
});

const Expectation kHighlighted("highlighted", [](Script& script, Arguments& arguments) {
  return HasSize(script.App().GetEditor().GetHSO(), arguments);
});

const Expectation kPrehighlighted("prehighlighted", [](Script& script, Arguments& arguments) -> Finding {
  const auto& set = script.App().GetEditor().GetPSO();
  // Asks for one object by name and not for a number of them. A name that Find does not know
  // refuses the line instead of giving a false finding.
  return {set.Contains(script.Find(arguments.Word("NAME"))),
          set.IsEmpty() ? "nothing is" : Join(NamesOf(set.GetLeaves()), kMostListed) + " is"};
});

}  // namespace
}  // namespace script
