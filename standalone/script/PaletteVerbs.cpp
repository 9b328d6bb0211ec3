// The tools palette.

#include "standalone/command/Engine.h"
#include "standalone/script/Registry.h"
#include "standalone/script/Survey.h"

namespace script {
namespace {

// Works the tools palette by name: types into fields, clicks checks, chooses switch items, and
// checks what is there. Each line surveys the palette anew, so it sees the agents as the previous
// line left them. A name from the script is mapped back to its agent through FindField or through
// two lists filled in step. The verbs read their line to the end before they touch an agent, and
// the expectations change nothing.
std::vector<std::string> IdsOf(const std::vector<FieldFacts>& fields) {
  std::vector<std::string> ids;
  for (const auto& facts : fields) ids.push_back(facts.name);
  return ids;
}

// The result points into the given vector, so it is valid only while that vector lives unchanged.
// Null means that no field has the name; of several with the same name the first is returned.
const FieldFacts* FindField(const std::vector<FieldFacts>& fields, const std::string& id) {
  const auto found = std::ranges::find(fields, id, &FieldFacts::name);
  return found == fields.end() ? nullptr : &*found;
}

const Verb kType("type", [](Script&, Arguments& arguments) {
  const auto fields = SurveyFields();
  // Kept in a local variable because the names bound below refer into it.
  const auto id = arguments.Choice("field", IdsOf(fields));
  const double value = arguments.Number("VALUE");
  arguments.End();
  // The id was chosen from this same list, so the lookup is dereferenced without a test.
  const auto& [agent, field, name] = *FindField(fields, id);
  if (!field.sensitive) throw Refusal("the field " + Quote(id) + " is insensitive");
  // A value that the command has no use for, such as a radius of zero, is typed all the same and ignored.
  agent->EnterField(field.id, value);
});

const Expectation kField("field", [](Script&, Arguments& arguments) -> Finding {
  const auto fields = SurveyFields();
  // Read as a plain word and not as a choice, so that a missing field gives a failed finding and
  // not a refusal. The value is read before the field is tested, so the line is used up either
  // way.
  const auto* facts = FindField(fields, arguments.Word("FIELD"));
  const double wanted = arguments.Number("VALUE");
  if (!facts) return {false, "the palette has " + (fields.empty() ? "no field" : Join(IdsOf(fields), fields.size()))};
  return {IsNear(facts->field.value, wanted), "it shows " + Format(facts->field.value)};
});

Handle<ZAXSktCheckAgent> ReadCheck(Arguments& arguments) {
  const auto checks = Engine::Get().GetPaletteAgents().OfType<ZAXSktCheckAgent>();
  ZAXList<std::string> ids;
  for (const auto& check : checks) ids.push_back(check->GetResourceID());
  // The ids were filled in the order of the checks, so a position in one list is valid in the
  // other.
  return checks.At(ids.Locate(arguments.Choice("check", ids)));
}

const Verb kCheck("check", [](Script&, Arguments& arguments) {
  const auto check = ReadCheck(arguments);
  const bool on = arguments.OnOff();
  arguments.End();
  // Nobody clicks a box that is as they want it.
  if (check->GetState() == on) return;
  // Sensitivity matters only for a change: asking an insensitive check for the state it already
  // has passes.
  if (!check->IsSensitive()) throw Refusal("the check " + Quote(check->GetResourceID()) + " is insensitive");
  check->Check(on);
});

const Expectation kChecked("check", [](Script&, Arguments& arguments) -> Finding {
  const bool on = ReadCheck(arguments)->GetState();
  return {on == arguments.OnOff(), on ? "it is on" : "it is off"};
});

// One item of a switch bar; the number counts from 1 within its own bar.
struct SwitchItem {
  Handle<ZAXCmdSwitchAgent> bar;
  int number;
};

// Lays the items of all bars end to end, with the names in a second list of the same order. With
// bars of two and three items, the fourth name leads to item 2 of the second bar.
SwitchItem ReadSwitchItem(Arguments& arguments) {
  ZAXList<SwitchItem> items;
  ZAXList<std::string> names;
  for (const auto& bar : Engine::Get().GetPaletteAgents().OfType<ZAXCmdSwitchAgent>()) {
    for (int number = 1; number <= bar->GetItems().Size(); ++number) {
      items.push_back({bar, number});
      names.push_back(bar->GetItems().At(number).name);
    }
  }
  return items.At(names.Locate(arguments.Choice("switch item", names)));
}

const Verb kSwitch("switch", [](Script&, Arguments& arguments) {
  const auto [bar, number] = ReadSwitchItem(arguments);
  arguments.End();
  if (!bar->Choose(number)) throw Refusal("the item " + Quote(bar->GetItems().At(number).name) + " is insensitive");
});

const Expectation kCurrentItem("switch", [](Script&, Arguments& arguments) -> Finding {
  const auto [bar, number] = ReadSwitchItem(arguments);
  // The item named in the script also determines the bar, so the message tells where that bar
  // stands and ignores the others.
  return {bar->GetCurrentItem() == number, "the bar is on " + bar->GetItems().At(bar->GetCurrentItem()).name};
});

// What the palette offers, in its order: a check by its resource identifier, a switch bar by its items, and a value
// agent by its fields.
std::vector<std::string> PaletteEntries() {
  std::vector<std::string> entries;
  for (const auto& agent : Engine::Get().GetPaletteAgents()) {
    if (agent.Is<ZAXSktCheckAgent>()) {
      entries.push_back(agent->GetResourceID());
    } else if (const auto bar = agent.As<ZAXCmdSwitchAgent>()) {
      for (const auto& item : bar->GetItems()) entries.push_back(item.name);
    }
    // Asked of every agent, whatever its class, so the fields of a check or a bar would follow its
    // own entries.
    for (const auto& field : agent->GetFields()) entries.push_back(field.id);
  }
  return entries;
}

// Holds when the palette offers every one of the names, in this order.
const Expectation kPalette("palette", [](Script&, Arguments& arguments) -> Finding {
  // The first name is read outside the loop, which makes at least one compulsory.
  std::vector<std::string> wanted{arguments.Word("NAME")};
  while (!arguments.AtEnd()) wanted.push_back(arguments.Word("NAME"));
  const auto entries = PaletteEntries();
  auto next = entries.begin();
  bool holds = true;
  for (const auto& name : wanted) {
    // The search resumes behind the previous match, so other entries may lie between. In a palette
    // of A, B, C the names "A C" hold and "C A" do not.
    next = std::find(next, entries.end(), name);
    holds = next != entries.end();
    if (!holds) break;
    // Steps past the match, so that a name given twice needs two entries. The break above keeps
    // this from advancing beyond the end.
    ++next;
  }
  return {holds, "the palette has " + (entries.empty() ? "nothing" : Join(entries, entries.size()))};
});

}  // namespace
}  // namespace script
