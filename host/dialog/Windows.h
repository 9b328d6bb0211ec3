// Dialogs and contextual menus.
#pragma once

#include "host/dialog/Controls.h"

ZAX_HANDLE(ZAXDlgDialog)
ZAX_HANDLE(ZAXDlgContextualMenu)

ZAX_NOTIFICATION(ZAXDlgOKNotification)
ZAX_NOTIFICATION(ZAXDlgApplyNotification)
ZAX_NOTIFICATION(ZAXDlgPreviewNotification)
ZAX_NOTIFICATION(ZAXDlgCancelNotification)
ZAX_NOTIFICATION(ZAXDlgCloseNotification)
ZAX_NOTIFICATION(ZAXDlgMenuOpenNotification)

// The buttons of a dialog; its style is the set of those it has. Any dialog can be closed by its window's close box.
namespace Dlg {
constexpr ZAXDlgStyle OK = 0x400;
constexpr ZAXDlgStyle Cancel = 0x800;
constexpr ZAXDlgStyle Close = 0x1000;
constexpr ZAXDlgStyle Apply = 0x2000;
constexpr ZAXDlgStyle Preview = 0x4000;
constexpr ZAXDlgStyle OKCancel = OK | Cancel;
}  // namespace Dlg

// A panel over the main window, hidden at first. Its buttons only notify: the command hides it, or gives it up.
class ZAXDlgDialog : public ZAXDlgFrame {
  ZAX_CLASS(ZAXDlgDialog, ZAXDlgFrame)

  ZAXDlgDialog(ZAXCommand* father, ZAXString name, ZAXDlgStyle buttons = Dlg::OKCancel);
  ~ZAXDlgDialog() override;

  static const ZAXMetaClass& GetDiaOKNotification() { return ZAXDlgOKNotification::MetaObject(); }
  static const ZAXMetaClass& GetDiaAPPLYNotification() { return ZAXDlgApplyNotification::MetaObject(); }
  static const ZAXMetaClass& GetDiaPREVIEWNotification() { return ZAXDlgPreviewNotification::MetaObject(); }
  static const ZAXMetaClass& GetDiaCANCELNotification() { return ZAXDlgCancelNotification::MetaObject(); }
  static const ZAXMetaClass& GetWindCloseNotification() { return ZAXDlgCloseNotification::MetaObject(); }

  // Sends the button's notification, whether the dialog shows that button or not.
  void Press(ZAXDlgStyle button);
  // The resource "OK.Title" and so on, or else the usual word.
  ZAXUnicodeString GetButtonTitle(ZAXDlgStyle button) const;
  void SetOKSensitivity(bool sensitive);
  bool IsOKSensitive() const { return _okSensitive; }
  // The button that the Enter key presses: OK at first, 0 for none.
  void SetDefaultButton(ZAXDlgStyle button) { _defaultButton = button; }
  ZAXDlgStyle GetDefaultButton() const { return _defaultButton; }

  void SetFocusOn(ZAXDialog* control) { _focusRequest = control; }
  // For the window: the control that has asked for the focus since the last call, or null.
  ZAXCommand* TakeFocusRequest() { return std::exchange(_focusRequest, nullptr).Get(); }

 protected:
  ZAXUnicodeString GetDefaultResource(const ZAXString& key) const override;

 private:
  ZAXDlgStyle _defaultButton = Dlg::OK;
  ZAXCommandRef _focusRequest;
  bool _okSensitive = true;
};

using ZAXFrmDialog = ZAXDlgDialog;

class ZAXDlgPushItem : public ZAXDlgPushButton {
  ZAX_CLASS(ZAXDlgPushItem, ZAXDlgPushButton)
  using ZAXDlgPushButton::ZAXDlgPushButton;

  static const ZAXMetaClass& GetMenuIActivateNotification() { return GetPushBActivateNotification(); }
};

using ZAXDlgSeparatorItem = ZAXDlgSeparator;

// As the child of a list, or of a frame around one, it opens at a right click there. It is emptied each time, and its
// input callback adds the items that apply then.
class ZAXDlgContextualMenu : public ZAXDialog {
  ZAX_CLASS(ZAXDlgContextualMenu, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  ZAXDlgPushItem* AddItem(const ZAXString& name, const ZAXUnicodeString& title);
  void Open();
};

using ZAXSkuBaseContextualMenu = ZAXDlgContextualMenu;
