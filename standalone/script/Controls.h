// How a script names the controls of the open dialogs.
#pragma once

#include "host/dialog.h"
#include "standalone/script/Arguments.h"

namespace script {

struct NamedControl {
  // From the dialog's name down to the control's, with "/" between them.
  std::string GetPath(std::size_t skipped = 0) const;

  ZAXDialog_var control;
  std::vector<std::string> names;
};
using ControlTest = bool (*)(const ZAXDialog_var& control);

// Everything in the dialog but its menus, parents first.
std::vector<NamedControl> ListControls(const ZAXDlgDialog_var& dialog);

bool IsAnyControl(const ZAXDialog_var& control);
// What `set` takes.
bool HoldsValue(const ZAXDialog_var& control);
template <class T>
bool IsA(const ZAXDialog_var& control) {
  return control.Is<T>();
}

// The one control of a kind that "Ancestor/Name" stands for; null for none. Refuses a name that fits several.
ZAXDialog_var LookUpControl(const std::string& name, ControlTest isOfKind);
// The same, but none is refused too.
ZAXDialog_var FindControl(const std::string& name, ControlTest isOfKind);
template <class T>
Handle<T> FindControl(const std::string& name) {
  return FindControl(name, IsA<T>).template As<T>();
}

struct ButtonOfDialog {
  ZAXDlgDialog_var dialog;
  ZAXDlgStyle button;
};
// For "OK" or "Dialog/OK" and the like; none for any other name. Refuses one that fits no open dialog, or several.
std::optional<ButtonOfDialog> LookUpDialogButton(const std::string& name);
std::vector<std::string> GetOpenDialogNames();

// All the remaining words.
std::vector<int> ReadRows(Arguments& arguments);
// Red, green and blue, from 0 to 255.
ZAXColor ReadColor(Arguments& arguments);

}  // namespace script
