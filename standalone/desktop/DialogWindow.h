#pragma once

#include <QDialog>

#include "standalone/desktop/Controls.h"

// Shows any dialog of the toolkit.
class DialogWindow : public QDialog {
 public:
  DialogWindow(ZAXDlgDialog_var dialog, QWidget* parent);

  const ZAXDlgDialog_var& GetDialog() const { return _dialog; }
  void Refresh();

 protected:
  // The command decides whether its dialog goes.
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void Rebuild();

  ZAXDlgDialog_var _dialog;
  QWidget* _surface = nullptr;
  QPushButton* _ok = nullptr;
  std::vector<BoundControl> _controls;
  std::vector<const ZAXDialog*> _structure;
};
