/*
 * Collects descriptions of empty texts in the running command, the open dialogs, the menu and the
 * message boxes. Boxes are checked as they are shown, through a subscription made in the
 * constructor, while the rest is walked when FindMissing is called. Both routes end in Require,
 * which fills one shared list that FindMissing hands over and empties.
 */
#include "standalone/script/TextCheck.h"

#include "standalone/command/Engine.h"
#include "standalone/dialog/MessageBoxes.h"
#include "standalone/dialog/OpenDialogs.h"

namespace script {
namespace {

bool ShowsItsTitle(const ZAXDialog_var& control) {
  if (const auto label = control.As<ZAXDlgLabel>()) return label->IsVisible() && label->GetIconName().empty();
  return control.Is<ZAXDlgDialog>() || control.Is<ZAXDlgPushButton>() || control.Is<ZAXDlgToggle>() ||
         control.Is<ZAXDlgTabPage>();
}

}  // namespace

TextCheck::TextCheck()
    : _boxes(MessageBoxes::Get().showing.Subscribe([this](const MessageBox& box) {
        // A box is named by its first text key, or by its text where it has no keys.
        const std::string name = box.text.GetKeys().empty() ? box.text.GetText() : box.text.GetKeys().front();
        Require(box.title, "the title of the box " + name);
        Require(box.text, "the box " + name);
      })) {}

std::vector<std::string> TextCheck::FindMissing(const Application& application) {
  CheckCommand();
  for (const auto& dialog : GetOpenDialogs()) CheckControl(dialog, dialog->GetName());
  for (const MenuEntry& entry : application.GetMenu()) {
    if (!entry.IsSeparator()) Require(entry.title, "the menu entry " + entry.name);
  }
  // Empties the list but keeps _known, so a blank told once stays out of later answers.
  return std::exchange(_missing, {});
}

void TextCheck::Require(const ZAXUnicodeString& text, const std::string& what) {
  // The emptiness test comes first, so a text that is filled now can still be reported if it is
  // blank later.
  if (text.IsEmpty() && _known.insert(what).second) _missing.push_back(what);
}

void TextCheck::CheckCommand() {
  const Engine& engine = Engine::Get();
  const auto state = engine.GetStateName();
  // Without a state name, the check ends before the running command is dereferenced.
  if (!state) return;
  const std::string owner = engine.GetRunningCommand()->GetResourceClass() + ".";
  Require(engine.GetPrompt(), "the prompt " + owner + *state);

  for (const auto& agent : engine.GetPaletteAgents()) {
    const std::string name = owner + agent->GetResourceID();
    if (agent.Is<ZAXSktCheckAgent>()) Require(agent->GetTitle(), "the check " + name);
    for (const auto& field : agent->GetFields()) Require(field.title, "the field " + owner + field.id);
    const auto bar = agent.As<ZAXCmdSwitchAgent>();
    // Items count from 1. For an agent that is no switch, bar is null and the loop ends at once.
    for (int item = 1; bar && item <= bar->GetItems().Size(); ++item) {
      Require(bar->GetItemTitle(item), "the switch item " + name + "." + bar->GetItems().At(item).name);
    }
  }
}

void TextCheck::CheckControl(const ZAXDialog_var& control, const std::string& path) {
  if (ShowsItsTitle(control)) Require(control->GetTitle(), "the title of " + path);
  if (const auto list = control.As<ZAXDlgMultiList>()) {
    for (const auto& column : list->GetColumns()) Require(column.title, "a column of " + path);
  }
  for (const auto& child : control->GetChildren()) CheckControl(child, path + "/" + child->GetName());
}

}  // namespace script
