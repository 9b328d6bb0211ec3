// The frames that show the one number of a transformation. Values are millimetres or degrees.
#pragma once

#include "host/dialog.h"

// Sends a ZAXChangeValueNotification for every change of the value that is not a silent one.
class ZAXSkuPanelTransfoValue : public ZAXDlgFrame {
  ZAX_CLASS(ZAXSkuPanelTransfoValue, ZAXDlgFrame)

  struct Setup {
    double minimum = 0;
    double maximum = 0;
    double coarseStep = 1;
    double initialValue = 0;
    bool initialStepMode = false;
    bool showStepMode = true;
    bool showLabel = true;
  };

  static const ZAXMetaClass& GetChangeValueNotification();

  double GetValue() const { return _parameter->GetStoredValue(); }
  // In step mode the value is rounded to the step. Fails for one outside the range.
  ZAXStatus SetValue(double value, Dlg::Echo echo);

  std::pair<double, double> GetMinMaxValue() const;
  void SetMinMaxValue(double minimum, double maximum);
  double GetStep() const { return _parameter->GetRange().step; }
  // In step mode it is also the step that the mode brings back.
  void SetStep(double step);

  bool GetStepMode() const { return _stepModeCheck && _stepModeCheck->IsChecked(); }
  // Fails for a panel that does not show the mode.
  ZAXStatus SetStepMode(bool on);

  // Leaves the label readable.
  void SetSensitivity(bool sensitive);

 protected:
  // In a cyclic range the maximum is the minimum.
  enum class Range { Linear, Cyclic };

  ZAXSkuPanelTransfoValue(ZAXString name, ZAXVqeType type, const Setup& setup, double fineStep, Range range);

 private:
  void BuildPanel(const Setup& setup);
  void CatchParamEvents();
  void ChangeModeCB();

  const ZAXIVqeParm_var _parameter;
  double _coarseStep;
  const double _fineStep;
  const Range _range;
  bool _notifying = true;
  ZAXDlgCheckButton* _stepModeCheck = nullptr;
};

class ZAXSkuPanelAngle : public ZAXSkuPanelTransfoValue {
  ZAX_CLASS(ZAXSkuPanelAngle, ZAXSkuPanelTransfoValue)

  ZAXSkuPanelAngle(ZAXString name, const Setup& setup);
};

class ZAXSkuPanelLength : public ZAXSkuPanelTransfoValue {
  ZAX_CLASS(ZAXSkuPanelLength, ZAXSkuPanelTransfoValue)

  ZAXSkuPanelLength(ZAXString name, const Setup& setup);
};

class ZAXSkuPanelScale : public ZAXSkuPanelTransfoValue {
  ZAX_CLASS(ZAXSkuPanelScale, ZAXSkuPanelTransfoValue)

  static constexpr double kLeastRatio = 0.1;

  explicit ZAXSkuPanelScale(ZAXString name, bool showLabel = true);
};
