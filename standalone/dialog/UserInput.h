// What the user does in a dialog, for the window and for scripts alike. Each operation is one event of the engine.
#pragma once

#include "host/dialog.h"

namespace user {

// Why the input was refused, in which case nothing has changed; none when it was taken.
using Refused = std::optional<std::string>;

// Both take the control's parents into account. A tab page counts as shown while another lies on top of it.
bool IsShown(const ZAXDialog& control);
// An editor that only displays is not enabled.
bool IsEnabled(const ZAXDialog& control);
bool IsEnabled(const ZAXDlgDialog& dialog, ZAXDlgStyle button);

Refused Press(ZAXDlgPushButton& button);
// One of the dialog's own buttons. Dlg::Close is also the window's close box, which every dialog has.
Refused Press(ZAXDlgDialog& dialog, ZAXDlgStyle button);
Refused Check(ZAXDlgToggle& toggle, bool checked);
// The text is entered and the focus leaves.
Refused Enter(ZAXDlgEditor& editor, const std::string& text);
Refused Enter(ZAXDlgSpinner& spinner, double value);
// In millimetres or degrees.
Refused Enter(ZAXVqeParamFrame& editor, double value);
Refused Select(ZAXDlgChoice& choice, const std::vector<int>& rows);
Refused Select(ZAXDlgColorCombo& combo, ZAXColor color);
Refused Select(ZAXDlgTabContainer& tabs, int page);
Refused DoubleClick(ZAXDlgSelectorList& list, int row);
// A right click: the list's menu with the items that apply now. Null when it has none or cannot be used.
ZAXDlgContextualMenu_var OpenMenu(ZAXDlgSelectorList& list);

}  // namespace user
