/*
 * Declares the output profile dialog, whose controls are public so that its owner can listen to
 * them and read them directly.
 */
#pragma once

#include "host/dialog.h"
#include "host/sketch/Outputs.h"

class ZAXPanelEdit2DOutputProfile : public ZAXDlgDialog {
 public:
  // `deleteInput` is run by the input list's menu.
  ZAXPanelEdit2DOutputProfile(ZAXCommand* command, std::function<void()> deleteInput);

  void Show(const ZAXI2DProfileDefinition& profile);
  // An empty text hides it.
  void SetWarning(const ZAXUnicodeString& text);

  // Relies on the combo lines being in enumeration order.
  ZAXProfileMode GetMode() const { return static_cast<ZAXProfileMode>(mode->GetSelect()); }
  // Fills the result by position, so this order must match the fields of ZAXProfileChecks, not the
  // layout on screen.
  ZAXProfileChecks GetChecks() const {
    return {connexity->IsChecked(), tangency->IsChecked(), curvature->IsChecked(), manifold->IsChecked()};
  }

  ZAXDlgEditor* name;
  ZAXDlgColorCombo* color;
  ZAXDlgCombo* mode;
  ZAXDlgMultiList* inputs;
  ZAXDlgCheckButton *tangency, *connexity, *manifold, *curvature;
  ZAXDlgMultiList* outputs;

 private:
  ZAXDlgMultiList* AddList(int row, const ZAXString& listName, int lines);
  static void FillList(ZAXDlgMultiList& list, const ZAXList<ZAXI2DWFGeometry_var>& elements);

  ZAXDlgLabel *_warningIcon, *_warningText;
};
