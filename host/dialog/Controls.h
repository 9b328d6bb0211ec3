// Labels, buttons, editors and tabs.
#pragma once

#include "host/dialog/Dialog.h"
#include "host/knowledge.h"

ZAX_NOTIFICATION(ZAXDlgActivateNotification)
ZAX_NOTIFICATION(ZAXDlgModifyNotification)
ZAX_NOTIFICATION(ZAXDlgFocusOutNotification)
ZAX_NOTIFICATION(ZAXDlgTabSelectNotification)

// The styles of an editor.
namespace Dlg {
constexpr ZAXDlgStyle Numerical = 0x200000;
constexpr ZAXDlgStyle ReadOnly = 0x4000000;
}  // namespace Dlg

class ZAXDlgLabel : public ZAXDialog {
  ZAX_CLASS(ZAXDlgLabel, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  // The resource file "icons/<name>.svg".
  void SetIconName(ZAXString name);
  const ZAXString& GetIconName() const { return _icon; }

 private:
  ZAXString _icon;
};

class ZAXDlgSeparator : public ZAXDialog {
  ZAX_CLASS(ZAXDlgSeparator, ZAXDialog)
  using ZAXDialog::ZAXDialog;
};

class ZAXDlgPushButton : public ZAXDialog {
  ZAX_CLASS(ZAXDlgPushButton, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  static const ZAXMetaClass& GetPushBActivateNotification() { return ZAXDlgActivateNotification::MetaObject(); }
  void Press() { ReportInput(Make<ZAXDlgActivateNotification>()); }
};

// What check and radio buttons share.
class ZAXDlgToggle : public ZAXDialog {
  ZAX_CLASS(ZAXDlgToggle, ZAXDialog)
  explicit ZAXDlgToggle(ZAXString name, bool checked = false) : Super(std::move(name)), _checked(checked) {}

  static const ZAXMetaClass& GetModifyNotification() { return ZAXDlgModifyNotification::MetaObject(); }
  virtual void SetState(bool checked, Dlg::Echo echo = Dlg::Silently);
  bool IsChecked() const { return _checked; }

 private:
  bool _checked;
};

class ZAXDlgCheckButton : public ZAXDlgToggle {
  ZAX_CLASS(ZAXDlgCheckButton, ZAXDlgToggle)
  using ZAXDlgToggle::ZAXDlgToggle;
};

// Checking one silently unchecks the other radio buttons of its parent.
class ZAXDlgRadioButton : public ZAXDlgToggle {
  ZAX_CLASS(ZAXDlgRadioButton, ZAXDlgToggle)
  using ZAXDlgToggle::ZAXDlgToggle;

  void SetState(bool checked, Dlg::Echo echo = Dlg::Silently) override;
};

// A control that shows text, and would like room for so much of it; 0 leaves that to the window.
class ZAXDlgTextControl : public ZAXDialog {
  ZAX_CLASS(ZAXDlgTextControl, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  void SetVisibleTextWidth(int characters) { _width = characters; }
  void SetVisibleTextHeight(int lines) { _height = lines; }
  int GetVisibleTextWidth() const { return _width; }
  int GetVisibleTextHeight() const { return _height; }

 private:
  int _width = 0;
  int _height = 0;
};

// One line of text, which counts as entered when the focus leaves.
class ZAXDlgEditor : public ZAXDlgTextControl {
  ZAX_CLASS(ZAXDlgEditor, ZAXDlgTextControl)
  using ZAXDlgTextControl::ZAXDlgTextControl;

  static const ZAXMetaClass& GetEditFocusOutNotification() { return ZAXDlgFocusOutNotification::MetaObject(); }
  void SetText(const ZAXUnicodeString& text, Dlg::Echo echo = Dlg::Silently);
  const ZAXUnicodeString& GetText() const { return _text; }
  // 0 for a text that is no whole number.
  int GetIntegerValue() const { return _text.ConvertToNum().value_or(0); }

 private:
  ZAXUnicodeString _text;
};

// A whole number within a range.
class ZAXDlgSpinner : public ZAXDlgTextControl {
  ZAX_CLASS(ZAXDlgSpinner, ZAXDlgTextControl)
  ZAXDlgSpinner(ZAXString name, int minimum, int maximum)
      : Super(std::move(name)), _minimum(minimum), _maximum(maximum), _value(minimum) {}

  // A value outside the range goes to the nearer end.
  void SetValue(int value, Dlg::Echo echo = Dlg::Silently);
  int GetValue() const { return _value; }
  int GetMinimum() const { return _minimum; }
  int GetMaximum() const { return _maximum; }

 private:
  const int _minimum;
  const int _maximum;
  int _value;
};

// The editor of a knowledge parameter, with its unit and a spinner. It always shows the parameter's present value and
// heeds its range and access mode. One without a name goes by its parameter's.
class ZAXVqeParamFrame : public ZAXDlgTextControl {
  ZAX_CLASS(ZAXVqeParamFrame, ZAXDlgTextControl)
  ZAXVqeParamFrame(ZAXString name, ZAXIVqeParm_var parameter)
      : Super(std::move(name)), _parameter(std::move(parameter)) {}

  // Never null.
  const ZAXIVqeParm_var& GetParameter() const { return _parameter; }
  void SetParameter(ZAXIVqeParm_var parameter);
  // Valuates the parameter, and reports that as input.
  void Enter(double storedValue);

 private:
  ZAXIVqeParm_var _parameter;
};

class ZAXDlgTabPage : public ZAXDlgFrame {
  ZAX_CLASS(ZAXDlgTabPage, ZAXDlgFrame)
  using ZAXDlgFrame::ZAXDlgFrame;
};

// Its children are its pages, counted from 0.
class ZAXDlgTabContainer : public ZAXDialog {
  ZAX_CLASS(ZAXDlgTabContainer, ZAXDialog)
  using ZAXDialog::ZAXDialog;

  static const ZAXMetaClass& GetTabSelectNotification() { return ZAXDlgTabSelectNotification::MetaObject(); }
  // A page that is not there is ignored.
  void SetSelectedPage(int page, Dlg::Echo echo = Dlg::Silently);
  int GetSelectedPage() const { return _page; }

 private:
  int _page = 0;
};
