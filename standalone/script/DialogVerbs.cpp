// Input to dialogs and message boxes.

#include "standalone/dialog/MessageBoxes.h"
#include "standalone/dialog/OpenDialogs.h"
#include "standalone/dialog/UserInput.h"
#include "standalone/script/Controls.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

using Input = std::function<user::Refused()>;

// `refused` holds the reason when the input was not accepted and is empty otherwise. The reason
// becomes part of the line's refusal.
void Require(const user::Refused& refused, const std::string& name) {
  if (refused) throw Refusal(Quote(name) + " does not take that: " + *refused);
}

int ReadPage(const ZAXDlgTabContainer& tabs, Arguments& arguments) {
  ZAXList<std::string> pages;
  for (const auto& page : tabs.GetChildren()) pages.push_back(page->GetName());
  // Locate counts from 1 and the pages count from 0, so the first page gives 1 - 1 = 0. Choice has
  // already refused a name that no page has.
  return pages.Locate(arguments.Choice("page", pages)) - 1;
}

// Reads the value that suits the control, and gives what enters it.
Input ReadInput(const ZAXDialog_var& control, Arguments& arguments) {
  // The captures read the words now, while the input itself waits until the returned function is
  // called. A wrong word thus refuses the line before the dialog has changed.
  if (const auto editor = control.As<ZAXVqeParamFrame>()) {
    return [editor, value = arguments.Number("VALUE")] { return user::Enter(*editor, value); };
  }
  if (const auto spinner = control.As<ZAXDlgSpinner>()) {
    return [spinner, value = arguments.Number("VALUE")] { return user::Enter(*spinner, value); };
  }
  if (const auto editor = control.As<ZAXDlgEditor>()) {
    return [editor, text = arguments.Word("VALUE")] { return user::Enter(*editor, text); };
  }
  if (const auto toggle = control.As<ZAXDlgToggle>()) {
    return [toggle, on = arguments.OnOff()] { return user::Check(*toggle, on); };
  }
  if (const auto choice = control.As<ZAXDlgChoice>()) {
    return [choice, rows = ReadRows(arguments)] { return user::Select(*choice, rows); };
  }
  if (const auto combo = control.As<ZAXDlgColorCombo>()) {
    return [combo, color = ReadColor(arguments)] { return user::Select(*combo, color); };
  }
  // A control that gets this far must be a tab container, because ReadPage is given *tabs without
  // a check. A new kind in HoldsValue needs a branch of its own above.
  const auto tabs = control.As<ZAXDlgTabContainer>();
  return [tabs, page = ReadPage(*tabs, arguments)] { return user::Select(*tabs, page); };
}

const Verb kSet("set", [](Script&, Arguments& arguments) {
  const auto name = arguments.Word("CONTROL");
  const auto input = ReadInput(FindControl(name, HoldsValue), arguments);
  arguments.End();
  Require(input(), name);
});

const Verb kPress("press", [](Script&, Arguments& arguments) {
  const auto name = arguments.Word("CONTROL");
  arguments.End();
  // The dialog's own buttons are tried first, and only a name that does not end in one of theirs
  // is looked up among the push buttons.
  if (const auto own = LookUpDialogButton(name)) return Require(user::Press(*own->dialog, own->button), name);
  Require(user::Press(*FindControl<ZAXDlgPushButton>(name)), name);
});

const Verb kActivate("activate", [](Script&, Arguments& arguments) {
  const auto name = arguments.Word("CONTROL");
  const auto list = FindControl<ZAXDlgSelectorList>(name);
  const int row = arguments.Count("ROW");
  arguments.End();
  // Count rules out negative rows but sets no upper limit; if DoubleClick gives a reason against
  // the row, Require refuses the line with it.
  Require(user::DoubleClick(*list, row), name);
});

const Verb kAnswer("answer", [](Script&, Arguments& arguments) {
  const auto answer = arguments.Choice("answer", {"yes", "no"});
  arguments.End();
  MessageBoxes::Get().QueueAnswer(answer == "yes");
});

}  // namespace
}  // namespace script
