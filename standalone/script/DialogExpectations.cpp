// What `expect` and `print` tell of dialogs and message boxes.

#include <nlohmann/json.hpp>

#include "standalone/dialog/MessageBoxes.h"
#include "standalone/dialog/OpenDialogs.h"
#include "standalone/dialog/UserInput.h"
#include "standalone/script/Controls.h"
#include "standalone/script/Registry.h"

namespace script {
namespace {

constexpr std::size_t kMostNamesTold = 12;

std::string Tell(const std::vector<std::string>& names) { return names.empty() ? "none" : Join(names, kMostNamesTold); }

// The replace handler turns invalid UTF-8 into the replacement character, where the default one
// would throw and lose the finding. The -1 keeps the text on one line.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json CellsOf(const ZAXDlgChoice::Row& row) {
  Json cells = Json::array();
  for (const auto& cell : row) cells.push_back(cell.GetText());
  return cells;
}

Json RowsOf(const ZAXDlgChoice& list, bool hasColumns) {
  Json rows = Json::array();
  // A list without columns gives plain texts instead of arrays of one: ["a", "b"] and not [["a"],
  // ["b"]].
  for (const auto& row : list.GetRows()) rows.push_back(hasColumns ? CellsOf(row) : CellsOf(row)[0]);
  return rows;
}

// What `set` would give the control; for a label or a button its title.
Json ValueOf(const ZAXDialog_var& control) {
  // The first kind that matches decides, so the order matters for a control that is several of
  // these. The kinds must stay in step with ReadInput in DialogVerbs.cpp, or `expect control`
  // would compare something other than what `set` enters.
  if (const auto editor = control.As<ZAXVqeParamFrame>()) return editor->GetParameter()->GetStoredValue();
  if (const auto spinner = control.As<ZAXDlgSpinner>()) return spinner->GetValue();
  if (const auto editor = control.As<ZAXDlgEditor>()) return editor->GetText().GetText();
  if (const auto toggle = control.As<ZAXDlgToggle>()) return toggle->IsChecked();
  if (const auto combo = control.As<ZAXDlgCombo>()) return combo->GetSelect();
  if (const auto list = control.As<ZAXDlgSelectorList>()) return list->GetSelectedRows();
  if (const auto tabs = control.As<ZAXDlgTabContainer>()) {
    // Without pages there is no selected one to index, so the value is an empty text.
    return tabs->GetChildren().empty() ? "" : tabs->GetChildren()[tabs->GetSelectedPage()]->GetName();
  }
  if (const auto combo = control.As<ZAXDlgColorCombo>()) {
    return {combo->GetColor().red, combo->GetColor().green, combo->GetColor().blue};
  }
  return control->GetTitle().GetText();
}

// The type of the value decides which words are read: on or off, one number, whole numbers up to
// the end of the line, or one text. Numbers are compared with a tolerance, so 12.00005 fits 12,
// while an array must agree in length and order: selected rows 1 and 3 do not fit "3 1".
bool IsNext(const Json& value, Arguments& arguments) {
  if (value.is_boolean()) return value == arguments.OnOff();
  if (value.is_number()) return IsNear(value.get<double>(), arguments.Number("VALUE"));
  if (value.is_array()) return value == Json(ReadRows(arguments));
  return value == arguments.Word("VALUE");
}

const Expectation kControl("control", [](Script&, Arguments& arguments) -> Finding {
  const auto name = arguments.Word("CONTROL");
  // Controls that hold a value come first, so that another control of the same name does not get
  // in the way. The second lookup is for those that have only a title to compare.
  auto control = LookUpControl(name, HoldsValue);
  if (!control) control = LookUpControl(name, IsAnyControl);
  // Without the control the type of its value is unknown, so the remaining words are read
  // unchecked and the expectation fails instead of refusing the line.
  if (!control) {
    while (!arguments.AtEnd()) arguments.Word("VALUE");
    return {false, "no open dialog has such a control"};
  }
  const Json value = ValueOf(control);
  return {IsNext(value, arguments), "it is " + Dump(value)};
});

const Expectation kRows("rows", [](Script&, Arguments& arguments) {
  return HasCount(FindControl<ZAXDlgChoice>(arguments.Word("CONTROL"))->GetLineCount(), arguments);
});

// The row's first cells are these texts.
const Expectation kRow("row", [](Script&, Arguments& arguments) -> Finding {
  const auto list = FindControl<ZAXDlgChoice>(arguments.Word("CONTROL"));
  const int row = arguments.Count("ROW");
  bool holds = row < list->GetLineCount();
  // The &= does not short-circuit, so each TEXT is read even after a mismatch. With no TEXT at all
  // the row only has to exist.
  for (int column = 0; !arguments.AtEnd(); ++column) holds &= list->GetLine(row, column) == arguments.Word("TEXT");
  return {holds, "the rows are " + Dump(RowsOf(*list, true))};
});

// The user can give the control input.
const Expectation kSensitive("sensitive", [](Script&, Arguments& arguments) -> Finding {
  const auto name = arguments.Word("CONTROL");
  bool sensitive = false;
  // A name that ends in one of the dialog buttons does not get to FindControl: it either gives
  // that button or is refused.
  if (const auto own = LookUpDialogButton(name)) {
    sensitive = user::IsEnabled(*own->dialog, own->button);
  } else {
    sensitive = user::IsEnabled(*FindControl(name, IsAnyControl));
  }
  return {sensitive, sensitive ? "it is sensitive" : "it is insensitive"};
});

const Expectation kVisible("visible", [](Script&, Arguments& arguments) -> Finding {
  const auto control = LookUpControl(arguments.Word("CONTROL"), IsAnyControl);
  // A missing control is a false finding here, whereas `sensitive` refuses the line.
  if (!control) return {false, "no open dialog has such a control"};
  return {user::IsShown(*control), user::IsShown(*control) ? "it is shown" : "it is hidden"};
});

const Expectation kDialog("dialog", [](Script&, Arguments& arguments) -> Finding {
  const ZAXList<std::string> names = GetOpenDialogNames();
  return {names.Contains(arguments.Word("NAME")), "the open dialogs are: " + Tell(names)};
});

const Expectation kMessage("message", [](Script&, Arguments& arguments) -> Finding {
  const auto text = arguments.Word("TEXT");
  const auto& log = MessageBoxes::Get().GetLog();
  // Part of a message is enough, and the whole log is searched, not just its last entry.
  const auto contains = [&](const std::string& key) { return key.find(text) != std::string::npos; };
  return {std::ranges::any_of(log, contains), "the messages so far are: " + Tell(log)};
});

const PrintKey kDialogs("dialogs", [](Script&) {
  Json dialogs = Json::object();
  for (const auto& dialog : GetOpenDialogs()) {
    // Made an object at once, so that a dialog with nothing to print appears as {} and not as
    // null.
    Json& controls = dialogs[dialog->GetName()] = Json::object();
    for (const auto& named : ListControls(dialog)) {
      const auto& control = named.control;
      // Skipping a frame does not skip what is in it, since ListControls gives the children as
      // entries of their own, with the frame's name still in their paths.
      if (control.Is<ZAXDlgFrame>() || control.Is<ZAXDlgSeparator>() || !user::IsShown(*control)) continue;
      const auto list = control.As<ZAXDlgSelectorList>();
      // The 1 drops the dialog's name, which is already the key one level up. A selector list
      // prints its rows here, while `expect control` compares its selection.
      controls[named.GetPath(1)] = list ? RowsOf(*list, list.Is<ZAXDlgMultiList>()) : ValueOf(control);
    }
  }
  return dialogs;
});

const PrintKey kMessages("messages", [](Script&) { return Json(MessageBoxes::Get().GetLog()); });

}  // namespace
}  // namespace script
