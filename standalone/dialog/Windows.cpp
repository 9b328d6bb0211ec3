/*
 * Keeps a list of the dialogs that exist and turns a pressed button into the notification that
 * reports it. The constructor enters a dialog into the list and the destructor strikes it out, so
 * the raw pointers there stay valid and GetOpenDialogs can make handles from them. Texts are
 * looked up in the message catalogues and in the resources.
 */
#include "host/dialog/Windows.h"

#include "standalone/dialog/OpenDialogs.h"

namespace {

// Never destroyed, since dialogs may be among what other statics hold when the process ends.
std::vector<ZAXDlgDialog*>& AllDialogs() {
  static auto* dialogs = new std::vector<ZAXDlgDialog*>;
  return *dialogs;
}

ZAXNotification_var MakeButtonNotification(ZAXDlgStyle button) {
  if (button == Dlg::OK) return Make<ZAXDlgOKNotification>();
  if (button == Dlg::Apply) return Make<ZAXDlgApplyNotification>();
  if (button == Dlg::Preview) return Make<ZAXDlgPreviewNotification>();
  if (button == Dlg::Cancel) return Make<ZAXDlgCancelNotification>();
  // Whatever is none of the four above ends up here, not only Dlg::Close.
  return Make<ZAXDlgCloseNotification>();
}

}  // namespace

std::vector<ZAXDlgDialog_var> GetOpenDialogs() {
  std::vector<ZAXDlgDialog_var> open;
  for (ZAXDlgDialog* dialog : AllDialogs()) {
    // A hidden dialog, or one that has been asked to go, stays in the list until its destructor
    // runs.
    if (dialog->IsVisible() && !dialog->IsDestructionRequested()) open.push_back(dialog);
  }
  return open;
}

ZAXDlgDialog::ZAXDlgDialog(ZAXCommand* father, ZAXString name, ZAXDlgStyle buttons) : Super(std::move(name), buttons) {
  SetFather(father);
  SetVisibility(false);
  AllDialogs().push_back(this);
}

ZAXDlgDialog::~ZAXDlgDialog() { std::erase(AllDialogs(), this); }

void ZAXDlgDialog::Press(ZAXDlgStyle button) { ReportInput(MakeButtonNotification(button)); }

ZAXUnicodeString ZAXDlgDialog::GetButtonTitle(ZAXDlgStyle button) const {
  const auto found = std::ranges::find(kDialogButtons, button, &DialogButton::button);
  if (found == kDialogButtons.end()) return {};
  const auto key = ZAXString(found->name) + ".Title";
  return GetResourceValueFromKey(key, ZAXMsgCatalog::BuildMessage("Dialog", key));
}

void ZAXDlgDialog::SetOKSensitivity(bool sensitive) {
  _okSensitive = sensitive;
  Touch();
}

ZAXUnicodeString ZAXDlgDialog::GetDefaultResource(const ZAXString& key) const {
  const auto text = ZAXMsgCatalog::BuildMessage(GetName(), key);
  return text.IsEmpty() ? GetResourceText(GetName() + "." + key) : text;
}

ZAXDlgPushItem* ZAXDlgContextualMenu::AddItem(const ZAXString& name, const ZAXUnicodeString& title) {
  auto* item = Add<ZAXDlgPushItem>(name);
  item->SetTitle(title);
  return item;
}

// The old items go first, so that whoever answers the notification fills an empty menu. Without
// that, items would pile up with each opening.
void ZAXDlgContextualMenu::Open() {
  RemoveChildren();
  ReportInput(Make<ZAXDlgMenuOpenNotification>());
}
