/*
 * Carries out what a user or a script does to a dialog, under the rules that a real window would
 * impose. Each input function works out its own objection, if any, and hands it with the action to
 * Give, which checks the state of the control and runs the action as an engine event. An empty
 * result means that the input was accepted; otherwise it holds the reason for the refusal.
 */
#include "standalone/dialog/UserInput.h"

#include <cmath>

#include "standalone/command/Engine.h"

namespace user {
namespace {

// A control is only as sensitive as its parents: one insensitive panel disables everything inside
// it.
bool IsSensitive(const ZAXDialog& control) {
  return control.IsSensitive() && (!control.GetParent() || IsSensitive(*control.GetParent()));
}

// Runs the input unless the control cannot be used, or there is an objection to it.
Refused Give(ZAXDialog& control, Refused objection, const std::function<void()>& input) {
  if (Engine::Get().IsBusy()) return "the application is busy";
  if (!IsShown(control)) return "it is hidden";
  if (!IsEnabled(control)) return "it is insensitive";
  if (objection) return objection;
  // The input may end the command that owns the dialog.
  ZAXDialog_var root = &control;
  while (root->GetParent()) root = root->GetParent();
  // Holding the topmost dialog is enough, because each parent holds its children.
  Engine::Get().Dispatch(input);
  return std::nullopt;
}

Refused Unless(bool holds, const std::string& objection) { return holds ? Refused() : objection; }

Refused CheckNumber(double value, const ZAXVqeRange& range, bool isInteger) {
  // Comes before the other tests, since NaN and infinity cannot be judged by rounding or range.
  if (!std::isfinite(value)) return "the value is not a number";
  if (isInteger && value != std::round(value)) return "the value must be a whole number";
  if (range.Contains(value)) return std::nullopt;

  // Tests the value against the lower bound alone, to learn which bound it breaks. With a range
  // from above 0 to at most 10, the value 0 gives "above 0" and 12 gives "at most 10".
  const bool tooLow = !ZAXVqeRange{range.lower}.Contains(value);
  const ZAXVqeBound& bound = tooLow ? range.lower : range.upper;
  const char* inclusive = tooLow ? "at least " : "at most ";
  const char* exclusive = tooLow ? "above " : "below ";
  return std::string("the value must be ") + (bound.kind == ZAXVqeBound::Kind::Inclusive ? inclusive : exclusive) +
         ZAXUnicodeString::BuildFromNum(bound.value, 9).GetText();
}

Refused CheckRows(const ZAXDlgChoice& choice, const std::vector<int>& rows) {
  for (const int row : rows) {
    // Rows count from 0, so a list of three lines refuses row 3.
    if (row < 0 || row >= choice.GetLineCount()) {
      return "there is no row " + std::to_string(row) + " among its " + std::to_string(choice.GetLineCount());
    }
  }
  // Without multiple selection exactly one row is needed, so an empty selection is refused as
  // well.
  return Unless(rows.size() == 1 || choice.HasStyle(Dlg::MultiSelect), "it takes one row");
}

// Takes the menu nearest to the control: first among its own children, then among those of each
// parent in turn.
ZAXDlgContextualMenu_var FindMenu(const ZAXDialog& control) {
  for (const auto& child : control.GetChildren()) {
    if (auto menu = child.As<ZAXDlgContextualMenu>()) return menu;
  }
  return control.GetParent() ? FindMenu(*control.GetParent()) : nullptr;
}

}  // namespace

bool IsShown(const ZAXDialog& control) {
  return control.IsVisible() && (!control.GetParent() || IsShown(*control.GetParent()));
}

bool IsEnabled(const ZAXDialog& control) {
  // Read-only counts as disabled for input, even when the control is sensitive.
  if (dynamic_cast<const ZAXDlgEditor*>(&control) && control.HasStyle(Dlg::ReadOnly)) return false;
  const auto* editor = dynamic_cast<const ZAXVqeParamFrame*>(&control);
  if (editor && editor->GetParameter()->GetUserAccess() == ZAXVqeAccess::ReadOnly) return false;
  return IsSensitive(control);
}

bool IsEnabled(const ZAXDlgDialog& dialog, ZAXDlgStyle button) {
  // Only OK has a sensitivity of its own; the other buttons follow the dialog.
  return dialog.IsSensitive() && (button != Dlg::OK || dialog.IsOKSensitive());
}

Refused Press(ZAXDlgPushButton& button) {
  return Give(button, {}, [&] { button.Press(); });
}

Refused Press(ZAXDlgDialog& dialog, ZAXDlgStyle button) {
  // Close is let through without the style, so a dialog that shows no such button can still be
  // closed.
  if (button != Dlg::Close && !dialog.HasStyle(button)) return "the dialog has no such button";
  return Give(dialog, Unless(IsEnabled(dialog, button), "it is insensitive"), [&] { dialog.Press(button); });
}

Refused Check(ZAXDlgToggle& toggle, bool checked) {
  const bool changes = checked != toggle.IsChecked();
  // Only switching off a radio button that is on is refused. Asking for off when it is off already
  // is accepted and does nothing.
  const bool unchecksRadio = changes && !checked && dynamic_cast<ZAXDlgRadioButton*>(&toggle);
  return Give(toggle, Unless(!unchecksRadio, "a radio button goes off when another goes on"), [&] {
    if (changes) toggle.SetState(checked, Dlg::Notify);
  });
}

Refused Enter(ZAXDlgEditor& editor, const std::string& text) {
  const bool fits = !editor.HasStyle(Dlg::Numerical) || ZAXUnicodeString(text).ConvertToNum();
  return Give(editor, Unless(fits, "the value must be a whole number"), [&] { editor.SetText(text, Dlg::Notify); });
}

Refused Enter(ZAXDlgSpinner& spinner, double value) {
  const auto range = ZAXVqeRange::Between(spinner.GetMinimum(), spinner.GetMaximum());
  return Give(spinner, CheckNumber(value, range, true), [&] {
    // The cast loses nothing: this runs only after the value proved to be whole and within the
    // spinner's integer limits. An unchanged value is accepted without a notification.
    if (value != spinner.GetValue()) spinner.SetValue(static_cast<int>(value), Dlg::Notify);
  });
}

Refused Enter(ZAXVqeParamFrame& editor, double value) {
  const auto& parameter = editor.GetParameter();
  return Give(editor, CheckNumber(value, parameter->GetRange(), parameter->GetType() == ZAXVqeType::Integer),
              [&] { editor.Enter(value); });
}

Refused Select(ZAXDlgChoice& choice, const std::vector<int>& rows) {
  return Give(choice, CheckRows(choice, rows), [&] { choice.SetSelectedRows(rows, Dlg::Notify); });
}

Refused Select(ZAXDlgColorCombo& combo, ZAXColor color) {
  return Give(combo, {}, [&] { combo.SetColor(color, Dlg::Notify); });
}

Refused Select(ZAXDlgTabContainer& tabs, int page) {
  if (page < 0 || page >= std::ssize(tabs.GetChildren())) return "there is no such page";
  // The page itself is checked, not just the container, so a hidden or insensitive page cannot be
  // chosen. The container is covered too, as the checks climb through the parents.
  return Give(*tabs.GetChildren()[page], {}, [&] {
    if (page != tabs.GetSelectedPage()) tabs.SetSelectedPage(page, Dlg::Notify);
  });
}

Refused DoubleClick(ZAXDlgSelectorList& list, int row) {
  return Give(list, CheckRows(list, {row}), [&] {
    // The row is selected first, so whoever handles the activation finds it in the selection. Both
    // happen in one engine event.
    list.SetSelect(row, Dlg::Notify);
    list.NotifyFather(Make<ZAXDlgListActivateNotification>());
  });
}

ZAXDlgContextualMenu_var OpenMenu(ZAXDlgSelectorList& list) {
  const auto menu = FindMenu(list);
  // Give returns an objection, so its negation means that the menu was opened. Without a menu, or
  // when the list refuses input, the result is null.
  return menu && !Give(list, {}, [&] { menu->Open(); }) ? menu : nullptr;
}

}  // namespace user
