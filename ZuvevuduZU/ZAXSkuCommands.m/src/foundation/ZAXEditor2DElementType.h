#pragma once

#include "host/dialog.h"
#include "host/sketch/Elements.h"

ZAX_HANDLE(ZAX2DElementTypeNotification)

// An element-type frame sends the same one at every change, so that an agent can wait for that very object.
class ZAX2DElementTypeNotification : public ZAXNotification {
  ZAX_CLASS(ZAX2DElementTypeNotification, ZAXNotification)

  EltType GetElementType() const { return _type; }
  void SetElementType(EltType type) { _type = type; }

 private:
  EltType _type = EltType::Standard;
};

// A check that switches an element between two types, and a button, hidden at first, that leads to its outputs.
class ZAXEditor2DElementType : public ZAXDlgFrame {
  ZAX_CLASS(ZAXEditor2DElementType, ZAXDlgFrame)

  ZAXEditor2DElementType(ZAXString name, EltType current, EltType checked = EltType::Construction,
                         EltType unchecked = EltType::Standard);

  // Makes the check insensitive, but not the button.
  void SetLocked(bool locked) { _check->SetSensitivity(!locked); }

  EltType GetElementType() const { return _check->IsChecked() ? _checkedType : _uncheckedType; }
  void SetElementType(EltType type, Dlg::Echo echo = Dlg::Silently) { _check->SetState(type == _checkedType, echo); }
  const ZAX2DElementTypeNotification_var& GetNotification() const { return _notification; }

  ZAXDlgPushButton* GetEditOutputButton() const { return _editOutputButton; }
  void SetEditOutputVisible(bool visible) { _editOutputButton->SetVisibility(visible); }

 private:
  const EltType _checkedType;
  const EltType _uncheckedType;
  const ZAX2DElementTypeNotification_var _notification = Make<ZAX2DElementTypeNotification>();
  ZAXDlgCheckButton* _check;
  ZAXDlgPushButton* _editOutputButton;
};
