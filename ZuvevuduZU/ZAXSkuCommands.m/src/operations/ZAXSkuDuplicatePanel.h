// The frames in which the user chooses between moving and copying. The controls hold the options.
#pragma once

#include "host/dialog.h"

ZAX_NOTIFICATION(ZAXChangeDuplicationModeNotification)
ZAX_NOTIFICATION(ZAXChangeNumberNotification)

// A silent setter neither notifies nor brings the sensitivities in line.
class ZAXSkuDuplicatePanel : public ZAXDlgFrame {
  ZAX_CLASS(ZAXSkuDuplicatePanel, ZAXDlgFrame)

  enum class Mode { ManyCopies = 0, OneCopy = 1 };

  explicit ZAXSkuDuplicatePanel(Mode mode);

  bool GetDuplicateMode() const { return _duplicateCheck->IsChecked(); }
  void SetDuplicateMode(bool on, Dlg::Echo echo) { _duplicateCheck->SetState(on, echo); }
  bool GetCstMode() const { return _cstCheck->IsChecked(); }
  void SetCstMode(bool on, Dlg::Echo echo) { _cstCheck->SetState(on, echo); }
  int GetNumber() const { return _numberSpinner ? _numberSpinner->GetValue() : 1; }
  // A number out of range fails, and shows as 1.
  ZAXStatus SetNumber(int number, Dlg::Echo echo);

 protected:
  // A check below the others, which can be used while copies are made.
  ZAXDlgCheckButton* AddCopyOption(const ZAXString& name);

  ZAXDlgCheckButton* _cstCheck;

 private:
  void DuplicateCheckChanged();

  ZAXDlgCheckButton* _duplicateCheck;
  ZAXDlgSpinner* _numberSpinner = nullptr;
  std::vector<ZAXDialog*> _copyOptions;
  int _rows = 0;
};

// Treats the constraints among the elements and those to other elements apart.
class ZAXSkuDuplicateCstPanel : public ZAXSkuDuplicatePanel {
  ZAX_CLASS(ZAXSkuDuplicateCstPanel, ZAXSkuDuplicatePanel)

  explicit ZAXSkuDuplicateCstPanel(Mode mode);

  bool GetInternalCstMode() const { return _internalCheck->IsChecked(); }
  void SetInternalCstMode(bool on, Dlg::Echo echo) { _internalCheck->SetState(on, echo); }
  bool GetExternalCstMode() const { return _externalCheck->IsChecked(); }
  void SetExternalCstMode(bool on, Dlg::Echo echo) { _externalCheck->SetState(on, echo); }
  // Off where it is not offered.
  bool GetKeepCstMode() const { return _keepCheck && _keepCheck->IsChecked(); }
  void SetKeepCstMode(bool on, Dlg::Echo echo);

  void HideCstCheck() { _cstCheck->SetVisibility(false); }

 private:
  ZAXDlgCheckButton* _internalCheck;
  ZAXDlgCheckButton* _externalCheck;
  ZAXDlgCheckButton* _keepCheck = nullptr;
};
