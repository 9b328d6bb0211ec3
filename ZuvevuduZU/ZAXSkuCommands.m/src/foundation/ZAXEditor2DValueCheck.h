#pragma once

#include "host/dialog.h"

// The editor of one length, behind a check or a label. While it is bound to no parameter it shows a read-only one of
// its own. Its texts stand under "ZuvevuduZU.<name>".
class ZAXEditor2DValueCheck : public ZAXDlgFrame {
 public:
  enum class Lead { Label, Check };

  // The client hears of the check, and of every change of a parameter that SetElement was given.
  ZAXEditor2DValueCheck(ZAXString name, Lead lead, ZAXIVqeParm_var parameter, std::function<void()> client);

  // Binds the frame and checks it, or for null unbinds and unchecks it. E_INVALIDARG for the parameter that is bound
  // already, which is followed from then on all the same.
  ZAXStatus SetElement(const ZAXIVqeParm_var& parameter);
  // What the frame shows while it is unbound, in millimetres.
  void SetValue(double value) { _tempParm->SetStoredValue(value); }

  // None without a check.
  std::optional<bool> IsChecked() const { return _check ? std::optional(_check->IsChecked()) : std::nullopt; }
  ZAXVqeParamFrame* GetParmEditor() const { return _editor; }

 private:
  void FollowBoundParameter();

  const std::function<void()> _client;
  const ZAXIVqeParm_var _tempParm;
  ZAXIVqeParm_var _boundParm;
  ZAXDlgCheckButton* _check = nullptr;
  ZAXVqeParamFrame* _editor;
};
