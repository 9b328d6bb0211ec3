/*
 * Turns the names that a script writes for dialog controls into the controls themselves. The tree
 * below an open dialog is flattened into a list in which each control carries its path of names. A
 * lookup filters that list by kind and by name, and then by a few preferences until one control is
 * left; a name that stays ambiguous is refused with the paths it fits. Buttons that belong to the
 * dialog itself, such as OK, have a lookup of their own. The lists are built anew from the open
 * dialogs for each lookup, so nothing is kept between calls.
 */
#include "standalone/script/Controls.h"

#include <sstream>

#include "standalone/dialog/OpenDialogs.h"
#include "standalone/dialog/UserInput.h"

namespace script {
namespace {

using Names = std::vector<std::string>;

std::string NameOf(const ZAXDialog_var& control) {
  // An editor without a name of its own goes by that of its parameter, so that a script can still
  // name it.
  const auto editor = control.As<ZAXVqeParamFrame>();
  return editor && editor->GetName().empty() ? editor->GetParameter()->GetName() : control->GetName();
}

void AddChildren(const NamedControl& parent, std::vector<NamedControl>& controls) {
  for (const auto& child : parent.control->GetChildren()) {
    if (child.Is<ZAXDlgContextualMenu>()) continue;
    NamedControl named{child, parent.names};
    named.names.push_back(NameOf(child));
    controls.push_back(named);
    // Recurses with the local copy, because a reference to the element just added could dangle
    // once further push_back calls make the list grow.
    AddChildren(named, controls);
  }
}

std::vector<ZAXDialog_var> EditorsIn(const ZAXDialog_var& frame) {
  std::vector<NamedControl> below;
  AddChildren({frame}, below);
  std::vector<ZAXDialog_var> editors;
  for (const auto& [control, names] : below) {
    if (control.Is<ZAXDlgTextControl>()) editors.push_back(control);
  }
  return editors;
}

// The controls of a kind, and under its own name each frame's only editor.
std::vector<NamedControl> ListCandidates(ControlTest isOfKind) {
  std::vector<NamedControl> candidates;
  for (const auto& dialog : GetOpenDialogs()) {
    for (const auto& named : ListControls(dialog)) {
      // A frame with exactly one editor below it, at whatever depth, stands for that editor. The
      // same editor can therefore be listed several times, under its own name and under those of
      // the frames around it, which LookUpControl allows for.
      if (isOfKind(named.control)) {
        candidates.push_back(named);
      } else if (const auto editors = EditorsIn(named.control); editors.size() == 1 && isOfKind(editors.front())) {
        candidates.push_back({editors.front(), named.names});
      }
    }
  }
  return candidates;
}

// The editors among them that show a parameter, each under the name of that.
std::vector<NamedControl> NameByParameter(std::vector<NamedControl> controls) {
  std::erase_if(controls, [](const NamedControl& named) { return !named.control.Is<ZAXVqeParamFrame>(); });
  // The parameter's name goes after the control's own, which thereby becomes an ancestor:
  // Dialog/Edit turns into Dialog/Edit/Length for a parameter named Length.
  for (auto& [control, names] : controls) names.push_back(control.As<ZAXVqeParamFrame>()->GetParameter()->GetName());
  return controls;
}

// An empty path gives no names, which fits no control, and a trailing "/" adds none: "A/" gives
// just A.
Names Split(const std::string& path) {
  Names names;
  std::istringstream text(path);
  for (std::string name; std::getline(text, name, '/');) names.push_back(name);
  return names;
}

// The last names agree, and the other wanted ones are among the ancestors, in that order.
bool Fits(const Names& wanted, const Names& names) {
  if (wanted.empty() || wanted.back() != names.back()) return false;
  auto next = wanted.begin();
  // Steps on in `wanted` at each ancestor that matches, so names in between may be left out: A/C
  // fits the path A/B/C, but B/A/C does not, because A comes before B there.
  for (auto name = names.begin(); name != names.end() - 1 && next != wanted.end() - 1; ++name) next += *name == *next;
  return next == wanted.end() - 1;
}

bool EndsWith(const Names& names, const Names& end) {
  return names.size() >= end.size() && std::equal(end.rbegin(), end.rend(), names.rbegin());
}

// Keeps those that pass, unless none does.
template <class Test>
void Prefer(std::vector<NamedControl>& controls, Test test) {
  if (std::ranges::any_of(controls, test)) std::erase_if(controls, std::not_fn(test));
}

Names PathsOf(const std::vector<NamedControl>& controls) {
  Names paths;
  for (const auto& named : controls) paths.push_back(named.GetPath());
  return paths;
}

}  // namespace

std::string NamedControl::GetPath(std::size_t skipped) const {
  std::string path;
  for (std::size_t i = skipped; i < names.size(); ++i) path += (i > skipped ? "/" : "") + names[i];
  return path;
}

std::vector<NamedControl> ListControls(const ZAXDlgDialog_var& dialog) {
  std::vector<NamedControl> controls;
  AddChildren({dialog, {dialog->GetName()}}, controls);
  return controls;
}

bool IsAnyControl(const ZAXDialog_var& /*control*/) { return true; }

bool HoldsValue(const ZAXDialog_var& control) {
  return control.Is<ZAXDlgTextControl>() || control.Is<ZAXDlgToggle>() || control.Is<ZAXDlgTabContainer>() ||
         control.Is<ZAXDlgColorCombo>();
}

ZAXDialog_var LookUpControl(const std::string& name, ControlTest isOfKind) {
  const Names wanted = Split(name);
  const auto fitting = [&](std::vector<NamedControl> controls) {
    std::erase_if(controls, [&](const NamedControl& named) { return !Fits(wanted, named.names); });
    return controls;
  };
  const auto candidates = ListCandidates(isOfKind);
  auto found = fitting(candidates);
  // Parameter names are tried only when no candidate fits by the names it already has, so they
  // cannot make such a name ambiguous.
  if (found.empty()) found = fitting(NameByParameter(candidates));
  if (found.empty()) return nullptr;

  // The order ranks the preferences: first paths that end in exactly the wanted names, then shown
  // controls over hidden ones, then other controls over labels. Each step narrows what the one
  // before it left.
  Prefer(found, [&](const NamedControl& named) { return EndsWith(named.names, wanted); });
  Prefer(found, [](const NamedControl& named) { return user::IsShown(*named.control); });
  Prefer(found, [](const NamedControl& named) { return !named.control.Is<ZAXDlgLabel>(); });
  const auto control = found.front().control;
  // Several entries may be one control under different names, so the test is whether they all hold
  // the same control, not whether a single entry is left.
  if (std::ranges::count(found, control, &NamedControl::control) != std::ssize(found)) {
    throw Refusal("several controls are named " + Quote(name), PathsOf(found));
  }
  return control;
}

ZAXDialog_var FindControl(const std::string& name, ControlTest isOfKind) {
  if (auto control = LookUpControl(name, isOfKind)) return control;
  if (GetOpenDialogs().empty()) throw Refusal("there is no control " + Quote(name) + ": no dialog is open");
  throw Refusal("there is no such control as " + Quote(name), PathsOf(ListCandidates(isOfKind)));
}

std::optional<ButtonOfDialog> LookUpDialogButton(const std::string& name) {
  const Names wanted = Split(name);
  if (wanted.empty()) return std::nullopt;
  const auto button = std::ranges::find(kDialogButtons, wanted.back(), &DialogButton::name);
  if (button == kDialogButtons.end()) return std::nullopt;

  auto dialogs = GetOpenDialogs();
  // "OK" ends the path of that button in each open dialog, so it is enough only while one dialog
  // is open; "Dialog/OK" also compares the dialog's name. A path of more than two names fits none.
  std::erase_if(dialogs, [&](const auto& dialog) { return !EndsWith({dialog->GetName(), button->name}, wanted); });
  if (dialogs.size() == 1) return ButtonOfDialog{dialogs.front(), button->button};

  Names choices = GetOpenDialogNames();
  if (choices.empty()) throw Refusal("there is no button " + Quote(name) + ": no dialog is open");
  for (auto& choice : choices) choice += "/" + wanted.back();
  throw Refusal(Quote(name) + " does not name the button of one open dialog", choices);
}

std::vector<std::string> GetOpenDialogNames() {
  Names names;
  for (const auto& dialog : GetOpenDialogs()) names.push_back(dialog->GetName());
  return names;
}

std::vector<int> ReadRows(Arguments& arguments) {
  std::vector<int> rows;
  while (!arguments.AtEnd()) rows.push_back(arguments.Count("ROW"));
  return rows;
}

ZAXColor ReadColor(Arguments& arguments) {
  const auto component = [&](const char* what) {
    const int value = arguments.Count(what);
    if (!std::in_range<std::uint8_t>(value)) throw Refusal(std::string(what) + " must be at most 255");
    return static_cast<std::uint8_t>(value);
  };
  // The braces fix the order of evaluation from left to right, so the words are read as red, green
  // and blue.
  return {component("RED"), component("GREEN"), component("BLUE")};
}

}  // namespace script
