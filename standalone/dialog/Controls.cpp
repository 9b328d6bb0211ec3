/*
 * Holds the setters of the simple dialog controls. Those that only alter the look call Touch,
 * while those for values that a user can enter go through Changed, with the notification that
 * suits the control and the echo that the caller chose.
 */
#include "host/dialog/Controls.h"

#include <algorithm>

void ZAXDlgLabel::SetIconName(ZAXString name) {
  _icon = std::move(name);
  Touch();
}

void ZAXDlgToggle::SetState(bool checked, Dlg::Echo echo) {
  _checked = checked;
  Changed<ZAXDlgModifyNotification>(echo);
}

void ZAXDlgRadioButton::SetState(bool checked, Dlg::Echo echo) {
  if (checked && GetParent()) {
    // Switches off every radio button of the same parent, this one included; its own state is set
    // last, when the others are already off. The nested calls pass false and so go no deeper.
    for (const auto& sibling : GetParent()->GetChildren()) {
      if (const auto radio = sibling.As<ZAXDlgRadioButton>()) radio->SetState(false);
    }
  }
  Super::SetState(checked, echo);
}

void ZAXDlgEditor::SetText(const ZAXUnicodeString& text, Dlg::Echo echo) {
  _text = text;
  Changed<ZAXDlgFocusOutNotification>(echo);
}

void ZAXDlgSpinner::SetValue(int value, Dlg::Echo echo) {
  _value = std::clamp(value, _minimum, _maximum);
  Changed<ZAXDlgModifyNotification>(echo);
}

void ZAXVqeParamFrame::SetParameter(ZAXIVqeParm_var parameter) {
  _parameter = std::move(parameter);
  Touch();
}

void ZAXVqeParamFrame::Enter(double storedValue) {
  // Those who hear of the new value may bind the editor to another parameter.
  const ZAXIVqeParm_var parameter = _parameter;
  // Entering the value that is already stored notifies nobody.
  if (storedValue == parameter->GetStoredValue()) return;
  parameter->SetStoredValue(storedValue);
  Changed<ZAXDlgModifyNotification>(Dlg::Notify);
}

void ZAXDlgTabContainer::SetSelectedPage(int page, Dlg::Echo echo) {
  // Pages count from 0; a page that does not exist leaves the selection as it was.
  if (page < 0 || page >= std::ssize(GetChildren())) return;
  _page = page;
  Changed<ZAXDlgTabSelectNotification>(echo);
}
